#include "CliCommon.h"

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
