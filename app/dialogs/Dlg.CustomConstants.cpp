/*
 * Edits the user's custom constants in a two-column name/value grid. SetLines splits each list
 * line into a row with CustomConstantName and CustomConstantValueText, and Lines joins the rows
 * back as name=value. A rename is checked as it is made: itemChanged leads to NameChanged, which
 * checks the whole name list and, on refusal, restores the name kept in FNames. Accepting goes
 * through done, which commits any open cell editor and checks the names again. It then writes the
 * file, and only after that replaces GeneralData().CustomConstants; any failure keeps the dialog
 * open. FFilling mutes NameChanged while the code sets cells itself.
 */
#include "Dlg.CustomConstants.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <memory>

#include "General.Application.h"
#include "General.CustomConstants.h"
#include "General.DM.h"
#include "General.DS.h"
#include "General.Dlg.Msg.h"
#include "Platform.Help.h"

namespace {

// The two column widths; their sum plus the frame is the grid's width, so the stretched last
// column normally stays at ValueWidth.
constexpr int NameWidth = 150;
constexpr int ValueWidth = 452;
// Rows are never shorter than this, even with a small font.
constexpr int MinRowHeight = 18;
// The title row and ten constants are seen at once.
constexpr int VisibleRows = 11;

// The grid's protected editing steps, to finish an edit from outside.
class TGrid : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;
  // commitData and closeEditor are protected in QAbstractItemView. This wrapper lets Save take
  // text that is still in an open cell editor, which would otherwise be missing from Names and
  // Lines.
  void CommitOpenEditor() {
    // Without an open editor there is nothing to commit.
    if (state() != QAbstractItemView::EditingState) return;
    QWidget* Editor = indexWidget(currentIndex());
    // indexWidget holds only widgets placed with setIndexWidget, so the delegate's editor is
    // looked up among the viewport's children.
    if (!Editor) Editor = viewport()->findChild<QLineEdit*>();
    if (!Editor) return;
    commitData(Editor);
    closeEditor(Editor, QAbstractItemDelegate::NoHint);
  }
};

}  // namespace

TCustomConstantsForm::TCustomConstantsForm(TGeneralDM& DM, QWidget* Parent)
    : TToolDialog(DM, QStringLiteral("Define Custom Constants"), htCustomConstants, Parent) {
  setObjectName(QStringLiteral("CustomConstantsForm"));
  UpdateBtn()->hide();
  UpdateBtn()->setEnabled(false);
  SetExitCaption(QStringLiteral("Done"));

  // The grid starts with no rows and two columns, name then value.
  FValueList = new TGrid(0, 2, MainPanel());
  FValueList->setObjectName(QStringLiteral("ValueList"));
  FValueList->setHorizontalHeaderLabels(
      {QStringLiteral("Name of Constant"), QStringLiteral("Value")});
  FValueList->verticalHeader()->hide();
  FValueList->horizontalHeader()->setStretchLastSection(true);
  FValueList->setColumnWidth(0, NameWidth);
  FValueList->setColumnWidth(1, ValueWidth);
  FValueList->setSelectionMode(QAbstractItemView::SingleSelection);
  // With AnyKeyPressed, typing on a selected cell starts editing it and replaces its text.
  FValueList->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
  // Tab moves the focus out of the grid instead of stepping between cells, so the dialog's buttons
  // are reachable by keyboard.
  FValueList->setTabKeyNavigation(false);
  connect(FValueList, &QTableWidget::itemChanged, this,
          [this](QTableWidgetItem* Item) { Run([this, Item] { NameChanged(Item); }); });
  SetFirstField(FValueList);
}

QStringList TCustomConstantsForm::Lines() const {
  QStringList Out;
  for (int Row = 0; Row < FValueList->rowCount(); ++Row) {
    const QTableWidgetItem* Name = FValueList->item(Row, 0);
    const QTableWidgetItem* Value = FValueList->item(Row, 1);
    // A row without an item gives empty text, so every row yields a line; an empty row gives "=".
    Out << (Name ? Name->text() : QString()) + QLatin1Char('=') +
               (Value ? Value->text() : QString());
  }
  return Out;
}

