/*
 * Holds an angle as whole degrees, whole minutes and fractional seconds, with the sign kept on the
 * first non-zero component, plus a flag for the null state. Every setter ends in
 * SetFromTotalSeconds or SetAsDegrees, which split a magnitude into components, carry with
 * TComponents::Normalise, put the sign back and only then write the fields. If the split raises,
 * the stored value stays as it was. ToString turns the degrees back into sexagesimal texts through
 * Split. Parse rewrites the symbols and unit words into the three canonical symbols, cuts the text
 * into component numbers and hands them to SetFromComponents.
 */
#include "NVX.Math.DMS.h"

#include <exception>
#include <new>

#include <QStringList>
#include <cmath>
#include <limits>

#include "NVX.Formatters.Numeric.h"
#include "NVX.Math.Hyperbolics.h"
#include "NVX.Math.Tools.h"

namespace {

// Largest whole degree count the 32-bit field holds. WholeDegrees accepts anything below
// MaxDegrees + 1, so 2147483647.9 truncates to 2147483647, while 2147483648 raises.
constexpr Extended MaxDegrees = std::numeric_limits<std::int32_t>::max();

int SignOf(Extended X) {
  return (X > 0) - (X < 0);
}

// Whole degrees that fit the 32-bit field, or the math error.
std::int32_t WholeDegrees(Extended AbsDegrees) {
  // NaN fails every comparison, so it is tested first; otherwise the range test below would report
  // it as too large.
  if (std::isnan(AbsDegrees)) RaiseMathError(emtInvalidAngle);
  if (!(AbsDegrees < MaxDegrees + 1)) RaiseMathError(emtAngleTooLarge);
  return static_cast<std::int32_t>(AbsDegrees);
}

// D and M are whole and S is fractional. Only the first non-zero one carries the sign, and Sign
// and ApplyNegative both follow that rule.
struct TComponents {
  std::int32_t D = 0, M = 0;
  double S = 0;

