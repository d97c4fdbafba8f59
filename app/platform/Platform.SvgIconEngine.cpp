#include "Platform.SvgIconEngine.h"

#include "General.Modules.h"
#include "Platform.PictureCache.h"
#include "Platform.SvgRender.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <utility>

// A program that has the picture module's objects built in (the tests, the
// benchmarks) draws with them; the desktop program loads the module.
extern "C" bool AbacantRenderSvg(const QByteArray& Svg, QImage& Image) __attribute__((weak));

namespace {

using TRenderSvg = bool (*)(const QByteArray&, QImage&);

// The SVG drawing of the picture module, loaded once, on the first picture
// the cache does not hold. Null, said once on standard error, when the
// module is missing or broken.
TRenderSvg SvgRenderer() {
  static const TRenderSvg Renderer = [] {
    QString Error;
    const TRenderSvg Loaded =
        ModuleFunction(AbacantRenderSvg, QStringLiteral("libabacant-svg.so"), "AbacantRenderSvg",
                       QStringLiteral("picture part"), Error);
    if (!Loaded) std::fprintf(stderr, "abacant: %s\n", qPrintable(Error));
    return Loaded;
  }();
  return Renderer;
}

// Renders the picture centred in Size, keeping its aspect ratio; null when
// there is nothing to draw (no picture module, or an empty size). (Drawn
// pictures are kept: raise the drawing revision of the picture cache when
// this changes.)
QImage Render(const QByteArray& Svg, const QSize& Size, QIcon::Mode Mode) {
  const TRenderSvg Draw = SvgRenderer();
  if (!Draw) return QImage();
  QImage Image(Size, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::transparent);
  if (!Draw(Svg, Image)) return Image;
  if (Mode == QIcon::Disabled) {
    // Grey and faded, as a disabled key should look.
    for (int Y = 0; Y < Image.height(); ++Y) {
      auto* Line = reinterpret_cast<QRgb*>(Image.scanLine(Y));
      for (int X = 0; X < Image.width(); ++X) {
        const int Alpha = qAlpha(Line[X]) * 2 / 5;
        const int Grey = qGray(Line[X]) * 2 / 5;
        Line[X] = qRgba(Grey, Grey, Grey, Alpha);
      }
    }
  }
  return Image;
}

}  // namespace

TSvgIconEngine::TSvgIconEngine(QByteArray Svg) : FSvg(std::move(Svg)) {}

void TSvgIconEngine::paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode,
                           QIcon::State State) {
  const qreal Ratio = Painter->device() ? Painter->device()->devicePixelRatioF() : 1.0;
  Painter->drawPixmap(Rect, scaledPixmap(Rect.size() * Ratio, Mode, State, Ratio));
}

QPixmap TSvgIconEngine::pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) {
  return scaledPixmap(Size, Mode, State, 1.0);
}

// Size is in device pixels already: QIcon asks for the logical size times
// Scale (drawing at Size * Scale made every picture on a high-resolution
// screen four times the pixels it needs).
QPixmap TSvgIconEngine::scaledPixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State,
                                     qreal Scale) {
  if (FKey.isEmpty()) FKey = PictureKey(FSvg);
  QImage Image = CachedPicture(FKey, Size, Mode);
  if (Image.isNull()) {
    Image = Render(FSvg, Size, Mode);
    if (Image.isNull()) {
      // Nothing kept, so the picture is drawn once the module is back.
      Image = QImage(Size, QImage::Format_ARGB32_Premultiplied);
      Image.fill(Qt::transparent);
    } else {
      StorePicture(FKey, Size, Mode, Image);
    }
  }
  QPixmap Pixmap = QPixmap::fromImage(std::move(Image));
  Pixmap.setDevicePixelRatio(Scale);
  return Pixmap;
}

QIconEngine* TSvgIconEngine::clone() const {
  return new TSvgIconEngine(FSvg);
}

QString TSvgIconEngine::key() const {
  return QStringLiteral("TSvgIconEngine");
}

bool TSvgIconEngine::isNull() {
  return FSvg.isEmpty();
}
