#pragma once
// Dates: the year-month-day record, the lenient date reader and the date
// writer.

#include <QString>

#include "NVX.Calendar.Globals.h"
#include "NVX.Formatters.h"

// Day of week (1 Sunday to 7 Saturday, 0 unknown), year, month and day.
class TNVXYMD {
 public:
  TNVXYMD() = default;
  TNVXYMD(int Year, int Month, int Day) : FYear(Year), FMonth(Month), FDay(Day) {}

  int DOW() const { return FDOW; }
  // A day of week outside 1 to 7 is stored as unknown.
  void SetDOW(int Value) { FDOW = Value >= 1 && Value <= 7 ? Value : 0; }
  // Changing a part of the date forgets the day of week.
  int Year() const { return FYear; }
  void SetYear(int Value);
  int Month() const { return FMonth; }
  void SetMonth(int Value);
  int Day() const { return FDay; }
  void SetDay(int Value);

  bool IsValid() const;
  // False (Value 0) when the record is not a valid date.
  bool ToDateTime(double& Value) const;
  // The day of a value's whole part with its day of week; false (and an
  // empty record) outside the years 1 to 9999.
  static bool FromDateTime(double Value, TNVXYMD& Result);

  friend bool operator==(const TNVXYMD&, const TNVXYMD&) = default;

 private:
  int FDOW = 0;
  int FYear = 0;
  int FMonth = 0;
  int FDay = 0;
};

// Reads a date leniently: relative words, "+n" / "-n" days from today, month
// and day names, era markers, digits only or numbers with separators, short
// years completed by YearImplied. Value is the whole day, or 0 when the text
// is not a date (the result is then false). Never throws.
bool TryTextToDate(const QString& Text, const TFormatSettings& Settings,
                   const TNVXDateStrings& Strings, TNVXYearImplied YearImplied, double& Value,
                   const TNVXClock& Clock = SystemClock());
// The same, giving 0 for text that is not a date.
double TextToDate(const QString& Text, const TFormatSettings& Settings,
                  const TNVXDateStrings& Strings, TNVXYearImplied YearImplied,
                  const TNVXClock& Clock = SystemClock());

// Writes the whole day of Value with the short date format of Settings, or
// with a relative word for today, yesterday and tomorrow when UseRelative is
// set. Empty text for |Value| < 1 with BlankWhenZero, and for a value that is
// not a date of the years 1 to 9999. Never throws.
QString DateToText(double Value, const TFormatSettings& Settings, const TNVXDateStrings& Strings,
                   bool BlankWhenZero, bool UseRelative, const TNVXClock& Clock = SystemClock());

// Writes a day with a date pattern (d, dd, ddd, dddd, m, mm, mmm, mmmm, yy,
// yyyy, "/" for the date separator, quoted literals).
QString FormatDatePattern(const QString& Pattern, int Year, int Month, int Day, int DOW,
                          const TFormatSettings& Settings);
