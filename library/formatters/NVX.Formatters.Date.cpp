/*
 * Formats and reads dates and times through one formatter and wraps that formatter in a settings
 * section. TNVXDateFormatter holds the options and passes them, with GetFormatSettings and Clock,
 * to the calendar text helpers. When UseNativeConvert is on, reading goes to StrictDate and
 * StrictTime instead, which accept only plain numbers and throw on anything else. Formatter
 * setters change a field only when the value differs and then call NotifyChanged. TNVXDateSection
 * owns a formatter, forwards every setter to it and calls its own Changed as well; GetAllDefaults
 * and IsTextStored compare current values with the defaults.
 */
#include "NVX.Formatters.Date.h"

#include <QStringList>
#include <cmath>

#include "NVX.Calendar.HMS.h"
#include "NVX.Calendar.Tools.h"
#include "NVX.Calendar.YMD.h"
#include "NVX.Exceptions.h"
#include "NVX.Resources.Globals.h"

using namespace NVXCalendarText;

// Any type other than hmAlternate1 gets the default names; the tables are function statics, so the
// returned reference stays valid for the whole program run.
const TNVXMonthNames& DefaultHebrewMonthNames(TNVXHebrewMonthType Type) {
  static const TNVXMonthNames Default = {"Nisan",  "Iyyar", "Siwan",  "Tammuz",
                                         "Av",     "Elul",  "Tishri", "Marcheshvan",
                                         "Kislev", "Tevet", "Shevat", "Adar"};
  static const TNVXMonthNames Alternate = {"Nissan", "Iyar",  "Sivan",   "Tamuz",
                                           "Ab",     "Elul",  "Tishrei", "Marcheshvan",
                                           "Kislev", "Tevet", "Shvet",   "Adar"};
  return Type == hmAlternate1 ? Alternate : Default;
}

const TNVXMonthNames& DefaultMuslimMonthNames(TNVXMuslimMonthType Type) {
  static const TNVXMonthNames Default = {
      "Muharram", "Safar",     "Rabi-ul-Awwal", "Rabi-us-Thaani", "Jumad-al-Ula", "Jumad-as-Thaani",
      "Rajab",    "Sha''baan", "Ramadaan",      "Shawwaal",       "Zul Qa''dah",  "Zul Hijjah"};
  static const TNVXMonthNames Alternate = {"Muharram",        "Safar",         "Rabi''al-Awwal",
                                           "Rabi''ath-Thani", "Jumada l-Ula",  "Jumada t-Tania",
                                           "Rajab",           "Sha''ban",      "Ramadan",
                                           "Shawwal",         "Dhu ''l-Qa`da", "Dhu ''l-Hijja"};
  return Type == mmAlternate1 ? Alternate : Default;
}

// ---------------------------------------------------------------------------
// Strict reading for UseNativeConvert: the numbers of the short date format
// with its separator, or hours and minutes (seconds optional) with the time
// separator and an optional morning/afternoon string; anything else throws.

