/*
 * Edits a list of numbers as free text and shows eleven statistics of it in read-only fields, each
 * with a radio button to choose the one returned. Compute re-reads the text into the caller's
 * TNVXDescStats only when FListEdited says the text changed, then fills the fields. The data type
 * group switches between sample and population and recomputes. An application key hook makes Enter
 * outside the list act as Transfer. ShowDescStatsDialog returns the chosen field's value and its
 * prefixed text. Because the statistics object is the caller's, the values reappear the next time
 * the dialog opens.
 */
#include "Dlg.DescStats.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "Dlg.ControlHints.h"
#include "Dlg.DescStats.List.h"
#include "General.AppMessage.h"
#include "General.DM.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.Math.DescStats.h"
#include "Platform.Help.h"

namespace {

// The width of the list and of the data type group below it.
constexpr int ListWidth = 160;
// The same hint is given to every select button.
const QString SelectHint = QStringLiteral("Select Value to Return");

}  // namespace

TDescStatsForm::TDescStatsForm(TGeneralDM& DM, TNVXDescStats& Stats, QWidget* Parent)
    : TToolDialog(DM, QStringLiteral("Descriptive Statistics"), htDescStats, Parent),
      FStats(Stats) {
  setObjectName(QStringLiteral("DescStatsForm"));
  // Computing is Alt+C here; the plain Update button is not used.
  UpdateBtn()->hide();
  UpdateBtn()->setEnabled(false);
  // This button runs Compute in place of the hidden Update button.
  FComputeBtn = AddToolButton(
      "ComputeBtn", QStringLiteral("Update"),
      QStringLiteral("<b>Computes</b> the Descriptive Statistics.<br>ShortCut: [Alt-C]"), Qt::Key_C,
      [this] { Compute(); });

  QWidget* P = MainPanel();
  FValueList = new QPlainTextEdit(P);
  FValueList->setObjectName(QStringLiteral("ValueList"));
  // The scroll bar is always shown, so the list does not change width as lines are added.
  FValueList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FValueList->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Enter starts a new line; Tab leaves the list, so the keyboard alone
  // reaches the rest of the dialog.
  FValueList->setTabChangesFocus(true);
  // Any change marks the text edited, so the next Compute reads it again.
  connect(FValueList, &QPlainTextEdit::textChanged, this, [this] { FListEdited = true; });

  FDataTypeRG = new QGroupBox(QStringLiteral("Data Type"), P);
  FDataTypeRG->setObjectName(QStringLiteral("DataTypeRG"));
  auto* TypeLayout = new QVBoxLayout(FDataTypeRG);
  FDataTypeGroup = new QButtonGroup(FDataTypeRG);
  int Id = 0;
  for (const QString& Item : {QStringLiteral("Sample"), QStringLiteral("Population")}) {
    auto* Button = new QRadioButton(Item, FDataTypeRG);
    TypeLayout->addWidget(Button);
    FDataTypeGroup->addButton(Button, Id++);
  }
  // Choosing a data type sets it on the statistics object and recomputes at once.
  connect(FDataTypeGroup, &QButtonGroup::idClicked, this,
          [this](int Index) { Run([this, Index] { SetDataType(Index); }); });

  FNoValues = new TNVXLabeledIntEdit(P);
  FNoValues->setObjectName(QStringLiteral("NoValues"));
  FNoValues->SetCaption(QStringLiteral("No. of Values:"));
  BindEdit(FNoValues);
  // The count is shown only; it comes from the statistics object.
  FNoValues->SetReadOnly(true);
  FBadLinesLbl = new QLabel(P);
  FBadLinesLbl->setObjectName(QStringLiteral("BadLinesLbl"));

  // The buttons are added without ids; an exclusive group lets exactly one statistic be chosen at
  // a time.
  FSelectGroup = new QButtonGroup(this);
  // The first argument becomes the field's object name, which Compute uses to find it. The order
  // of these calls is also the order UpdatePreferences pairs with its hint table.
  NewResult("Mean", QStringLiteral("Mean:"), "MeanRB", QStringLiteral("Mean: "));
  NewResult("Median", QStringLiteral("Median:"), "MedianRB", QStringLiteral("Median: "));
  NewResult("Mode", QStringLiteral("Mode:"), "ModeRB", QStringLiteral("Mode: "));
  NewResult("Range", QStringLiteral("Range:"), "RangeRB", QStringLiteral("Range: "));
  NewResult("Variance", QStringLiteral("Variance:"), "VarianceRB", QStringLiteral("Variance: "));
  NewResult("StdDev", QStringLiteral("Std Dev:"), "StdDevRB", QStringLiteral("StdDev: "));
  NewResult("Skew", QStringLiteral("Skew:"), "SkewRB", QStringLiteral("Skew: "));
  NewResult("Kurtosis", QStringLiteral("Kurtosis:"), "KurtosisRB", QStringLiteral("Kurtosis: "));
  NewResult("Qtr1", QStringLiteral("1st Quartile:"), "Qtr1RB", QStringLiteral("1st Quartile: "));
  NewResult("Qtr3", QStringLiteral("3rd Quartile:"), "Qtr3RB", QStringLiteral("3rd Quartile: "));
  NewResult("IQR", QStringLiteral("IQR:"), "IQRRB", QStringLiteral("IQR: "));
  // Mean is chosen until the user picks another statistic.
  FResults.front().Button->setChecked(true);

  // Enter stays in the list (a new line); anywhere else it is Transfer.
  SetAppMessageHook([this](QKeyEvent* Event) { return AppMessage(Event); });

  // The values of the last use, written so that they read back unchanged.
  FValueList->setPlainText(
      WriteStatsList(FStats, DM.DefFormatter().FloatFormatter()).join(QLatin1Char('\n')));
  // setPlainText emits textChanged, so the flag is reset: the first Compute uses the kept values
  // as they are, without re-reading text written from them.
  FListEdited = false;
  // Button 1 is Population; any other stats type shows Sample.
  FDataTypeGroup->button(FStats.StatsType() == stPopulation ? 1 : 0)->setChecked(true);
  // Kept values whose statistics fail (they overflow) must not lock the
  // user out: the error is shown and the dialog opens to clear them.
  Run([this] { Compute(); });
  SetFirstField(FValueList);
}

