// The time-between computation and dialog.

#include <gtest/gtest.h>

#include "Dlg.BetweenDates.Compute.h"

namespace {

// 1 March 2021 and 1 April 2021 as date-time values.
constexpr double March1 = 44256.0;
constexpr double April1 = 44287.0;
constexpr double Hour = 1.0 / 24.0;

TEST(TimeBetween, EachCompareTypeTakesItsOwnParts) {
  const struct {
    TCompareType Compare;
    double FromDate, FromTime, ToDate, ToTime;
    TNVXTimeUnit Unit;
    Extended Expected;
  } Cases[] = {
      {ctDate, March1, 0, April1, 0, tuDays, 31},
      {ctDate, March1, 0, April1, 0, tuHours, 744},
      {ctDate, April1, 5 * Hour, March1, 9 * Hour, tuDays, -31},    // times play no part
      {ctTime, March1, 22 * Hour, April1, 6 * Hour, tuHours, -16},  // dates play no part
      {ctTime, 0, 0, 0, 0.5, tuMinutes, 720},
      {ctDateTime, 44196.0, 22 * Hour, 44197.0, 6 * Hour, tuHours, 8},
      {ctDateTime, March1, 0, March1, Hour, tuSeconds, 3600},
      {ctDate, March1, 0, March1, 0, tuDays, 0},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(TimeBetween(C.Compare, C.FromDate, C.FromTime, C.ToDate, C.ToTime, C.Unit),
              C.Expected)
        << int(C.Compare) << " " << int(C.Unit);
}

TEST(TimeBetween, DaysBeforeTheCalendarStartStayOnOneTimeline) {
  // 29 December 1899 18:00 to 30 December 1899 06:00.
  EXPECT_EQ(TimeBetween(ctDateTime, -1.0, 18 * Hour, 0.0, 6 * Hour, tuHours), 12);
}

TEST(TimeBetween, UnitCaptions) {
  EXPECT_EQ(TimeUnitCaption(tuDays), QStringLiteral("Days"));
  EXPECT_EQ(TimeUnitCaption(tuHours), QStringLiteral("Hours"));
  EXPECT_EQ(TimeUnitCaption(tuMinutes), QStringLiteral("Minutes"));
  EXPECT_EQ(TimeUnitCaption(tuSeconds), QStringLiteral("Seconds"));
}

}  // namespace
