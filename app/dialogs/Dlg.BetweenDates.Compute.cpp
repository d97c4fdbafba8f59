/*
 * Turns the dialog's four date-time values into a signed difference: the compare type picks which
 * part of each value counts, and the result comes from DateTimeDifference with the chosen unit.
 */
#include "Dlg.BetweenDates.Compute.h"

#include <cmath>

#include "NVX.Calendar.Convert.h"

namespace {

// The day of a date value and the time of day of a time value, whatever
// else they carry.
double DayOf(double Date) {
  // trunc rounds toward zero, keeping only the whole-day part.
  return std::trunc(Date);
}
double TimeOf(double Time) {
  // fabs keeps the fraction positive for negative values; -1.25 gives 0.25.
  return std::fabs(Time - std::trunc(Time));
}

}  // namespace

Extended TimeBetween(TCompareType Compare, double FromDate, double FromTime, double ToDate,
                     double ToTime, TNVXTimeUnit Unit) {
  double From = 0, To = 0;
  switch (Compare) {
    case ctDate:
      From = DayOf(FromDate);
      To = DayOf(ToDate);
      break;
    case ctTime:
      From = TimeOf(FromTime);
      To = TimeOf(ToTime);
      break;
    case ctDateTime:
      From = DayOf(FromDate) + TimeOf(FromTime);
      To = DayOf(ToDate) + TimeOf(ToTime);
      break;
  }
  return DateTimeDifference(From, To, Unit);
}

QString TimeUnitCaption(TNVXTimeUnit Unit) {
  switch (Unit) {
    case tuHours:
      return QStringLiteral("Hours");
    case tuMinutes:
      return QStringLiteral("Minutes");
    case tuSeconds:
      return QStringLiteral("Seconds");
    // Covers tuDays and any other value.
    default:
      return QStringLiteral("Days");
  }
}
