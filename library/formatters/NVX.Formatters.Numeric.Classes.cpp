// The formatter objects, their sections and the formatter component.

#include <exception>
#include <new>

#include <cmath>
#include <optional>
#include <type_traits>

#include "NVX.Formatters.Numeric.h"
#include "NVX.Math.Tools.h"
#include "NVX.Resources.Globals.h"
#include "NVX.Strings.Tools.h"

namespace {

// Magnitudes below these never count as out of range in OutsideExtended and OutsideDouble, so zero
// and near-zero values are never pushed into exponent form.
constexpr Extended ExtendedZero = 5E-3240L;
constexpr double DoubleZero = 5E-250;
// Tolerances handed to the comparisons used for the sci range and to NotSameDouble in the SciMax
// and SciMin setters.
constexpr Extended ExtendedRangeEps = 1E-17L;
constexpr double DoubleRangeEps = 1E-13;

// Writes Field = Value and reports whether it changed.
template <class T>
bool Assign(T& Field, const T& Value) {
  // Comparing first lets each setter raise NotifyChanged only on a real change, so setting an
  // option to its current value sends no notice.
  if (Field == Value) return false;
  Field = Value;
  return true;
}

// Pads the integer part of a sub-unit text with zeros to the width that the
// largest sub-unit value (Factor - 1) needs.
QString PadSubUnit(const QString& Text, double Factor, QChar DecimalSeparator) {
  // The width is the digit count of Factor's whole part: Factor 60 gives log10 60 ≈ 1.78,
  // truncated to 1, plus 1 gives 2; a Factor below 1 gives width 1.
  const int Width = Factor >= 1 ? static_cast<int>(std::trunc(std::log10(Factor))) + 1 : 1;
  // The integer part ends at the decimal separator, or covers the whole text when there is none.
  // With width 2, "7.5" becomes "07.5", while "12.5" is returned unchanged.
  qsizetype IntLen = Text.indexOf(DecimalSeparator);
  if (IntLen < 0) IntLen = Text.size();
  if (IntLen >= Width) return Text;
  return QString(Width - IntLen, QLatin1Char('0')) + Text;
}

}  // namespace

// ---------------------------------------------------------------------------
// TNVXBaseDataFormatter

TNVXBaseDataFormatter::TNVXBaseDataFormatter()
    : FCustomSettings(std::make_unique<TNVXFormatSettings>()) {
  // The qualified call runs this class's Reset explicitly. Each derived constructor then runs its
  // own Reset, which runs the base Reset again.
  TNVXBaseDataFormatter::Reset();
}

TNVXBaseDataFormatter::~TNVXBaseDataFormatter() = default;

void TNVXBaseDataFormatter::Reset() {
  FCustomSettings->Reset();
  FBlankWhenZero = false;
  FLakhFormatting = false;
  FShowThousands = false;
}

void TNVXBaseDataFormatter::SetBlankWhenZero(bool Value) {
  // Same pattern as the other flag setters: a notice is sent only when Assign reports a change.
  if (Assign(FBlankWhenZero, Value)) NotifyChanged();
}

// Turning lakh on forces thousands on, but turning lakh off leaves thousands as it was.
void TNVXBaseDataFormatter::SetLakhFormatting(bool Value) {
  if (Value == FLakhFormatting) return;
  FLakhFormatting = Value;
  if (Value) FShowThousands = true;
  NotifyChanged();
}

// Turning thousands off also clears lakh. Together with SetLakhFormatting, this keeps the rule
// that lakh is never on while thousands is off.
void TNVXBaseDataFormatter::SetShowThousands(bool Value) {
  if (Value == FShowThousands) return;
  FShowThousands = Value;
  if (!Value) FLakhFormatting = false;
  NotifyChanged();
}

// The buffer lives only inside this call, so the result is always returned as a copy.
TFormatSettings TNVXBaseDataFormatter::GetFormatSettings() const {
  std::optional<TFormatSettings> Buffer;
  return FormatSettingsRef(Buffer);
}

