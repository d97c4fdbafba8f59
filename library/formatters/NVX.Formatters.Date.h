/*
 * Holds the options that steer how dates, times and durations are read from and written as text,
 * and publishes them through a section. A formatter keeps enum choices, three word records (time,
 * date, duration), two twelve-name month arrays and an optional clock, and its four conversion
 * methods read these fields. A section owns one formatter, forwards every option getter to it and
 * declares a setter for each, so callers can change options either through the section or directly
 * on the formatter. The word records are handed whole to the calendar functions rather than built
 * per call.
 */
#pragma once
// The date member of the formatter family: options that steer date and time
// text, handed to the calendar reader and writer, and the section that
// publishes them.

#include <QString>
#include <array>
#include <memory>

#include "NVX.Calendar.Globals.h"
#include "NVX.Formatters.Numeric.h"

using TNVXMonthNames = std::array<QString, 12>;

// Hebrew months from Nisan, Muslim months from Muharram.
const TNVXMonthNames& DefaultHebrewMonthNames(TNVXHebrewMonthType Type);
const TNVXMonthNames& DefaultMuslimMonthNames(TNVXMuslimMonthType Type);

// Blank-when-zero, thousands grouping, lakh grouping and the custom format settings come from the
// base formatter; this class adds only the date and time options.
class TNVXDateFormatter : public TNVXBaseDataFormatter {
 public:
  TNVXDateFormatter();

  // Words are taken in the library's default language.
  void Reset() override;
  bool UsingDefaults() const override;

  QChar DurationSeparator() const { return FDurationSeparator; }
  void SetDurationSeparator(QChar Value);
  TNVXYearImplied YearImplied() const { return FYearImplied; }
  void SetYearImplied(TNVXYearImplied Value);
  bool TrimTrailingZeroes() const { return FTrimTrailingZeroes; }
  void SetTrimTrailingZeroes(bool Value);
  TNVXEraAbbrev EraAbbrev() const { return FEraAbbrev; }
  void SetEraAbbrev(TNVXEraAbbrev Value);
  TNVXEraLayout EraLayout() const { return FEraLayout; }
  void SetEraLayout(TNVXEraLayout Value);
  bool LongMonthName() const { return FLongMonthName; }
  void SetLongMonthName(bool Value);
  bool LongDayName() const { return FLongDayName; }
  void SetLongDayName(bool Value);
  bool InclDOW() const { return FInclDOW; }
  void SetInclDOW(bool Value);
  // Whether the first letter alone of the morning or afternoon string counts.
  bool AMPMAllowFirst() const { return FAMPMAllowFirst; }
  void SetAMPMAllowFirst(bool Value);
  // Strict reading that reports malformed text by throwing.
  bool UseNativeConvert() const { return FUseNativeConvert; }
  void SetUseNativeConvert(bool Value);
  // Relative words (today, noon...) in written text.
  bool UseCommonNames() const { return FUseCommonNames; }
  void SetUseCommonNames(bool Value);
  TNVXTimeDisplay TimeDisplayType() const { return FTimeDisplayType; }
  void SetTimeDisplayType(TNVXTimeDisplay Value);
  TNVXTimeLayout TimeLayoutType() const { return FTimeLayoutType; }
  void SetTimeLayoutType(TNVXTimeLayout Value);
  TNVXCalendarType CalendarType() const { return FCalendarType; }
  void SetCalendarType(TNVXCalendarType Value);
  TNVXDateOrder DateOrder() const { return FDateOrder; }
  void SetDateOrder(TNVXDateOrder Value);
  // Also reload the matching month names.
  TNVXMuslimMonthType MuslimMonthType() const { return FMuslimMonthType; }
  void SetMuslimMonthType(TNVXMuslimMonthType Value);
  TNVXHebrewMonthType HebrewMonthType() const { return FHebrewMonthType; }
  void SetHebrewMonthType(TNVXHebrewMonthType Value);

