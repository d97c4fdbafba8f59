/*
 * Implements a nullable fraction held as a 32-bit numerator and denominator, which Create stores
 * exactly as given until Reduce is called. Steps that combine parts are computed in 64 bits and
 * pass through Narrow, so a result beyond 32 bits raises the integer overflow math error instead
 * of wrapping. Text goes out through FractionText in improper or mixed form, using the number
 * writer ToString chooses. Text comes back through ParseWith, which strips thousands separators
 * and then uses the first blank and slash to pick an integer, n/d or whole-plus-fraction reading.
 * ToString and Parse turn every failure except running out of memory into an empty string or a
 * null fraction.
 */
#include "NVX.Math.Fractions.h"

#include <exception>
#include <new>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "NVX.Formatters.Numeric.h"
#include "NVX.Math.Tools.h"

namespace {

constexpr std::int64_t Int32Low = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32High = std::numeric_limits<std::int32_t>::max();
// SetAsFloat keeps the fractional part to one part in this many before reducing it.
constexpr std::int64_t FloatDenominator = 100000000;

// The 32-bit value of N, or the overflow error.
std::int32_t Narrow(std::int64_t N) {
  // Callers form products and sums in 64 bits first. So 2147483647 * 2 + 1 arrives here intact and
  // raises the error instead of wrapping.
  if (N < Int32Low || N > Int32High) RaiseMathError(emtIntegerOverflow);
  return static_cast<std::int32_t>(N);
}

std::int64_t Gcd(std::int64_t A, std::int64_t B) {
  // Taken over magnitudes, so it is positive and dividing by it keeps each operand's sign.
  return std::gcd(std::llabs(A), std::llabs(B));
}

int SignOf(std::int64_t N) {
  return (N > 0) - (N < 0);
}

// The pieces of the mixed form, all as magnitudes.
struct MixedParts {
  std::int64_t Whole, Part, Denominator;
};

MixedParts SplitMixed(std::int64_t N, std::int64_t D) {
  const std::int64_t n = std::llabs(N), d = std::llabs(D);
  // Truncating division on magnitudes: -7/2 gives whole 3, part 1 and denominator 2, and the
  // caller supplies the sign. D must not be zero.
  return {n / d, n % d, d};
}

std::int32_t ReadInt(const QString& Text, const TNVXIntegerFormatter* Formatter) {
  if (Formatter) return Formatter->StrToInt(Text);
  // The success flag of TryTextToInt is ignored; value starts at 0.
  std::int32_t value = 0;
  TryTextToInt(Text, FormatSettings(), value);
  return value;
}

// "n/d" read with a positive denominator; the sign of the denominator moves
// to the numerator, so 7/-2 is -7/2.
TNVXFraction ReadImproper(const QString& Before, const QString& After,
                          const TNVXIntegerFormatter* Formatter) {
  const std::int64_t n = ReadInt(Before, Formatter);
  const std::int64_t d = ReadInt(After, Formatter);
  // For "7/-2", n is 7 and d is -2, so num is -7 over the magnitude 2.
  const std::int64_t num = d < 0 ? -n : n;
  // Only -(-2147483648) leaves the range; it keeps the clamped bound.
  return TNVXFraction::Create(
      static_cast<std::int32_t>(std::min<std::int64_t>(num, Int32High)),
      static_cast<std::int32_t>(std::min<std::int64_t>(std::llabs(d), Int32High)));
}

TNVXFraction ReadMixed(std::int32_t Whole, bool NegativeWhole, const QString& Rest,
                       const TNVXIntegerFormatter* Formatter) {
  const qsizetype slash = Rest.indexOf(QLatin1Char('/'));
  // Without a slash the rest is a numerator over 1, so "3 2" reads as 3 2/1, which is 5.
  std::int32_t num, den = 1;
  if (slash < 0) {
    num = ReadInt(Rest, Formatter);
  } else {
    num = ReadInt(Rest.left(slash), Formatter);
    const QString after = Formatter ? Rest.mid(slash + 1) : Rest.mid(slash + 1).trimmed();
    // A blank denominator keeps 1, so "3 1/" reads as 3 1/1, which is 4.
    if (!after.trimmed().isEmpty()) den = ReadInt(after, Formatter);
  }
  try {
    // "-0 1/2" is negative although its whole part reads as 0.
    if (Whole == 0 && NegativeWhole && num != std::numeric_limits<std::int32_t>::min())
      return TNVXFraction::Create(-num, den);
    // For -3 1/2 this forms -6 - 1 = -7 over 2, computed in 64 bits.
    return TNVXFraction::CreateMixed(Whole, num, den);
  } catch (const EMathError&) {
    // A whole part or numerator too large to combine gives the null fraction rather than an error.
    return TNVXFraction();
  }
}

// With a blank as the thousands separator, the blank before the numerator
// of a mixed fraction ("3 1/2", "1 234 1/2") separates the whole part; the
// other blanks are thousands separators.
QString RemoveBlankThousands(const QString& Text) {
  QString s = Text.trimmed();
  const qsizetype slash = s.indexOf(QLatin1Char('/'));
  qsizetype mixed = -1;
  if (slash > 0) {
    qsizetype end = slash;
    while (end > 0 && s.at(end - 1).isSpace()) --end;  // "3 /4" is no mixed form
    qsizetype start = end;
    while (start > 0 && !s.at(start - 1).isSpace()) --start;
    // Keeps the blank just before a non-empty numerator token. In "1 234 1/2" that is the blank
    // before the 1, so the output is "1234 1/2".
    if (start > 0 && start < end) mixed = start - 1;
  }
  QString Out;
  Out.reserve(s.size());
  for (qsizetype i = 0; i < s.size(); ++i)
    if (i == mixed || !s.at(i).isSpace()) Out += i == mixed ? QChar(u' ') : s.at(i);
  return Out;
}

TNVXFraction ParseWith(const QString& Value, QChar Thousands,
                       const TNVXIntegerFormatter* Formatter) {
  QString s = Value;
  // A blank separator cannot simply be removed, since doing so would join the whole part to the
  // numerator.
  if (Thousands.isSpace())
    s = RemoveBlankThousands(s);
  else
    s.remove(Thousands);
  s = s.trimmed();
  // Empty or separator-only text is the fraction 0/1, not null.
  if (s.isEmpty()) return TNVXFraction::Create(0, 1);
  const qsizetype slash = s.indexOf(QLatin1Char('/'));
  qsizetype blank = s.indexOf(QLatin1Char(' '));
  if (!Formatter && blank >= 0 && slash >= 0) {
    // Blanks after the slash, or only blanks up to it, separate nothing.
    if (blank > slash || s.mid(blank, slash - blank).trimmed().isEmpty()) blank = -1;
  }
  // With a comma separator, "3 /4" reaches here and reads as the improper 3/4. With a formatter,
  // any blank marks a mixed form.
  if (blank < 0) {
    if (slash < 0) return TNVXFraction(ReadInt(s, Formatter));
    return ReadImproper(s.left(slash), s.mid(slash + 1), Formatter);
  }
  const QString wholeText = s.left(blank);
  const std::int32_t whole = ReadInt(wholeText, Formatter);
  // The minus is taken from the text because "-0" reads as whole 0 and would lose it.
  return ReadMixed(whole, wholeText.trimmed().startsWith(QLatin1Char('-')),
                   s.mid(blank + 1).trimmed(), Formatter);
}

}  // namespace