namespace {

[[noreturn]] void RaiseConvertError(TNVXResGlobal Id, const QString& Text) {
  // Input longer than 40 characters is cut and marked with "..." so the message stays short.
  const QString shown = Text.size() > 40 ? Text.left(40) + QStringLiteral("...") : Text;
  throw Exception(GetGlobalText(Id) + QStringLiteral(": \"") + shown + QLatin1Char('"'));
}

double StrictDate(const QString& Text, const TFormatSettings& Settings, const TNVXClock& Clock) {
  const QStringList parts = TrimBlanks(Text).split(Settings.DateSeparator);
  int numbers[3] = {0, 0, 0};
  // Two parts mean a date without a year; any other count throws.
  if (parts.size() < 2 || parts.size() > 3) RaiseConvertError(egtInvalidDate, Text);
  for (qsizetype i = 0; i < parts.size(); ++i)
    if (!ReadCardinal(parts[i], numbers[i])) RaiseConvertError(egtInvalidDate, Text);
  char order = 'y';
  // The first d, m or y in ShortDateFormat, in either case, decides the order; a format with none
  // of them counts as year first.
  for (QChar c : Settings.ShortDateFormat) {
    const char16_t l = c.toLower().unicode();
    if (l == 'd' || l == 'm' || l == 'y') {
      order = static_cast<char>(l);
      break;
    }
  }
  int year, month, day, cy, cm, cd;
  // Today's date comes from the clock, with floor dropping the time of day; it supplies a missing
  // year and the base for completing short years.
  if (!TryDecodeDate(std::floor(Clock.Now()), cy, cm, cd)) RaiseConvertError(egtInvalidDate, Text);
  qsizetype yearDigits = 4;
  // Without a year, the month comes first unless the format starts with the day: with "d/M/yyyy",
  // "5/3" is day 5 of month 3 of the current year.
  if (parts.size() == 2) {
    year = cy;
    month = numbers[order == 'd' ? 1 : 0];
    day = numbers[order == 'd' ? 0 : 1];
  } else {
    // Positions by order: 'y' gives year, month, day; 'm' gives month, day, year; 'd' gives day,
    // month, year. Example: "dd/MM/yy" with "5/3/24" gives day 5, month 3, year 24, with two year
    // digits.
    const int y = order == 'y' ? 0 : 2;
    const int m = order == 'm' ? 0 : 1;
    const int d = order == 'd' ? 0 : (order == 'm' ? 1 : 2);
    year = numbers[y], month = numbers[m], day = numbers[d];
    yearDigits = parts[y].size();
  }
  // A year typed with two digits or fewer is completed by CompleteYear using yiCutOff, the current
  // year and the settings' century window. StrictDate always uses yiCutOff here, whatever
  // YearImplied says.
  if (yearDigits <= 2) year = CompleteYear(year, yiCutOff, cy, Settings.TwoDigitYearCenturyWindow);
  double value;
  if (!TryEncodeDate(year, month, day, value)) RaiseConvertError(egtInvalidDate, Text);
  return value;
}

double StrictTime(const QString& Text, const TFormatSettings& Settings) {
  QString text = TrimBlanks(Text);
  int marker = 0;  // 1 morning, 2 afternoon
  // The AM string is tried first and the first match ends the search; matching ignores case, and
  // an empty marker string never matches.
  for (int kind : {1, 2}) {
    const QString& word = kind == 1 ? Settings.TimeAMString : Settings.TimePMString;
    if (!word.isEmpty() && text.endsWith(word, Qt::CaseInsensitive)) {
      // Example: "11:30 pm" becomes "11:30" with marker 2.
      text = TrimBlanks(text.chopped(word.size()));
      marker = kind;
      break;
    }
  }
  const QStringList parts = text.split(Settings.TimeSeparator);
  if (parts.size() < 2 || parts.size() > 3) RaiseConvertError(egtInvalidTime, Text);
  TNVXHMS t;
  bool ok = ReadCardinal(parts[0], t.Hour) && ReadCardinal(parts[1], t.Minute);
  if (ok && parts.size() == 3) {
    // Seconds may carry a fraction after the decimal separator; more than one separator is
    // refused.
    const QStringList seconds = parts[2].split(Settings.DecimalSeparator);
    ok = seconds.size() <= 2 && ReadCardinal(seconds[0], t.Second);
    if (ok && seconds.size() == 2) {
      // The fraction becomes milliseconds from its first three digits, padded with zeros: "7"
      // gives 700 and "12345" gives 123, truncated rather than rounded. IsAsciiDigits still checks
      // the whole fraction, so "5x" is refused.
      const QString ms = seconds[1].left(3).leftJustified(3, QLatin1Char('0'));
      ok = IsAsciiDigits(seconds[1]) && ReadCardinal(ms, t.Millisecond);
    }
  }
  if (ok && marker != 0) {
    // With a marker the hour must be 12 or less: "3:00 PM" gives 15, "12:15 PM" stays 12, "12:15
    // AM" becomes 0, and "13:00 PM" is refused.
    ok = t.Hour <= 12;
    if (marker == 2 && t.Hour < 12) t.Hour += 12;
    if (marker == 1 && t.Hour == 12) t.Hour = 0;
  }
  double value;
  // Any earlier failure, or a failing ToTime, throws the same invalid-time error.
  if (!ok || !t.ToTime(value)) RaiseConvertError(egtInvalidTime, Text);
  return value;
}

}  // namespace

// ---------------------------------------------------------------------------
// TNVXDateFormatter

TNVXDateFormatter::TNVXDateFormatter() {
  // The qualified call runs this class's own Reset directly.
  TNVXDateFormatter::Reset();
}

