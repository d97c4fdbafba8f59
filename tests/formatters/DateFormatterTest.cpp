// The date formatter and its section.

#include <gtest/gtest.h>

#include <limits>

#include "NVX.Calendar.Tools.h"
#include "NVX.Exceptions.h"
#include "NVX.Formatters.Date.h"
#include "NVX.Resources.Globals.h"

namespace {

// Day number of a calendar date. value starts at 0, and the success flag of TryEncodeDate is
// ignored.
double DayOf(int Year, int Month, int Day) {
  double value = 0;
  TryEncodeDate(Year, Month, Day, value);
  return value;
}

// A day-first record of its own, whatever the machine's locale.
TFormatSettings DayFirstSettings() {
  TFormatSettings s;
  s.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
  s.DateSeparator = QLatin1Char('/');
  s.TimeSeparator = QLatin1Char(':');
  s.DecimalSeparator = QLatin1Char('.');
  s.TimeAMString = QStringLiteral("AM");
  s.TimePMString = QStringLiteral("PM");
  // Two-digit years are resolved with a 50-year window, so '21' reads as 2021 in these tests.
  s.TwoDigitYearCenturyWindow = 50;
  return s;
}

class DateFormatterTest : public ::testing::Test {
 protected:
  // Before each test the fixture's formatter gets the day-first settings and the fixed clock, so
  // results depend neither on the machine's locale nor on the real date.
  void SetUp() override {
    F.CustomSettings().SetFormatSettings(DayFirstSettings());
    F.SetClock(&Clock);
  }
  // 0.4375 of a day is 10.5 hours (0.4375 × 24), so the clock reads 10 March 2021, 10:30.
  const TNVXFixedClock Clock{DayOf(2021, 3, 10) + 0.4375};  // 10:30
  TNVXDateFormatter F;
};

// A fresh formatter, without the fixture's settings, shows the reset values. UsingDefaults is true
// while every option still has one.
TEST_F(DateFormatterTest, ResetValues) {
  TNVXDateFormatter fresh;
  EXPECT_EQ(fresh.DurationSeparator(), QLatin1Char(':'));
  EXPECT_EQ(fresh.YearImplied(), yiCutOff);
  EXPECT_EQ(fresh.EraAbbrev(), eaSpaceBCOnly);
  EXPECT_EQ(fresh.EraLayout(), elMonthNames);
  EXPECT_EQ(fresh.TimeDisplayType(), td24Hour);
  EXPECT_EQ(fresh.TimeLayoutType(), tlHourMinSec);
  EXPECT_EQ(fresh.CalendarType(), nvxGregorian);
  EXPECT_EQ(fresh.DateOrder(), edoSystem);
  EXPECT_EQ(fresh.StrToday(), GetGlobalText(egtToday));
  EXPECT_EQ(fresh.StrNoon(), GetGlobalText(egtNoon));
  EXPECT_EQ(fresh.StrMinutes(), GetGlobalText(egtMins));
  EXPECT_EQ(fresh.CustomBCE(), "BC");
  EXPECT_EQ(fresh.CustomCE(), "AD");
  EXPECT_EQ(fresh.HebrewMonthNames()[0], "Nisan");
  EXPECT_EQ(fresh.MuslimMonthNames()[8], "Ramadaan");
  EXPECT_TRUE(fresh.UsingDefaults());
}

// Repeating a setter with the same value sends no notification, so four calls yield two. Restoring
// both values makes UsingDefaults true again.
TEST_F(DateFormatterTest, SettersCompareAndNotify) {
  struct TListener : TNVXBaseClass {
    int Changes = 0;
    void ObjectChanged(TNVXBaseClass*) override { ++Changes; }
  } listener;
  TNVXDateFormatter f;
  f.RegisterForNotification(&listener);
  f.SetYearImplied(yiHistoric);
  f.SetYearImplied(yiHistoric);
  f.SetStrToday("Heute");
  f.SetStrToday("Heute");
  EXPECT_EQ(listener.Changes, 2);
  EXPECT_FALSE(f.UsingDefaults());
  f.SetYearImplied(yiCutOff);
  f.SetStrToday(GetGlobalText(egtToday));
  EXPECT_TRUE(f.UsingDefaults());
  f.UnregisterForNotification(&listener);
}

// A change of month type reloads the whole name list. Names set by hand that differ from the
// current type's list clear UsingDefaults until a type change reloads the list.
TEST_F(DateFormatterTest, MonthTypesReloadTheirNames) {
  F.SetMuslimMonthType(mmAlternate1);
  EXPECT_EQ(F.MuslimMonthNames()[8], "Ramadan");
  F.SetMuslimMonthType(mmDefault);
  EXPECT_EQ(F.MuslimMonthNames()[8], "Ramadaan");
  F.SetHebrewMonthType(hmAlternate1);
  EXPECT_EQ(F.HebrewMonthNames()[0], "Nissan");
  EXPECT_EQ(F.HebrewMonthNames()[10], "Shvet");

  // Names that differ from the list of their type are no defaults.
  TNVXDateFormatter f;
  TNVXMonthNames names = f.MuslimMonthNames();
  names[0] = "Muharram!";
  f.SetMuslimMonthNames(names);
  EXPECT_FALSE(f.UsingDefaults());
  f.SetMuslimMonthType(mmAlternate1);
  f.SetMuslimMonthType(mmDefault);
  EXPECT_TRUE(f.UsingDefaults());
}

// DateToStr blanks values whose whole-day part is 0, both 0.5 and -0.5. TimeToStr blanks a zero
// time of day (1.0) but not noon (1.5). With the option off, day 0 writes as 30/12/1899 and
// midnight as '0:00:00', without a leading zero on the hour.
TEST_F(DateFormatterTest, BlankWhenZero) {
  F.SetBlankWhenZero(true);
  EXPECT_EQ(F.DateToStr(0.5), "");
  EXPECT_EQ(F.DateToStr(-0.5), "");
  EXPECT_EQ(F.TimeToStr(1.0), "");
  EXPECT_EQ(F.TimeToStr(1.5), "12:00:00");
  EXPECT_EQ(F.DateToStr(DayOf(2021, 4, 3)), "03/04/2021");
  F.SetBlankWhenZero(false);
  EXPECT_EQ(F.DateToStr(0.5), "30/12/1899");
  EXPECT_EQ(F.TimeToStr(1.0), "0:00:00");
}

// With UseCommonNames, the day after the clock's date becomes 'Tomorrow' and 12:00 becomes 'Noon'.
// t + 0.25 adds six hours, giving 18:00. NaN and infinity write as empty text.
TEST_F(DateFormatterTest, WritersFollowTheOptions) {
  const double t = DayOf(2021, 3, 11) + 0.5;
  EXPECT_EQ(F.DateToStr(t), "11/03/2021");
  EXPECT_EQ(F.TimeToStr(t), "12:00:00");
  F.SetUseCommonNames(true);
  EXPECT_EQ(F.DateToStr(t), "Tomorrow");
  EXPECT_EQ(F.TimeToStr(t), "Noon");
  F.SetUseCommonNames(false);
  F.SetTimeDisplayType(tdSpaceAMPM);
  F.SetTimeLayoutType(tlHourMin);
  EXPECT_EQ(F.TimeToStr(t + 0.25), "6:00 PM");
  F.SetTimeLayoutType(tlHourMinSecMSec);
  F.SetTimeDisplayType(td24Hour);
  EXPECT_EQ(F.TimeToStr(t + 0.25), "18:00:00.000");
  EXPECT_EQ(F.DateToStr(std::numeric_limits<double>::quiet_NaN()), "");
  EXPECT_EQ(F.TimeToStr(std::numeric_limits<double>::infinity()), "");
}

// '15' alone is a day in the clock's month. yiCutOff keeps the current year. yiHistoric gives 15
// March 2020, because 15 March 2021 lies after the clock's 10 March. With an empty StrToday,
// 'today' is no longer a keyword and gives 0, like junk.
TEST_F(DateFormatterTest, ReadersFollowTheOptions) {
  EXPECT_EQ(F.StrToDate("3/4/21"), DayOf(2021, 4, 3));
  EXPECT_EQ(F.StrToDate("today"), DayOf(2021, 3, 10));
  EXPECT_EQ(F.StrToDate("15"), DayOf(2021, 3, 15));
  F.SetYearImplied(yiHistoric);
  EXPECT_EQ(F.StrToDate("15"), DayOf(2020, 3, 15));
  F.SetStrToday(QString());
  EXPECT_EQ(F.StrToDate("today"), 0);
  EXPECT_EQ(F.StrToDate("junk"), 0);

  // '3p' is only understood with AMPMAllowFirst. '+2' adds two hours to the clock's 10:30, giving
  // 12.5/24.
  EXPECT_DOUBLE_EQ(F.StrToTime("3 pm"), 15.0 / 24);
  EXPECT_EQ(F.StrToTime("3p"), 0);
  F.SetAMPMAllowFirst(true);
  EXPECT_DOUBLE_EQ(F.StrToTime("3p"), 15.0 / 24);
  EXPECT_DOUBLE_EQ(F.StrToTime("+2"), 12.5 / 24);
}

// OnCustomFormatting supplies the settings for each call, so year-month-day order is used for
// writing and reading. The reader also accepts '/' where the settings name '-'.
TEST_F(DateFormatterTest, TheSettingsSourceDecides) {
  F.OnCustomFormatting = [](TNVXBaseDataFormatter*, TFormatSettings& s) {
    s = DayFirstSettings();
    s.ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    s.DateSeparator = QLatin1Char('-');
  };
  EXPECT_EQ(F.DateToStr(DayOf(2021, 4, 3)), "2021-04-03");
  EXPECT_EQ(F.StrToDate("2021/4/3"), DayOf(2021, 4, 3));
}

// Native conversion accepts only numeric forms in the settings' order, and a missing year comes
// from the clock. Keywords, month names, invalid days such as 31 February, extra fields and
// out-of-range times throw instead of returning 0.
TEST_F(DateFormatterTest, NativeConversionIsStrictAndThrows) {
  F.SetUseNativeConvert(true);
  EXPECT_EQ(F.StrToDate("03/04/2021"), DayOf(2021, 4, 3));
  EXPECT_EQ(F.StrToDate("3/4/21"), DayOf(2021, 4, 3));
  EXPECT_EQ(F.StrToDate("3/4"), DayOf(2021, 4, 3));
  EXPECT_DOUBLE_EQ(F.StrToTime("15:30"), 15.5 / 24);
  EXPECT_DOUBLE_EQ(F.StrToTime("3:30 PM"), 15.5 / 24);
  EXPECT_DOUBLE_EQ(F.StrToTime("12:00 am"), 0);
  for (const char* bad :
       {"", "today", "3 April 2021", "31/2/2021", "3/4/2021/5", "3//4", "99999999999/1/1"})
    EXPECT_THROW(F.StrToDate(bad), Exception) << bad;
  for (const char* bad : {"", "3 pm", "1500", "25:00", "13:00 PM", "10:60", "1:2:3:4", "1:x"})
    EXPECT_THROW(F.StrToTime(bad), Exception) << bad;
}

// Only a real option change triggers OnChange, so the repeated SetUseCommonNames adds nothing. The
// section passes each option on to its DateFormatter.
TEST(DateSection, ForwardsAndSignals) {
  TNVXDateSection section;
  int changes = 0;
  section.OnChange = [&](TNVXBaseSection*) { ++changes; };
  section.SetUseCommonNames(true);
  section.SetUseCommonNames(true);
  section.SetStrToday("Heute");
  section.SetBlankWhenZero(true);
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(section.DateFormatter().UseCommonNames());
  EXPECT_EQ(section.DateFormatter().StrToday(), "Heute");
  EXPECT_FALSE(section.GetAllDefaults());

  // An inactive section reports no option changes (switching itself counts).
  section.SetActive(false);
  changes = 0;
  section.SetStrNoon("Mittag");
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(section.StrNoon(), "Mittag");
  section.SetActive(true);

  changes = 0;
  // Reset restores every default with a single notification.
  section.Reset();
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(section.GetAllDefaults());

  // SetCustomSettings compares the whole record, so the second identical call reports nothing.
  TFormatSettings s = DayFirstSettings();
  section.SetCustomSettings(s);
  section.SetCustomSettings(s);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(section.CustomSettings().ShortDateFormat, "dd/mm/yyyy");
}

// IsTextStored tells for each named text property whether it differs from its default. An empty
// StrMilliseconds differs and is stored, and an unknown name is not stored.
TEST(DateSection, StoresOnlyTextsThatDifferFromTheirDefaults) {
  TNVXDateSection section;
  EXPECT_FALSE(section.IsTextStored("StrToday"));
  section.SetStrToday(GetGlobalText(egtToday));
  EXPECT_FALSE(section.IsTextStored("StrToday"));
  section.SetStrToday("Heute");
  EXPECT_TRUE(section.IsTextStored("StrToday"));
  EXPECT_FALSE(section.IsTextStored("CustomBCE"));
  section.SetCustomBCE("BCE");
  EXPECT_TRUE(section.IsTextStored("CustomBCE"));
  section.SetStrMilliseconds(QString());
  EXPECT_TRUE(section.IsTextStored("StrMilliseconds"));
  EXPECT_FALSE(section.IsTextStored("NoSuchOption"));
}

}  // namespace

namespace {

// One date option change raises OnDateSettingsChange and OnChange once each. The component's
// FormatSettings is shared: setting it changes the date section's CustomSettings and the formats
// used by DateToStr and StrToDate.
TEST(DateSettingsOfTheComponent, ChangesAndSharedSettings) {
  TNVXFormatter component;
  int dateChanges = 0, changes = 0;
  component.OnDateSettingsChange = [&](TNVXFormatter*) { ++dateChanges; };
  component.OnChange = [&](TNVXFormatter*) { ++changes; };
  component.DateSettings().SetUseCommonNames(true);
  EXPECT_EQ(dateChanges, 1);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(component.DateFormatter().UseCommonNames());

  // The date formatter writes with the component's shared settings.
  component.FormatSettings().SetFormatSettings(DayFirstSettings());
  EXPECT_EQ(component.DateSettings().CustomSettings().ShortDateFormat, "dd/mm/yyyy");
  EXPECT_EQ(component.DateFormatter().DateToStr(DayOf(2021, 4, 3)), "03/04/2021");
  EXPECT_EQ(component.DateFormatter().StrToDate("3/4/2021"), DayOf(2021, 4, 3));
}

}  // namespace