TNVXFraction TNVXFraction::Create(std::int32_t vNumerator, std::int32_t vDenominator) {
  TNVXFraction f;
  f.FNumerator = vNumerator;
  // Nothing is reduced or checked, so a zero or negative denominator is accepted.
  f.FDenominator = vDenominator;
  f.FHasValue = true;
  return f;
}

TNVXFraction TNVXFraction::CreateMixed(std::int32_t vWholePart, std::int32_t vNumerator,
                                       std::int32_t vDenominator) {
  const std::int64_t base = std::int64_t(vWholePart) * vDenominator;
  return Create(Narrow(vWholePart < 0 ? base - vNumerator : base + vNumerator), vDenominator);
}

void TNVXFraction::CheckNotNull() const {
  if (!FHasValue) throw Exception(GetGlobalText(egtFieldIsNull));
}

std::int32_t TNVXFraction::Numerator() const {
  CheckNotNull();
  return FNumerator;
}

void TNVXFraction::SetNumerator(std::int32_t Value) {
  if (!FHasValue) {
    *this = Create(Value, 1);
    return;
  }
  FNumerator = Value;
}

std::int32_t TNVXFraction::Denominator() const {
  CheckNotNull();
  return FDenominator;
}

void TNVXFraction::SetDenominator(std::int32_t Value) {
  if (!FHasValue) {
    *this = Create(1, Value);
    return;
  }
  FDenominator = Value;
}

