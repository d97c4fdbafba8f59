// Every reader gives "not a date/time" (and 0) for junk, never throws and
// never reads outside its text; the writers give text or nothing.

#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <random>

#include "CalendarTestSupport.h"
#include "NVX.Calendar.Convert.h"
#include "NVX.Calendar.HMS.h"
#include "NVX.Calendar.YMD.h"

namespace {

// Every reader call passes this clock, so relative words and implied years never depend on the
// real date.
const TNVXFixedClock March10(Day(2021, 3, 10) + Clock(10, 30));

// Covers empty and blank texts, NULs, separators alone, words without numbers, numbers past any
// range, full-width digits, lone surrogates, noncharacters, and several very long texts.
QStringList JunkTexts() {
  QStringList junk = {"",
                      " ",
                      "\t\r\n",
                      QString(QChar(0)),
                      QString(5, QChar(0)) + "1" + QChar(1) + "2",
                      "////",
                      "-",
                      "+",
                      "--",
                      "+-",
                      "-+1",
                      ":::",
                      ". , \\ -",
                      "BC",
                      "AD",
                      "Monday",
                      "Dec",
                      "am",
                      "a.m.p.m.",
                      "99999999999999999999",
                      "99999999999999999999/1/1",
                      "1/1/99999999999",
                      "1/99999999999/1",
                      "99999999999:00",
                      "00:99999999999",
                      "00:00:99999999999.9",
                      "+1e308",
                      "+99999999999999999999",
                      "-99999999999999999999.5",
                      "+.",
                      "+1..5",
                      "３/４/２０２１",
                      QString::fromUtf16(u"\xD800\xDC00\xDFFF\xD800"),
                      QString::fromUtf16(u"\xFFFF\xFFFE\x200B"),
                      "Today Tomorrow",
                      "0",
                      "0000000000000000"};
  // Runs of up to 200000 characters check that long input is read through without throwing.
  junk << QString(200000, QLatin1Char('9')) << QString(100000, QLatin1Char('/'))
       << QString(100000, QLatin1Char(':')) << QString(50000, QLatin1Char('a'))
       << QString("bc").repeated(30000) << QString("1x/").repeated(30000)
       << "+" + QString(5000, QLatin1Char('9')) << "-0." + QString(100000, QLatin1Char('x'));
  return junk;
}

TEST(BadInput, ReadersRejectJunk) {
  const TNVXDateStrings dw = EnglishDateWords();
  const TNVXTimeStrings tw = EnglishTimeWords();
  // The empty format is included so that the case with no order letter at all is covered.
  for (const char* format : {"dd/mm/yyyy", "m/d/yyyy", "yyyy-mm-dd", ""}) {
    const TFormatSettings s = EnglishSettings(format);
    for (const QString& text : JunkTexts()) {
      for (TNVXYearImplied rule : {yiCutOff, yiHistoric, yiFuture, yiAsIs}) {
        // The value starts at -1, so the check that a failed read writes 0 cannot pass by
        // accident.
        double value = -1;
        EXPECT_FALSE(TryTextToDate(text, s, dw, rule, value, March10))
            << text.left(40).toStdString();
        EXPECT_EQ(value, 0);
      }
    }
  }
  const TFormatSettings s = EnglishSettings("dd/mm/yyyy");
  for (const QString& text : JunkTexts()) {
    for (bool allowFirst : {false, true}) {
      double value = -1;
      const bool ok = TryTextToTime(text, s, tw, allowFirst, value, March10);
      // "0" and its long cousins are midnight; nothing else reads.
      EXPECT_EQ(ok, text == "0" || text == "0000000000000000") << text.left(40).toStdString();
      EXPECT_EQ(value, 0);
    }
    // The compact reader gives 0 for every junk text.
    EXPECT_EQ(CompactTextToDate(text), 0);
  }
}

TEST(BadInput, SettingsWithOddSeparatorsAndEmptyNames) {
  TFormatSettings s = EnglishSettings("dd/mm/yyyy");
  s.DateSeparator = QChar(0);
  s.TimeSeparator = QChar(0);
  s.DecimalSeparator = QChar(0);
  s.TimeAMString.clear();
  s.TimePMString.clear();
  // Only the long month names and short day names are cleared; ShortMonthNames keeps its values,
  // which is why "3 Apr 2021" still reads below.
  for (QString& name : s.LongMonthNames) name.clear();
  for (QString& name : s.ShortDayNames) name.clear();
  const TNVXDateStrings dw = {QString(), QString(), QString(), QString(), QString()};
  const TNVXTimeStrings tw = {QString(), QString(), QString()};
  // With NUL as the separator, '/' is still taken as a separator.
  EXPECT_EQ(TextToDate("3/4/2021", s, dw, yiCutOff, March10), Day(2021, 4, 3));
  EXPECT_EQ(TextToDate("3 Apr 2021", s, dw, yiCutOff, March10), Day(2021, 4, 3));
  EXPECT_NEAR(TextToTime("15:30", s, tw, true, March10), Clock(15, 30), 1E-12);
  for (const QString& text : JunkTexts()) {
    double value;
    EXPECT_FALSE(TryTextToDate(text, s, dw, yiCutOff, value, March10));
    // Only that the time reader returns is checked here; its result depends on the junk text.
    TryTextToTime(text, s, tw, true, value, March10);
  }
}

TEST(BadInput, ClocksOutsideTheRange) {
  const TFormatSettings s = EnglishSettings("dd/mm/yyyy");
  const TNVXDateStrings dw = EnglishDateWords();
  const TNVXTimeStrings tw = EnglishTimeWords();
  // A clock that is NaN, huge, negative or past the range makes every date read fail, even one
  // with a full year, while writing a date still works.
  for (double now : {std::nan(""), 1E300, -1E300, NVXMaxDateTime + 5}) {
    const TNVXFixedClock clock(now);
    double value = -1;
    EXPECT_FALSE(TryTextToDate("Today", s, dw, yiCutOff, value, clock));
    EXPECT_FALSE(TryTextToDate("3/4/2021", s, dw, yiCutOff, value, clock));
    EXPECT_EQ(DateToText(Day(2021, 4, 3), s, dw, false, true, clock), "03/04/2021");
    // Whatever the read returns, the value must stay a time of day in [0, 1).
    TryTextToTime("+2", s, tw, false, value, clock);
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 1);
  }
  // The last day of the range has no tomorrow.
  const TNVXFixedClock last(NVXMaxDateTime);
  double value = -1;
  // On 31 December 9999 "Tomorrow" and "+1" fall past the range.
  EXPECT_FALSE(TryTextToDate("Tomorrow", s, dw, yiCutOff, value, last));
  EXPECT_FALSE(TryTextToDate("+1", s, dw, yiCutOff, value, last));
  // Under the future rule, day 5 of December 9999 lies before the 31st, so it moves to December
  // 10000, which is out of range.
  EXPECT_FALSE(TryTextToDate("5", s, dw, yiFuture, value, last));
}

