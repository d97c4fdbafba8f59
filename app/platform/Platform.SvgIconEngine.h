#pragma once
// An icon engine that draws an SVG picture at whatever size is asked for,
// so key pictures stay sharp at any scale and on any screen resolution.

#include <QByteArray>
#include <QIconEngine>

class TSvgIconEngine : public QIconEngine {
 public:
  explicit TSvgIconEngine(QByteArray Svg);

  void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override;
  QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override;
  QPixmap scaledPixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State,
                       qreal Scale) override;
  QIconEngine* clone() const override;
  QString key() const override;
  bool isNull() override;

 private:
  QByteArray FSvg;
  QByteArray FKey;  // the name its drawn pictures are kept under, once known
};