// With no handler the formatter's own record is used. With a handler whose stored callable is
// exactly TSharedSettings and whose Source is set, that source is read in place. Otherwise nullptr
// tells the caller the handler must be run.
const TFormatSettings* TNVXBaseDataFormatter::HeldFormatSettings() const {
  if (!OnCustomFormatting) return &FCustomSettings->FormatSettings();
  if (const auto* Shared = OnCustomFormatting.target<TSharedSettings>())
    if (Shared->Source) return Shared->Source;
  return nullptr;
}

// When the handler runs, the returned reference points into Buffer, so callers declare Buffer in
// the same scope where they use the result.
const TFormatSettings& TNVXBaseDataFormatter::FormatSettingsRef(
    std::optional<TFormatSettings>& Buffer) const {
  if (const TFormatSettings* Held = HeldFormatSettings()) return *Held;
  // A handler starts from a default record, as it always has.
  Buffer.emplace();
  // The handler takes a non-const formatter, hence the cast in this const method.
  OnCustomFormatting(const_cast<TNVXBaseDataFormatter*>(this), *Buffer);
  return *Buffer;
}

bool TNVXBaseDataFormatter::UsingDefaults() const {
  // Defaults means all three flags are off and the custom record equals the global
  // FormatSettings() at the time of the call.
  return !FBlankWhenZero && !FLakhFormatting && !FShowThousands &&
         SameFormatSettings(FCustomSettings->FormatSettings(), ::FormatSettings());
}

// ---------------------------------------------------------------------------
// TNVXIntegerFormatter

TNVXIntegerFormatter::TNVXIntegerFormatter() {
  TNVXIntegerFormatter::Reset();
}

void TNVXIntegerFormatter::Reset() {
  // Base options are reset first, then this class's own.
  TNVXBaseDataFormatter::Reset();
  FShowPlusSign = false;
  FGrouping = egNone;
}

bool TNVXIntegerFormatter::UsingDefaults() const {
  return TNVXBaseDataFormatter::UsingDefaults() && !FShowPlusSign && FGrouping == egNone;
}

void TNVXIntegerFormatter::SetShowPlusSign(bool Value) {
  if (Assign(FShowPlusSign, Value)) NotifyChanged();
}

void TNVXIntegerFormatter::SetGrouping(TNVXGrouping Value) {
  if (Assign(FGrouping, Value)) NotifyChanged();
}

// Widening to 64 bits lets one routine handle both sizes.
QString TNVXIntegerFormatter::IntToStr(std::int32_t Value) const {
  return Int64ToStr(Value);
}

QString TNVXIntegerFormatter::Int64ToStr(std::int64_t Value) const {
  try {
    // Zero with BlankWhenZero gives empty text before any settings are fetched.
    if (Value == 0 && BlankWhenZero()) return QString();
    // The magnitude of the most negative value does not fit int64.
    const std::uint64_t Magnitude = Value < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(Value)
                                              : static_cast<std::uint64_t>(Value);
    QString Digits = QString::number(Magnitude);
    std::optional<TFormatSettings> Buffer;
    // Settings are fetched only when grouping is needed; the lakh flag picks the grouping pattern.
    if (ShowThousands()) Digits = GroupDigits(Digits, FormatSettingsRef(Buffer), LakhFormatting());
    // Negatives always get a minus sign; a plus sign appears only on a value above zero with
    // ShowPlusSign on, so zero is written unsigned.
    if (Value < 0) return QLatin1Char('-') + Digits;
    if (Value > 0 && ShowPlusSign()) return QLatin1Char('+') + Digits;
    return Digits;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    return QString();
  }
}

std::int32_t TNVXIntegerFormatter::StrToInt(const QString& ValueStr) const {
  std::int32_t V = 0;
  std::optional<TFormatSettings> Buffer;
  // The success result is ignored. The return value is the initial 0 unless TryTextToInt writes V.
  TryTextToInt(ValueStr, FormatSettingsRef(Buffer), V);
  return V;
}

std::int64_t TNVXIntegerFormatter::StrToInt64(const QString& ValueStr) const {
  std::int64_t V = 0;
  std::optional<TFormatSettings> Buffer;
  TryTextToInt64(ValueStr, FormatSettingsRef(Buffer), V);
  return V;
}

