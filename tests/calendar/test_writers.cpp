// The date and time writers.

#include <gtest/gtest.h>

#include <limits>

#include "CalendarTestSupport.h"
#include "NVX.Calendar.HMS.h"
#include "NVX.Calendar.YMD.h"

namespace {

// This is the fixed "today" for the relative words: 10 March 2021 at 10:30. Day(2021, 3, 9)
// therefore reads "Yesterday" and Day(2021, 3, 11) reads "Tomorrow".
const TNVXFixedClock March10(Day(2021, 3, 10) + Clock(10, 30));

TEST(DateWriter, ShortDateFormats) {
  const TNVXDateStrings w = EnglishDateWords();
  // The added 0.75 (18:00) shows that the date writer ignores the time part: every format below
  // prints 3 April.
  const double april3 = Day(2021, 4, 3) + 0.75;
  const struct {
    const char* Format;
    const char* Expected;
  } cases[] = {{"dd/mm/yyyy", "03/04/2021"},
               {"d/m/yy", "3/4/21"},
               {"m/d/yyyy", "4/3/2021"},
               {"yyyy-mm-dd", "2021-04-03"},
               {"d mmm yyyy", "3 Apr 2021"},
               {"dddd, mmmm d, yyyy", "Saturday, April 3, 2021"},
               {"ddd DD.MM.YYYY", "Sat 03.04.2021"},
               {"'day' d 'of' mmmm", "day 3 of April"},
               {"\"m\"m", "m4"}};
  // Format letters are case-insensitive ("DD.MM.YYYY" prints like "dd.mm.yyyy"). Single "d" and
  // "m" drop the leading zero, "mmm"/"mmmm" and "ddd"/"dddd" give short and full English names,
  // and text in single or double quotes is copied as is, so "\"m\"m" yields "m4".
  for (const auto& c : cases)
    EXPECT_EQ(DateToText(april3, EnglishSettings(c.Format), w, false, false, March10),
              QString::fromUtf8(c.Expected))
        << c.Format;

  // The "/" in the format is written as the DateSeparator from the settings, so the same format
  // gives "03.04.2021". The year 44 below shows that "yyyy" pads to four digits.
  TFormatSettings dots = EnglishSettings("dd/mm/yyyy");
  dots.DateSeparator = QLatin1Char('.');
  EXPECT_EQ(DateToText(april3, dots, w, false, false, March10), "03.04.2021");
  EXPECT_EQ(DateToText(Day(44, 1, 1), EnglishSettings("d/m/yyyy"), w, false, false, March10),
            "1/1/0044");
}

// The fifth argument switches on the relative words. Any time within 10 March (here +0.9) reads
// "Today", while two days ahead falls back to the format. An empty StrToday also falls back to the
// format instead of printing nothing.
TEST(DateWriter, RelativeWordsBlanksAndRange) {
  const TFormatSettings s = EnglishSettings("dd/mm/yyyy");
  TNVXDateStrings w = EnglishDateWords();
  EXPECT_EQ(DateToText(Day(2021, 3, 10) + 0.9, s, w, false, true, March10), "Today");
  EXPECT_EQ(DateToText(Day(2021, 3, 9), s, w, false, true, March10), "Yesterday");
  EXPECT_EQ(DateToText(Day(2021, 3, 11), s, w, false, true, March10), "Tomorrow");
  EXPECT_EQ(DateToText(Day(2021, 3, 12), s, w, false, true, March10), "12/03/2021");
  EXPECT_EQ(DateToText(Day(2021, 3, 10), s, w, false, false, March10), "10/03/2021");
  w.StrToday.clear();
  EXPECT_EQ(DateToText(Day(2021, 3, 10), s, w, false, true, March10), "10/03/2021");

  // With the fourth argument set, values inside day 0 (0.5 and -0.5) give empty text, but day 1 is
  // still written. Day 0 is 30/12/1899 in this serial numbering, so day 1 is 31/12/1899.
  EXPECT_EQ(DateToText(0.5, s, w, true, false, March10), "");
  EXPECT_EQ(DateToText(-0.5, s, w, true, false, March10), "");
  EXPECT_EQ(DateToText(0, s, w, false, false, March10), "30/12/1899");
  EXPECT_EQ(DateToText(1, s, w, true, false, March10), "31/12/1899");

  // The written range runs from 01/01/0001 to 31/12/9999, and a time part on the last day is still
  // accepted. A whole day beyond either end, huge magnitudes, infinity and NaN all give empty
  // text, even with the relative words on.
  EXPECT_EQ(DateToText(NVXMinDateTime, s, w, false, false, March10), "01/01/0001");
  EXPECT_EQ(DateToText(NVXMaxDateTime + 0.5, s, w, false, false, March10), "31/12/9999");
  for (double bad :
       {NVXMinDateTime - 1, NVXMaxDateTime + 1, 1E300, -1E300,
        std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(DateToText(bad, s, w, false, true, March10), "") << bad;
}

// The layout chooses how many parts are written. The display chooses 24-hour, a marker joined to
// the time, or a marker after a space. The hour is never padded ("9:07:00"), while minutes and
// seconds take two digits and milliseconds take three.
TEST(TimeWriter, LayoutsAndDisplays) {
  const TFormatSettings s = EnglishSettings("dd/mm/yyyy");
  const TNVXTimeStrings w = EnglishTimeWords();
  const double t = Day(2021, 3, 10) + Clock(13, 5, 5, 250);
  EXPECT_EQ(TimeToText(t, s, w, false, false, td24Hour, tlHourMin), "13:05");
  EXPECT_EQ(TimeToText(t, s, w, false, false, td24Hour, tlHourMinSec), "13:05:05");
  EXPECT_EQ(TimeToText(t, s, w, false, false, td24Hour, tlHourMinSecMSec), "13:05:05.250");
  EXPECT_EQ(TimeToText(t, s, w, false, false, tdAMPM, tlHourMin), "1:05PM");
  EXPECT_EQ(TimeToText(t, s, w, false, false, tdSpaceAMPM, tlHourMinSec), "1:05:05 PM");
  // Hour 0 keeps its number in the 12-hour displays; 12 takes the afternoon.
  EXPECT_EQ(TimeToText(Clock(0, 30), s, w, false, false, tdAMPM, tlHourMin), "0:30AM");
  EXPECT_EQ(TimeToText(Clock(12, 30), s, w, false, false, tdSpaceAMPM, tlHourMin), "12:30 PM");
  EXPECT_EQ(TimeToText(Clock(9, 7), s, w, false, false, td24Hour, tlHourMinSec), "9:07:00");

  // Both separators come from the settings. With TimePMString empty, the space display adds
  // nothing after the time, so the text ends at the milliseconds with no trailing space.
  TFormatSettings other = s;
  other.TimeSeparator = QLatin1Char('.');
  other.DecimalSeparator = QLatin1Char(',');
  other.TimePMString.clear();
  EXPECT_EQ(TimeToText(t, other, w, false, false, tdSpaceAMPM, tlHourMinSecMSec), "1.05.05,250");
}

// With the words flag set, exactly noon and a whole-day value give "Noon" and "Midnight". One
// millisecond past noon is written as a time, and an empty StrNoon also falls back to the digits.
TEST(TimeWriter, WordsBlanksAndRounding) {
  const TFormatSettings s = EnglishSettings("dd/mm/yyyy");
  TNVXTimeStrings w = EnglishTimeWords();
  EXPECT_EQ(TimeToText(0.5, s, w, false, true, td24Hour, tlHourMinSec), "Noon");
  EXPECT_EQ(TimeToText(3, s, w, false, true, td24Hour, tlHourMinSec), "Midnight");
  EXPECT_EQ(TimeToText(Clock(12, 0, 0, 1), s, w, false, true, td24Hour, tlHourMin), "12:00");
  w.StrNoon.clear();
  EXPECT_EQ(TimeToText(0.5, s, w, false, true, td24Hour, tlHourMinSec), "12:00:00");

  // The blank flag empties a time only when the fraction of the day is zero: 1.0 is blank but 1.5
  // is written. Without the flag, 1.0 is written as "0:00:00".
  EXPECT_EQ(TimeToText(1.0, s, w, true, false, td24Hour, tlHourMinSec), "");
  EXPECT_EQ(TimeToText(1.5, s, w, true, false, td24Hour, tlHourMinSec), "12:00:00");
  EXPECT_EQ(TimeToText(1.0, s, w, false, false, td24Hour, tlHourMinSec), "0:00:00");
  // The fraction of the magnitude is the time of day.
  EXPECT_EQ(TimeToText(-0.25, s, w, false, false, td24Hour, tlHourMin), "6:00");
  // To the nearest millisecond; a whole day rounds to midnight.
  EXPECT_EQ(TimeToText(Clock(23, 59, 59, 999) + 0.4 / 86400000, s, w, false, false, td24Hour,
                       tlHourMinSecMSec),
            "23:59:59.999");
  // A value 0.2 ms short of 1.0 rounds up to a full 86400000 ms, which wraps to "0:00:00.000"
  // instead of showing hour 24. The case above adds only 0.4 ms and so rounds down to .999.
  EXPECT_EQ(TimeToText(1 - 0.2 / 86400000, s, w, false, false, td24Hour, tlHourMinSecMSec),
            "0:00:00.000");
  // Infinity and NaN give empty text even with the words flag on. A finite huge value such as
  // 1E300 has no representable fraction and is written as "0:00".
  for (double bad :
       {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(TimeToText(bad, s, w, false, true, tdAMPM, tlHourMinSecMSec), "");
  EXPECT_EQ(TimeToText(1E300, s, w, false, false, td24Hour, tlHourMin), "0:00");
}

// Round trips. Each date written as dd/mm/yyyy reads back through TextToDate to the same serial,
// including both ends of the range. Each time written with milliseconds reads back within 1E-12
// day in all three displays, covering the 12-hour edges around 0:00 and 12:00.
TEST(Writers, WrittenTextReadsBack) {
  const TFormatSettings s = EnglishSettings("dd/mm/yyyy");
  const TNVXDateStrings dw = EnglishDateWords();
  const TNVXTimeStrings tw = EnglishTimeWords();
  for (double d :
       {Day(1, 1, 1), Day(1600, 2, 29), Day(1899, 12, 30), Day(2021, 3, 10), Day(9999, 12, 31)}) {
    const QString text = DateToText(d, s, dw, false, false, March10);
    EXPECT_EQ(TextToDate(text, s, dw, yiCutOff, March10), d) << text.toStdString();
  }
  for (TNVXTimeDisplay display : {td24Hour, tdAMPM, tdSpaceAMPM})
    for (double t : {Clock(0, 0, 0, 1), Clock(0, 30), Clock(11, 59, 59, 999), Clock(12, 0),
                     Clock(12, 30, 15, 500), Clock(23, 59, 59, 999)}) {
      const QString text = TimeToText(t, s, tw, false, false, display, tlHourMinSecMSec);
      EXPECT_NEAR(TextToTime(text, s, tw, false, March10), t, 1E-12) << text.toStdString();
    }
}

}  // namespace