  int Sign() const {
    if (D != 0) return SignOf(D);
    if (M != 0) return SignOf(M);
    return SignOf(S);
  }
  // The sign goes on the first non-zero component.
  void ApplyNegative() {
    if (D != 0)
      D = -D;
    else if (M != 0)
      M = -M;
    else
      S = -S;
  }
  // Non-negative components with at most one carry each, sign put back.
  void Normalise() {
    // A zero angle returns here untouched. Trace D=-3, M=59, S=60: sign -1, magnitudes 3/59/60, S
    // becomes 0 and M 60, M becomes 0 and D 4, then the sign gives D=-4.
    const int sign = Sign();
    if (sign == 0) return;
    D = D < 0 ? -D : D;
    M = M < 0 ? -M : M;
    S = std::fabs(S);
    if (S >= 60) {
      S -= 60;
      ++M;
    }
    if (M >= 60) {
      M -= 60;
      // Checked before the increment, which would overflow the int32.
      if (D == std::numeric_limits<std::int32_t>::max()) RaiseMathError(emtAngleTooLarge);
      ++D;
    }
    if (sign < 0) ApplyNegative();
  }
};

QString Fixed(double Value, int Decimals, bool Trim, const TFormatSettings& Settings) {
  return DoubleToFixedStr(Value, Decimals, {.TrimTrailingZeroes = Trim}, Settings);
}

// Pads the integer part of a number text to two digits.
QString PadTwo(const QString& Text, QChar DecimalSeparator) {
  // No decimal separator means the whole text is the integer part. "5.25" with '.' becomes
  // "05.25", "7" becomes "07", and "12" is left alone.
  qsizetype intLen = Text.indexOf(DecimalSeparator);
  if (intLen < 0) intLen = Text.size();
  return intLen < 2 ? QString(2 - intLen, QLatin1Char('0')) + Text : Text;
}

struct TSexagesimal {
  QString Degrees, Minutes, Seconds;
};

// The display split of V degrees into degrees, minutes and seconds texts
// (ThreePart) or degrees and decimal minutes; a sub-unit that rounds up to
// 60 carries into the unit above.
TSexagesimal Split(double V, int Decimals, bool Trim, bool LeadingZeroes,
                   const TFormatSettings& Settings, bool ThreePart) {
  // Trace V=10.99999999 with 4 decimals: mins 59.9999994, wmin 59, seconds 59.999964 print as
  // "60.0000". That equals sixty, so seconds become "0.0000", wmin reaches 60 and carries, giving
  // 11° 0' 0.0000. The rounded text is compared, not the number, so the carry happens exactly when
  // the display would read 60.
  TSexagesimal r;
  const double x = std::fabs(V);
  double whole = std::trunc(x);
  const double mins = 60 * (x - whole);
  const QString sixty = Fixed(60, Decimals, Trim, Settings);
  if (ThreePart) {
    double wmin = std::trunc(mins);
    r.Seconds = Fixed(60 * (mins - wmin), Decimals, Trim, Settings);
    if (r.Seconds == sixty) {
      r.Seconds = Fixed(0, Decimals, Trim, Settings);
      wmin += 1;
    }
    if (wmin >= 60) {
      wmin -= 60;
      whole += 1;
    }
    r.Minutes = Fixed(wmin, 0, false, Settings);
  } else {
    r.Minutes = Fixed(mins, Decimals, Trim, Settings);
    if (r.Minutes == sixty) {
      r.Minutes = Fixed(0, Decimals, Trim, Settings);
      whole += 1;
    }
  }
  r.Degrees = Fixed(whole, 0, false, Settings);
  // The sign is added to the text rather than the number, so -0.5 still shows "-0" degrees.
  if (V < 0) r.Degrees.prepend(QLatin1Char('-'));
  if (LeadingZeroes) {
    r.Minutes = PadTwo(r.Minutes, Settings.DecimalSeparator);
    if (ThreePart) r.Seconds = PadTwo(r.Seconds, Settings.DecimalSeparator);
  }
  return r;
}

void ReplaceAll(QString& Text, const QString& Before, const QString& After) {
  // An empty Before is skipped, so an empty symbol field replaces nothing; matching ignores case.
  if (!Before.isEmpty()) Text.replace(Before, After, Qt::CaseInsensitive);
}

// Tabs and other white space count as blanks.
QString PlainBlanks(const QString& Text) {
  QString Out = Text;
  for (QChar& C : Out)
    if (C.isSpace()) C = QLatin1Char(' ');
  return Out;
}

// Whether a component is negative, a negative zero included: "-0° 30'" is
// the text of -0.5 degrees.
bool Negative(Extended X) {
  return X < 0 || (X == 0 && std::signbit(X));
}

// The number written immediately before position End.
QString NumberBefore(const QString& Text, qsizetype End, QChar DecimalSeparator) {
  // Walks back over digits, the decimal separator, signs and exponent letters, stopping at
  // anything else such as a symbol or a blank. In "12°30'" the minute symbol sits at 5 and the
  // result is "30".
  qsizetype start = End;
  while (start > 0) {
    const QChar c = Text[start - 1];
    if (!(c.isDigit() || c == DecimalSeparator || c == u'+' || c == u'-' || c == u'E' || c == u'e'))
      break;
    --start;
  }
  return Text.mid(start, End - start);
}

}  // namespace

TNVXDMSAngle TNVXDMSAngle::Create(Extended vDegrees, Extended vMinutes, Extended vSeconds) {
  TNVXDMSAngle a;
  a.SetFromComponents(vDegrees, vMinutes, vSeconds);
  return a;
}

// Every accessor that reads a component or a converted value goes through this, so reading a null
// angle throws.
void TNVXDMSAngle::CheckNotNull() const {
  if (!FHasValue) throw Exception(GetGlobalText(egtFieldIsNull));
}