std::uint32_t TNVXIntegerFormatter::HexToFixedUInt(const QString& ValueStr) const {
  std::optional<TFormatSettings> Buffer;
  return HexToFixedUIntValue(ValueStr, FormatSettingsRef(Buffer));
}

QString TNVXIntegerFormatter::FixedUIntToHex(std::uint32_t Value) const {
  std::optional<TFormatSettings> Buffer;
  // The hex and binary writers receive BlankWhenZero and Grouping; the thousands and lakh flags
  // are not passed.
  return FixedUIntToHexStr(Value, BlankWhenZero(), Grouping(), FormatSettingsRef(Buffer));
}

QString TNVXIntegerFormatter::FixedUIntToZeroHex(std::uint32_t Value, int Length) const {
  std::optional<TFormatSettings> Buffer;
  return FixedUIntToZeroHexStr(Value, Length, BlankWhenZero(), Grouping(),
                               FormatSettingsRef(Buffer));
}

QString TNVXIntegerFormatter::FixedUIntToBinary(std::uint32_t Value) const {
  std::optional<TFormatSettings> Buffer;
  return FixedUIntToBinaryStr(Value, BlankWhenZero(), Grouping(), FormatSettingsRef(Buffer));
}

// ---------------------------------------------------------------------------
// TNVXFloatFormatter

TNVXFloatFormatter::TNVXFloatFormatter() {
  TNVXFloatFormatter::Reset();
}

void TNVXFloatFormatter::Reset() {
  TNVXIntegerFormatter::Reset();
  // UsingDefaults tests these same literal values, so a change to a default here must be mirrored
  // there.
  FDecimalPlaces = 4;
  FTrimTrailingZeroes = false;
  FLeadingZeroes = false;
  FSciRange = false;
  FSciMax = 1E9;
  FSciMin = 1E-7;
  FBracketsForNegative = false;
}

bool TNVXFloatFormatter::UsingDefaults() const {
  return TNVXIntegerFormatter::UsingDefaults() && FDecimalPlaces == 4 && !FTrimTrailingZeroes &&
         !FLeadingZeroes && !FSciRange && FSciMax == 1E9 && FSciMin == 1E-7 &&
         !FBracketsForNegative;
}

void TNVXFloatFormatter::SetDecimalPlaces(std::uint8_t Value) {
  if (Assign(FDecimalPlaces, Value)) NotifyChanged();
}
void TNVXFloatFormatter::SetTrimTrailingZeroes(bool Value) {
  if (Assign(FTrimTrailingZeroes, Value)) NotifyChanged();
}
void TNVXFloatFormatter::SetLeadingZeroes(bool Value) {
  if (Assign(FLeadingZeroes, Value)) NotifyChanged();
}
void TNVXFloatFormatter::SetSciRange(bool Value) {
  if (Assign(FSciRange, Value)) NotifyChanged();
}
void TNVXFloatFormatter::SetBracketsForNegative(bool Value) {
  if (Assign(FBracketsForNegative, Value)) NotifyChanged();
}

void TNVXFloatFormatter::SetSciMax(double Value) {
  const double V = std::fabs(Value);
  // Only the magnitude is kept, so SetSciMax(-5) stores 5. A change within DoubleRangeEps of the
  // current value is dropped with no notice.
  if (!NotSameDouble(V, FSciMax, DoubleRangeEps, false)) return;
  FSciMax = V;
  NotifyChanged();
}

void TNVXFloatFormatter::SetSciMin(double Value) {
  const double V = std::fabs(Value);
  if (!NotSameDouble(V, FSciMin, DoubleRangeEps, false)) return;
  FSciMin = V;
  NotifyChanged();
}

QString TNVXFloatFormatter::ExtendedToStr(Extended Value) const {
  return ExtendedToStr(Value, FDecimalPlaces);
}

