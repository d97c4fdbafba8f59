#include "CliCommon.h"

#include "NVX.Formatters.h"

#include <cstdio>
#include <cstdlib>

void PrintLine(const QString& Line) {
  const QByteArray utf8 = Line.toUtf8();
  std::fwrite(utf8.constData(), 1, utf8.size(), stdout);
  std::fputc('\n', stdout);
}

void PrintField(const QString& Name, const QString& Value) {
  PrintLine(Name + ": " + Value);
}

QString FormatValue(Extended Value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.21Lg", Value);
  return QString::fromLatin1(buf);
}

void UsageError(const QString& Message) {
  std::fflush(stdout);
  const QByteArray utf8 =
      ("abacant-cli: " + Message + " (abacant-cli --help shows the usage)\n").toUtf8();
  std::fwrite(utf8.constData(), 1, utf8.size(), stderr);
  std::exit(2);
}

bool SplitOption(const QString& Arg, QString& Name, QString& Value) {
  if (!Arg.startsWith(QLatin1String("--"))) return false;
  const qsizetype eq = Arg.indexOf('=');
  Name = eq < 0 ? Arg.mid(2) : Arg.mid(2, eq - 2);
  Value = eq < 0 ? QString() : Arg.mid(eq + 1);
  return !Name.isEmpty();
}

void SetSeparatorOption(const QString& Arg, const QString& Name, const QString& Value) {
  if (Value.size() != 1) UsageError("--" + Name + " needs exactly one character: " + Arg);
  const QChar C = Value[0];
  // Such a separator would change how numbers and expressions read.
  static const QString Forbidden = QStringLiteral("+-*/^%()=&#\\|@eE");
  if (C.isDigit() || Forbidden.contains(C) || C.category() == QChar::Other_Control)
    UsageError("--" + Name + " cannot be a digit, a sign or an operator: " + Arg);
  if (Name == QLatin1String("decimal-sep"))
    FormatSettings().DecimalSeparator = C;
  else
    FormatSettings().ThousandSeparator = C;
}

void CheckSeparators() {
  if (FormatSettings().DecimalSeparator == FormatSettings().ThousandSeparator)
    UsageError(
        "the decimal and the thousands separator must differ (--decimal-sep, "
        "--thousands-sep)");
}
