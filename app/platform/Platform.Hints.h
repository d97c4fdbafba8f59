#pragma once
// Hints: the program's hint texts carry a small HTML-like markup ("<b>",
// "<br>", "<em>") which Qt's rich-text tool tips render.

#include <QString>

class QWidget;

// How long a hint stays up, in milliseconds.
constexpr int HintDuration = 10000;

// The tool tip text for a hint: rich text, so the markup is rendered even
// when the hint starts with plain words. An empty hint gives no tool tip.
QString HintToolTip(const QString& Hint);
// Gives a widget its hint as tool tip, shown for HintDuration.
void ApplyHint(QWidget* Widget, const QString& Hint);
