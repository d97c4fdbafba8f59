#pragma once
// Drawing an SVG picture, the only use of the SVG library. The desktop
// program loads it from its module libabacant-svg.so when a picture is not
// in the picture cache, so a usual start (every picture kept) never loads
// the SVG library; programs that link its objects (the tests) use it
// directly.

#include <QByteArray>
#include <QImage>

// Draws Svg centred in Image, keeping its aspect ratio, over what Image
// holds. False, with Image untouched, when Svg is not a picture.
extern "C" bool AbacantRenderSvg(const QByteArray& Svg, QImage& Image);