void TNVXDMSAngle::SetFromComponents(Extended D, Extended M, Extended S) {
  Extended total;
  // Example: D=-12, M=30, S=0 gives -(43200+1800) = -45000 s. A negative-zero D with M=30 gives
  // -1800 s, which is why Negative also detects -0.
  if (Negative(D))
    total = -(std::fabs(D) * 3600 + M * 60 + S);
  else if (D == 0 && Negative(M))
    total = -(std::fabs(M) * 60 + S);
  else if (D != 0 || M != 0)
    total = D * 3600 + M * 60 + S;
  else
    total = S;
  SetFromTotalSeconds(total);
}

void TNVXDMSAngle::SetFromTotalSeconds(Extended T) {
  // FHasValue is tested first because AsSeconds throws on a null angle.
  if (FHasValue && SameFloat(AsSeconds(), T, 1E-17L, false)) return;
  const Extended t = std::fabs(T);
  TComponents c;
  // Raises before any field is written, so a NaN or huge total leaves the previous value in place.
  c.D = WholeDegrees(t / 3600);
  // Trace T=-45015: t=45015, D=12, r=1815, M=30, S=15; the negative T then gives D=-12.
  const Extended r = std::fabs(t - Extended(c.D) * 3600);
  c.M = static_cast<std::int32_t>(r / 60);
  c.S = static_cast<double>(r - Extended(c.M) * 60);
  c.Normalise();
  if (T < 0) c.ApplyNegative();
  FDegrees = c.D;
  FMinutes = c.M;
  FSeconds = c.S;
  FHasValue = true;
}

// A null angle reports 0 here instead of throwing.
int TNVXDMSAngle::Sign() const {
  if (!FHasValue) return 0;
  return TComponents{FDegrees, FMinutes, FSeconds}.Sign();
}

// A null angle is not zero, and seconds count as zero within 1E-13.
bool TNVXDMSAngle::IsZero() const {
  return FHasValue && FDegrees == 0 && FMinutes == 0 && SameDouble(FSeconds, 0, 1E-13, false);
}

std::int32_t TNVXDMSAngle::Degrees() const {
  CheckNotNull();
  return FDegrees;
}

std::int32_t TNVXDMSAngle::Minutes() const {
  CheckNotNull();
  return FMinutes;
}

double TNVXDMSAngle::Seconds() const {
  CheckNotNull();
  return FSeconds;
}

void TNVXDMSAngle::SetDegrees(std::int32_t Value) {
  if (FHasValue && Value == FDegrees) return;
  // The other components are kept (or taken as 0 when null) and the result is normalised. Minutes
  // 75 on D=1 gives 8100 s, stored as 2° 15'. Minutes -5 on D=10 gives 35700 s, stored as 9° 55'.
  SetFromComponents(Value, FHasValue ? FMinutes : 0, FHasValue ? FSeconds : 0);
}

void TNVXDMSAngle::SetMinutes(std::int32_t Value) {
  if (FHasValue && Value == FMinutes) return;
  SetFromComponents(FHasValue ? FDegrees : 0, Value, FHasValue ? FSeconds : 0);
}

void TNVXDMSAngle::SetSeconds(double Value) {
  if (FHasValue && SameDouble(Value, FSeconds, 1E-13, false)) return;
  SetFromComponents(FHasValue ? FDegrees : 0, FHasValue ? FMinutes : 0, Value);
}

Extended TNVXDMSAngle::AsDegrees() const {
  CheckNotNull();
  // Only one component is signed, so magnitudes are summed and Sign() applied once: D=-12, M=30
  // gives -12.5.
  return Sign() * (std::abs(Extended(FDegrees)) + std::abs(Extended(FMinutes)) / 60 +
                   std::fabs(Extended(FSeconds)) / 3600);
}

Extended TNVXDMSAngle::AsMinutes() const {
  CheckNotNull();
  return Sign() * (std::abs(Extended(FDegrees)) * 60 + std::abs(Extended(FMinutes)) +
                   std::fabs(Extended(FSeconds)) / 60);
}