void TNVXDateFormatter::Reset() {
  // The base fields are reset first, then this class's own; the values here must match
  // UsingDefaults.
  TNVXBaseDataFormatter::Reset();
  FDurationSeparator = QLatin1Char(':');
  FYearImplied = yiCutOff;
  FTrimTrailingZeroes = false;
  FEraAbbrev = eaSpaceBCOnly;
  FEraLayout = elMonthNames;
  FLongMonthName = false;
  FLongDayName = false;
  FInclDOW = false;
  FAMPMAllowFirst = false;
  FUseNativeConvert = false;
  FUseCommonNames = false;
  FTimeDisplayType = td24Hour;
  FTimeLayoutType = tlHourMinSec;
  FCalendarType = nvxGregorian;
  FDateOrder = edoSystem;
  FMuslimMonthType = mmDefault;
  FHebrewMonthType = hmDefault;
  FTimeStrings = TNVXTimeStrings::Defaults();
  FDateStrings = TNVXDateStrings::Defaults();
  FDurationStrings = TNVXDurationStrings::Defaults();
  // Month names are taken from the month types set just above, so these lines must stay after
  // them.
  FHebrewMonthNames = DefaultHebrewMonthNames(FHebrewMonthType);
  FMuslimMonthNames = DefaultMuslimMonthNames(FMuslimMonthType);
}

bool TNVXDateFormatter::UsingDefaults() const {
  // Month names are compared with the defaults of the current month type.
  return TNVXBaseDataFormatter::UsingDefaults() && FDurationSeparator == QLatin1Char(':') &&
         FYearImplied == yiCutOff && !FTrimTrailingZeroes && FEraAbbrev == eaSpaceBCOnly &&
         FEraLayout == elMonthNames && !FLongMonthName && !FLongDayName && !FInclDOW &&
         !FAMPMAllowFirst && !FUseNativeConvert && !FUseCommonNames &&
         FTimeDisplayType == td24Hour && FTimeLayoutType == tlHourMinSec &&
         FCalendarType == nvxGregorian && FDateOrder == edoSystem &&
         FMuslimMonthType == mmDefault && FHebrewMonthType == hmDefault &&
         FTimeStrings == TNVXTimeStrings::Defaults() &&
         FDateStrings == TNVXDateStrings::Defaults() &&
         FDurationStrings == TNVXDurationStrings::Defaults() &&
         FHebrewMonthNames == DefaultHebrewMonthNames(FHebrewMonthType) &&
         FMuslimMonthNames == DefaultMuslimMonthNames(FMuslimMonthType);
}

template <class T>
void TNVXDateFormatter::SetOption(T& Field, const T& Value) {
  // An equal value changes nothing and raises no notification.
  if (Field == Value) return;
  Field = Value;
  NotifyChanged();
}

// Each generated setter only forwards to SetOption.
#define NVX_DATE_SETTER(Name, Type, Field)        \
  void TNVXDateFormatter::Set##Name(Type Value) { \
    SetOption(Field, Value);                      \
  }
NVX_DATE_SETTER(DurationSeparator, QChar, FDurationSeparator)
NVX_DATE_SETTER(YearImplied, TNVXYearImplied, FYearImplied)
NVX_DATE_SETTER(TrimTrailingZeroes, bool, FTrimTrailingZeroes)
NVX_DATE_SETTER(EraAbbrev, TNVXEraAbbrev, FEraAbbrev)
NVX_DATE_SETTER(EraLayout, TNVXEraLayout, FEraLayout)
NVX_DATE_SETTER(LongMonthName, bool, FLongMonthName)
NVX_DATE_SETTER(LongDayName, bool, FLongDayName)
NVX_DATE_SETTER(InclDOW, bool, FInclDOW)
NVX_DATE_SETTER(AMPMAllowFirst, bool, FAMPMAllowFirst)
NVX_DATE_SETTER(UseNativeConvert, bool, FUseNativeConvert)
NVX_DATE_SETTER(UseCommonNames, bool, FUseCommonNames)
NVX_DATE_SETTER(TimeDisplayType, TNVXTimeDisplay, FTimeDisplayType)
NVX_DATE_SETTER(TimeLayoutType, TNVXTimeLayout, FTimeLayoutType)
NVX_DATE_SETTER(CalendarType, TNVXCalendarType, FCalendarType)
NVX_DATE_SETTER(DateOrder, TNVXDateOrder, FDateOrder)
NVX_DATE_SETTER(StrNow, const QString&, FTimeStrings.StrNow)
NVX_DATE_SETTER(StrNoon, const QString&, FTimeStrings.StrNoon)
NVX_DATE_SETTER(StrMidnight, const QString&, FTimeStrings.StrMidnight)
NVX_DATE_SETTER(StrToday, const QString&, FDateStrings.StrToday)
NVX_DATE_SETTER(StrYesterday, const QString&, FDateStrings.StrYesterday)
NVX_DATE_SETTER(StrTomorrow, const QString&, FDateStrings.StrTomorrow)
NVX_DATE_SETTER(CustomBCE, const QString&, FDateStrings.StrBCE)
NVX_DATE_SETTER(CustomCE, const QString&, FDateStrings.StrCE)
NVX_DATE_SETTER(StrDays, const QString&, FDurationStrings.StrDays)
NVX_DATE_SETTER(StrWeeks, const QString&, FDurationStrings.StrWeeks)
NVX_DATE_SETTER(StrHours, const QString&, FDurationStrings.StrHours)
NVX_DATE_SETTER(StrMinutes, const QString&, FDurationStrings.StrMinutes)
NVX_DATE_SETTER(StrSeconds, const QString&, FDurationStrings.StrSeconds)
NVX_DATE_SETTER(StrMilliseconds, const QString&, FDurationStrings.StrMilliseconds)
NVX_DATE_SETTER(HebrewMonthNames, const TNVXMonthNames&, FHebrewMonthNames)
NVX_DATE_SETTER(MuslimMonthNames, const TNVXMonthNames&, FMuslimMonthNames)
#undef NVX_DATE_SETTER

