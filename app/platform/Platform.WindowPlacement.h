#pragma once
// Where a top-level window is put and remembered. The position kept is that
// of the window's content (its client area): the program knows it the same
// way before and after the desktop has drawn a frame around the window,
// whereas the frame's corner depends on whether the frame exists yet, so a
// position saved one way and restored the other creeps by the frame's size.

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

// The top-left corner of the window's content, in screen coordinates.
QPoint WindowContentPosition(const QWidget& Window);

// Where content of the given size goes so that the window with its frame
// lies in Area: moved as little as needed, and when the window is larger
// than the area, its title bar (top left) stays inside.
QPoint ClampContentPosition(QPoint Content, QSize Size, const QMargins& Frame, const QRect& Area);

// Puts the window's content at Position, clamped into the available area of
// the screen that holds Position (the primary screen when none does).
void PlaceWindowContent(QWidget& Window, QPoint Position);
// Centres the window with its frame in the available area of its screen.
void CentreWindow(QWidget& Window);
// Whether the desktop has drawn a frame around the window (it may do so
// only after the window was shown; without a window manager, never).
bool HasWindowFrame(const QWidget& Window);
