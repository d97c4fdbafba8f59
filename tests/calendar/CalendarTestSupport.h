#pragma once
// Fixed settings and a fixed clock for the calendar tests, so that nothing
// depends on the machine's locale or on the day the tests run.

#include "NVX.Calendar.Globals.h"
#include "NVX.Calendar.Tools.h"
#include "NVX.Formatters.h"

inline double Day(int Year, int Month, int Day) {
  double value = 0;
  TryEncodeDate(Year, Month, Day, value);
  return value;
}

inline double Clock(int Hour, int Minute, int Second = 0, int MSec = 0) {
  return ((Hour * 60.0 + Minute) * 60.0 + Second + MSec / 1000.0) / 86400.0;
}

// English names, "/" and ":" separators, "." decimals, window 50.
inline TFormatSettings EnglishSettings(const QString& ShortDateFormat) {
  TFormatSettings s;
  s.ShortDateFormat = ShortDateFormat;
  s.DateSeparator = QLatin1Char('/');
  s.TimeSeparator = QLatin1Char(':');
  s.DecimalSeparator = QLatin1Char('.');
  s.TimeAMString = QStringLiteral("AM");
  s.TimePMString = QStringLiteral("PM");
  s.TwoDigitYearCenturyWindow = 50;
  return s;
}

inline TNVXDateStrings EnglishDateWords() {
  return {QStringLiteral("Today"), QStringLiteral("Yesterday"), QStringLiteral("Tomorrow"),
          QStringLiteral("BC"), QStringLiteral("AD")};
}

inline TNVXTimeStrings EnglishTimeWords() {
  return {QStringLiteral("Now"), QStringLiteral("Noon"), QStringLiteral("Midnight")};
}
