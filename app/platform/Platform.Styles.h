#pragma once
// The program's visual styles: "Window Style" 0 to 13 picks one palette.

#include <QColor>
#include <QPalette>
#include <QString>

// Number of "Window Style" values.
constexpr int WindowStyleCount = 14;

// Applies the style of the given "Window Style" value to the application;
// values outside 0..13 act as 0.
void ApplyWindowStyle(int Style);
// The palette of a "Window Style" value; values outside 0..13 act as 0.
QPalette WindowStylePalette(int Style);
// The caption of a "Window Style" value in the Preferences dialog.
QString WindowStyleCaption(int Style);
