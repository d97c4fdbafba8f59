/*
 * Places top-level windows by their content corner while keeping the framed window inside a
 * screen's available area. FrameOf and AvailableAreaAt gather the frame margins and the area, and
 * ClampContentPosition does the arithmetic on the outer rectangle. MoveContent applies the result
 * only when it differs from the current corner.
 */
#include "Platform.WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QMargins FrameOf(const QWidget& Window) {
  const QWindow* Handle = Window.windowHandle();
  // Before a native window exists there is no frame to ask, so zero margins are used.
  return Handle ? Handle->frameMargins() : QMargins();
}

QRect AvailableAreaAt(QPoint Point) {
  const QScreen* Screen = QGuiApplication::screenAt(Point);
  // A point on no screen falls back to the primary screen. With no screen at all, the invalid rect
  // makes callers leave the position alone.
  if (!Screen) Screen = QGuiApplication::primaryScreen();
  return Screen ? Screen->availableGeometry() : QRect();
}

void MoveContent(QWidget& Window, QPoint Content) {
  // The content's corner, not the frame's: see the header.
  if (Window.geometry().topLeft() != Content) Window.setGeometry(QRect(Content, Window.size()));
}

}  // namespace

QPoint WindowContentPosition(const QWidget& Window) {
  return Window.geometry().topLeft();
}

QPoint ClampContentPosition(QPoint Content, QSize Size, const QMargins& Frame, const QRect& Area) {
  if (!Area.isValid()) return Content;
  // Example: content at (1800,100), size 300x200, margins 5 left and right, 30 top, 5 bottom, area
  // 1920x1080 at the origin. The outer box is x 1795..2104, moved left to end at 1919, so it
  // starts at 1610. Adding the margins back gives (1615,100).
  QRect Outer = QRect(Content, Size).marginsAdded(Frame);
  if (Outer.right() > Area.right()) Outer.moveRight(Area.right());
  if (Outer.bottom() > Area.bottom()) Outer.moveBottom(Area.bottom());
  // Last, so that a window larger than the area keeps its title bar inside.
  if (Outer.left() < Area.left()) Outer.moveLeft(Area.left());
  if (Outer.top() < Area.top()) Outer.moveTop(Area.top());
  return Outer.topLeft() + QPoint(Frame.left(), Frame.top());
}

void PlaceWindowContent(QWidget& Window, QPoint Position) {
  const QRect Area = AvailableAreaAt(Position);
  MoveContent(Window, ClampContentPosition(Position, Window.size(), FrameOf(Window), Area));
}

void CentreWindow(QWidget& Window) {
  const QMargins Frame = FrameOf(Window);
  // The screen searched is the one that holds the window's present content corner.
  const QRect Area = AvailableAreaAt(WindowContentPosition(Window));
  if (!Area.isValid()) return;
  const QSize Outer = Window.size().grownBy(Frame);
  // Centres the outer box, then adds the frame back to get the content corner. Example: area
  // centre (960,540) and outer 410x335 give corner (755,373), then content (760,403). The clamp
  // still pulls a window larger than the area inside.
  const QPoint Corner = Area.center() - QPoint(Outer.width() / 2, Outer.height() / 2);
  MoveContent(Window, ClampContentPosition(Corner + QPoint(Frame.left(), Frame.top()),
                                           Window.size(), Frame, Area));
}

bool HasWindowFrame(const QWidget& Window) {
  // All margins zero means no frame yet, or no window manager.
  return !FrameOf(Window).isNull();
}
