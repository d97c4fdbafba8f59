// The free conversion functions between numbers and text.

#include <exception>
#include <new>

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <type_traits>

#include <QVarLengthArray>

#include "NVX.Formatters.Decimal.h"
#include "NVX.Formatters.Numeric.h"

namespace {

// The two precisions: what counts as zero and how many significant digits
// a text may carry.
struct TVariant {
  long double ZeroBelow;
  int Digits;
  // From this decimal exponent on, a rounded text may lie beyond the range.
  int TopExp;
};
constexpr TVariant ExtendedVariant{5E-3240L, 18, 4932};
constexpr TVariant DoubleVariant{5E-250L, 15, 308};
constexpr int MaxDecimals = 18;
// A zero is written with the places asked for; this keeps a wild request
// from building a huge text.
constexpr int MaxZeroDecimals = 255;

using NVXDecimal::TDecimal;
using NVXDecimal::ToDecimal;

// Keeps Keep digits, rounding half up on the first dropped digit.
void Cut(TDecimal& D, int Keep) {
  if (Keep >= D.Count) return;
  if (Keep < 0) {
    D.Count = 0;
    return;
  }
  const bool Up = D.Digits[Keep] >= '5';
  D.Count = Keep;
  if (!Up) return;
  int I = Keep - 1;
  while (I >= 0 && D.Digits[I] == '9') D.Digits[I--] = '0';
  if (I >= 0) {
    ++D.Digits[I];
  } else {
    // All nines (or nothing kept): a one at the next power of ten.
    D.Digits[0] = '1';
    if (D.Count == 0) D.Count = 1;
    ++D.Exp;
  }
}

locale_t CLocale();

// Whether the digits of D, read back as the variant's type, overflow.
bool ReadsBeyondRange(const TDecimal& D, const TVariant& V) {
  if (D.Exp < V.TopExp || D.Count == 0) return false;
  char Buf[48];
  std::snprintf(Buf, sizeof Buf, "0.%.*se%d", D.Count, D.Digits, D.Exp + 1);
  if (V.TopExp == DoubleVariant.TopExp) return std::isinf(strtod_l(Buf, nullptr, CLocale()));
  return std::isinf(strtold_l(Buf, nullptr, CLocale()));
}

// The first Keep significant digits of M, cut towards zero.
void ToDecimalCutDown(long double M, int Keep, TDecimal& D) {
  char Buf[64];
  const int N = std::snprintf(Buf, sizeof Buf, "%.22Le", M);
  D.Count = 0;
  D.Exp = 0;
  if (N <= 0 || N >= static_cast<int>(sizeof Buf)) return;
  int I = 0;
  for (; Buf[I] && Buf[I] != 'e'; ++I)
    if (Buf[I] >= '0' && Buf[I] <= '9' && D.Count < Keep) D.Digits[D.Count++] = Buf[I];
  if (Buf[I] == 'e') D.Exp = std::atoi(Buf + I + 1);
}

char DigitAt(const TDecimal& D, int Power) {
  const int I = D.Exp - Power;
  return I >= 0 && I < D.Count ? D.Digits[I] : '0';
}

QString Latin(const char* S, int N) {
  return QString::fromLatin1(S, N);
}

QString ExpImpl(long double Value, int Decimals, const TNVXNumberOptions& O,
                const TFormatSettings& S, const TVariant& V) {
  if (!std::isfinite(Value)) return QString();
  const long double M = std::fabs(Value);
  if (M < V.ZeroBelow && O.BlankWhenZero) return QString();
  const int P = std::clamp(Decimals + 1, 2, V.Digits);
  TDecimal D;
  ToDecimal(M, D);
  Cut(D, P);
  // Near the top of the range, rounding up may give a text that no longer
  // reads back (the largest value itself would); such digits are cut instead.
  if (ReadsBeyondRange(D, V)) ToDecimalCutDown(M, P, D);
  if (M == 0) D.Exp = 0;

  QString T;
  T.reserve(P + 10);
  if (Value < 0)
    T += QLatin1Char('-');
  else if (O.ShowPlusSign && Value > 0)
    T += QLatin1Char('+');
  T += QLatin1Char(DigitAt(D, D.Exp));
  QString Frac;
  for (int I = 1; I < P; ++I) Frac += QLatin1Char(DigitAt(D, D.Exp - I));
  if (O.TrimTrailingZeroes && Decimals > 0) {
    qsizetype L = Frac.size();
    while (L > 0 && Frac.at(L - 1) == QLatin1Char('0')) --L;
    Frac.truncate(L);
  }
  if (!Frac.isEmpty()) T += S.DecimalSeparator + Frac;
  T += QLatin1Char('E');
  T += D.Exp < 0 ? QLatin1Char('-') : QLatin1Char('+');
  T += QString::number(std::abs(D.Exp));
  return T;
}

QString FixedImpl(long double Value, int Decimals, const TNVXNumberOptions& O, bool Grouped,
                  const TFormatSettings& S, const TVariant& V) {
  if (!std::isfinite(Value)) return QString();
  const long double M = std::fabs(Value);
  if (M < V.ZeroBelow) {
    if (O.BlankWhenZero) return QString();
    const int Z = std::clamp(Decimals, 0, MaxZeroDecimals);
    if (O.TrimTrailingZeroes || Z == 0) return QStringLiteral("0");
    return QStringLiteral("0") + S.DecimalSeparator + QString(Z, QLatin1Char('0'));
  }
  const int Places = std::clamp(Decimals, 0, MaxDecimals);
  char Int[MaxDecimals + 2];
  int IntLen = 0;
  char Frac[MaxDecimals + 1];
  int FracLen = 0;
  if (std::uint64_t U = 0; M < 1E15L && NVXDecimal::WholeValue(M, U)) {
    // The usual calculator number: a whole number with no more digits than
    // either precision keeps. Its digits are exact and nothing rounds, so
    // they are written as they are.
    IntLen = static_cast<int>(std::to_chars(Int, Int + sizeof Int, U).ptr - Int);
    if (!O.TrimTrailingZeroes)
      for (; FracLen < Places; ++FracLen) Frac[FracLen] = '0';
  } else {
    TDecimal D;
    ToDecimal(M, D);
    Cut(D, std::min(V.Digits, D.Exp + 1 + Places));
    // An integer part beyond the significant digits has no fixed form.
    if (D.Count > 0 && D.Exp >= V.Digits) return ExpImpl(Value, Decimals, O, S, V);
    if (D.Count == 0 || D.Exp < 0) {
      Int[IntLen++] = '0';
    } else {
      for (int P = D.Exp; P >= 0; --P) Int[IntLen++] = DigitAt(D, P);
    }
    for (int P = -1; P >= -Places; --P) Frac[FracLen++] = DigitAt(D, P);
  }
  if (O.TrimTrailingZeroes)
    while (FracLen > 0 && Frac[FracLen - 1] == '0') --FracLen;

  const bool Negative = Value < 0;
  if (!Grouped) {
    // The usual display text: built in place in one allocation, with the
    // same marks as below.
    const bool Brackets = Negative && O.BracketsForNegative;
    const qsizetype Len = (Negative || O.ShowPlusSign ? 1 : 0) + IntLen +
                          (FracLen > 0 ? 1 + FracLen : 0) + (Brackets ? 1 : 0);
    QString T(Len, Qt::Uninitialized);
    QChar* P = T.data();
    if (Negative)
      *P++ = QLatin1Char(Brackets ? '(' : '-');
    else if (O.ShowPlusSign)
      *P++ = QLatin1Char('+');
    for (int I = 0; I < IntLen; ++I) *P++ = QLatin1Char(Int[I]);
    if (FracLen > 0) {
      *P++ = S.DecimalSeparator;
      for (int I = 0; I < FracLen; ++I) *P++ = QLatin1Char(Frac[I]);
    }
    if (Brackets) *P++ = QLatin1Char(')');
    return T;
  }
  QString Body = GroupDigits(Latin(Int, IntLen), S, O.LakhFormatting);
  if (FracLen > 0) {
    Body += S.DecimalSeparator;
    Body += Latin(Frac, FracLen);
  }
  // The sign follows the value, not its rounded text.
  if (Negative)
    return O.BracketsForNegative ? QLatin1Char('(') + Body + QLatin1Char(')')
                                 : QLatin1Char('-') + Body;
  if (O.ShowPlusSign) return QLatin1Char('+') + Body;
  return Body;
}

template <class T>
constexpr const TVariant& VariantOf() {
  static_assert(std::is_same_v<T, Extended> || std::is_same_v<T, double>);
  return std::is_same_v<T, Extended> ? ExtendedVariant : DoubleVariant;
}

// ---------------------------------------------------------------------------
// Reading

locale_t CLocale() {
  static locale_t L = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return L;
}

bool IsBlank(QChar C) {
  return C.isSpace();
}
bool IsDigit(QChar C) {
  return C.unicode() >= '0' && C.unicode() <= '9';
}

// Short texts (every number a person types) stay off the heap.
using TCharBuffer = QVarLengthArray<QChar, 64>;
using TAsciiBuffer = QVarLengthArray<char, 64>;

// The lenient reading up to the number itself: the bare number text in Ascii
// (with "." as separator, not terminated), and whether a negative marker was
// seen.
bool PrepareNumber(const QString& Text, const TFormatSettings& S, TAsciiBuffer& Ascii,
                   bool& Negative) {
  Negative = false;
  const QChar Sep = S.DecimalSeparator;
  const QChar Thou = S.ThousandSeparator;
  // "%", thousands separators and brackets count wherever they stand; a
  // bracket marks a negative.
  TCharBuffer W;
  W.reserve(Text.size());
  for (const QChar C : Text) {
    if (C == QLatin1Char('%') || C == Thou) continue;
    if (C == QLatin1Char('(') || C == QLatin1Char(')')) {
      Negative = true;
      continue;
    }
    W.append(C);
  }
  qsizetype B = 0;
  qsizetype E = W.size();
  auto Trim = [&] {
    while (B < E && IsBlank(W[B])) ++B;
    while (E > B && IsBlank(W[E - 1])) --E;
  };
  Trim();
  if (B == E) return false;
  bool Dash = false;
  // Every leading "-" is one marker, blanks between them or not: "- -5"
  // reads as "--5" does.
  while (B < E && (W[B] == QLatin1Char('-') || (Dash && IsBlank(W[B])))) {
    if (W[B] == QLatin1Char('-')) Dash = true;
    ++B;
  }
  // A "-" right after an exponent letter is the exponent's sign still being
  // typed ("3e-"), not a negative marker; it goes with the unfinished end below.
  qsizetype Tail = E;
  while (Tail > B && W[Tail - 1] == QLatin1Char('-')) --Tail;
  const bool ExponentSign =
      Tail > B && Tail < E && (W[Tail - 1] == QLatin1Char('e') || W[Tail - 1] == QLatin1Char('E'));
  if (Tail < E && !ExponentSign) {
    E = Tail;
    Dash = true;
  }
  if (Dash) Negative = true;
  Trim();
  if (B == E) return false;
  // An unfinished exponent, separator or sign at the end is dropped, so a
  // number being typed reads as far as it goes.
  for (;;) {
    const QChar C = W[E - 1];
    if (C == QLatin1Char('e') || C == QLatin1Char('E') || C == Sep || C == QLatin1Char('-') ||
        C == QLatin1Char('+')) {
      --E;
      Trim();
      if (B == E) return false;
    } else {
      break;
    }
  }

  // What is left must read as [sign] digits [sep digits] [e [sign] digits].
  Ascii.clear();
  Ascii.reserve(E - B + 3);
  qsizetype I = B;
  if (W[I] == QLatin1Char('+') || W[I] == QLatin1Char('-')) Ascii += char(W[I++].unicode());
  qsizetype Mantissa = 0;
  while (I < E && IsDigit(W[I])) Ascii += char(W[I++].unicode()), ++Mantissa;
  if (I < E && W[I] == Sep) {
    Ascii += '.';
    ++I;
    while (I < E && IsDigit(W[I])) Ascii += char(W[I++].unicode()), ++Mantissa;
  }
  if (Mantissa == 0) return false;
  if (I < E && (W[I] == QLatin1Char('e') || W[I] == QLatin1Char('E'))) {
    Ascii += 'e';
    ++I;
    if (I < E && (W[I] == QLatin1Char('+') || W[I] == QLatin1Char('-')))
      Ascii += char(W[I++].unicode());
    qsizetype ExpDigits = 0;
    while (I < E && IsDigit(W[I])) Ascii += char(W[I++].unicode()), ++ExpDigits;
    if (ExpDigits == 0) return false;
  }
  return I == E;
}

// A bare run of at most MaxDigits decimal digits with an optional sign, as an
// exact whole number: the C library would give the same value.
template <class T>
bool ReadWhole(const TAsciiBuffer& Ascii, int MaxDigits, T& Value) {
  qsizetype I = 0;
  const bool Minus = !Ascii.isEmpty() && Ascii[0] == '-';
  if (!Ascii.isEmpty() && (Ascii[0] == '-' || Ascii[0] == '+')) ++I;
  const qsizetype Digits = Ascii.size() - I;
  if (Digits < 1 || Digits > MaxDigits) return false;
  std::uint64_t U = 0;
  for (; I < Ascii.size(); ++I) {
    const char C = Ascii[I];
    if (C < '0' || C > '9') return false;
    U = U * 10 + static_cast<unsigned>(C - '0');
  }
  Value = static_cast<T>(U);
  if (Minus) Value = -Value;
  return true;
}

// Overflow is set when the text is a number whose magnitude lies beyond the
// range of T (it then reads as unreadable).
template <class T, class Parse>
bool TryRead(const QString& Text, const TFormatSettings& S, T& Value, Parse&& ParseFn,
             bool* Overflow = nullptr) {
  Value = 0;
  if (Overflow) *Overflow = false;
  try {
    TAsciiBuffer Ascii;
    bool Negative = false;
    if (!PrepareNumber(Text, S, Ascii, Negative)) return false;
    // Whole numbers below 10^15 are exact in both precisions (the usual entry).
    T Whole = 0;
    if (ReadWhole(Ascii, 15, Whole)) {
      Value = Negative ? -Whole : Whole;
      return true;
    }
    const qsizetype Length = Ascii.size();
    Ascii.append('\0');
    char* End = nullptr;
    // An out-of-range text must not leave overflow or underflow flags behind
    // for a checked computation that runs later.
    std::fenv_t Env;
    std::feholdexcept(&Env);
    const T R = ParseFn(Ascii.constData(), &End);
    std::fesetenv(&Env);
    if (End != Ascii.constData() + Length) return false;
    if (!std::isfinite(R)) {
      if (Overflow) *Overflow = std::isinf(R);
      return false;
    }
    Value = Negative ? -R : R;
    return true;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    Value = 0;
    return false;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Writers

template <class T>
QString NumberToFixedStr(T Value, int Decimals, const TNVXNumberOptions& Options,
                         const TFormatSettings& Settings) {
  return FixedImpl(Value, Decimals, Options, false, Settings, VariantOf<T>());
}

template <class T>
QString NumberToGroupedStr(T Value, int Decimals, const TNVXNumberOptions& Options,
                           const TFormatSettings& Settings) {
  return FixedImpl(Value, Decimals, Options, true, Settings, VariantOf<T>());
}

template <class T>
QString NumberToExpStr(T Value, int Decimals, const TNVXNumberOptions& Options,
                       const TFormatSettings& Settings) {
  return ExpImpl(Value, Decimals, Options, Settings, VariantOf<T>());
}

template QString NumberToFixedStr(Extended, int, const TNVXNumberOptions&, const TFormatSettings&);
template QString NumberToFixedStr(double, int, const TNVXNumberOptions&, const TFormatSettings&);
template QString NumberToGroupedStr(Extended, int, const TNVXNumberOptions&,
                                    const TFormatSettings&);
template QString NumberToGroupedStr(double, int, const TNVXNumberOptions&, const TFormatSettings&);
template QString NumberToExpStr(Extended, int, const TNVXNumberOptions&, const TFormatSettings&);
template QString NumberToExpStr(double, int, const TNVXNumberOptions&, const TFormatSettings&);

// ---------------------------------------------------------------------------
// Readers

bool TryTextToExtended(const QString& Text, const TFormatSettings& Settings, Extended& Value) {
  return TryRead<Extended>(Text, Settings, Value,
                           [](const char* S, char** End) { return strtold_l(S, End, CLocale()); });
}

bool TextExceedsExtended(const QString& Text, const TFormatSettings& Settings) {
  Extended Value = 0;
  bool Overflow = false;
  TryRead<Extended>(
      Text, Settings, Value, [](const char* S, char** End) { return strtold_l(S, End, CLocale()); },
      &Overflow);
  return Overflow;
}

bool TryTextToExtended(const QString& Text, Extended& Value) {
  return TryTextToExtended(Text, FormatSettings(), Value);
}

Extended TextToExtended(const QString& Text) {
  return TextToExtendedDef(Text, 0, FormatSettings());
}

Extended TextToExtended(const QString& Text, const TFormatSettings& Settings) {
  return TextToExtendedDef(Text, 0, Settings);
}

Extended TextToExtendedDef(const QString& Text, Extended Default) {
  return TextToExtendedDef(Text, Default, FormatSettings());
}

Extended TextToExtendedDef(const QString& Text, Extended Default, const TFormatSettings& Settings) {
  Extended V = 0;
  return TryTextToExtended(Text, Settings, V) ? V : Default;
}

bool TryTextToDouble(const QString& Text, const TFormatSettings& Settings, double& Value) {
  return TryRead<double>(Text, Settings, Value,
                         [](const char* S, char** End) { return strtod_l(S, End, CLocale()); });
}

bool TryTextToDouble(const QString& Text, double& Value) {
  return TryTextToDouble(Text, FormatSettings(), Value);
}

double TextToDouble(const QString& Text) {
  return TextToDoubleDef(Text, 0, FormatSettings());
}

double TextToDouble(const QString& Text, const TFormatSettings& Settings) {
  return TextToDoubleDef(Text, 0, Settings);
}

double TextToDoubleDef(const QString& Text, double Default) {
  return TextToDoubleDef(Text, Default, FormatSettings());
}

double TextToDoubleDef(const QString& Text, double Default, const TFormatSettings& Settings) {
  double V = 0;
  return TryTextToDouble(Text, Settings, V) ? V : Default;
}

bool TryTextToInt64(const QString& Text, const TFormatSettings& Settings, std::int64_t& Value) {
  Value = 0;
  const QString T = StripThousands(Text, Settings);
  if (T.isEmpty()) return false;
  qsizetype I = 0;
  const qsizetype N = T.size();
  while (I < N && IsBlank(T.at(I))) ++I;
  bool Negative = false;
  if (I < N && (T.at(I) == QLatin1Char('+') || T.at(I) == QLatin1Char('-'))) {
    Negative = T.at(I) == QLatin1Char('-');
    ++I;
  }
  unsigned Base = 10;
  if (I < N &&
      (T.at(I) == QLatin1Char('$') || T.at(I) == QLatin1Char('x') || T.at(I) == QLatin1Char('X'))) {
    Base = 16;
    ++I;
  } else if (I + 1 < N && T.at(I) == QLatin1Char('0') &&
             (T.at(I + 1) == QLatin1Char('x') || T.at(I + 1) == QLatin1Char('X'))) {
    Base = 16;
    I += 2;
  }
  // The magnitude may reach 2^63 for a negative value.
  const std::uint64_t Limit = Negative ? std::uint64_t(1) << 63 : (std::uint64_t(1) << 63) - 1;
  std::uint64_t Acc = 0;
  bool Ok = true;
  bool AnyDigit = false;
  for (; I < N; ++I) {
    const char16_t C = T.at(I).unicode();
    unsigned Digit;
    if (C >= '0' && C <= '9')
      Digit = C - '0';
    else if (Base == 16 && C >= 'a' && C <= 'f')
      Digit = C - 'a' + 10;
    else if (Base == 16 && C >= 'A' && C <= 'F')
      Digit = C - 'A' + 10;
    else {
      Ok = false;
      break;
    }
    if (Acc > (Limit - Digit) / Base) {
      // Too large for 64 bits: the nearest value that fits, not the digits
      // read so far (which would be a tenth of the number).
      Acc = Limit;
      Ok = false;
      break;
    }
    Acc = Acc * Base + Digit;
    AnyDigit = true;
  }
  Value = Negative ? static_cast<std::int64_t>(0 - Acc) : static_cast<std::int64_t>(Acc);
  return Ok && AnyDigit;
}

bool TryTextToInt(const QString& Text, const TFormatSettings& Settings, std::int32_t& Value) {
  std::int64_t V = 0;
  bool Ok = TryTextToInt64(Text, Settings, V);
  if (V > std::numeric_limits<std::int32_t>::max()) {
    V = std::numeric_limits<std::int32_t>::max();
    Ok = false;
  } else if (V < std::numeric_limits<std::int32_t>::min()) {
    V = std::numeric_limits<std::int32_t>::min();
    Ok = false;
  }
  Value = static_cast<std::int32_t>(V);
  return Ok;
}

// ---------------------------------------------------------------------------
// Grouping

QString GroupDigits(const QString& Digits, const TFormatSettings& Settings, bool LakhFormatting) {
  const qsizetype N = Digits.size();
  if (N <= 3) return Digits;
  QString R;
  R.reserve(N + N / 2);
  // Positions counted from the right where a separator goes before the digit.
  for (qsizetype I = 0; I < N; ++I) {
    const qsizetype FromRight = N - I;  // digits from here to the end
    if (I > 0) {
      const bool Boundary = LakhFormatting
                                ? (FromRight == 3 || (FromRight > 3 && (FromRight - 3) % 2 == 0))
                                : FromRight % 3 == 0;
      if (Boundary) R += Settings.ThousandSeparator;
    }
    R += Digits.at(I);
  }
  return R;
}

QString StripThousands(const QString& Text, const TFormatSettings& Settings) {
  // Nothing to remove: the text is shared, not copied.
  if (!Text.contains(Settings.ThousandSeparator)) return Text.trimmed();
  QString R = Text;
  R.remove(Settings.ThousandSeparator);
  return R.trimmed();
}

QString InsertThousands(const QString& Text, bool LakhFormatting) {
  return InsertThousands(Text, LakhFormatting, FormatSettings());
}

namespace {

// Only the integer part of the mantissa is grouped: grouping starts left of
// the decimal separator, or left of an exponent, so that exponent digits are
// never grouped.
qsizetype GroupEnd(const QString& T, const TFormatSettings& S) {
  const qsizetype Start = T.indexOf(S.DecimalSeparator);
  if (Start >= 0) return Start;
  for (qsizetype I = 0; I < T.size(); ++I)
    if (T.at(I) == QLatin1Char('E') || T.at(I) == QLatin1Char('e')) return I;
  return T.size();
}

// Whether InsertThousands would give T back as it is: no separator to
// remove, no blank at either end, and no run of more than three digits
// before the group end (the usual display). One pass, no copies.
bool AlreadyGrouped(const QString& T, const TFormatSettings& S) {
  const QChar* P = T.constData();
  const qsizetype N = T.size();
  if (P[0].isSpace() || P[N - 1].isSpace()) return false;
  const char16_t Thou = S.ThousandSeparator.unicode();
  const char16_t Dec = S.DecimalSeparator.unicode();
  qsizetype FirstDec = -1;
  qsizetype FirstExp = -1;
  qsizetype FirstLongRun = -1;
  int Run = 0;
  for (qsizetype I = 0; I < N; ++I) {
    const char16_t C = P[I].unicode();
    if (C == Thou) return false;
    if (C >= '0' && C <= '9') {
      if (++Run > 3 && FirstLongRun < 0) FirstLongRun = I;
    } else {
      Run = 0;
    }
    if (C == Dec && FirstDec < 0) FirstDec = I;
    if ((C == 'E' || C == 'e') && FirstExp < 0) FirstExp = I;
  }
  const qsizetype End = FirstDec >= 0 ? FirstDec : FirstExp >= 0 ? FirstExp : N;
  return FirstLongRun < 0 || FirstLongRun >= End;
}

}  // namespace

QString InsertThousands(const QString& Text, bool LakhFormatting, const TFormatSettings& Settings) {
  if (Text.isEmpty()) return Text;
  if (AlreadyGrouped(Text, Settings)) return Text;
  QString T = StripThousands(Text, Settings);
  if (T.isEmpty()) return T;
  const qsizetype Start = GroupEnd(T, Settings);
  // Up to three characters before the separator never take a separator.
  if (Start <= 3) return T;
  QString R;
  R.reserve(T.size() + T.size() / 2);
  int Count = 0;
  int GroupSize = 3;
  // Build the grouped part right to left, then reverse it.
  for (qsizetype I = Start - 1; I >= 0; --I) {
    const QChar C = T.at(I);
    if (IsDigit(C)) {
      ++Count;
      if (Count > GroupSize) {
        R += Settings.ThousandSeparator;
        Count = 1;
        if (LakhFormatting) GroupSize = 2;
      }
    } else {
      Count = 0;
    }
    R += C;
  }
  std::reverse(R.begin(), R.end());
  return R + T.mid(Start);
}