std::int64_t TNVXFraction::WholePart() const {
  CheckNotNull();
  if (FDenominator == 0) RaiseMathError(emtDivideByZero);
  // Truncates toward zero, so -7/2 gives -3. The 64-bit result can hold -2147483648 / -1.
  return std::int64_t(FNumerator) / FDenominator;
}

void TNVXFraction::SetWholePart(std::int32_t Value) {
  if (!FHasValue) {
    *this = Create(Value, 1);
    return;
  }
  // Rebuilds from the remainder's magnitude: 7/2 given whole part -5 becomes -10 - 1 = -11 over 2.
  const std::int64_t base = std::int64_t(Value) * FDenominator;
  const std::int64_t part = NumeratorPart();
  FNumerator = Narrow(Value < 0 ? base - part : base + part);
}

std::int32_t TNVXFraction::NumeratorPart() const {
  CheckNotNull();
  if (FDenominator == 0) RaiseMathError(emtDivideByZero);
  // The remainder's magnitude is below the denominator's, so it fits 32 bits.
  return static_cast<std::int32_t>(std::llabs(std::int64_t(FNumerator) % FDenominator));
}

Extended TNVXFraction::AsFloat() const {
  CheckNotNull();
  if (FDenominator == 0) RaiseMathError(emtDivideByZero);
  // Signed division: a negative denominator (possible from mixed text) must
  // not be read as a huge unsigned number.
  return static_cast<Extended>(FNumerator) / static_cast<Extended>(FDenominator);
}

void TNVXFraction::SetAsFloat(Extended Value) {
  // A value equal to the present one keeps the present form, so 2/4 stays 2/4 when set to 0.5.
  if (FHasValue && FDenominator != 0 && SameFloat(AsFloat(), Value, 1E-17L, false)) return;
  if (std::isnan(Value)) throw EInvalidOp();
  // This comparison also rejects infinities.
  if (!(Value > Extended(Int32Low) - 1 && Value < Extended(Int32High) + 1))
    RaiseMathError(emtIntegerOverflow);
  const Extended whole = std::trunc(Value);
  // Ties to even: the default rounding mode.
  std::int64_t num = std::llrint((Value - whole) * FloatDenominator);
  std::int64_t den = FloatDenominator;
  // A fractional part that rounds to nothing, as in 3.000000001, gives a whole number over 1.
  if (num == 0) {
    den = 1;
  } else {
    const std::int64_t g = Gcd(num, den);
    num /= g;
    den /= g;
  }
  // 2147483647.5 passes the range test but needs 4294967295 as numerator, so it overflows here.
  const std::int32_t n = Narrow(static_cast<std::int64_t>(whole) * den + num);
  *this = Create(n, static_cast<std::int32_t>(den));
}

void TNVXFraction::Reduce() {
  // A zero denominator is left as it is, and 0/x becomes 0/1.
  if (!FHasValue || FDenominator == 0) return;
  if (FNumerator == 0) {
    FDenominator = 1;
    return;
  }
  const std::int64_t g = Gcd(FNumerator, FDenominator);
  // The denominator's sign is kept, so 2/-4 becomes 1/-2.
  if (g < 2) return;
  FNumerator = static_cast<std::int32_t>(FNumerator / g);
  FDenominator = static_cast<std::int32_t>(FDenominator / g);
}

void TNVXFraction::Invert() {
  if (!FHasValue) return;
  // Both parts are negated so the sign stays on the numerator: -2/3 becomes -3/2. Negating
  // -2147483648 raises the overflow error. A zero numerator swaps without error, so 0/5 becomes
  // 5/0.
  if (FNumerator < 0) {
    const std::int32_t n = Narrow(-std::int64_t(FDenominator));
    FDenominator = Narrow(-std::int64_t(FNumerator));
    FNumerator = n;
  } else {
    std::swap(FNumerator, FDenominator);
  }
}

