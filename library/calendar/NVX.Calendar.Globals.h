#pragma once
// Shared types of the calendar units: the option enumerations, the word
// records handed to the readers and writers, and the clock that tells them
// what "today" and "now" are.

#include <QString>

// How a year written with one or two digits (or left out) is completed.
enum TNVXYearImplied { yiCutOff, yiHistoric, yiFuture, yiAsIs };

enum TNVXTimeDisplay { td24Hour, tdAMPM, tdSpaceAMPM };
enum TNVXTimeLayout { tlHourMin, tlHourMinSec, tlHourMinSecMSec };

enum TNVXEraAbbrev {
  eaBCandAD,
  eaSpaceBCandAD,
  eaBCEandCE,
  eaSpaceBCEandCE,
  eaBCOnly,
  eaSpaceBCOnly,
  eaBCEOnly,
  eaSpaceBCEOnly,
  eaCustom
};
enum TNVXEraLayout { elMonthNames, elNumeric };
enum TNVXCalendarType { nvxGregorian, nvxJulian };
enum TNVXDateOrder { edoSystem, edoDMY, edoMDY, edoYMD, edoUnknown };
enum TNVXMuslimMonthType { mmDefault, mmAlternate1 };
enum TNVXHebrewMonthType { hmDefault, hmAlternate1 };

// The unit of a difference between two date-time values.
enum TNVXTimeUnit { tuDays, tuHours, tuMinutes, tuSeconds };

// Relative date words and the era words. An empty word disables its form.
struct TNVXDateStrings {
  QString StrToday;
  QString StrYesterday;
  QString StrTomorrow;
  QString StrBCE;
  QString StrCE;

  // The global date words in the library's default language, "BC" and "AD".
  static TNVXDateStrings Defaults();
  friend bool operator==(const TNVXDateStrings&, const TNVXDateStrings&) = default;
};

// Relative time words. An empty word disables its form.
struct TNVXTimeStrings {
  QString StrNow;
  QString StrNoon;
  QString StrMidnight;

  static TNVXTimeStrings Defaults();
  friend bool operator==(const TNVXTimeStrings&, const TNVXTimeStrings&) = default;
};

// Unit words of durations.
struct TNVXDurationStrings {
  QString StrDays;
  QString StrWeeks;
  QString StrHours;
  QString StrMinutes;
  QString StrSeconds;
  QString StrMilliseconds;

  static TNVXDurationStrings Defaults();
  friend bool operator==(const TNVXDurationStrings&, const TNVXDurationStrings&) = default;
};

// Where the readers and writers take the current date-time from, so that
// relative words can be tested against a fixed day.
class TNVXClock {
 public:
  virtual ~TNVXClock() = default;
  // The current local date-time (days since 30 December 1899).
  virtual double Now() const = 0;
};

// The machine's local clock.
class TNVXSystemClock : public TNVXClock {
 public:
  double Now() const override;
};

// A clock that stands still at a given date-time.
class TNVXFixedClock : public TNVXClock {
 public:
  explicit TNVXFixedClock(double Now) : FNow(Now) {}
  double Now() const override { return FNow; }

 private:
  double FNow;
};

// A shared, stateless instance of the machine's clock.
const TNVXClock& SystemClock();
