#pragma once
// The paper trail list: plain text lines, newest at the bottom, drawn
// right-aligned like a printed tape, one selected line at most. A cleared
// tape holds blank filler lines that scroll away one by one as real lines
// arrive. The tape has no upper bound, so adding a line costs the same
// whatever its length: only the visible lines are ever measured or drawn.

#include <QAbstractScrollArea>
#include <QColor>
#include <QStringList>

class TPaperTrailList : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit TPaperTrailList(QWidget* Parent = nullptr);

  const QStringList& Lines() const { return FLines; }
  int Count() const { return static_cast<int>(FLines.size()); }
  // The selected line's index, or -1.
  int ItemIndex() const { return FItemIndex; }
  // Selects a line and scrolls it into view; an index outside the list
  // clears the selection.
  void SetItemIndex(int Index);
  QString SelectedText() const;

  // Drops the first line while it is a blank filler, appends the text and
  // selects it, scrolling it into view.
  void AddLine(const QString& Text);
  // The same for many lines at once, as fast as the list can take them.
  void AddLines(const QStringList& Texts);
  // Empties the list and puts Fillers blank lines in.
  void ClearLines(int Fillers);

  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int Value);
  void SetPaperColours(const QColor& Background, const QColor& Text);
  // Where a line is drawn in the viewport (empty when out of the list).
  QRect ItemRect(int Index) const;
  // The line at a viewport point, or -1.
  int ItemAt(const QPoint& Point) const;

 signals:
  void DoubleClicked(int Index);

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void scrollContentsBy(int Dx, int Dy) override;

 private:
  int VisibleRows() const;
  void UpdateScrollRange();
  void EnsureVisible(int Index);

  QStringList FLines;
  int FItemIndex = -1;
  int FItemHeight = 18;
};