  QString StrNow() const { return FTimeStrings.StrNow; }
  void SetStrNow(const QString& Value);
  QString StrNoon() const { return FTimeStrings.StrNoon; }
  void SetStrNoon(const QString& Value);
  QString StrMidnight() const { return FTimeStrings.StrMidnight; }
  void SetStrMidnight(const QString& Value);
  QString StrToday() const { return FDateStrings.StrToday; }
  void SetStrToday(const QString& Value);
  QString StrYesterday() const { return FDateStrings.StrYesterday; }
  void SetStrYesterday(const QString& Value);
  QString StrTomorrow() const { return FDateStrings.StrTomorrow; }
  void SetStrTomorrow(const QString& Value);
  QString CustomBCE() const { return FDateStrings.StrBCE; }
  void SetCustomBCE(const QString& Value);
  QString CustomCE() const { return FDateStrings.StrCE; }
  void SetCustomCE(const QString& Value);
  QString StrDays() const { return FDurationStrings.StrDays; }
  void SetStrDays(const QString& Value);
  QString StrWeeks() const { return FDurationStrings.StrWeeks; }
  void SetStrWeeks(const QString& Value);
  QString StrHours() const { return FDurationStrings.StrHours; }
  void SetStrHours(const QString& Value);
  QString StrMinutes() const { return FDurationStrings.StrMinutes; }
  void SetStrMinutes(const QString& Value);
  QString StrSeconds() const { return FDurationStrings.StrSeconds; }
  void SetStrSeconds(const QString& Value);
  QString StrMilliseconds() const { return FDurationStrings.StrMilliseconds; }
  void SetStrMilliseconds(const QString& Value);
  // Both month-name arrays are read by reference, so the reference stays valid only while this
  // formatter lives; each setter replaces all twelve names at once.
  const TNVXMonthNames& HebrewMonthNames() const { return FHebrewMonthNames; }
  void SetHebrewMonthNames(const TNVXMonthNames& Value);
  const TNVXMonthNames& MuslimMonthNames() const { return FMuslimMonthNames; }
  void SetMuslimMonthNames(const TNVXMonthNames& Value);

  // The word records as handed to the calendar functions.
  const TNVXTimeStrings& TimeStrings() const { return FTimeStrings; }
  const TNVXDateStrings& DateStrings() const { return FDateStrings; }
  const TNVXDurationStrings& DurationStrings() const { return FDurationStrings; }

  // Where "today" and "now" come from: the machine's clock unless a clock
  // is given (not owned; it must outlive the formatter or be taken back).
  const TNVXClock& Clock() const { return FClock ? *FClock : SystemClock(); }
  // Passing nullptr returns to the machine's clock. The body only stores the pointer and raises no
  // change notice.
  void SetClock(const TNVXClock* Value) { FClock = Value; }

  // Writers never throw.
  QString DateToStr(double DT) const;
  QString TimeToStr(double DT) const;
  // Unreadable text gives 0; with UseNativeConvert it throws Exception.
  double StrToDate(const QString& DateStr) const;
  double StrToTime(const QString& TimeStr) const;

 private:
  template <class T>
  void SetOption(T& Field, const T& Value);

  // Unlike the other options this field has no in-class default, so it holds a default-constructed
  // QChar until something assigns it.
  QChar FDurationSeparator;
  // These in-class values apply before the constructor body runs.
  TNVXYearImplied FYearImplied = yiCutOff;
  bool FTrimTrailingZeroes = false;
  TNVXEraAbbrev FEraAbbrev = eaSpaceBCOnly;
  TNVXEraLayout FEraLayout = elMonthNames;
  bool FLongMonthName = false;
  bool FLongDayName = false;
  bool FInclDOW = false;
  bool FAMPMAllowFirst = false;
  bool FUseNativeConvert = false;
  bool FUseCommonNames = false;
  TNVXTimeDisplay FTimeDisplayType = td24Hour;
  TNVXTimeLayout FTimeLayoutType = tlHourMinSec;
  TNVXCalendarType FCalendarType = nvxGregorian;
  TNVXDateOrder FDateOrder = edoSystem;
  TNVXMuslimMonthType FMuslimMonthType = mmDefault;
  TNVXHebrewMonthType FHebrewMonthType = hmDefault;
  TNVXTimeStrings FTimeStrings;
  TNVXDateStrings FDateStrings;
  TNVXDurationStrings FDurationStrings;
  TNVXMonthNames FHebrewMonthNames;
  TNVXMonthNames FMuslimMonthNames;
  // Not owned; null means Clock() falls back to SystemClock().
  const TNVXClock* FClock = nullptr;
};

// Owns one date formatter and publishes its options; every change is
// reported through OnChange while Active.
class TNVXDateSection : public TNVXBaseSection {
 public:
  TNVXDateSection();
  ~TNVXDateSection() override;

  void Reset() override;
  bool GetAllDefaults() const override;

  // Changes made through this reference call the formatter's setters, not the section's, so they
  // skip any handling the section's setters add.
  TNVXDateFormatter& DateFormatter() { return *FFormatter; }
  const TNVXDateFormatter& DateFormatter() const { return *FFormatter; }

