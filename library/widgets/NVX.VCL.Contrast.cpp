#include "NVX.VCL.Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Luminance(const QColor& Color) {
  auto Channel = [](int V) {
    const double C = V / 255.0;
    return C <= 0.03928 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
  };
  const QColor Rgb = Color.toRgb();
  return 0.2126 * Channel(Rgb.red()) + 0.7152 * Channel(Rgb.green()) + 0.0722 * Channel(Rgb.blue());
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
