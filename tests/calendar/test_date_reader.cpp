// The lenient date reader against a clock fixed at 10 March 2021, 10:30.

#include <gtest/gtest.h>

#include "CalendarTestSupport.h"
#include "NVX.Calendar.YMD.h"

namespace {

const TNVXFixedClock March10(Day(2021, 3, 10) + Clock(10, 30));

// One reader case is text, short date format, year rule and the expected day.
struct TDateCase {
  const char* Text;
  const char* Format;
  TNVXYearImplied Rule;
  // A failed read must also leave 0 in the value.
  double Expected;  // 0: not a date
};

// Settings are built from each case's format, and both the success flag and the written value are
// checked, so a failed read must write 0.
void CheckCases(const std::vector<TDateCase>& Cases) {
  const TNVXDateStrings words = EnglishDateWords();
  for (const TDateCase& c : Cases) {
    double value = -1;
    const bool ok = TryTextToDate(QString::fromUtf8(c.Text), EnglishSettings(c.Format), words,
                                  c.Rule, value, March10);
    EXPECT_EQ(ok, c.Expected != 0) << c.Text << " with " << c.Format;
    EXPECT_EQ(value, c.Expected) << c.Text << " with " << c.Format;
  }
}

// Case and surrounding blanks are ignored; all of these are relative to 10 March.
TEST(DateReader, RelativeWordsIgnoreCaseAndCanBeSwitchedOff) {
  CheckCases({{"Today", "dd/mm/yyyy", yiCutOff, Day(2021, 3, 10)},
              {"today", "dd/mm/yyyy", yiCutOff, Day(2021, 3, 10)},
              {"  TODAY ", "dd/mm/yyyy", yiCutOff, Day(2021, 3, 10)},
              {"yesterday", "dd/mm/yyyy", yiCutOff, Day(2021, 3, 9)},
              {"Tomorrow", "dd/mm/yyyy", yiCutOff, Day(2021, 3, 11)}});

  TNVXDateStrings noToday = EnglishDateWords();
  // Clearing StrToday switches off only that word; "Yesterday" still reads.
  noToday.StrToday.clear();
  double value = -1;
  EXPECT_FALSE(
      TryTextToDate("Today", EnglishSettings("dd/mm/yyyy"), noToday, yiCutOff, value, March10));
  EXPECT_EQ(value, 0);
  EXPECT_EQ(TextToDate("Yesterday", EnglishSettings("dd/mm/yyyy"), noToday, yiCutOff, March10),
            Day(2021, 3, 9));
}

// A fractional count is floored, so "+1.5" adds 1 day and "-1.5" subtracts 2, unless it lies
// within 1e-13 of a whole number; a blank may follow the sign.
TEST(DateReader, SignedNumbersCountDaysFromToday) {
  CheckCases({{"+7", "dd/mm/yyyy", yiCutOff, Day(2021, 3, 17)},
              {"-1", "dd/mm/yyyy", yiCutOff, Day(2021, 3, 9)},
              {"+1.5", "dd/mm/yyyy", yiCutOff, Day(2021, 3, 11)},
              {"-1.5", "dd/mm/yyyy", yiCutOff, Day(2021, 3, 8)},
              {"+0", "dd/mm/yyyy", yiCutOff, Day(2021, 3, 10)},
              // A whole number within 1e-13 counts as whole.
              {"+1.99999999999999", "dd/mm/yyyy", yiCutOff, Day(2021, 3, 12)},
              {"-2.00000000000001", "dd/mm/yyyy", yiCutOff, Day(2021, 3, 8)},
              {"+ 3", "dd/mm/yyyy", yiCutOff, Day(2021, 3, 13)},
              // Beyond the year 9999 or before the year 1.
              {"+99999999", "dd/mm/yyyy", yiCutOff, 0},
              {"-800000", "dd/mm/yyyy", yiCutOff, 0}});
}

// The order comes from dd/mm/yyyy. Any run of '/', '-', '.', '\', ',' or blanks separates the
// numbers, a month name may be full, short, any case or glued to its numbers, and a leading
// weekday is skipped. 29/2 reads only in a leap year.
TEST(DateReader, DayFirstNumbersAndMonthNames) {
  CheckCases({{"3/4/21", "dd/mm/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"3 April", "dd/mm/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"3 apr", "dd/mm/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"3April2021", "dd/mm/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"3-4-2021", "dd/mm/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"3.4.2021", "dd/mm/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"3\\4\\2021", "dd/mm/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"//3 -- 4,,2021//", "dd/mm/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"25 December 2021", "dd/mm/yyyy", yiCutOff, Day(2021, 12, 25)},
              {"25 DEC 2021", "dd/mm/yyyy", yiCutOff, Day(2021, 12, 25)},
              {"Saturday, 3 April 2021", "dd/mm/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"Sat 3/4/2021", "dd/mm/yyyy", yiCutOff, Day(2021, 4, 3)},
              // Text after a third number is ignored.
              {"3/4/2021/99", "dd/mm/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"31/2/2021", "dd/mm/yyyy", yiCutOff, 0},
              {"29/2/2021", "dd/mm/yyyy", yiCutOff, 0},
              {"29/2/2024", "dd/mm/yyyy", yiCutOff, Day(2024, 2, 29)},
              {"3/x/2021", "dd/mm/yyyy", yiCutOff, 0},
              {"3/4/20x1", "dd/mm/yyyy", yiCutOff, 0},
              {"0/4/2021", "dd/mm/yyyy", yiCutOff, 0},
              {"3/13/2021", "dd/mm/yyyy", yiCutOff, 0}});
}

// The order follows the format: m/d reads month first, and yyyy-mm-dd reads year first for three
// numbers but month and day for two. The cases "EEE" and "--" both take year, month, day for three
// numbers.
TEST(DateReader, TheShortDateFormatGivesTheOrder) {
  CheckCases({{"4/3/2021", "m/d/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"April 3, 2021", "m/d/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"4/3", "m/d/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"2021-04-03", "yyyy-mm-dd", yiCutOff, Day(2021, 4, 3)},
              {"4/3", "yyyy-mm-dd", yiCutOff, Day(2021, 4, 3)},
              {"2021/4/3", "EEE", yiCutOff, Day(2021, 4, 3)},
              // No order letter: year, month, day for three numbers, day and
              // month for two.
              {"2021 4 3", "--", yiCutOff, Day(2021, 4, 3)},
              {"3 4", "--", yiCutOff, Day(2021, 4, 3)}});
}

// The named month fills the month wherever it stands, and the numbers fill the other places in the
// format's order. Under yyyy-mm-dd, "April 3 21" takes 3 as the year, completed to 2003, and 21 as
// the day.
TEST(DateReader, ANamedMonthIsTheMonthWhereverItStands) {
  CheckCases({{"April 3, 2021", "dd/mm/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"December 1, 2021", "dd/mm/yyyy", yiCutOff, Day(2021, 12, 1)},
              {"April 3", "dd/mm/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"3 April 2021", "m/d/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"3 Apr", "m/d/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"2021 April 3", "yyyy-mm-dd", yiCutOff, Day(2021, 4, 3)},
              {"3 April 2021", "yyyy-mm-dd", yiCutOff, Day(2021, 4, 3)},
              {"2021 3 April", "dd/mm/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"April 3 21", "yyyy-mm-dd", yiCutOff, Day(2003, 4, 21)},
              // A month alone names no day.
              {"April", "dd/mm/yyyy", yiCutOff, 0},
              {"Dec", "dd/mm/yyyy", yiCutOff, 0},
              {"April 2021", "dd/mm/yyyy", yiCutOff, 0}});
}

// Six digits read as three two-digit parts and eight as two-two-four in the format's order;
// year-first formats read four-two-two or two-two-two.
TEST(DateReader, DigitsOnly) {
  CheckCases({{"030421", "dd/mm/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"03042021", "dd/mm/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"040321", "m/d/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"20210403", "yyyy-mm-dd", yiCutOff, Day(2021, 4, 3)},
              {"210403", "yyyy-mm-dd", yiCutOff, Day(2021, 4, 3)},
              {"20210403", "--", yiCutOff, Day(2021, 4, 3)},
              // A three-digit year is taken as written.
              {"0304021", "dd/mm/yyyy", yiCutOff, Day(21, 4, 3)},
              // Three or four digits: day and month in the current year.
              {"0304", "dd/mm/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"304", "dd/mm/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"0403", "m/d/yyyy", yiCutOff, Day(2021, 4, 3)},
              {"403", "yyyy-mm-dd", yiCutOff, Day(2021, 4, 3)},
              // One or two digits: a day of the current month.
              {"15", "dd/mm/yyyy", yiCutOff, Day(2021, 3, 15)},
              {"7", "dd/mm/yyyy", yiCutOff, Day(2021, 3, 7)},
              {"32", "dd/mm/yyyy", yiCutOff, 0},
              {"00", "dd/mm/yyyy", yiCutOff, 0},
              {"3104", "dd/mm/yyyy", yiCutOff, 0}});
}

// Any BC marker makes the read fail. A marker glued to digits, as in "44bc", is not taken as a
// marker, and that text fails too. The cases show "BCE" and "ce" read like "BC" and "AD".
TEST(DateReader, EraMarkersCountOnlyAsSeparateWords) {
  CheckCases({{"1/1/44 BC", "dd/mm/yyyy", yiCutOff, 0},
              {"1/1/44 BCE", "dd/mm/yyyy", yiCutOff, 0},
              {"1/1/44bc", "dd/mm/yyyy", yiCutOff, 0},
              {"1/1/2021 AD", "dd/mm/yyyy", yiCutOff, Day(2021, 1, 1)},
              {"1/1/2021 ce", "dd/mm/yyyy", yiCutOff, Day(2021, 1, 1)},
              // With an era marker a short year is taken as written.
              {"1/1/44 AD", "dd/mm/yyyy", yiCutOff, Day(44, 1, 1)},
              {"AD 1/1/44", "dd/mm/yyyy", yiCutOff, Day(44, 1, 1)},
              {"010144 AD", "dd/mm/yyyy", yiCutOff, Day(44, 1, 1)},
              // The "ce" inside December is no marker.
              {"1 December 2021", "dd/mm/yyyy", yiCutOff, Day(2021, 12, 1)},
              {"December 1, 2021", "m/d/yyyy", yiCutOff, Day(2021, 12, 1)},
              {"1 December 21 AD", "dd/mm/yyyy", yiCutOff, Day(21, 12, 1)},
              {"1 December 21 BC", "dd/mm/yyyy", yiCutOff, 0}});

  // Custom markers may hold blanks and dots; the date "1.1.44" still splits on the dots.
  TNVXDateStrings custom = EnglishDateWords();
  custom.StrBCE = QStringLiteral("v. Chr.");
  custom.StrCE = QStringLiteral("n. Chr.");
  const TFormatSettings s = EnglishSettings("dd/mm/yyyy");
  EXPECT_EQ(TextToDate("1.1.44 n. Chr.", s, custom, yiCutOff, March10), Day(44, 1, 1));
  EXPECT_EQ(TextToDate("1.1.44 v. Chr.", s, custom, yiCutOff, March10), 0);
}

// Today is 10 March 2021. Under the historic rule, "15" would be 15 March 2021, which is after
// today, so it becomes 2020; "5" is already past and stays 2021. The future rule moves "5" to
// 2022. Day 10 is today under both rules.
TEST(DateReader, YearRules) {
  CheckCases({// Day and month only: the historic rule moves the year back, the
              // future rule forward, never the month.
              {"15", "dd/mm/yyyy", yiHistoric, Day(2020, 3, 15)},
              {"15", "dd/mm/yyyy", yiCutOff, Day(2021, 3, 15)},
              {"5", "dd/mm/yyyy", yiFuture, Day(2022, 3, 5)},
              {"5", "dd/mm/yyyy", yiHistoric, Day(2021, 3, 5)},
              {"10", "dd/mm/yyyy", yiHistoric, Day(2021, 3, 10)},
              {"10", "dd/mm/yyyy", yiFuture, Day(2021, 3, 10)},
              {"1/4", "dd/mm/yyyy", yiHistoric, Day(2020, 4, 1)},
              {"0104", "dd/mm/yyyy", yiHistoric, Day(2020, 4, 1)},
              {"1/2", "dd/mm/yyyy", yiFuture, Day(2022, 2, 1)},
              // Two-digit years: the window of 50 years.
              {"1/1/80", "dd/mm/yyyy", yiCutOff, Day(1980, 1, 1)},
              {"1/1/20", "dd/mm/yyyy", yiCutOff, Day(2020, 1, 1)},
              {"1/1/71", "dd/mm/yyyy", yiCutOff, Day(1971, 1, 1)},
              {"1/1/70", "dd/mm/yyyy", yiCutOff, Day(2070, 1, 1)},
              // Historic: the latest year not after this one; future: the
              // earliest not before it.
              {"1/1/21", "dd/mm/yyyy", yiHistoric, Day(2021, 1, 1)},
              {"1/1/22", "dd/mm/yyyy", yiHistoric, Day(1922, 1, 1)},
              {"1/1/99", "dd/mm/yyyy", yiHistoric, Day(1999, 1, 1)},
              {"1/1/21", "dd/mm/yyyy", yiFuture, Day(2021, 1, 1)},
              {"1/1/20", "dd/mm/yyyy", yiFuture, Day(2120, 1, 1)},
              {"1/1/5", "dd/mm/yyyy", yiFuture, Day(2105, 1, 1)},
              {"1/1/20", "dd/mm/yyyy", yiAsIs, Day(20, 1, 1)},
              {"1/1/0", "dd/mm/yyyy", yiAsIs, 0},
              // Years of three or more digits are never completed.
              {"1/1/020", "dd/mm/yyyy", yiCutOff, Day(20, 1, 1)},
              {"1/1/1820", "dd/mm/yyyy", yiFuture, Day(1820, 1, 1)}});
}

TEST(DateReader, TheWindowComesFromTheSettings) {
  TFormatSettings s = EnglishSettings("dd/mm/yyyy");
  // A window of 10 starts at 2011, so "11" is 2011 and "10" is 2110; a window of 99 starts at
  // 1922.
  s.TwoDigitYearCenturyWindow = 10;
  const TNVXDateStrings w = EnglishDateWords();
  EXPECT_EQ(TextToDate("1/1/11", s, w, yiCutOff, March10), Day(2011, 1, 1));
  EXPECT_EQ(TextToDate("1/1/10", s, w, yiCutOff, March10), Day(2110, 1, 1));
  s.TwoDigitYearCenturyWindow = 99;
  EXPECT_EQ(TextToDate("1/1/21", s, w, yiCutOff, March10), Day(2021, 1, 1));
  EXPECT_EQ(TextToDate("1/1/22", s, w, yiCutOff, March10), Day(1922, 1, 1));
  // No window: the current century.
  s.TwoDigitYearCenturyWindow = 0;
  EXPECT_EQ(TextToDate("1/1/99", s, w, yiCutOff, March10), Day(2099, 1, 1));
  EXPECT_EQ(TextToDate("1/1/21", s, w, yiCutOff, March10), Day(2021, 1, 1));
  // A window reaching before the year 1 leaves no year to complete with.
  s.TwoDigitYearCenturyWindow = 65535;
  // A window of 65535 starts before the year 1, so there is no year to complete "10" with.
  EXPECT_EQ(TextToDate("1/1/10", s, w, yiCutOff, March10), 0);
}

TEST(DateReader, TheWindowStaysRightInTheSecondHalfOfACentury) {
  // In 2060 a window of 50 years covers 2010 to 2109.
  const TNVXFixedClock in2060(Day(2060, 6, 1));
  const TFormatSettings s = EnglishSettings("dd/mm/yyyy");
  const TNVXDateStrings w = EnglishDateWords();
  // In 2060, "10" and "49" stay in the 2000s, "09" goes to 2109, and "60" is 2060 itself.
  EXPECT_EQ(TextToDate("1/1/10", s, w, yiCutOff, in2060), Day(2010, 1, 1));
  EXPECT_EQ(TextToDate("1/1/49", s, w, yiCutOff, in2060), Day(2049, 1, 1));
  EXPECT_EQ(TextToDate("1/1/09", s, w, yiCutOff, in2060), Day(2109, 1, 1));
  EXPECT_EQ(TextToDate("1/1/60", s, w, yiCutOff, in2060), Day(2060, 1, 1));
}

TEST(DateReader, OtherNamesAndSeparators) {
  TFormatSettings s = EnglishSettings("dd.mm.yyyy");
  s.DateSeparator = QLatin1Char('.');
  s.LongMonthNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                      "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  s.ShortMonthNames = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                       "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
  s.LongDayNames = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                    "Donnerstag", "Freitag", "Samstag"};
  s.ShortDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
  TNVXDateStrings w = {"Heute", "Gestern", "Morgen", "v. Chr.", "n. Chr."};
  // The weekday and month names come from the settings, and the relative word from the strings
  // passed in.
  EXPECT_EQ(TextToDate("Samstag, 3. April 2021", s, w, yiCutOff, March10), Day(2021, 4, 3));
  // "märz" matches "März" because case is ignored.
  EXPECT_EQ(TextToDate("3. märz 2021", s, w, yiCutOff, March10), Day(2021, 3, 3));
  EXPECT_EQ(TextToDate("Do 1.12.2022", s, w, yiCutOff, March10), Day(2022, 12, 1));
  EXPECT_EQ(TextToDate("heute", s, w, yiCutOff, March10), Day(2021, 3, 10));
  // Once the words are German, the English "Today" no longer reads.
  EXPECT_EQ(TextToDate("Today", s, w, yiCutOff, March10), 0);
}

}  // namespace
