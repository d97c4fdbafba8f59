#pragma once
// Conversions between date-time values and other forms: the compact date
// text of stored settings and differences in days, hours, minutes, seconds.

#include <QString>

#include "NVX.Calendar.Globals.h"
#include "NVX.Globals.h"

// The day of Value as eight digits, year, month, day (0 gives 18991230);
// empty text for a value outside the years 1 to 9999.
QString DateToCompactText(double Value);
// Eight digits read back as a day; 0 for text that is not a valid date.
double CompactTextToDate(const QString& Text);

// To − From in Unit; negative when To lies before From. Date-times carry
// milliseconds, so the difference is taken to the nearest millisecond
// (rounding noise of the two values is dropped). Throws EInvalidOp or
// EOverflow for values that are not finite.
Extended DateTimeDifference(double From, double To, TNVXTimeUnit Unit);
