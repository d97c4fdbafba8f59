#pragma once
// The value list of the statistics dialog: the typed lines read into the
// statistics object, and the object's values written back as lines.

#include <QString>
#include <QStringList>

class TNVXDescStats;
class TNVXFloatFormatter;

// The lines of a multi-line text; a final line break ends the last line and
// adds no empty line.
QStringList StatsListLines(const QString& Text);

// Clears Stats, adds one value per line read by Reader's settings (a line
// that does not read as a number, an empty line included, counts as 0) and
// sorts it. Returns how many lines did not read as a number.
int ReadStatsList(const QStringList& Lines, const TNVXFloatFormatter& Reader, TNVXDescStats& Stats);

// One line per value of Stats, in its order. Each value is written by
// Writer with its decimal places, or with more where those would not read
// back as the same value, so reopening the list never rounds the data.
QStringList WriteStatsList(const TNVXDescStats& Stats, const TNVXFloatFormatter& Writer);
