#pragma once
// How well text reads on a background, by the usual accessibility measure
// (relative luminance of sRGB colours): one place for the edits' state
// colours and the window's displays.

#include <QColor>

// From 1 (same luminance) to 21 (black on white).
double NVXContrastRatio(const QColor& A, const QColor& B);
// Black or white, whichever reads better on Background.
QColor NVXContrastingText(const QColor& Background);
