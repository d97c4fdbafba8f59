// Gregorian arithmetic, the year-month-day record, compact dates and
// differences.

#include <gtest/gtest.h>

#include <QDate>
#include <limits>

#include "CalendarTestSupport.h"
#include "NVX.Calendar.Convert.h"
#include "NVX.Calendar.HMS.h"
#include "NVX.Calendar.YMD.h"
#include "NVX.Exceptions.h"

namespace {

// A century year is a leap year only when divisible by 400, so 2000 is one and 1900 is not; a
// month outside 1 to 12 has 0 days, and the years run from 1 to 9999.
TEST(CalendarTools, GregorianLeapYearsAndMonthLengths) {
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2021));
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DaysInMonth(2021, 4), 30);
  EXPECT_EQ(DaysInMonth(2021, 0), 0);
  EXPECT_EQ(DaysInMonth(2021, 13), 0);
  EXPECT_FALSE(IsValidDate(0, 1, 1));
  EXPECT_FALSE(IsValidDate(10000, 1, 1));
  EXPECT_TRUE(IsValidDate(9999, 12, 31));
}

// Day 0 is 30 December 1899, so 31 December is 1 and 1 January 1900 is 2.
TEST(CalendarTools, DayNumbers) {
  EXPECT_EQ(Day(1899, 12, 30), 0);
  EXPECT_EQ(Day(1900, 1, 1), 2);
  EXPECT_EQ(Day(2021, 1, 1), 44197);
  EXPECT_EQ(Day(1, 1, 1), NVXMinDateTime);
  EXPECT_EQ(Day(9999, 12, 31), NVXMaxDateTime);
  double value = -1;
  // 29 February 2021 does not exist, and the failed encode writes 0.
  EXPECT_FALSE(TryEncodeDate(2021, 2, 29, value));
  EXPECT_EQ(value, 0);

  // Every day of the range decodes to the day it was made from.
  int y, m, d;
  // A step of 97 samples about 37,650 days across the range of 3,652,058.
  for (double v = NVXMinDateTime; v <= NVXMaxDateTime; v += 97) {
    ASSERT_TRUE(TryDecodeDate(v, y, m, d));
    ASSERT_EQ(Day(y, m, d), v);
  }
  // The whole part is the date, also for values before day zero.
  ASSERT_TRUE(TryDecodeDate(-1.25, y, m, d));
  // The whole part of -1.25 is -1, which is 29 December 1899; flooring to -2 would give the 28th
  // instead.
  EXPECT_EQ(QDate(y, m, d), QDate(1899, 12, 29));
  EXPECT_FALSE(TryDecodeDate(std::numeric_limits<double>::quiet_NaN(), y, m, d));
  EXPECT_FALSE(TryDecodeDate(NVXMaxDateTime + 1, y, m, d));

  // 1 is Sunday and 7 is Saturday; a value out of range gives 0.
  EXPECT_EQ(DayOfTheWeek(Day(2021, 4, 3)), 7);  // a Saturday
  EXPECT_EQ(DayOfTheWeek(Day(2021, 4, 4)), 1);  // a Sunday
  EXPECT_EQ(DayOfTheWeek(Day(1, 1, 1)), 2);     // a Monday
  EXPECT_EQ(DayOfTheWeek(1E300), 0);
}

TEST(CalendarTools, YMDRecordForgetsTheDayOfWeekOnChange) {
  TNVXYMD ymd;
  ASSERT_TRUE(TNVXYMD::FromDateTime(Day(2021, 4, 3) + 0.5, ymd));
  EXPECT_EQ(ymd.DOW(), 7);
  EXPECT_EQ(ymd.Year(), 2021);
  // Changing the day or the month drops the stored weekday to 0, and SetDOW also gives 0 for
  // values outside 1 to 7.
  ymd.SetDay(4);
  EXPECT_EQ(ymd.DOW(), 0);
  ymd.SetDOW(8);
  EXPECT_EQ(ymd.DOW(), 0);
  ymd.SetDOW(1);
  EXPECT_EQ(ymd.DOW(), 1);
  ymd.SetMonth(2);
  EXPECT_EQ(ymd.DOW(), 0);
  ymd.SetDay(30);
  EXPECT_FALSE(ymd.IsValid());
  double value = -1;
  EXPECT_FALSE(ymd.ToDateTime(value));
  // A failed conversion resets the whole record to its default.
  EXPECT_FALSE(TNVXYMD::FromDateTime(-1E9, ymd));
  EXPECT_EQ(ymd, TNVXYMD());
}

