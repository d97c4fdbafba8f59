/*
 * Implements the keypad's key button and the value and memory display. A key keeps its picture
 * name and its caption apart, so a caption only shows while no picture name is set, and a picture
 * that yields no icon falls back to its own caption. The display paints its frame and text itself
 * in ShownFont, so text too long for the label is drawn smaller. Both widgets emit Pressed before
 * the base class handles the press.
 */
#include "Main.KeyButton.h"

#include <QMenu>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include "Platform.Hints.h"
#include "Platform.Pictures.h"
#include "NVX.VCL.Contrast.h"

TKeyButton::TKeyButton(QWidget* Parent) : QToolButton(Parent) {
  setFocusPolicy(Qt::NoFocus);
  setAutoRaise(false);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  setIconSize(QSize(26, 26));
}

void TKeyButton::SetPicture(const QString& Name) {
  FPictureName = Name;
  if (Name.isEmpty()) {
    setIcon(QIcon());
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setText(FCaption);
    return;
  }
  const QIcon Picture = KeyPicture(Name);
  if (Picture.isNull()) {
    setIcon(QIcon());
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The fallback text comes from the picture set, not from FCaption.
    setText(KeyPictureCaption(Name));
  } else {
    setIcon(Picture);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
  }
}

void TKeyButton::SetCaption(const QString& Caption) {
  FCaption = Caption;
  if (FPictureName.isEmpty()) setText(Caption);
}

void TKeyButton::SetDropDown(QMenu* Menu) {
  setMenu(Menu);
  setPopupMode(Menu ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
}

void TKeyButton::mousePressEvent(QMouseEvent* Event) {
  // Emitted before the base handler, so listeners act before any click or menu handling.
  emit Pressed();
  QToolButton::mousePressEvent(Event);
}

TDisplayLabel::TDisplayLabel(QWidget* Parent) : QLabel(Parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  setAutoFillBackground(true);
  setTextFormat(Qt::PlainText);
}

void TDisplayLabel::SetBackground(const QColor& Colour) {
  QPalette Palette = palette();
  Palette.setColor(QPalette::Window, Colour);
  // The dark styles give light text; on a light display it would not read.
  Palette.setColor(QPalette::WindowText, NVXContrastingText(Colour));
  setPalette(Palette);
}

QRect TDisplayLabel::TextRect() const {
  return contentsRect().adjusted(2, 0, -2, 0);
}

QFont TDisplayLabel::ShownFont() const {
  QFont Font = font();
  const qreal Room = TextRect().width();
  const qreal Needed = QFontMetricsF(Font).horizontalAdvance(text());
  // Example: Room 100 and Needed 125 give a first factor of 0.8, so a 12-point font is tried at
  // 9.6, then at 9.12 and so on; once Size times Factor drops below 1, the loop ends and the
  // full-size font is used.
  if (Needed <= Room || Needed <= 0 || Room <= 0) return Font;
  // Shrink in steps until it fits: widths do not scale exactly with size.
  qreal Size = Font.pointSizeF() > 0 ? Font.pointSizeF() : Font.pixelSize();
  for (qreal Factor = Room / Needed; Size * Factor >= 1; Factor *= 0.95) {
    QFont Smaller = Font;
    if (Font.pointSizeF() > 0)
      Smaller.setPointSizeF(Size * Factor);
    else
      Smaller.setPixelSize(qMax(1, qRound(Size * Factor)));
    if (QFontMetricsF(Smaller).horizontalAdvance(text()) <= Room) return Smaller;
  }
  return Font;
}

void TDisplayLabel::paintEvent(QPaintEvent* Event) {
  (void)Event;
  // Draws in place of QLabel's painting so the shrunken font from ShownFont is used.
  QPainter Painter(this);
  drawFrame(&Painter);
  Painter.setFont(ShownFont());
  Painter.setPen(palette().color(QPalette::WindowText));
  Painter.drawText(TextRect(), int(alignment()), text());
}

void TDisplayLabel::mousePressEvent(QMouseEvent* Event) {
  emit Pressed();
  QLabel::mousePressEvent(Event);
}

void TKeyButton::SetHint(const QString& Hint) {
  ApplyHint(this, Hint);
}
