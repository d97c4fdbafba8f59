/*
 * Reads the command line before the application object exists and decides whether the program
 * should stop at once. The parser knows --help, --version and Qt's own options, which are hidden
 * so they are not reported as unknown. A parse error or a positional argument prints the mistake
 * and the usage to standard error and gives 2. Help, help-all and version print to standard output
 * and give 0. Anything else gives nothing, and the start goes on.
 */
#include "Platform.CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

// Each text is flushed at once, so output to standard output and standard error appears in the
// order it was written.
void Print(std::FILE* Stream, const QString& Text) {
  std::fputs(Text.toLocal8Bit().constData(), Stream);
  std::fflush(Stream);
}

// The options the application object reads itself; they must not count as
// unknown. Hidden from --help and listed by --help-all, as in other Qt
// programs.
constexpr const char* QtValueOptions[] = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qwindowgeometry",
                                          "geometry",
                                          "qwindowtitle",
                                          "title",
                                          "qwindowicon",
                                          "icon",
                                          "session",
                                          "display",
                                          "name",
                                          "style",
                                          "stylesheet",
                                          "qmljsdebugger"};
// These Qt options take no value, so they are registered without a value name.
constexpr const char* QtFlagOptions[] = {"reverse", "widgetcount", "nograb",
                                         "dograb",  "sync",        "testability"};

// Value options get a value name so that the parser takes the next argument as their value: with
// "-platform offscreen", "offscreen" is the option's value, not an unexpected positional argument.
void AddQtOptions(QCommandLineParser& Parser) {
  for (const char* Name : QtValueOptions) {
    QCommandLineOption Option(QString::fromLatin1(Name));
    Option.setValueName(QStringLiteral("value"));
    Option.setFlags(QCommandLineOption::HiddenFromHelp);
    Parser.addOption(Option);
  }
  for (const char* Name : QtFlagOptions) {
    QCommandLineOption Option(QString::fromLatin1(Name));
    Option.setFlags(QCommandLineOption::HiddenFromHelp);
    Parser.addOption(Option);
  }
}

// Builds the tail that --help-all adds to the usage, such as "-platform <value>, ..., -reverse,
// -widgetcount, ...".
QString QtOptionsText() {
  QStringList Names;
  for (const char* Name : QtValueOptions) Names << QStringLiteral("-%1 <value>").arg(Name);
  for (const char* Name : QtFlagOptions) Names << QStringLiteral("-%1").arg(Name);
  return QStringLiteral("\nQt options (see the Qt documentation):\n  ") +
         Names.join(QStringLiteral(", ")) + QLatin1Char('\n');
}

}  // namespace

std::optional<int> HandleCommandLine(int Argc, char** Argv) {
  // The usual start has nothing to parse: no parser, no help text built.
  if (Argc <= 1) return std::nullopt;
  QStringList Arguments;
  // Argv[0] is kept because QCommandLineParser::parse treats the first element as the program
  // name.
  for (int I = 0; I < Argc; ++I) Arguments << QString::fromLocal8Bit(Argv[I]);

  QCommandLineParser Parser;
  // Qt's options are words after one dash ("-platform"), not bundled letters.
  Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  Parser.setApplicationDescription(QStringLiteral(
      "A scientific calculator with a paper trail. A second start brings the running\n"
      "calculator to the front."));
  const QCommandLineOption Help = Parser.addHelpOption();
  const QCommandLineOption Version = Parser.addVersionOption();
  AddQtOptions(Parser);

  // There is no application object yet: name the program as the user knows it.
  const QString Usage =
      Parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("abacant"));
  // Mistakes are checked before help and version, so "--help --bogus" reports the unknown option
  // and gives 2.
  if (!Parser.parse(Arguments)) {
    Print(stderr, QStringLiteral("abacant: %1\n\n%2").arg(Parser.errorText(), Usage));
    return 2;
  }
  // A stray word is refused: "abacant foo" prints "unexpected argument 'foo'" with the usage and
  // gives 2.
  if (!Parser.positionalArguments().isEmpty()) {
    Print(stderr, QStringLiteral("abacant: unexpected argument '%1'\n\n%2")
                      .arg(Parser.positionalArguments().first(), Usage));
    return 2;
  }
  if (Parser.isSet(Help)) {
    Print(stdout, Usage);
    return 0;
  }
  if (Parser.isSet(QStringLiteral("help-all"))) {
    Print(stdout, Usage + QtOptionsText());
    return 0;
  }
  if (Parser.isSet(Version)) {
    Print(stdout, QStringLiteral("abacant %1\n").arg(QStringLiteral(ABACANT_VERSION)));
    return 0;
  }
  // Nothing was asked that ends the program; any Qt options are left in Argv for the application
  // object.
  return std::nullopt;
}