TNVXLabeledFloatEdit* TDescStatsForm::NewResult(const char* Name, const QString& Caption,
                                                const char* Button, const QString& Prefix) {
  auto* Edit = new TNVXLabeledFloatEdit(MainPanel());
  Edit->setObjectName(QString::fromLatin1(Name));
  Edit->SetCaption(Caption);
  BindEdit(Edit);
  Edit->SetReadOnly(true);
  // A field starts empty and stays empty until a statistic is computed for it.
  Edit->SetNull(true);
  auto* RB = new QRadioButton(MainPanel());
  RB->setObjectName(QString::fromLatin1(Button));
  FSelectGroup->addButton(RB);
  // FResults keeps creation order, so its front is Mean.
  FResults.push_back({Edit, RB, Prefix});
  return Edit;
}

// Finds a result by its caption, for example "Mean:"; null when no caption matches.
const TDescStatsForm::TResultField* TDescStatsForm::Field(const QString& Caption) const {
  for (const TResultField& F : FResults)
    if (F.Edit->EditLabel()->text() == Caption) return &F;
  return nullptr;
}

// Null when no select button is checked.
const TDescStatsForm::TResultField* TDescStatsForm::Selected() const {
  for (const TResultField& F : FResults)
    if (F.Button->isChecked()) return &F;
  return nullptr;
}

bool TDescStatsForm::AppMessage(QKeyEvent* Event) {
  // Anything but Return or Enter, or any key while the dialog is hidden, passes through unhandled.
  if ((Event->key() != Qt::Key_Return && Event->key() != Qt::Key_Enter) || !isVisible())
    return false;
  // In the list Enter passes through and starts a new line.
  if (focusWidget() == FValueList) return false;
  // An open popup, another modal dialog or another active window keeps its own Enter.
  if (QApplication::activePopupWidget()) return false;
  QWidget* Modal = QApplication::activeModalWidget();
  if (Modal && Modal != this) return false;
  QWidget* Active = QApplication::activeWindow();
  if (Active && Active != this) return false;
  // Enter with Ctrl, Alt or Shift is left to the focused widget.
  if (Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))
    return false;
  // Plain Enter clicks the exit button, which is Transfer, and the key is consumed.
  ExitBtn()->click();
  return true;
}