TEST(CalendarTools, HMSRecord) {
  EXPECT_EQ(TNVXHMS::FromTime(Clock(13, 5, 7, 250)), (TNVXHMS{13, 5, 7, 250}));
  // The fraction .75 of -1.75 is three quarters of a day, which is 18:00.
  EXPECT_EQ(TNVXHMS::FromTime(-1.75), (TNVXHMS{18, 0, 0, 0}));
  double value = -1;
  // 24 hours and negative minutes are rejected; 23:59:59.999 still stays below one day.
  EXPECT_FALSE((TNVXHMS{24, 0, 0, 0}.ToTime(value)));
  EXPECT_FALSE((TNVXHMS{1, -1, 0, 0}.ToTime(value)));
  EXPECT_TRUE((TNVXHMS{23, 59, 59, 999}.ToTime(value)));
  EXPECT_LT(value, 1);
}

TEST(CompactDate, WrittenAndReadBack) {
  EXPECT_EQ(DateToCompactText(0), "18991230");
  // The text is yyyymmdd with the year zero-padded, as in "0044", and the time of day is dropped.
  EXPECT_EQ(DateToCompactText(Day(2021, 4, 3) + 0.9), "20210403");
  EXPECT_EQ(DateToCompactText(Day(44, 1, 1)), "00440101");
  EXPECT_EQ(DateToCompactText(1E12), "");
  EXPECT_EQ(CompactTextToDate("18991230"), 0);
  // Surrounding blanks are trimmed, but the rest must be exactly eight digits forming a valid
  // date.
  EXPECT_EQ(CompactTextToDate(" 20210403 "), Day(2021, 4, 3));
  EXPECT_EQ(CompactTextToDate("00440101"), Day(44, 1, 1));
  for (const char* bad : {"", "2021043", "202104031", "20210231", "20211301", "00000101",
                          "2021-4-3", "abcdefgh", "2021040x"})
    EXPECT_EQ(CompactTextToDate(bad), 0) << bad;
}

TEST(Difference, InEachUnit) {
  // The gap is 1.5 days, which is 36 hours, 2160 minutes or 129600 seconds.
  const double from = Day(2021, 1, 1), to = Day(2021, 1, 2) + Clock(12, 0);
  EXPECT_EQ(DateTimeDifference(from, to, tuDays), 1.5L);
  EXPECT_EQ(DateTimeDifference(from, to, tuHours), 36);
  EXPECT_EQ(DateTimeDifference(from, to, tuMinutes), 2160);
  EXPECT_EQ(DateTimeDifference(from, to, tuSeconds), 129600);
  EXPECT_EQ(DateTimeDifference(to, from, tuHours), -36);

  EXPECT_EQ(DateTimeDifference(Day(2021, 3, 1), Day(2021, 4, 1), tuDays), 31);
  // 31 days of 24 hours make 744.
  EXPECT_EQ(DateTimeDifference(Day(2021, 3, 1), Day(2021, 4, 1), tuHours), 744);
  // The rounding noise of the two date-times does not show.
  EXPECT_EQ(
      DateTimeDifference(Day(2020, 12, 31) + Clock(22, 0), Day(2021, 1, 1) + Clock(6, 0), tuHours),
      8);
  // Times without a date count as the same day, so 06:00 minus 22:00 gives -16 hours.
  EXPECT_EQ(DateTimeDifference(Clock(22, 0), Clock(6, 0), tuHours), -16);
  EXPECT_EQ(DateTimeDifference(Day(1, 1, 1), Day(9999, 12, 31), tuDays), 3652058);

  // A NaN or an infinite endpoint throws EMathError instead of returning a number.
  EXPECT_THROW(DateTimeDifference(std::numeric_limits<double>::quiet_NaN(), 0, tuDays), EMathError);
  EXPECT_THROW(DateTimeDifference(0, std::numeric_limits<double>::infinity(), tuSeconds),
               EMathError);
}

}  // namespace