Extended TNVXDMSAngle::AsSeconds() const {
  CheckNotNull();
  return Sign() * (std::abs(Extended(FDegrees)) * 3600 + std::abs(Extended(FMinutes)) * 60 +
                   std::fabs(Extended(FSeconds)));
}

Extended TNVXDMSAngle::AsRadians() const {
  return DegToRad(static_cast<double>(AsDegrees()));
}

void TNVXDMSAngle::SetAsSeconds(Extended Value) {
  SetFromTotalSeconds(Value);
}

void TNVXDMSAngle::SetAsMinutes(Extended Value) {
  SetFromTotalSeconds(Value * 60);
}

// Splits the degrees directly rather than through seconds. -12.5 gives D=12, y=30, M=30, S=0, and
// the sign then gives D=-12.
void TNVXDMSAngle::SetAsDegrees(Extended Value) {
  if (FHasValue && SameFloat(AsDegrees(), Value, 1E-17L, false)) return;
  const Extended x = std::fabs(Value);
  TComponents c;
  c.D = WholeDegrees(x);
  const Extended y = (x - c.D) * 60;
  c.M = static_cast<std::int32_t>(y);
  c.S = static_cast<double>((y - c.M) * 60);
  c.Normalise();
  if (Value < 0) c.ApplyNegative();
  FDegrees = c.D;
  FMinutes = c.M;
  FSeconds = c.S;
  FHasValue = true;
}

void TNVXDMSAngle::SetAsRadians(Extended Value) {
  // NaN and magnitudes of 1E300 or more raise before the cast to double. Smaller values can still
  // exceed the degree field and raise in WholeDegrees.
  if (std::isnan(Value)) RaiseMathError(emtInvalidAngle);
  if (!(std::fabs(Value) < 1E300L)) RaiseMathError(emtAngleTooLarge);
  SetAsDegrees(RadToDeg(static_cast<double>(Value)));
}

namespace {

// Empty text restores the default. A value equal to the current one apart from case is ignored, so
// the stored spelling keeps its case.
void SetSymbol(QString& Field, const QString& Value, const QString& Default) {
  if (Value.isEmpty()) {
    Field = Default;
    return;
  }
  if (Value.compare(Field, Qt::CaseInsensitive) == 0) return;
  Field = Value;
}

}  // namespace

void TNVXDMSAngle::SetDegreeSymbol(const QString& Value) {
  SetSymbol(FDegreeSymbol, Value, DefaultDegreeSymbol());
}

void TNVXDMSAngle::SetMinuteSymbol(const QString& Value) {
  SetSymbol(FMinuteSymbol, Value, DefaultMinuteSymbol());
}

void TNVXDMSAngle::SetSecondSymbol(const QString& Value) {
  SetSymbol(FSecondSymbol, Value, DefaultSecondSymbol());
}

// Uses the process-wide settings, 4 decimals, no trimming and no padding. With symbols °, ' and "
// and '.' as separator, -12.5 as atDMS reads "-12° 30' 0.0000\"".
QString TNVXDMSAngle::ToString(TNVXDMSAngleType DMSAngleType, bool BlankWhenZero) const {
  try {
    if (!FHasValue) return GetGlobalText(egtEmpty);
    if (BlankWhenZero && IsZero()) return QString();
    const TFormatSettings& fs = FormatSettings();
    const double degrees = static_cast<double>(AsDegrees());
    switch (DMSAngleType) {
      case atDMS: {
        const TSexagesimal s = Split(degrees, 4, false, false, fs, true);
        return s.Degrees + FDegreeSymbol + QLatin1Char(' ') + s.Minutes + FMinuteSymbol +
               QLatin1Char(' ') + s.Seconds + FSecondSymbol;
      }
      case atDM: {
        const TSexagesimal s = Split(degrees, 4, false, false, fs, false);
        return s.Degrees + FDegreeSymbol + QLatin1Char(' ') + s.Minutes + FMinuteSymbol;
      }
      case atDegrees:
        return Fixed(degrees, 4, false, fs) + FDegreeSymbol;
      case atRadians:
        return Fixed(static_cast<double>(AsRadians()), 4, false, fs);
    }
    return QString();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    return QString();
  }
}