void TDescStatsForm::ShowBadLines(int Count) {
  // Example: 0 gives no text, 1 gives "(1 line is not a number)", 3 gives "(3 lines are not
  // numbers)".
  FBadLinesLbl->setText(Count == 0   ? QString()
                        : Count == 1 ? QStringLiteral("(1 line is not a number)")
                                     : QStringLiteral("(%1 lines are not numbers)").arg(Count));
  FBadLinesLbl->adjustSize();
}

void TDescStatsForm::Compute() {
  // Re-reading happens only after an edit, so the bad-line note stays as it was when the text is
  // unchanged.
  if (FListEdited) {
    ShowBadLines(ReadStatsList(StatsListLines(FValueList->toPlainText()),
                               DM().DefFormatter().FloatFormatter(), FStats));
    FListEdited = false;
  }
  // The count of the list, which is known even when a statistic fails.
  FNoValues->SetAsInteger(FStats.Count());
  FNoValues->DisplayText();
  // Emptied first: with no data, or when a statistic fails, no field may
  // go on showing results of values that are gone.
  for (const TResultField& F : FResults) F.Edit->SetNull(true);
  // With no values every field stays empty and no select button changes.
  if (FStats.Count() == 0) return;
  const auto Show = [this](const char* Name, Extended Value) {
    // The field is found by the object name given in NewResult, so the names passed here must
    // match those.
    auto* Edit = MainPanel()->findChild<TNVXLabeledFloatEdit*>(QString::fromLatin1(Name));
    Edit->SetAsFloat(Value);
    Edit->DisplayText();
  };
  Show("Mean", FStats.Mean());
  Show("Median", FStats.Median());
  Show("Range", FStats.Range());
  Show("Qtr1", FStats.Quartile1());
  Show("Qtr3", FStats.Quartile3());
  Show("IQR", FStats.IQR());
  // Mode, Variance, StdDev, Skew and Kurtosis come as Nullable values, which are null when the
  // statistic does not exist for the data.
  const auto ShowNullable = [this](const char* Name, const Nullable<Extended>& Value) {
    for (const TResultField& F : FResults) {
      if (F.Edit->objectName() != QLatin1String(Name)) continue;
      F.Edit->SetAsNullable(Value);
      F.Edit->DisplayText();
      // A statistic that does not exist for the data cannot be returned.
      const bool Exists = Value.IsNotNull();
      // The choice moves to Mean before the button is hidden, so a hidden, empty statistic is
      // never the chosen one.
      if (!Exists && F.Button->isChecked()) FResults.front().Button->setChecked(true);
      // The button reappears once the statistic exists again.
      F.Button->setVisible(Exists);
    }
  };
  ShowNullable("Mode", FStats.Mode());
  ShowNullable("Variance", FStats.Variance());
  ShowNullable("StdDev", FStats.StdDev());
  ShowNullable("Skew", FStats.Skew());
  ShowNullable("Kurtosis", FStats.Kurtosis());
}

void TDescStatsForm::SetDataType(int Index) {
  // Index 1 is Population; every other index means Sample.
  FStats.SetStatsType(Index == 1 ? stPopulation : stSample);
  Compute();
}

void TDescStatsForm::ClearBtnClick() {
  // An emptied list is an edited list: the statistics empty at once.
  FValueList->clear();
  // clear emits nothing when the list was already empty, so the flag is set explicitly and Compute
  // always re-reads.
  FListEdited = true;
  ShowBadLines(0);
  Compute();
  FValueList->setFocus(Qt::OtherFocusReason);
}

