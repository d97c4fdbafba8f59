#pragma once
// Shared pieces of the terminal front end.

#include <QString>
#include <QStringList>
#include <string_view>

#include "NVX.Globals.h"

// Prints one line to standard output (UTF-8).
void PrintLine(const QString& Line);
// Prints "name: value".
void PrintField(const QString& Name, const QString& Value);
void PrintField(std::string_view Name, const QString& Value);
// Inline, so that a literal name's length is known where it is written.
inline void PrintField(const char* Name, const QString& Value) {
  PrintField(std::string_view(Name), Value);
}
// A value the way every command prints numbers (printf's %.21Lg).
QString FormatValue(Extended Value);
// Prints "name: value" with the value as FormatValue writes it.
void PrintValueField(std::string_view Name, Extended Value);
// Reports bad usage on standard error, on one line that points to --help,
// and ends the program with status 2.
[[noreturn]] void UsageError(const QString& Message);
// The text of --help: commands, options, tokens, output lines, exit statuses.
QString HelpText();
// The text of --version.
QString VersionText();
// Splits "--name=value" into its parts; false when Arg is not of that form.
bool SplitOption(const QString& Arg, QString& Name, QString& Value);
// Sets the process-wide decimal ("decimal-sep") or thousands separator from
// an option; a usage error unless Value is one character that cannot be
// part of a number or an expression (no digit, sign, operator or exponent).
void SetSeparatorOption(const QString& Arg, const QString& Name, const QString& Value);
// A usage error when the two separators are the same character.
void CheckSeparators();

// Command groups; each returns the exit status.
// keys / eval / "" (expression lines from standard input)
int RunEngineCommand(const QString& Command, const QStringList& Options, const QStringList& Args);
// fraction / hex / dms / stats
int RunToolCommand(const QString& Command, const QStringList& Options, const QStringList& Args);
// date / time / between
int RunDateCommand(const QString& Command, const QStringList& Options, const QStringList& Args);
