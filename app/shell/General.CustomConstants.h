#pragma once
// The user's custom constants: the "customconsts.cfg" file (one "name=value"
// line per constant, UTF-8) and which of them the Custom menu lists.

#include <QString>
#include <QStringList>
#include <vector>

#include "NVX.Globals.h"

// The lines of the file; an empty list when it does not exist. Never throws.
QStringList LoadCustomConstants(const QString& FileName);
// Appends "Constant n=0" (n counted from 1) until List holds Count lines.
void PadCustomConstants(QStringList& List, int Count = 10);
// Replaces the file as a whole (atomically). A line break inside a line
// becomes a blank, so each constant stays one line. Throws Exception naming
// the file when it cannot be written.
void SaveCustomConstants(const QString& FileName, const QStringList& List);

// Why Names cannot be the names of the constants, or empty text when they
// can: every constant needs a name, a name may not hold "=" (it would end
// the name when the file is read back), and no two constants may share a
// name (compared without regard to case or surrounding blanks). The text
// is for a rich-text message: the name in it is escaped.
QString CustomConstantsProblem(const QStringList& Names);

// The text before the first "=" (the whole line when there is none).
QString CustomConstantName(const QString& Line);
// The text after the first "=" (empty when there is none).
QString CustomConstantValueText(const QString& Line);

// One entry of the Custom menu: the caption and the tag (the line's index).
struct TCustomConstantItem {
  QString Caption;
  int Tag = 0;
};
// The constants to list, in list order: those whose value reads as a
// non-zero number (process-wide settings).
std::vector<TCustomConstantItem> CustomConstantsMenuItems(const QStringList& List);
// The value a chosen entry enters: nothing when Tag is not below the list's
// length; else the value of the first line named Caption (0 when
// unreadable).
bool CustomConstantValue(const QStringList& List, int Tag, const QString& Caption, Extended& Value);
