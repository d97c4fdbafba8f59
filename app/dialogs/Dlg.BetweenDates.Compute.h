#pragma once
// What the time-between dialog computes: the difference of two dates, two
// times of day or two date-and-time points in a chosen unit.

#include <QString>

#include "NVX.Calendar.Globals.h"
#include "NVX.Globals.h"

// The items of the "Compare Type" group.
enum TCompareType { ctDate, ctTime, ctDateTime };

// Dates are whole days and times fractions of a day (date-time values).
// To − From in Unit: dates alone, times alone (the dates play no part), or
// each date with its time. Negative when To lies before From.
Extended TimeBetween(TCompareType Compare, double FromDate, double FromTime, double ToDate,
                     double ToTime, TNVXTimeUnit Unit);

// The caption of a unit: "Days", "Hours", "Minutes" or "Seconds".
QString TimeUnitCaption(TNVXTimeUnit Unit);
