#pragma once
// Gregorian arithmetic on date-time values and the small text helpers the
// date and time readers share.
//
// A date-time value counts days since 30 December 1899 at 00:00; its whole
// part is the date, the fraction of its magnitude the time of day.

#include <QString>
#include <QStringView>

#include "NVX.Calendar.Globals.h"

constexpr int NVXMinYear = 1;
constexpr int NVXMaxYear = 9999;
constexpr double NVXMSecsPerDay = 86400000.0;
// 1 January 0001 and 31 December 9999 as date-time values.
constexpr double NVXMinDateTime = -693593.0;
constexpr double NVXMaxDateTime = 2958465.0;

bool IsLeapYear(int Year);
// Length of a month; 0 for a month outside 1 to 12.
int DaysInMonth(int Year, int Month);
// A real day of a year from 1 to 9999.
bool IsValidDate(int Year, int Month, int Day);

// The date-time value of a day; false (Value 0) for an invalid date.
bool TryEncodeDate(int Year, int Month, int Day, double& Value);
// The day of a value's whole part; false for a value that is not finite or
// lies outside the years 1 to 9999.
bool TryDecodeDate(double Value, int& Year, int& Month, int& Day);
// Day of the week of a value's whole part, 1 (Sunday) to 7; 0 when unknown.
int DayOfTheWeek(double Value);

// Completes a year written with one or two digits (0 to 99) by Rule, with
// CurrentYear and the two-digit-year window of the format settings.
int CompleteYear(int Year, TNVXYearImplied Rule, int CurrentYear, int Window);

// Text helpers of the readers.
namespace NVXCalendarText {
// Removes blanks and control characters at both ends.
QString TrimBlanks(const QString& Text);
bool IsAsciiDigits(QStringView Text);
// Reads a non-empty run of ASCII digits; false for anything else or for a
// value above 999 999 999.
bool ReadCardinal(QStringView Text, int& Value);
// Reads digits with an optional fraction after DecimalSeparator (or ".");
// false for anything else or a value above 1E9.
bool ReadDecimal(QStringView Text, QChar DecimalSeparator, double& Value);
// Position of the first occurrence of Word (ignoring case) that is not
// joined to a letter on a side where Word itself has a letter; -1 if none.
qsizetype FindWord(const QString& Text, const QString& Word);
}  // namespace NVXCalendarText