namespace {
bool OutsideExtended(Extended M, double Min, double Max) {
  // Well inside the range no tolerance can matter (the usual case).
  if (M > 2.0L * Min && M < 0.5L * Max) return false;
  return M >= ExtendedZero &&
         (GreaterFloat(M, Max, ExtendedRangeEps) || LessFloat(M, Min, ExtendedRangeEps));
}
// Unlike the long double check, this has no fast path; every call goes through the tolerant
// comparisons.
bool OutsideDouble(double M, double Min, double Max) {
  return M >= DoubleZero &&
         (GreaterDouble(M, Max, DoubleRangeEps) || LessDouble(M, Min, DoubleRangeEps));
}
}  // namespace

TNVXNumberOptions TNVXFloatFormatter::WriteOptions() const {
  return {.BlankWhenZero = BlankWhenZero(),
          .TrimTrailingZeroes = FTrimTrailingZeroes,
          .BracketsForNegative = FBracketsForNegative,
          .ShowPlusSign = ShowPlusSign(),
          .LakhFormatting = LakhFormatting()};
}

template <class T>
QString TNVXFloatFormatter::NumberToStr(T Value, int vDecimalPlaces, bool Grouped) const {
  try {
    auto Write = [&](const TFormatSettings& S) {
      // The range test matches the value's own precision and is evaluated even when FSciRange is
      // off.
      const bool Outside = std::is_same_v<T, Extended>
                               ? OutsideExtended(std::fabs(Value), FSciMin, FSciMax)
                               : OutsideDouble(double(std::fabs(Value)), FSciMin, FSciMax);
      // Exponent form needs a finite value, the sci range on and the value outside it; NaN and
      // infinities always go to the grouped or fixed writer.
      if (std::isfinite(Value) && FSciRange && Outside)
        return NumberToExpStr(Value, vDecimalPlaces, WriteOptions(), S);
      if (Grouped) return NumberToGroupedStr(Value, vDecimalPlaces, WriteOptions(), S);
      return NumberToFixedStr(Value, vDecimalPlaces, WriteOptions(), S);
    };
    // A record held somewhere is read in place, with no buffer to set up
    // (this runs for every number shown).
    if (const TFormatSettings* Held = HeldFormatSettings()) return Write(*Held);
    std::optional<TFormatSettings> Buffer;
    return Write(FormatSettingsRef(Buffer));
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    return QString();
  }
}

QString TNVXFloatFormatter::ExtendedToStr(Extended Value, int vDecimalPlaces) const {
  return NumberToStr(Value, vDecimalPlaces, ShowThousands());
}

QString TNVXFloatFormatter::ExtendedToUngroupedStr(Extended Value, int vDecimalPlaces) const {
  return NumberToStr(Value, vDecimalPlaces, false);
}

// True when the fixed form of Value would be its whole digits and nothing more, with no fraction,
// no sign decoration and no exponent.
bool TNVXFloatFormatter::WritesWholeAsDigits(Extended Value, int vDecimalPlaces) const {
  // Below 1E15 the fixed form writes a whole number digit for digit; zero
  // has rules of its own (blank, its sign).
  const Extended M = std::fabs(Value);
  // Zero, fractions and magnitudes of 1E15 or more are excluded.
  if (!(M >= 1 && M < 1E15L) || std::trunc(M) != M) return false;
  if (FSciRange && OutsideExtended(M, FSciMin, FSciMax)) return false;
  const TNVXNumberOptions O = WriteOptions();
  // Without trimming, any decimal places would add a fraction, for example 42 with 2 places writes
  // "42.00".
  if (!O.TrimTrailingZeroes && vDecimalPlaces > 0) return false;
  // A negative passes only without brackets, and a positive only without a plus sign.
  return Value < 0 ? !O.BracketsForNegative : !O.ShowPlusSign;
}

QString TNVXFloatFormatter::ExtendedToSciStr(Extended Value) const {
  return ExtendedToSciStr(Value, FDecimalPlaces);
}

