#pragma once
// The text lines a paper comment adds to the paper trail.

#include <QString>
#include <QStringList>

#include "General.DS.h"

struct TFormatSettings;

// In this order: the title (an empty title gives an empty line) when it is
// used, the author when used, and the time stamp of Now (a date-time value):
// the date in the short date format for type 1, that date, a blank and the
// time as hours (no leading zero), minutes and seconds on a 24-hour clock
// for type 2. The divider is the calculator's own line and is not included.
QStringList PaperCommentLines(const TPaperComments& Comments, double Now,
                              const TFormatSettings& Settings);
