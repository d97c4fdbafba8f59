/*
 * Draws an SVG picture into a caller's image: the picture's default size is scaled to fit the
 * image with its aspect ratio kept, then painted centred and antialiased over the pixels already
 * there.
 */
#include "Platform.SvgRender.h"

#include <QPainter>
#include <QSvgRenderer>

extern "C" bool AbacantRenderSvg(const QByteArray& Svg, QImage& Image) {
  QSvgRenderer Renderer(Svg);
  if (!Renderer.isValid()) return false;
  // A null image has no pixels to paint, yet a valid picture still gives true.
  if (Image.isNull()) return true;
  const QSize Size = Image.size();
  QSizeF Target = Renderer.defaultSize();
  Target.scale(Size, Qt::KeepAspectRatio);
  // Example: a 100x50 picture in a 64x64 image scales to 64x32, so the box starts at (0,16).
  const QRectF Box((Size.width() - Target.width()) / 2, (Size.height() - Target.height()) / 2,
                   Target.width(), Target.height());
  QPainter Painter(&Image);
  Painter.setRenderHint(QPainter::Antialiasing);
  Renderer.render(&Painter, Box);
  return true;
}
