#pragma once
// Stored colours ($00BBGGRR, or a system colour when the top byte is $FF)
// as the window layer's colours.

#include <QColor>
#include <cstdint>

QColor ColorToQColor(std::int32_t Colour);