QString TNVXDMSAngle::ToString(const TNVXFloatFormatter* Formatter,
                               TNVXDMSAngleType DMSAngleType) const {
  // Without a formatter the fixed-layout overload runs, and zero is not blanked.
  if (!Formatter) return ToString(DMSAngleType, false);
  try {
    if (!FHasValue) return GetGlobalText(egtEmpty);
    if (Formatter->BlankWhenZero() && IsZero()) return QString();
    // Decimals, trimming and two-digit padding of minutes and seconds all come from the formatter,
    // while whole-degree and radian output go through its DoubleToStr.
    const TFormatSettings fs = Formatter->GetFormatSettings();
    const int decimals = Formatter->DecimalPlaces();
    const bool trim = Formatter->TrimTrailingZeroes();
    const bool lead = Formatter->LeadingZeroes();
    const double degrees = static_cast<double>(AsDegrees());
    switch (DMSAngleType) {
      case atDMS: {
        const TSexagesimal s = Split(degrees, decimals, trim, lead, fs, true);
        return s.Degrees + FDegreeSymbol + QLatin1Char(' ') + s.Minutes + FMinuteSymbol +
               QLatin1Char(' ') + s.Seconds + FSecondSymbol;
      }
      case atDM: {
        const TSexagesimal s = Split(degrees, decimals, trim, lead, fs, false);
        return s.Degrees + FDegreeSymbol + QLatin1Char(' ') + s.Minutes + FMinuteSymbol;
      }
      case atDegrees:
        return Formatter->DoubleToStr(degrees) + FDegreeSymbol;
      case atRadians:
        return Formatter->DoubleToStr(static_cast<double>(AsRadians()));
    }
    return QString();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    return QString();
  }
}

void TNVXDMSAngle::Parse(const QString& Value, TNVXDMSAngleType DMSAngleType) {
  Parse(Value, nullptr, DMSAngleType);
}

