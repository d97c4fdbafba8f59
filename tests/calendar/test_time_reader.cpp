// The lenient time reader against a clock fixed at 10 March 2021, 10:30.

#include <gtest/gtest.h>

#include "CalendarTestSupport.h"
#include "NVX.Calendar.HMS.h"

namespace {

// Every case reads against this fixed moment, so "now" and the signed hour offsets resolve against
// 10:30 on 10 March 2021 rather than the machine clock; for example "+2" gives Clock(12, 30).
const TNVXFixedClock At1030(Day(2021, 3, 10) + Clock(10, 30));

// One reader case. Text is the input and AllowFirst is passed as the option that lets a marker's
// first letter count on its own (compare the two "3p" cases). Valid is the expected return of
// TryTextToTime, and Expected is the day fraction the reader should produce.
struct TTimeCase {
  const char* Text;
  bool AllowFirst;
  bool Valid;
  double Expected;
};

void CheckCases(const std::vector<TTimeCase>& Cases, const TFormatSettings& Settings) {
  const TNVXTimeStrings words = EnglishTimeWords();
  for (const TTimeCase& c : Cases) {
    // The output starts at -1 so that a reader which leaves it untouched on failure is caught. The
    // check below expects 0 for every invalid case, so a failed read must overwrite the value.
    double value = -1;
    const bool ok =
        TryTextToTime(QString::fromUtf8(c.Text), Settings, words, c.AllowFirst, value, At1030);
    EXPECT_EQ(ok, c.Valid) << c.Text;
    // A tolerance of 1E-12 day is far below one millisecond (about 1.16E-8 day), so the
    // millisecond cases are checked to the exact millisecond.
    EXPECT_NEAR(value, c.Valid ? c.Expected : 0, 1E-12) << c.Text;
  }
}

// The same afternoon hour is written with different separators, marker spellings and as a bare
// hour. The case with leading colons and surrounding spaces shows that extra separators and blanks
// around the parts are skipped.
TEST(TimeReader, FormsOfTheSameTime) {
  CheckCases({{"15:00", false, true, Clock(15, 0)},
              {"15 00", false, true, Clock(15, 0)},
              {"1500", false, true, Clock(15, 0)},
              {"3 pm", false, true, Clock(15, 0)},
              {"3PM", false, true, Clock(15, 0)},
              {"3 p.m.", false, true, Clock(15, 0)},
              {"3 p.m", false, true, Clock(15, 0)},
              {"03:00 pm", false, true, Clock(15, 0)},
              {" :15::00: ", false, true, Clock(15, 0)},
              {"15", false, true, Clock(15, 0)}},
             EnglishSettings("dd/mm/yyyy"));
}

// Digit runs are split two digits per part from the left: "10203" gives 10, 20 and 3, and
// "102030250" gives 10:20:30 and 250 ms. Digits after the sixth are read as a millisecond count,
// so "1020302" gives 2 ms, not 200. The three-digit "930" is rejected, while "2400" is read as
// midnight (0).
TEST(TimeReader, DigitsOnly) {
  CheckCases({{"0930", false, true, Clock(9, 30)},
              {"930", false, false, 0},
              {"7", false, true, Clock(7, 0)},
              {"102030", false, true, Clock(10, 20, 30)},
              {"10203", false, true, Clock(10, 20, 3)},
              {"102030250", false, true, Clock(10, 20, 30, 250)},
              {"1020302", false, true, Clock(10, 20, 30, 2)},
              // Digits after the ninth are ignored.
              {"10203025099999", false, true, Clock(10, 20, 30, 250)},
              {"2400", false, true, 0},
              {"2401", false, false, 0}},
             EnglishSettings("dd/mm/yyyy"));
}

// Hours run to 23, and 24 is accepted only as exactly 24:00 or 24:00:00, which reads as 0. Minutes
// and seconds must stay below 60. A marker does not reject an hour above 12: "13 am" and "13 pm"
// both give 13:00, while "12 am" gives 0.
TEST(TimeReader, RangesAndMarkers) {
  CheckCases({{"25:00", false, false, 0},
              {"10:60", false, false, 0},
              {"10:20:60", false, false, 0},
              {"24:00", false, true, 0},
              {"24:00:00", false, true, 0},
              {"24:00:01", false, false, 0},
              {"12 am", false, true, 0},
              {"12 pm", false, true, Clock(12, 0)},
              {"12:30 AM", false, true, Clock(0, 30)},
              {"11:59 a.m.", false, true, Clock(11, 59)},
              {"13 pm", false, true, Clock(13, 0)},
              {"13 am", false, true, Clock(13, 0)},
              // The first letter alone counts only with the option.
              {"3p", true, true, Clock(15, 0)},
              {"3p", false, false, 0},
              {"3 a", true, true, Clock(3, 0)},
              {"pm", false, false, 0},
              {"10:20:30.25", false, true, Clock(10, 20, 30, 250)},
              {"10:20:30.2509", false, true, Clock(10, 20, 30, 250)},
              {"10:20:30.", false, true, Clock(10, 20, 30)},
              {"10:20:30.x", false, false, 0},
              {"10:20:30:40", false, false, 0},
              {"10-20", false, false, 0}},
             EnglishSettings("dd/mm/yyyy"));
}

// Offsets are in hours and may be fractional. From 10:30, "+14" reaches 24:30 and wraps to 00:30,
// "-11" reaches -0:30 and wraps to 23:30, and "+48" comes back to 10:30.
TEST(TimeReader, WordsAndHoursFromNow) {
  const TFormatSettings s = EnglishSettings("dd/mm/yyyy");
  CheckCases({{"Noon", false, true, Clock(12, 0)},
              {"MIDNIGHT", false, true, 0},
              {"now", false, true, Clock(10, 30)},
              {"+2", false, true, Clock(12, 30)},
              {"-1.5", false, true, Clock(9, 0)},
              // Hours from now stay within the day.
              {"+14", false, true, Clock(0, 30)},
              {"-11", false, true, Clock(23, 30)},
              {"+48", false, true, Clock(10, 30)}},
             s);

  // With all three words empty, "Noon" and "now" are no longer recognised. The words therefore
  // come only from the TNVXTimeStrings argument, not from fixed English text.
  TNVXTimeStrings noWords = {QString(), QString(), QString()};
  double value = -1;
  EXPECT_FALSE(TryTextToTime("Noon", s, noWords, false, value, At1030));
  EXPECT_FALSE(TryTextToTime("now", s, noWords, false, value, At1030));
}

// The separators and markers from the settings are honoured alongside the defaults. ":" still
// works when TimeSeparator is ".", and with the first-letter option "n" counts as the PM marker
// "nachm.".
TEST(TimeReader, SeparatorsAndMarkersOfTheSettings) {
  TFormatSettings s = EnglishSettings("dd.mm.yyyy");
  s.TimeSeparator = QLatin1Char('.');
  s.DecimalSeparator = QLatin1Char(',');
  s.TimeAMString = QStringLiteral("vorm.");
  s.TimePMString = QStringLiteral("nachm.");
  CheckCases({{"15.30", false, true, Clock(15, 30)},
              {"15:30", false, true, Clock(15, 30)},
              {"3.30 nachm.", false, true, Clock(15, 30)},
              {"3 n", true, true, Clock(15, 0)},
              {"15.30.05,5", false, true, Clock(15, 30, 5, 500)}},
             s);

  // Empty markers of the settings take part in no search.
  s.TimeAMString.clear();
  // With both markers cleared, "3 pm" is still read as 15:00, so the English marker is recognised
  // even when the settings supply none. An unknown letter such as "x" fails.
  s.TimePMString.clear();
  CheckCases({{"3 pm", true, true, Clock(15, 0)}, {"3 x", true, false, 0}}, s);

  // A "." time separator with a "." decimal separator: the fourth part is
  // the fraction of the seconds.
  TFormatSettings dots = EnglishSettings("dd.mm.yyyy");
  dots.TimeSeparator = QLatin1Char('.');
  CheckCases({{"15.30.05.25", false, true, Clock(15, 30, 5, 250)}}, dots);
}

}  // namespace