void TCustomConstantsForm::SetLines(const QStringList& Lines) {
  FFilling = true;
  // Dropping every row first means no old item survives into the new rows.
  FValueList->setRowCount(0);
  FValueList->setRowCount(int(Lines.size()));
  for (int Row = 0; Row < Lines.size(); ++Row) {
    // Each line feeds both cells of its row: its name part into column 0 and its value text into
    // column 1.
    FValueList->setItem(Row, 0, new QTableWidgetItem(CustomConstantName(Lines.at(Row))));
    FValueList->setItem(Row, 1, new QTableWidgetItem(CustomConstantValueText(Lines.at(Row))));
  }
  FFilling = false;
  // The names just loaded become the accepted names that a refused rename returns to.
  FNames = Names();
  // The first name cell becomes current so that keyboard editing starts there; an empty list
  // leaves no current cell.
  if (FValueList->rowCount() > 0) FValueList->setCurrentCell(0, 0);
}

QStringList TCustomConstantsForm::Names() const {
  QStringList Out;
  for (int Row = 0; Row < FValueList->rowCount(); ++Row) {
    const QTableWidgetItem* Name = FValueList->item(Row, 0);
    Out << (Name ? Name->text() : QString());
  }
  return Out;
}

void TCustomConstantsForm::NameChanged(QTableWidgetItem* Item) {
  // Only name cells are judged; value edits and the code's own cell changes pass through.
  if (FFilling || Item->column() != 0) return;
  const int Row = Item->row();
  const QString Problem = CustomConstantsProblem(Names());
  // An accepted list becomes the new baseline. A row beyond the baseline has no earlier name to
  // restore, so its name is taken as it stands.
  if (Problem.isEmpty() || Row >= FNames.size()) {
    FNames = Names();
    return;
  }
  // The rename is refused: the row keeps the name it had.
  FFilling = true;
  Item->setText(FNames.at(Row));
  FFilling = false;
  WarningMsgHeader(QStringLiteral("Name not accepted"), Problem);
}

void TCustomConstantsForm::ClearBtnClick() {
  QStringList Placeholders;
  // Clearing fills the grid with CustomConstantsMin lines from PadCustomConstants in place of the
  // user's constants.
  PadCustomConstants(Placeholders, CustomConstantsMin);
  SetLines(Placeholders);
  FValueList->setFocus(Qt::OtherFocusReason);
}

int TCustomConstantsForm::RowHeight() const {
  // Example: a font height of 12 gives max(18, 16) = 18; a height of 20 gives 24.
  return std::max(MinRowHeight, FValueList->fontMetrics().height() + 4);
}

void TCustomConstantsForm::UpdateLayout() {
  FValueList->setFont(MainPanel()->font());
  const int Row = RowHeight();
  FValueList->verticalHeader()->setDefaultSectionSize(Row);
  // The header is as tall as a row, so the 11 visible rows are the header and 10 constants.
  FValueList->horizontalHeader()->setFixedHeight(Row);
  const int Frame = 2 * FValueList->frameWidth();
  // Example: with rows of 18 and a frame of 1 on each side, the grid is 150 + 452 + 2 = 604 wide
  // and 11 * 18 + 2 = 200 high.
  FValueList->setGeometry(8, 8, NameWidth + ValueWidth + Frame, VisibleRows * Row + Frame);
  FitClient(FValueList->x() + FValueList->width() + 8, FValueList->y() + FValueList->height() + 12);
}

void TCustomConstantsForm::CommitEdit() {
  // The cast holds because the constructor creates FValueList as a TGrid.
  static_cast<TGrid*>(FValueList)->CommitOpenEditor();
}

bool TCustomConstantsForm::Save() {
  // The open editor is committed first, so the check and the written lines include the text still
  // being typed.
  CommitEdit();
  const QString Problem = CustomConstantsProblem(Names());
  if (!Problem.isEmpty()) {
    WarningMsgHeader(QStringLiteral("Name not accepted"), Problem);
    return false;
  }
  const QStringList NewList = Lines();
  try {
    // The file first: the shared list and the menu change only when the
    // file holds the same constants.
    SaveCustomConstants(DM().CustomConstantsFileName(), NewList);
  } catch (...) {
    // The error is shown to the user, and false keeps the dialog open with the grid as typed.
    ShowCurrentException();
    return false;
  }
  // The shared list is replaced only after the write has returned without throwing.
  GeneralData().CustomConstants = NewList;
  return true;
}

void TCustomConstantsForm::done(int Result) {
  // An accept whose save fails returns without closing; a cancel closes without saving anything.
  if (Result == QDialog::Accepted && !Save()) return;
  TToolDialog::done(Result);
}

bool ShowCustomConstantsDialog(TGeneralDM& DM, QWidget* Parent) {
  auto Form = std::make_unique<TCustomConstantsForm>(DM, Parent);
  Form->SetLines(GeneralData().CustomConstants);
  // The result is Execute's result; the unique_ptr frees the form on return.
  return Form->Execute();
}