// Random texts from the characters the readers care about: whatever reads
// must be a whole day of the range, or a time of day.
TEST(BadInput, RandomTextsGiveSoundValues) {
  // The alphabet mixes digits, separators, letters from month names, era and am/pm markers, and
  // one non-ASCII letter.
  const QString alphabet =
      QStringLiteral("0123456789//--..,,:: +\\aApPmMbBcCdDeEtToOyYnNJanuaryDecember\x00e4");
  // A fixed seed makes any failing text come back on every run.
  std::mt19937 random(20210310);
  std::uniform_int_distribution<int> length(0, 24);
  std::uniform_int_distribution<int> pick(0, alphabet.size() - 1);
  const TNVXDateStrings dw = EnglishDateWords();
  const TNVXTimeStrings tw = EnglishTimeWords();
  const TFormatSettings formats[] = {EnglishSettings("dd/mm/yyyy"), EnglishSettings("m/d/yy"),
                                     EnglishSettings("yyyy-mm-dd")};
  for (int i = 0; i < 20000; ++i) {
    QString text;
    for (int n = length(random); n > 0; --n) text += alphabet[pick(random)];
    // The loop steps through the three formats, the rule values 0 to 3 and both values of
    // allowFirst, so every combination recurs across the 20000 texts.
    const TFormatSettings& s = formats[i % 3];
    double value = -1;
    if (TryTextToDate(text, s, dw, TNVXYearImplied(i % 4), value, March10)) {
      // ASSERT stops at the first bad text, so one fault does not produce thousands of failure
      // messages.
      ASSERT_EQ(value, std::floor(value)) << text.toStdString();
      ASSERT_GE(value, NVXMinDateTime);
      ASSERT_LE(value, NVXMaxDateTime);
    } else {
      ASSERT_EQ(value, 0);
    }
    if (TryTextToTime(text, s, tw, i % 2 == 0, value, March10)) {
      ASSERT_GE(value, 0) << text.toStdString();
      ASSERT_LT(value, 1) << text.toStdString();
    } else {
      ASSERT_EQ(value, 0);
    }
  }
}

}  // namespace
