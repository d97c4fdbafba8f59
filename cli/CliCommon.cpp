#include "CliCommon.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "NVX.Formatters.Decimal.h"
#include "NVX.Formatters.h"

namespace {

// Writes Head, Sep, S and a line break as UTF-8. Nearly every line printed is
// short plain ASCII, which goes character by character straight into the
// stream's buffer (putc_unlocked is inline), without a converted copy.
void WriteLine(std::string_view Head, std::string_view Sep, const QString& S) {
  const QChar* P = S.constData();
  const qsizetype N = S.size();
  qsizetype I = 0;
  while (I < N && P[I].unicode() < 0x80) ++I;
  if (I == N) {
    for (const char C : Head) putc_unlocked(C, stdout);
    for (const char C : Sep) putc_unlocked(C, stdout);
    for (I = 0; I < N; ++I) putc_unlocked(static_cast<char>(P[I].unicode()), stdout);
    putc_unlocked('\n', stdout);
    return;
  }
  const QByteArray utf8 = S.toUtf8();
  fwrite_unlocked(Head.data(), 1, Head.size(), stdout);
  fwrite_unlocked(Sep.data(), 1, Sep.size(), stdout);
  fwrite_unlocked(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stdout);
  putc_unlocked('\n', stdout);
}

}  // namespace

void PrintLine(const QString& Line) {
  WriteLine({}, {}, Line);
}

void PrintField(const QString& Name, const QString& Value) {
  PrintLine(Name + ": " + Value);
}

void PrintField(const char* Name, const QString& Value) {
  WriteLine(Name, ": ", Value);
}

QString FormatValue(Extended Value) {
  char buf[64];
  // A whole number within 63 bits prints as its digits under %.21Lg too;
  // writing them directly spares the slow long double printf.
  constexpr Extended Limit = 9223372036854775807.0L;
  if (Value == std::trunc(Value) && std::fabs(Value) < Limit &&
      !(Value == 0 && std::signbit(Value))) {
    const auto R = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(Value));
    return QString::fromLatin1(buf, R.ptr - buf);
  }
  // The same text as printf's "%.21Lg", mostly without its long double code.
  const int N = NVXDecimal::WriteGeneral(Value, 21, buf, sizeof buf);
  return QString::fromLatin1(buf, std::clamp(N, 0, static_cast<int>(sizeof buf) - 1));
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
