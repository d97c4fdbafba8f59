#include "NVX.VCL.Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The linear value of each 8-bit sRGB channel value, worked out by the
// compiler (g++ evaluates std::pow on constants): the window asks for the
// text colour of every key at start, and a call of pow there brought in
// a quarter of a megabyte of the maths library's tables.
constexpr std::array<double, 256> LinearChannels() {
  std::array<double, 256> Table{};
  for (int V = 0; V < 256; ++V) {
    const double C = V / 255.0;
    Table[V] = C <= 0.03928 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
  }
  return Table;
}

constexpr std::array<double, 256> LinearChannel = LinearChannels();

double Luminance(const QColor& Color) {
  const QColor Rgb = Color.toRgb();
  return 0.2126 * LinearChannel[Rgb.red()] + 0.7152 * LinearChannel[Rgb.green()] +
         0.0722 * LinearChannel[Rgb.blue()];
}

}  // namespace

double NVXContrastRatio(const QColor& A, const QColor& B) {
  const double La = Luminance(A), Lb = Luminance(B);
  return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

QColor NVXContrastingText(const QColor& Background) {
  // Above this luminance black text has the higher contrast, below it white.
  return Luminance(Background) > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
}