void TDescStatsForm::UpdatePreferences() {
  TToolDialog::UpdatePreferences();
  TControlHints Hints = {
      {FValueList, QStringLiteral("Enter a list of valid Floating point values.<br>Thousands "
                                  "Separators and Expontential Notation allowed.")},
      {FDataTypeRG, QStringLiteral("Controls whether the Data above is from a Sample or a "
                                   "Population.<br>If changed then Compute is automatically "
                                   "done.")},
      {FNoValues, QStringLiteral("Number of Values")}};
  // The entries pair by index with FResults, so they must stay in the order of the NewResult
  // calls.
  static const char* const EditHints[] = {"Arithmetic Mean or Average",
                                          "Median (or Second Quartile)",
                                          "Mode (may not exist)",
                                          "",
                                          "Variance",
                                          "Standard Deviation",
                                          "Skew or Skewness",
                                          "Kurtosis",
                                          "First Quartile",
                                          "Third Quartile",
                                          "Inter-Quartile Range"};
  for (std::size_t I = 0; I < FResults.size(); ++I) {
    Hints.emplace_back(FResults[I].Edit, QString::fromLatin1(EditHints[I]));
    Hints.emplace_back(FResults[I].Button, SelectHint);
  }
  ApplyControlHints(Hints);
}

void TDescStatsForm::UpdateLayout() {
  for (QWidget* W : MainPanel()->findChildren<QWidget*>()) W->setFont(MainPanel()->font());
  FNoValues->adjustSize();
  FBadLinesLbl->adjustSize();
  // The widest caption sets a shared X, so the count edit and all eleven result edits line up.
  int LabelWidth = FNoValues->EditLabel()->sizeHint().width();
  for (const TResultField& F : FResults)
    LabelWidth = std::max(LabelWidth, F.Edit->EditLabel()->sizeHint().width());
  // The left margin of 8, the list's width and a 16-pixel gap come before the captions.
  const int X = 8 + ListWidth + 16 + LabelWidth;
  FNoValues->move(X, 8);
  FNoValues->Place();
  FBadLinesLbl->move(FNoValues->geometry().right() + 1 + 4,
                     FNoValues->y() + (FNoValues->height() - FBadLinesLbl->height()) / 2);
  int Top = FNoValues->geometry().bottom() + 1 + 4;
  int Right = FBadLinesLbl->geometry().right();
  for (const TResultField& F : FResults) {
    F.Edit->adjustSize();
    F.Edit->move(X, Top);
    F.Edit->Place();
    F.Button->adjustSize();
    F.Button->move(F.Edit->geometry().right() + 1 + 4,
                   Top + (F.Edit->height() - F.Button->height()) / 2);
    Right = std::max(Right, F.Button->geometry().right());
    Top = F.Edit->geometry().bottom() + 1 + 4;
  }
  FDataTypeRG->adjustSize();
  // The list fills the column down to the results' bottom, after leaving room for the data type
  // group and its gaps, with at least 80 pixels. Example: Top 300 and a group of 60 give 300 - 4 -
  // 16 - 60 = 220.
  const int ListHeight = std::max(80, Top - 4 - 8 - 8 - FDataTypeRG->height());
  FValueList->setGeometry(8, 8, ListWidth, ListHeight);
  FDataTypeRG->setGeometry(8, FValueList->geometry().bottom() + 1 + 8, ListWidth,
                           FDataTypeRG->height());
  // The client reaches below whichever column is lower.
  const int Bottom = std::max(FDataTypeRG->geometry().bottom(), Top - 4);
  FitClient(Right + 1 + 12, Bottom + 1 + 8);
}

bool ShowDescStatsDialog(TGeneralDM& DM, QWidget* Parent, TNVXDescStats& Stats, Extended& Value,
                         QString& StatText) {
  auto Form = std::make_unique<TDescStatsForm>(DM, Stats, Parent);
  StatText.clear();
  if (!Form->Execute()) return false;
  // An empty field (no data, or a statistic that failed) has nothing to
  // enter: the dialog closes without a value.
  const TDescStatsForm::TResultField* F = Form->Selected();
  // With no choice, or an empty field, the result is false; Value is left unchanged and StatText
  // stays empty.
  if (!F || F->Edit->IsNull()) return false;
  Value = F->Edit->AsFloat();
  // Example: Mean showing 4.5 gives "Mean: 4.5".
  StatText = F->Prefix + F->Edit->text();
  return true;
}
