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

// Room for N more bytes straight in standard output's buffer, or null. Only
// a fully buffered stream has any: for a line-buffered or unbuffered one the
// C library keeps the write end at the write pointer, as putc_unlocked relies
// on, so such lines go through fwrite and its flushing rules.
char* RoomFor(std::size_t N) {
#ifdef __GLIBC__
  if (static_cast<std::size_t>(stdout->_IO_write_end - stdout->_IO_write_ptr) >= N)
    return stdout->_IO_write_ptr;
#endif
  return nullptr;
}

// Takes N bytes written at RoomFor's place into the stream.
void Commit([[maybe_unused]] std::size_t N) {
#ifdef __GLIBC__
  stdout->_IO_write_ptr += N;
#endif
}

// Copies text as bytes, one per character; false when a character is beyond
// ASCII, and the bytes are then of no use.
bool CopyAscii(const QString& S, char* To) {
  const QChar* From = S.constData();
  char16_t Seen = 0;
  for (qsizetype I = 0; I < S.size(); ++I) {
    Seen |= From[I].unicode();
    To[I] = static_cast<char>(From[I].unicode());
  }
  return Seen < 0x80;
}

char* CopyBytes(std::string_view S, char* To) {
  std::memcpy(To, S.data(), S.size());
  return To + S.size();
}

// Writes Head, Sep, Bytes (UTF-8) and a line break.
void WriteBytesLine(std::string_view Head, std::string_view Sep, std::string_view Bytes) {
  const std::size_t Len = Head.size() + Sep.size() + Bytes.size() + 1;
  if (char* P = RoomFor(Len)) {
    *CopyBytes(Bytes, CopyBytes(Sep, CopyBytes(Head, P))) = '\n';
    Commit(Len);
    return;
  }
  fwrite_unlocked(Head.data(), 1, Head.size(), stdout);
  fwrite_unlocked(Sep.data(), 1, Sep.size(), stdout);
  fwrite_unlocked(Bytes.data(), 1, Bytes.size(), stdout);
  putc_unlocked('\n', stdout);
}

// Writes Head, Sep, S and a line break as UTF-8. Nearly every line printed is
// short plain ASCII going to a file or pipe: it is written straight into the
// stream's buffer, without a converted copy.
void WriteLine(std::string_view Head, std::string_view Sep, const QString& S) {
  const std::size_t Len = Head.size() + Sep.size() + static_cast<std::size_t>(S.size()) + 1;
  if (char* P = RoomFor(Len)) {
    P = CopyBytes(Sep, CopyBytes(Head, P));
    if (CopyAscii(S, P)) {
      P[S.size()] = '\n';
      Commit(Len);
      return;
    }
  }
  const QByteArray Utf8 = S.toUtf8();
  WriteBytesLine(Head, Sep,
                 std::string_view(Utf8.constData(), static_cast<std::size_t>(Utf8.size())));
}

// The text of FormatValue, written into Buf.
std::string_view ValueText(Extended Value, char (&Buf)[64]) {
  // A whole number within 63 bits prints as its digits under %.21Lg too;
  // writing them directly spares the slow long double printf.
  if (std::uint64_t U = 0;
      NVXDecimal::WholeValue(std::fabs(Value), U) && !(Value == 0 && std::signbit(Value))) {
    const auto Whole = static_cast<std::int64_t>(U);
    const auto R = std::to_chars(Buf, Buf + sizeof Buf, Value < 0 ? -Whole : Whole);
    return {Buf, static_cast<std::size_t>(R.ptr - Buf)};
  }
  // The same text as printf's "%.21Lg", mostly without its long double code.
  const int N = NVXDecimal::WriteGeneral(Value, 21, Buf, sizeof Buf);
  return {Buf, static_cast<std::size_t>(std::clamp(N, 0, static_cast<int>(sizeof Buf) - 1))};
}

}  // namespace

void PrintLine(const QString& Line) {
  WriteLine({}, {}, Line);
}

void PrintField(const QString& Name, const QString& Value) {
  PrintLine(Name + ": " + Value);
}

void PrintField(std::string_view Name, const QString& Value) {
  WriteLine(Name, ": ", Value);
}

void PrintValueField(std::string_view Name, Extended Value) {
  char Buf[64];
  WriteBytesLine(Name, ": ", ValueText(Value, Buf));
}

QString FormatValue(Extended Value) {
  char Buf[64];
  const std::string_view Text = ValueText(Value, Buf);
  return QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size()));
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
