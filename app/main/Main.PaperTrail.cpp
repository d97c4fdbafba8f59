/*
 * Draws the tape in a scroll area whose scroll bar value is the index of the top visible line,
 * counted in lines, not pixels. ItemRect, ItemAt and paintEvent turn that value and FItemHeight
 * into positions, and the selection is one index into FLines. Each change to the lines, the item
 * height or the size recomputes the scroll range before EnsureVisible, so the value that shows the
 * target line is within range.
 */
#include "Main.PaperTrail.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

TPaperTrailList::TPaperTrailList(QWidget* Parent) : QAbstractScrollArea(Parent) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  // One arrow step moves one line, as the value counts lines.
  verticalScrollBar()->setSingleStep(1);
}

int TPaperTrailList::VisibleRows() const {
  // Only whole rows count, and at least one: a viewport 100 high with lines of 18 gives 5.
  return qMax(1, viewport()->height() / qMax(1, FItemHeight));
}

void TPaperTrailList::UpdateScrollRange() {
  QScrollBar* Bar = verticalScrollBar();
  Bar->setPageStep(VisibleRows());
  // The top line goes no further than leaves the last line on the bottom row: 12 lines in 5 rows
  // give 0 to 7.
  Bar->setRange(0, qMax(0, Count() - VisibleRows()));
}

void TPaperTrailList::EnsureVisible(int Index) {
  QScrollBar* Bar = verticalScrollBar();
  if (Index < Bar->value())
    Bar->setValue(Index);
  else if (Index >= Bar->value() + VisibleRows())
    Bar->setValue(Index - VisibleRows() + 1);
}

QRect TPaperTrailList::ItemRect(int Index) const {
  if (Index < 0 || Index >= Count()) return QRect();
  const int Top = (Index - verticalScrollBar()->value()) * FItemHeight;
  return QRect(0, Top, viewport()->width(), FItemHeight);
}

int TPaperTrailList::ItemAt(const QPoint& Point) const {
  if (Point.y() < 0) return -1;
  const int Index = verticalScrollBar()->value() + Point.y() / qMax(1, FItemHeight);
  return Index < Count() ? Index : -1;
}

void TPaperTrailList::SetItemIndex(int Index) {
  const int New = Index >= 0 && Index < Count() ? Index : -1;
  if (New >= 0) EnsureVisible(New);
  // EnsureVisible runs first, so selecting the selected line again still scrolls it into view.
  if (New == FItemIndex) return;
  FItemIndex = New;
  viewport()->update();
}

QString TPaperTrailList::SelectedText() const {
  return FItemIndex < 0 ? QString() : FLines.at(FItemIndex);
}

void TPaperTrailList::AddLine(const QString& Text) {
  // At most one blank first line goes per line added.
  if (!FLines.isEmpty() && FLines.constFirst().isEmpty()) {
    FLines.removeFirst();
    if (FItemIndex >= 0) --FItemIndex;
  }
  FLines.append(Text);
  UpdateScrollRange();
  FItemIndex = Count() - 1;
  EnsureVisible(FItemIndex);
  viewport()->update();
}

void TPaperTrailList::AddLines(const QStringList& Texts) {
  if (Texts.isEmpty()) return;
  // Each line added drops the list's first line while that is blank, which
  // may be one of the lines added before it.
  QStringList All = FLines + Texts;
  qsizetype First = 0;
  for (qsizetype i = 0; i < Texts.size(); ++i)
    if (First < FLines.size() + i && All.at(First).isEmpty()) ++First;
  All.remove(0, First);
  FLines = std::move(All);
  UpdateScrollRange();
  FItemIndex = Count() - 1;
  EnsureVisible(FItemIndex);
  viewport()->update();
}

void TPaperTrailList::ClearLines(int Fillers) {
  FLines = QStringList(qMax(0, Fillers), QString());
  FItemIndex = -1;
  UpdateScrollRange();
  verticalScrollBar()->setValue(0);
  viewport()->update();
}