QString TNVXFloatFormatter::ExtendedToSciStr(Extended Value, int vDecimalPlaces) const {
  try {
    std::optional<TFormatSettings> Buffer;
    const TFormatSettings& S = FormatSettingsRef(Buffer);
    // With the sci range off, exponent form is always used; with it on, exponent form is used only
    // for finite values outside the range, and fixed form otherwise. Neither call passes brackets
    // or lakh, unlike WriteOptions.
    if (!FSciRange || (std::isfinite(Value) && OutsideExtended(std::fabs(Value), FSciMin, FSciMax)))
      return ExtendedToExpStr(Value, vDecimalPlaces,
                              {.BlankWhenZero = BlankWhenZero(),
                               .TrimTrailingZeroes = FTrimTrailingZeroes,
                               .ShowPlusSign = ShowPlusSign()},
                              S);
    return ExtendedToFixedStr(Value, vDecimalPlaces,
                              {.BlankWhenZero = BlankWhenZero(),
                               .TrimTrailingZeroes = FTrimTrailingZeroes,
                               .ShowPlusSign = ShowPlusSign()},
                              S);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    return QString();
  }
}

QString TNVXFloatFormatter::DoubleToStr(double Value) const {
  return DoubleToStr(Value, FDecimalPlaces);
}

// ShowThousands decides between the grouped and the fixed writer.
QString TNVXFloatFormatter::DoubleToStr(double Value, int vDecimalPlaces) const {
  return NumberToStr(Value, vDecimalPlaces, ShowThousands());
}

Extended TNVXFloatFormatter::StrToExtended(const QString& ValueStr) const {
  std::optional<TFormatSettings> Buffer;
  return TextToExtended(ValueStr, FormatSettingsRef(Buffer));
}

double TNVXFloatFormatter::StrToDouble(const QString& ValueStr) const {
  std::optional<TFormatSettings> Buffer;
  return TextToDouble(ValueStr, FormatSettingsRef(Buffer));
}

// Splits Value into a whole unit and a sub-unit worth Factor per unit. For example, 2.99999 with
// Factor 60 and 2 places gives 59.9994, written "60.00"; that equals the text for Factor itself,
// so the sub-unit becomes "0.00" and the whole part becomes "3".
void TNVXFloatFormatter::DoubleToStrings(double Value, double Factor, QString& Str1,
                                         QString& Str2) const {
  // Clearing first means that non-finite input, and any caught exception, leave both outputs
  // empty.
  Str1.clear();
  Str2.clear();
  try {
    if (!std::isfinite(Value) || !std::isfinite(Factor)) return;
    std::optional<TFormatSettings> Buffer;
    const TFormatSettings& S = FormatSettingsRef(Buffer);
    auto Fixed = [&](double V, int Places) {
      return DoubleToFixedStr(V, Places, {.TrimTrailingZeroes = FTrimTrailingZeroes}, S);
    };
    const double M = std::fabs(Value);
    double W = std::trunc(M);
    Str2 = Fixed(Factor * (M - W), FDecimalPlaces);
    // A sub-unit that rounds up to a whole unit carries.
    if (Factor > 0 && Str2 == Fixed(Factor, FDecimalPlaces)) {
      Str2 = Fixed(0, FDecimalPlaces);
      W += 1;
    }
    Str1 = Fixed(W, 0);
    if (FLeadingZeroes) Str2 = PadSubUnit(Str2, Factor, S.DecimalSeparator);
    // Only the whole part carries the sign, so -0.5 with Factor 60 gives "-0" and "30".
    if (Value < 0) Str1 = QLatin1Char('-') + Str1;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    Str1.clear();
    Str2.clear();
  }
}