  // Returns a copy; editing it has no effect until it is passed back through SetCustomSettings.
  TFormatSettings CustomSettings() const;
  void SetCustomSettings(const TFormatSettings& Value);
  // The formatter's own event.
  TNVXBaseDataFormatter::TCustomFormattingEvent& OnCustomFormatting() {
    return FFormatter->OnCustomFormatting;
  }

  // Whether a text option differs from its default text and so is stored;
  // false for a name that is no text option.
  bool IsTextStored(const QString& OptionName) const;

  bool BlankWhenZero() const { return FFormatter->BlankWhenZero(); }
  void SetBlankWhenZero(bool Value);
  bool ShowThousands() const { return FFormatter->ShowThousands(); }
  void SetShowThousands(bool Value);
  // In the base formatter, turning lakh formatting on also turns thousands on, and turning
  // thousands off also turns lakh off, so one setter here can change both getters.
  bool LakhFormatting() const { return FFormatter->LakhFormatting(); }
  void SetLakhFormatting(bool Value);

#define NVX_DATE_OPTION(Name, Type) \
  Type Name() const {               \
    return FFormatter->Name();      \
  }                                 \
  void Set##Name(Type Value);
  // Each formatter option that the section publishes needs its own line in this list; an option
  // missing here stays reachable only through DateFormatter().
  NVX_DATE_OPTION(DurationSeparator, QChar)
  NVX_DATE_OPTION(YearImplied, TNVXYearImplied)
  NVX_DATE_OPTION(TrimTrailingZeroes, bool)
  NVX_DATE_OPTION(EraAbbrev, TNVXEraAbbrev)
  NVX_DATE_OPTION(EraLayout, TNVXEraLayout)
  NVX_DATE_OPTION(LongMonthName, bool)
  NVX_DATE_OPTION(LongDayName, bool)
  NVX_DATE_OPTION(InclDOW, bool)
  NVX_DATE_OPTION(AMPMAllowFirst, bool)
  NVX_DATE_OPTION(UseNativeConvert, bool)
  NVX_DATE_OPTION(UseCommonNames, bool)
  NVX_DATE_OPTION(TimeDisplayType, TNVXTimeDisplay)
  NVX_DATE_OPTION(TimeLayoutType, TNVXTimeLayout)
  NVX_DATE_OPTION(CalendarType, TNVXCalendarType)
  NVX_DATE_OPTION(DateOrder, TNVXDateOrder)
  NVX_DATE_OPTION(MuslimMonthType, TNVXMuslimMonthType)
  NVX_DATE_OPTION(HebrewMonthType, TNVXHebrewMonthType)
  NVX_DATE_OPTION(StrNow, QString)
  NVX_DATE_OPTION(StrNoon, QString)
  NVX_DATE_OPTION(StrMidnight, QString)
  NVX_DATE_OPTION(StrToday, QString)
  NVX_DATE_OPTION(StrYesterday, QString)
  NVX_DATE_OPTION(StrTomorrow, QString)
  NVX_DATE_OPTION(CustomBCE, QString)
  NVX_DATE_OPTION(CustomCE, QString)
  NVX_DATE_OPTION(StrDays, QString)
  NVX_DATE_OPTION(StrWeeks, QString)
  NVX_DATE_OPTION(StrHours, QString)
  NVX_DATE_OPTION(StrMinutes, QString)
  NVX_DATE_OPTION(StrSeconds, QString)
  NVX_DATE_OPTION(StrMilliseconds, QString)
  NVX_DATE_OPTION(HebrewMonthNames, TNVXMonthNames)
  NVX_DATE_OPTION(MuslimMonthNames, TNVXMonthNames)
#undef NVX_DATE_OPTION

  QString DateToStr(double DT) const {
    // The four conversions only forward, so they write and read with exactly the options the
    // formatter holds at that moment.
    return FFormatter->DateToStr(DT);
  }
  QString TimeToStr(double DT) const {
    return FFormatter->TimeToStr(DT);
  }
  double StrToDate(const QString& DateStr) const {
    return FFormatter->StrToDate(DateStr);
  }
  double StrToTime(const QString& TimeStr) const {
    return FFormatter->StrToTime(TimeStr);
  }

 private:
  // Every accessor dereferences this without a check, so it must be non-null for the section's
  // whole life.
  std::unique_ptr<TNVXDateFormatter> FFormatter;
};
