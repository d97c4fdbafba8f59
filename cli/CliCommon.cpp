#include "CliCommon.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "NVX.Formatters.Decimal.h"
#include "NVX.Formatters.h"

namespace {

// Writes Head, S and a line break as UTF-8 in one call. Nearly every line
// printed is short plain ASCII, which is copied byte by byte without building
// a converted copy on the heap.
void WriteLine(std::string_view Head, const QString& S) {
  const QChar* P = S.constData();
  const qsizetype N = S.size();
  char Buf[512];
  if (Head.size() + static_cast<std::size_t>(N) < sizeof Buf) {
    std::memcpy(Buf, Head.data(), Head.size());
    char* Out = Buf + Head.size();
    qsizetype I = 0;
    for (; I < N && P[I].unicode() < 0x80; ++I) Out[I] = static_cast<char>(P[I].unicode());
    if (I == N) {
      Out[N] = '\n';
      fwrite_unlocked(Buf, 1, Head.size() + static_cast<std::size_t>(N) + 1, stdout);
      return;
    }
  }
  const QByteArray utf8 = S.toUtf8();
  fwrite_unlocked(Head.data(), 1, Head.size(), stdout);
  fwrite_unlocked(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stdout);
  putc_unlocked('\n', stdout);
}

}  // namespace

void PrintLine(const QString& Line) {
  WriteLine({}, Line);
}

void PrintField(const QString& Name, const QString& Value) {
  PrintLine(Name + ": " + Value);
}

void PrintField(const char* Name, const QString& Value) {
  char Head[64];
  const std::size_t N = std::strlen(Name);
  if (N + 2 > sizeof Head) return PrintField(QString::fromUtf8(Name), Value);
  std::memcpy(Head, Name, N);
  std::memcpy(Head + N, ": ", 2);
  WriteLine({Head, N + 2}, Value);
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
