#include "Platform.SvgIconEngine.h"

#include "Platform.PictureCache.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <utility>

namespace {

// Renders the picture centred in Size, keeping its aspect ratio. (Drawn
// pictures are kept: raise the drawing revision of the picture cache when
// this changes.)
QImage Render(const QByteArray& Svg, const QSize& Size, QIcon::Mode Mode) {
  QImage Image(Size, QImage::Format_ARGB32_Premultiplied);
  Image.fill(Qt::transparent);
  QSvgRenderer Renderer(Svg);
  if (!Renderer.isValid() || Size.isEmpty()) return Image;
  QSizeF Target = Renderer.defaultSize();
  Target.scale(Size, Qt::KeepAspectRatio);
  const QRectF Box((Size.width() - Target.width()) / 2, (Size.height() - Target.height()) / 2,
                   Target.width(), Target.height());
  {
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    Renderer.render(&Painter, Box);
  }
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
    StorePicture(FKey, Size, Mode, Image);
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
