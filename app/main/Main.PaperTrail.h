#pragma once
// The paper trail list: plain text lines, newest at the bottom, drawn
// right-aligned like a printed tape. A cleared tape holds blank filler lines
// that scroll away one by one as real lines arrive.

#include <QAbstractListModel>
#include <QColor>
#include <QListView>
#include <QStringList>
#include <QStyledItemDelegate>

class TPaperTrailModel : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;

  const QStringList& Lines() const { return FLines; }
  void Clear();
  void AppendLine(const QString& Text);
  void RemoveFirstLine();

 private:
  QStringList FLines;
};

// Draws one line: the paper background (or the selection colours), the text
// right-aligned 2 pixels from the right edge at the top of the line.
class TPaperTrailDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
             const QModelIndex& Index) const override;
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int Value) { FItemHeight = Value; }

 private:
  int FItemHeight = 18;
};

class TPaperTrailList : public QListView {
  Q_OBJECT
 public:
  explicit TPaperTrailList(QWidget* Parent = nullptr);

  const QStringList& Lines() const { return FModel->Lines(); }
  int Count() const { return FModel->rowCount(); }
  // The selected line's index, or -1.
  int ItemIndex() const;
  void SetItemIndex(int Index);
  QString SelectedText() const;

  // Drops the first line while it is a blank filler, appends the text and
  // selects it, scrolling it into view.
  void AddLine(const QString& Text);
  // Empties the list and puts Fillers blank lines in.
  void ClearLines(int Fillers);

  int ItemHeight() const { return FDelegate->ItemHeight(); }
  void SetItemHeight(int Value);
  void SetPaperColours(const QColor& Background, const QColor& Text);

 protected:
  // Typed characters belong to the calculator, not to a list search.
  void keyboardSearch(const QString& Search) override { (void)Search; }

 private:
  TPaperTrailModel* FModel;
  TPaperTrailDelegate* FDelegate;
};