// Same split over three levels. For example, 1.999999 with both factors 60 and 0 places gives
// minutes 59.99994, so the whole minutes are 59 and the seconds 59.9964, which write as "60". The
// seconds carry to make 60 minutes, and the minutes then carry to give "2", "0", "0".
void TNVXFloatFormatter::DoubleToStrings(double Value, double Factor1, double Factor2,
                                         QString& Str1, QString& Str2, QString& Str3) const {
  Str1.clear();
  Str2.clear();
  Str3.clear();
  try {
    if (!std::isfinite(Value) || !std::isfinite(Factor1) || !std::isfinite(Factor2)) return;
    std::optional<TFormatSettings> Buffer;
    const TFormatSettings& S = FormatSettingsRef(Buffer);
    auto Fixed = [&](double V, int Places) {
      return DoubleToFixedStr(V, Places, {.TrimTrailingZeroes = FTrimTrailingZeroes}, S);
    };
    const double M = std::fabs(Value);
    double W = std::trunc(M);
    const double Minutes = Factor1 * (M - W);
    double WholeMinutes = std::trunc(Minutes);
    Str3 = Fixed(Factor2 * (Minutes - WholeMinutes), FDecimalPlaces);
    if (Factor2 > 0 && Str3 == Fixed(Factor2, FDecimalPlaces)) {
      Str3 = Fixed(0, FDecimalPlaces);
      WholeMinutes += 1;
    }
    // A carry from the seconds can push the minutes to Factor1; this second carry moves it into
    // the whole units.
    if (Factor1 > 0 && WholeMinutes >= Factor1) {
      WholeMinutes -= Factor1;
      W += 1;
    }
    Str2 = Fixed(WholeMinutes, 0);
    Str1 = Fixed(W, 0);
    if (FLeadingZeroes) {
      Str2 = PadSubUnit(Str2, Factor1, S.DecimalSeparator);
      Str3 = PadSubUnit(Str3, Factor2, S.DecimalSeparator);
    }
    if (Value < 0) Str1 = QLatin1Char('-') + Str1;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    Str1.clear();
    Str2.clear();
    Str3.clear();
  }
}

// ---------------------------------------------------------------------------
// Currency, percent and null formatters

TNVXCurrencyFormatter::TNVXCurrencyFormatter() {
  TNVXCurrencyFormatter::Reset();
}

void TNVXCurrencyFormatter::Reset() {
  TNVXIntegerFormatter::Reset();
  // The symbol is on by default, and UsingDefaults treats true as the default.
  FShowCurrencySymbol = true;
}

bool TNVXCurrencyFormatter::UsingDefaults() const {
  return TNVXIntegerFormatter::UsingDefaults() && FShowCurrencySymbol;
}

void TNVXCurrencyFormatter::SetShowCurrencySymbol(bool Value) {
  if (Assign(FShowCurrencySymbol, Value)) NotifyChanged();
}

TNVXPercentFormatter::TNVXPercentFormatter() {
  TNVXPercentFormatter::Reset();
}

void TNVXPercentFormatter::Reset() {
  TNVXIntegerFormatter::Reset();
  FShowPercentSymbol = true;
  // The percent formatter defaults to 2 places, and its UsingDefaults checks for that value.
  FDecimalPlaces = 2;
}

bool TNVXPercentFormatter::UsingDefaults() const {
  return TNVXIntegerFormatter::UsingDefaults() && FShowPercentSymbol && FDecimalPlaces == 2;
}

void TNVXPercentFormatter::SetShowPercentSymbol(bool Value) {
  if (Assign(FShowPercentSymbol, Value)) NotifyChanged();
}

void TNVXPercentFormatter::SetDecimalPlaces(std::uint8_t Value) {
  if (Assign(FDecimalPlaces, Value)) NotifyChanged();
}

TNVXNullFormatter::TNVXNullFormatter() {
  TNVXNullFormatter::Reset();
}

void TNVXNullFormatter::Reset() {
  // UsingDefaults compares against the global text at the time of its call, not against the text
  // stored here.
  FNullStr = GetGlobalText(egtEmpty);
  FBlankWhenNull = false;
}

bool TNVXNullFormatter::UsingDefaults() const {
  return FNullStr == GetGlobalText(egtEmpty) && !FBlankWhenNull;
}

QString TNVXNullFormatter::NullStr() const {
  // Blanking hides the stored text without clearing it, so turning BlankWhenNull off shows it
  // again.
  return FBlankWhenNull ? QString() : FNullStr;
}

void TNVXNullFormatter::SetNullStr(const QString& Value) {
  if (Assign(FNullStr, Value)) NotifyChanged();
}

void TNVXNullFormatter::SetBlankWhenNull(bool Value) {
  if (Assign(FBlankWhenNull, Value)) NotifyChanged();
}