int TNVXFraction::Sign() const {
  if (!FHasValue || FNumerator == 0) return 0;
  // The sign of the value, also for a negative denominator.
  return FDenominator < 0 ? -SignOf(FNumerator) : SignOf(FNumerator);
}

namespace {

template <class WriteInt>
QString FractionText(std::int32_t N, std::int32_t D, int Sign, TNVXFractionType Type,
                     WriteInt Write) {
  if (N == 0) return QStringLiteral("0");
  if (D == 1) return Write(N);
  // The pieces after the first are magnitudes: a plus sign the writer puts
  // before positive numbers goes once in front ("+3 1/2", never "+3 +1/+2",
  // which would not read back).
  const auto Magnitude = [&](std::int64_t V) {
    QString T = Write(V);
    if (V >= 0 && T.startsWith(QLatin1Char('+'))) T.remove(0, 1);
    return T;
  };
  // A zero denominator has no mixed form; it is shown as it is.
  if (Type == ftImproperFraction || D == 0) return Write(N) + QLatin1Char('/') + Magnitude(D);
  const MixedParts m = SplitMixed(N, D);
  // Write(1) probes whether the writer puts a plus before positive numbers. -7/2 gives "-3 1/2",
  // and 1/2 has whole part 0 and gives "1/2".
  QString sign;
  if (Sign < 0)
    sign = QStringLiteral("-");
  else if (Write(1).startsWith(QLatin1Char('+')))
    sign = QStringLiteral("+");
  const QString proper = Magnitude(m.Part) + QLatin1Char('/') + Magnitude(m.Denominator);
  if (m.Whole != 0) return sign + Magnitude(m.Whole) + QLatin1Char(' ') + proper;
  return sign + proper;
}

}  // namespace

QString TNVXFraction::ToString(TNVXFractionType FractionType, bool BlankWhenZero) const {
  try {
    if (!FHasValue) return GetGlobalText(egtEmpty);
    // The null check comes first, so a null fraction shows the empty text even with BlankWhenZero.
    if (BlankWhenZero && FNumerator == 0) return QString();
    return FractionText(FNumerator, FDenominator, Sign(), FractionType,
                        [](std::int64_t v) { return QString::number(v); });
  } catch (const std::bad_alloc&) {
    // Running out of memory still propagates; any other standard exception gives an empty string.
    throw;
  } catch (const std::exception&) {
    return QString();
  }
}

QString TNVXFraction::ToString(const TNVXIntegerFormatter* Formatter,
                               TNVXFractionType FractionType) const {
  // Without a formatter, BlankWhenZero is false.
  if (!Formatter) return ToString(FractionType, false);
  try {
    if (!FHasValue) return GetGlobalText(egtEmpty);
    if (Formatter->BlankWhenZero() && FNumerator == 0) return QString();
    // Digits grouped with blanks could not be told from the blank of a mixed
    // fraction ("3 222/2"): such groups are left out.
    if (Formatter->ShowThousands() && Formatter->GetFormatSettings().ThousandSeparator.isSpace()) {
      const bool Plus = Formatter->ShowPlusSign();
      return FractionText(FNumerator, FDenominator, Sign(), FractionType, [Plus](std::int64_t v) {
        return (Plus && v > 0 ? QStringLiteral("+") : QString()) + QString::number(v);
      });
    }
    return FractionText(FNumerator, FDenominator, Sign(), FractionType,
                        [Formatter](std::int64_t v) { return Formatter->Int64ToStr(v); });
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    return QString();
  }
}

TNVXFraction TNVXFraction::Parse(const QString& Value) {
  try {
    return ParseWith(Value, FormatSettings().ThousandSeparator, nullptr);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    // Any failure other than running out of memory gives the null fraction.
    return TNVXFraction();
  }
}

TNVXFraction TNVXFraction::Parse(const QString& Value, const TNVXIntegerFormatter* Formatter) {
  if (!Formatter) return Parse(Value);
  try {
    return ParseWith(Value, Formatter->GetFormatSettings().ThousandSeparator, Formatter);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    return TNVXFraction();
  }
}

bool operator<(const TNVXFraction& Left, const TNVXFraction& Right) {
  // Compares values, so 1/2 and 2/4 are equal here. A null operand or a zero denominator raises
  // through AsFloat.
  return Left.AsFloat() < Right.AsFloat();
}