void TNVXDMSAngle::Parse(const QString& Value, const TNVXFloatFormatter* Formatter,
                         TNVXDMSAngleType DMSAngleType) {
  try {
    // Numbers are read by the formatter when given, otherwise with the process-wide settings.
    const TFormatSettings fs = Formatter ? Formatter->GetFormatSettings() : FormatSettings();
    auto read = [&](const QString& Text) -> Extended {
      return Formatter ? Formatter->StrToExtended(Text) : TextToExtended(Text, fs);
    };
    // Radians are a single number; none of the symbol handling applies.
    if (DMSAngleType == atRadians) {
      SetAsRadians(read(Value));
      return;
    }

    // The canonical forms every degree, minute and second spelling is rewritten to.
    const QString degSym = QStringLiteral("\u00B0"), minSym = QStringLiteral("'"),
                  secSym = QStringLiteral("\"");
    QString s = Value;
    // A separator that is also a blank or a symbol would destroy the layout
    // of the text; it is left in place.
    const QString thousands(fs.ThousandSeparator);
    if (thousands != QLatin1String(" ") && thousands != degSym && thousands != minSym &&
        thousands != secSym && thousands.compare(FDegreeSymbol, Qt::CaseInsensitive) != 0 &&
        thousands.compare(FMinuteSymbol, Qt::CaseInsensitive) != 0 &&
        thousands.compare(FSecondSymbol, Qt::CaseInsensitive) != 0)
      s.remove(fs.ThousandSeparator);
    s = s.trimmed();

    // Two adjacent blanks are deleted, so "12  30" is 1230 degrees: texts
    // typed that way by long-time users must keep reading as they always did.
    s = PlainBlanks(s);
    // Blanks are removed pairwise from the left, so three blanks leave one: "12   30" becomes "12
    // 30" and reads as 12° 30'. A tab before a blank counts as two blanks, so "12\t 30" reads as
    // 1230.
    ReplaceAll(s, QStringLiteral("  "), QString());
    // One spelling per symbol.
    ReplaceAll(s, QLatin1Char(' ') + FSecondSymbol, secSym);
    ReplaceAll(s, QLatin1Char(' ') + FMinuteSymbol, minSym);
    ReplaceAll(s, QLatin1Char(' ') + FDegreeSymbol, degSym);
    ReplaceAll(s, FSecondSymbol, secSym);
    ReplaceAll(s, FMinuteSymbol, minSym);
    ReplaceAll(s, FDegreeSymbol, degSym);
    // The order matters: longer words before their prefixes, and blank-led forms before bare ones.
    // "12 degs 30 mins" becomes "12° 30'". The single letters are replaced wherever they remain,
    // in either case.
    const struct {
      const char* Word;
      const QString& Symbol;
    } words[] = {{" degs", degSym}, {"degs", degSym}, {" deg", degSym}, {"deg", degSym},
                 {" mins", minSym}, {"mins", minSym}, {" min", minSym}, {"min", minSym},
                 {" secs", secSym}, {"secs", secSym}, {" sec", secSym}, {"sec", secSym},
                 {" d", degSym},    {"d", degSym},    {" m", minSym},   {"m", minSym},
                 {" s", secSym},    {"s", secSym}};
    for (const auto& w : words) ReplaceAll(s, QLatin1String(w.Word), w.Symbol);

    // Degrees, minutes, seconds.
    QString parts[3];
    const QString symbols[3] = {degSym, minSym, secSym};
    qsizetype pos[3];
    for (int i = 0; i < 3; ++i) pos[i] = s.indexOf(symbols[i]);
    // With no symbol at all, the first two blanks separate the parts: "12 30 15.5" gives "12",
    // "30" and "15.5".
    if (pos[0] < 0 && pos[1] < 0 && pos[2] < 0) {
      const qsizetype b1 = s.indexOf(QLatin1Char(' '));
      const qsizetype b2 = b1 < 0 ? -1 : s.indexOf(QLatin1Char(' '), b1 + 1);
      parts[0] = s.left(b1 < 0 ? s.size() : b1);
      if (b1 >= 0) parts[1] = b2 < 0 ? s.mid(b1 + 1) : s.mid(b1 + 1, b2 - b1 - 1);
      if (b2 >= 0) parts[2] = s.mid(b2 + 1);
    } else {
      int last = -1;
      for (int i = 0; i < 3; ++i) {
        if (pos[i] < 0) continue;
        parts[i] = NumberBefore(s, pos[i], fs.DecimalSeparator);
        // The last symbol is chosen by its position in the text, not by its unit.
        if (last < 0 || pos[i] > pos[last]) last = i;
      }
      // Text after the last symbol belongs to the units below it that have
      // no symbol of their own: 12°30 is 12° 30', and 12°30'15 is
      // 12° 30' 15".
      const QString rest = s.mid(pos[last] + symbols[last].size()).trimmed();
      if (!rest.isEmpty()) {
        const QStringList pieces = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        int unit = last + 1;
        for (const QString& piece : pieces) {
          // Filling stops at a unit that has its own symbol or after seconds. In "12°30'15 7" the
          // "15" becomes seconds and the "7" is dropped.
          if (unit > 2 || pos[unit] >= 0) break;
          parts[unit++] = piece;
        }
      }
    }
    SetFromComponents(read(parts[0]), read(parts[1]), read(parts[2]));
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    // An angle too large (or a value that is not a number) cannot be held;
    // the symbols stay.
    FDegrees = FMinutes = 0;
    FSeconds = 0;
    FHasValue = false;
  }
}

bool operator<(const TNVXDMSAngle& Left, const TNVXDMSAngle& Right) {
  // A null angle on either side throws through AsDegrees.
  return Left.AsDegrees() < Right.AsDegrees();
}