void TNVXDateFormatter::SetMuslimMonthType(TNVXMuslimMonthType Value) {
  if (Value == FMuslimMonthType) return;
  FMuslimMonthType = Value;
  // A new type replaces any custom month names with that type's defaults, so custom names must be
  // set after the type.
  FMuslimMonthNames = DefaultMuslimMonthNames(Value);
  NotifyChanged();
}

void TNVXDateFormatter::SetHebrewMonthType(TNVXHebrewMonthType Value) {
  if (Value == FHebrewMonthType) return;
  FHebrewMonthType = Value;
  FHebrewMonthNames = DefaultHebrewMonthNames(Value);
  NotifyChanged();
}

QString TNVXDateFormatter::DateToStr(double DT) const {
  // Writing !(x >= 1) instead of x < 1 also blanks NaN. Any magnitude below one whole day counts
  // as zero: 0.75 is blank and 1.0 is not.
  if (BlankWhenZero() && !(std::fabs(DT) >= 1)) return QString();
  return DateToText(DT, GetFormatSettings(), FDateStrings, false, FUseCommonNames, Clock());
}

QString TNVXDateFormatter::TimeToStr(double DT) const {
  // Blank when the time part is less than 1/NVXMSecsPerDay of a day: 45000.0 is blank, while -3.5
  // has fraction 0.5 and is not. Infinite values and NaN go on to TimeToText.
  if (BlankWhenZero() && std::isfinite(DT)) {
    const double magnitude = std::fabs(DT);
    if (magnitude - std::floor(magnitude) < 1 / NVXMSecsPerDay) return QString();
  }
  return TimeToText(DT, GetFormatSettings(), FTimeStrings, false, FUseCommonNames, FTimeDisplayType,
                    FTimeLayoutType);
}

double TNVXDateFormatter::StrToDate(const QString& DateStr) const {
  // The strict path uses neither FDateStrings nor FYearImplied.
  if (FUseNativeConvert) return StrictDate(DateStr, GetFormatSettings(), Clock());
  return TextToDate(DateStr, GetFormatSettings(), FDateStrings, FYearImplied, Clock());
}

double TNVXDateFormatter::StrToTime(const QString& TimeStr) const {
  if (FUseNativeConvert) return StrictTime(TimeStr, GetFormatSettings());
  // AMPMAllowFirst and the time strings affect only the lenient path.
  return TextToTime(TimeStr, GetFormatSettings(), FTimeStrings, FAMPMAllowFirst, Clock());
}

// ---------------------------------------------------------------------------
// TNVXDateSection

TNVXDateSection::TNVXDateSection() : FFormatter(std::make_unique<TNVXDateFormatter>()) {}

TNVXDateSection::~TNVXDateSection() = default;

void TNVXDateSection::Reset() {
  FFormatter->Reset();
  // Reports a change even when the formatter already held its defaults.
  Changed();
}

bool TNVXDateSection::GetAllDefaults() const {
  return FFormatter->UsingDefaults();
}

TFormatSettings TNVXDateSection::CustomSettings() const {
  return FFormatter->CustomSettings().FormatSettings();
}

void TNVXDateSection::SetCustomSettings(const TFormatSettings& Value) {
  // Equal settings cause no write and no Changed.
  if (SameFormatSettings(Value, FFormatter->CustomSettings().FormatSettings())) return;
  FFormatter->CustomSettings().SetFormatSettings(Value);
  Changed();
}

