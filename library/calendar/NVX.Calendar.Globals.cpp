/*
 * Supplies the default relative, era and duration words from the global text table. Also provides
 * the machine clock, whose Now counts local wall time in days from the library's day zero.
 */
#include "NVX.Calendar.Globals.h"

#include <QDateTime>

#include "NVX.Resources.Globals.h"

TNVXDateStrings TNVXDateStrings::Defaults() {
  return {GetGlobalText(egtToday), GetGlobalText(egtYesterday), GetGlobalText(egtTomorrow),
          QStringLiteral("BC"), QStringLiteral("AD")};
}

TNVXTimeStrings TNVXTimeStrings::Defaults() {
  return {GetGlobalText(egtNow), GetGlobalText(egtNoon), GetGlobalText(egtMidnight)};
}

TNVXDurationStrings TNVXDurationStrings::Defaults() {
  return {GetGlobalText(egtDays), GetGlobalText(egtWeeks), GetGlobalText(egtHours),
          GetGlobalText(egtMins), GetGlobalText(egtSecs),  GetGlobalText(egtMSecs)};
}

double TNVXSystemClock::Now() const {
  // Local wall-clock time, counted from the library's day zero.
  const QDateTime now = QDateTime::currentDateTime();
  static const QDate DayZero(1899, 12, 30);
  // Whole days since day zero plus the elapsed part of today; for example, 18:00 adds 64800000 /
  // 86400000 = 0.75.
  const double days = static_cast<double>(DayZero.daysTo(now.date()));
  const double ms = static_cast<double>(now.time().msecsSinceStartOfDay());
  return days + ms / 86400000.0;
}

// The function-local static is built once, on the first call.
const TNVXClock& SystemClock() {
  static const TNVXSystemClock Clock;
  return Clock;
}