void TPaperTrailList::SetItemHeight(int Value) {
  if (Value < 1 || Value == FItemHeight) return;
  FItemHeight = Value;
  UpdateScrollRange();
  if (FItemIndex >= 0) EnsureVisible(FItemIndex);
  viewport()->update();
}

void TPaperTrailList::SetPaperColours(const QColor& Background, const QColor& Text) {
  QPalette Palette = palette();
  Palette.setColor(QPalette::Base, Background);
  Palette.setColor(QPalette::Text, Text);
  setPalette(Palette);
  viewport()->update();
}

void TPaperTrailList::paintEvent(QPaintEvent* Event) {
  (void)Event;
  QPainter Painter(viewport());
  const QPalette& Palette = palette();
  const QFontMetrics Metrics(font());
  const int First = verticalScrollBar()->value();
  // One row past the whole rows is drawn so a partly shown last line appears; an empty list gives
  // Last below First and draws nothing.
  const int Last = qMin(Count() - 1, First + VisibleRows());
  for (int I = First; I <= Last; ++I) {
    const QRect Box = ItemRect(I);
    const bool Selected = I == FItemIndex;
    Painter.fillRect(Box, Selected ? Palette.highlight() : Palette.base());
    Painter.setPen(Selected ? Palette.highlightedText().color() : Palette.text().color());
    // Right-aligned, clear of the edge by a margin that grows with the
    // font, at the top of the line.
    const QString& Text = FLines.at(I);
    const int Margin = qMax(4, Metrics.averageCharWidth() / 2);
    const int Left = Box.right() + 1 - Metrics.horizontalAdvance(Text) - Margin;
    Painter.drawText(QPoint(Left, Box.top() + Metrics.ascent()), Text);
  }
}

void TPaperTrailList::resizeEvent(QResizeEvent* Event) {
  QAbstractScrollArea::resizeEvent(Event);
  UpdateScrollRange();
  if (FItemIndex >= 0) EnsureVisible(FItemIndex);
}

void TPaperTrailList::scrollContentsBy(int Dx, int Dy) {
  (void)Dx;
  (void)Dy;
  // No pixels are moved: painting reads the bar's value, so a repaint is enough.
  viewport()->update();
}

void TPaperTrailList::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() == Qt::LeftButton) {
    const int Index = ItemAt(Event->position().toPoint());
    if (Index >= 0) SetItemIndex(Index);
  }
  QAbstractScrollArea::mousePressEvent(Event);
}

void TPaperTrailList::mouseDoubleClickEvent(QMouseEvent* Event) {
  if (Event->button() == Qt::LeftButton) {
    const int Index = ItemAt(Event->position().toPoint());
    if (Index >= 0) {
      SetItemIndex(Index);
      emit DoubleClicked(Index);
      return;
    }
  }
  QAbstractScrollArea::mouseDoubleClickEvent(Event);
}

void TPaperTrailList::keyPressEvent(QKeyEvent* Event) {
  // Only the keys that move the selection; typed characters belong to the
  // calculator and go on to the window.
  int Index = FItemIndex;
  switch (Event->key()) {
    case Qt::Key_Up:
      Index = qMax(0, Index - 1);
      break;
    case Qt::Key_Down:
      Index = qMin(Count() - 1, Index + 1);
      break;
    case Qt::Key_PageUp:
      Index = qMax(0, Index - VisibleRows());
      break;
    case Qt::Key_PageDown:
      Index = qMin(Count() - 1, Index + VisibleRows());
      break;
    case Qt::Key_Home:
      Index = 0;
      break;
    case Qt::Key_End:
      Index = Count() - 1;
      break;
    default:
      Event->ignore();
      return;
  }
  // Ctrl and Alt with these keys are left to the window as well.
  if (Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
    Event->ignore();
    return;
  }
  SetItemIndex(Index);
}