// True only for one of the fourteen names listed below whose current value differs from its
// default; any other name gives false.
bool TNVXDateSection::IsTextStored(const QString& OptionName) const {
  const TNVXDateStrings date = TNVXDateStrings::Defaults();
  const TNVXTimeStrings time = TNVXTimeStrings::Defaults();
  const TNVXDurationStrings duration = TNVXDurationStrings::Defaults();
  const struct {
    const char* Name;
    QString Value;
    QString Default;
  } texts[] = {{"StrNow", StrNow(), time.StrNow},
               {"StrNoon", StrNoon(), time.StrNoon},
               {"StrMidnight", StrMidnight(), time.StrMidnight},
               {"StrToday", StrToday(), date.StrToday},
               {"StrYesterday", StrYesterday(), date.StrYesterday},
               {"StrTomorrow", StrTomorrow(), date.StrTomorrow},
               {"CustomBCE", CustomBCE(), date.StrBCE},
               {"CustomCE", CustomCE(), date.StrCE},
               {"StrDays", StrDays(), duration.StrDays},
               {"StrWeeks", StrWeeks(), duration.StrWeeks},
               {"StrHours", StrHours(), duration.StrHours},
               {"StrMinutes", StrMinutes(), duration.StrMinutes},
               {"StrSeconds", StrSeconds(), duration.StrSeconds},
               {"StrMilliseconds", StrMilliseconds(), duration.StrMilliseconds}};
  for (const auto& t : texts)
    if (OptionName == QLatin1String(t.Name)) return t.Value != t.Default;
  return false;
}

// Compares with the formatter's getter first; the formatter setter then notifies its own
// listeners, and Changed notifies the section's listeners.
#define NVX_DATE_FORWARD(Name, Type)            \
  void TNVXDateSection::Set##Name(Type Value) { \
    if (Value == FFormatter->Name()) return;    \
    FFormatter->Set##Name(Value);               \
    Changed();                                  \
  }
// QString and TNVXMonthNames values are taken by value here, while the formatter setters above
// take const references.
NVX_DATE_FORWARD(BlankWhenZero, bool)
NVX_DATE_FORWARD(ShowThousands, bool)
NVX_DATE_FORWARD(LakhFormatting, bool)
NVX_DATE_FORWARD(DurationSeparator, QChar)
NVX_DATE_FORWARD(YearImplied, TNVXYearImplied)
NVX_DATE_FORWARD(TrimTrailingZeroes, bool)
NVX_DATE_FORWARD(EraAbbrev, TNVXEraAbbrev)
NVX_DATE_FORWARD(EraLayout, TNVXEraLayout)
NVX_DATE_FORWARD(LongMonthName, bool)
NVX_DATE_FORWARD(LongDayName, bool)
NVX_DATE_FORWARD(InclDOW, bool)
NVX_DATE_FORWARD(AMPMAllowFirst, bool)
NVX_DATE_FORWARD(UseNativeConvert, bool)
NVX_DATE_FORWARD(UseCommonNames, bool)
NVX_DATE_FORWARD(TimeDisplayType, TNVXTimeDisplay)
NVX_DATE_FORWARD(TimeLayoutType, TNVXTimeLayout)
NVX_DATE_FORWARD(CalendarType, TNVXCalendarType)
NVX_DATE_FORWARD(DateOrder, TNVXDateOrder)
NVX_DATE_FORWARD(MuslimMonthType, TNVXMuslimMonthType)
NVX_DATE_FORWARD(HebrewMonthType, TNVXHebrewMonthType)
NVX_DATE_FORWARD(StrNow, QString)
NVX_DATE_FORWARD(StrNoon, QString)
NVX_DATE_FORWARD(StrMidnight, QString)
NVX_DATE_FORWARD(StrToday, QString)
NVX_DATE_FORWARD(StrYesterday, QString)
NVX_DATE_FORWARD(StrTomorrow, QString)
NVX_DATE_FORWARD(CustomBCE, QString)
NVX_DATE_FORWARD(CustomCE, QString)
NVX_DATE_FORWARD(StrDays, QString)
NVX_DATE_FORWARD(StrWeeks, QString)
NVX_DATE_FORWARD(StrHours, QString)
NVX_DATE_FORWARD(StrMinutes, QString)
NVX_DATE_FORWARD(StrSeconds, QString)
NVX_DATE_FORWARD(StrMilliseconds, QString)
NVX_DATE_FORWARD(HebrewMonthNames, TNVXMonthNames)
NVX_DATE_FORWARD(MuslimMonthNames, TNVXMonthNames)
#undef NVX_DATE_FORWARD
