#include "Main.PaperTrail.h"

#include <QPainter>

int TPaperTrailModel::rowCount(const QModelIndex& Parent) const {
  return Parent.isValid() ? 0 : static_cast<int>(FLines.size());
}

QVariant TPaperTrailModel::data(const QModelIndex& Index, int Role) const {
  if (!Index.isValid() || Index.row() >= FLines.size()) return QVariant();
  if (Role == Qt::DisplayRole) return FLines.at(Index.row());
  return QVariant();
}

void TPaperTrailModel::Clear() {
  beginResetModel();
  FLines.clear();
  endResetModel();
}

void TPaperTrailModel::AppendLine(const QString& Text) {
  const int Row = static_cast<int>(FLines.size());
  beginInsertRows(QModelIndex(), Row, Row);
  FLines.append(Text);
  endInsertRows();
}

void TPaperTrailModel::RemoveFirstLine() {
  if (FLines.isEmpty()) return;
  beginRemoveRows(QModelIndex(), 0, 0);
  FLines.removeFirst();
  endRemoveRows();
}

void TPaperTrailDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                                const QModelIndex& Index) const {
  const bool Selected = Option.state & QStyle::State_Selected;
  const QPalette& Palette = Option.palette;
  Painter->save();
  Painter->fillRect(Option.rect, Selected ? Palette.highlight() : Palette.base());
  Painter->setPen(Selected ? Palette.highlightedText().color() : Palette.text().color());
  Painter->setFont(Option.font);
  const QString Text = Index.data(Qt::DisplayRole).toString();
  const int Width = Option.fontMetrics.horizontalAdvance(Text);
  const int Left = Option.rect.right() + 1 - Width - 2;
  Painter->drawText(QPoint(Left, Option.rect.top() + Option.fontMetrics.ascent()), Text);
  Painter->restore();
}

QSize TPaperTrailDelegate::sizeHint(const QStyleOptionViewItem& Option,
                                    const QModelIndex& Index) const {
  (void)Index;
  return QSize(Option.rect.width(), FItemHeight);
}

TPaperTrailList::TPaperTrailList(QWidget* Parent)
    : QListView(Parent),
      FModel(new TPaperTrailModel(this)),
      FDelegate(new TPaperTrailDelegate(this)) {
  setModel(FModel);
  setItemDelegate(FDelegate);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setTextElideMode(Qt::ElideNone);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
}

int TPaperTrailList::ItemIndex() const {
  const QModelIndex Current = currentIndex();
  if (!Current.isValid() || !selectionModel()->isSelected(Current)) return -1;
  return Current.row();
}

void TPaperTrailList::SetItemIndex(int Index) {
  if (Index < 0 || Index >= Count()) {
    clearSelection();
    setCurrentIndex(QModelIndex());
    return;
  }
  const QModelIndex Item = FModel->index(Index);
  selectionModel()->setCurrentIndex(Item, QItemSelectionModel::ClearAndSelect);
  scrollTo(Item);
}

QString TPaperTrailList::SelectedText() const {
  const int Index = ItemIndex();
  return Index < 0 ? QString() : FModel->Lines().at(Index);
}

void TPaperTrailList::AddLine(const QString& Text) {
  if (Count() > 0 && FModel->Lines().constFirst().isEmpty()) FModel->RemoveFirstLine();
  FModel->AppendLine(Text);
  SetItemIndex(Count() - 1);
}

void TPaperTrailList::ClearLines(int Fillers) {
  FModel->Clear();
  for (int I = 0; I < Fillers; ++I) FModel->AppendLine(QString());
}

void TPaperTrailList::SetItemHeight(int Value) {
  if (Value < 1 || Value == FDelegate->ItemHeight()) return;
  FDelegate->SetItemHeight(Value);
  // Uniform item sizes are cached; a reset makes the view measure again.
  doItemsLayout();
}

void TPaperTrailList::SetPaperColours(const QColor& Background, const QColor& Text) {
  QPalette Palette = palette();
  Palette.setColor(QPalette::Base, Background);
  Palette.setColor(QPalette::Text, Text);
  setPalette(Palette);
  viewport()->update();
}
