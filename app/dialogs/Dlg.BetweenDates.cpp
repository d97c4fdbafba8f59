/*
 * Runs the time-between tool dialog. Two date edits and two time edits feed TimeBetween, and the
 * result goes into a read-only Difference edit. Leaving any of the four edits, or clicking in
 * either radio group, recomputes the difference; the compare type also enables only the edits it
 * uses. The radio button ids are the item indexes and are read directly as TCompareType and
 * TNVXTimeUnit values. ShowTimeBetweenDialog opens the dialog and hands back the difference and
 * its unit caption.
 */
#include "Dlg.BetweenDates.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <memory>

#include "Dlg.ControlHints.h"
#include "NVX.Calendar.Globals.h"
#include "Platform.Help.h"

TBetweenDatesForm::TBetweenDatesForm(TGeneralDM& DM, QWidget* Parent)
    : TToolDialog(DM, QStringLiteral("Time Between Calculation"), htTimeBetween, Parent) {
  setObjectName(QStringLiteral("BetweenDatesForm"));
  QWidget* P = MainPanel();
  // NewGroup stores the created QButtonGroup in FCompareGroup through its reference parameter.
  FCompareTypeRG =
      NewGroup("CompareTypeRG", QStringLiteral("Compare Type"),
               {QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Date / Time")},
               FCompareGroup);
  FFromDate = new TNVXLabeledDateEdit(P);
  FFromDate->setObjectName(QStringLiteral("FromDate"));
  FFromDate->SetCaption(QStringLiteral("Start:"));
  FFromTime = new TNVXTimeEdit(P);
  FFromTime->setObjectName(QStringLiteral("FromTime"));
  FToDate = new TNVXLabeledDateEdit(P);
  FToDate->setObjectName(QStringLiteral("ToDate"));
  FToDate->SetCaption(QStringLiteral("To:"));
  FToTime = new TNVXTimeEdit(P);
  FToTime->setObjectName(QStringLiteral("ToTime"));
  FUnitTypeRG = NewGroup("UnitTypeRG", QStringLiteral("Unit Type"),
                         {QStringLiteral("Days"), QStringLiteral("Hours"),
                          QStringLiteral("Minutes"), QStringLiteral("Seconds")},
                         FUnitGroup);
  FDifference = new TNVXLabeledFloatEdit(P);
  FDifference->setObjectName(QStringLiteral("Difference"));
  FDifference->SetCaption(QStringLiteral("Difference:"));
  // Click-only focus keeps Tab off the result field, which the user cannot edit.
  FDifference->SetReadOnly(true);
  FDifference->setFocusPolicy(Qt::ClickFocus);

  for (TNVXBaseEdit* Edit :
       {static_cast<TNVXBaseEdit*>(FFromDate), static_cast<TNVXBaseEdit*>(FFromTime),
        static_cast<TNVXBaseEdit*>(FToDate), static_cast<TNVXBaseEdit*>(FToTime)}) {
    BindEdit(Edit);
    // Leaving any of the four edits recomputes the difference, so a committed value shows at once.
    Edit->OnExit = [this](TNVXBaseEdit*) { ComputeDifference(); };
  }
  BindEdit(FDifference);
  // The enabled edits are updated before recomputing; inside Run, an error goes to the error
  // display and the dialog stays open.
  connect(FCompareGroup, &QButtonGroup::idClicked, this, [this](int) {
    Run([this] {
      ApplyCompareType();
      ComputeDifference();
    });
  });
  connect(FUnitGroup, &QButtonGroup::idClicked, this,
          [this](int) { Run([this] { ComputeDifference(); }); });

  StartAtNow();
  SetFirstField(FFromDate);
}

void TBetweenDatesForm::StartAtNow() {
  SetCompareType(ctDate);
  SetUnitType(tuDays);
  // Both points start at the same moment, so the first difference is 0.
  const double Now = SystemClock().Now();
  for (TNVXDateTimeEdit* Edit :
       {static_cast<TNVXDateTimeEdit*>(FFromDate), static_cast<TNVXDateTimeEdit*>(FFromTime),
        static_cast<TNVXDateTimeEdit*>(FToDate), static_cast<TNVXDateTimeEdit*>(FToTime)}) {
    // Each edit gets the full date-time; TimeBetween later takes the day from the date edits and
    // the fraction from the time edits.
    Edit->SetAsDateTime(Now);
    Edit->DisplayText();
  }
}

QGroupBox* TBetweenDatesForm::NewGroup(const char* Name, const QString& Title,
                                       const QStringList& Items, QButtonGroup*& Group) {
  auto* Box = new QGroupBox(Title, MainPanel());
  Box->setObjectName(QString::fromLatin1(Name));
  auto* Layout = new QHBoxLayout(Box);
  // The button group is owned by the box, and each button's id is its item index, 0 upward.
  Group = new QButtonGroup(Box);
  for (int I = 0; I < Items.size(); ++I) {
    auto* Button = new QRadioButton(Items.at(I), Box);
    Layout->addWidget(Button);
    Group->addButton(Button, I);
  }
  return Box;
}

TCompareType TBetweenDatesForm::CompareType() const {
  const int Id = FCompareGroup->checkedId();
  // With no checked button, checkedId is -1 and the result falls back to ctDate; UnitType falls
  // back to tuDays the same way.
  return Id == ctTime ? ctTime : Id == ctDateTime ? ctDateTime : ctDate;
}

void TBetweenDatesForm::SetCompareType(TCompareType Value) {
  // setChecked from code emits no click, so idClicked does not fire and the edits are enabled here
  // directly.
  FCompareGroup->button(Value)->setChecked(true);
  ApplyCompareType();
}

TNVXTimeUnit TBetweenDatesForm::UnitType() const {
  const int Id = FUnitGroup->checkedId();
  return Id >= tuDays && Id <= tuSeconds ? TNVXTimeUnit(Id) : tuDays;
}

void TBetweenDatesForm::SetUnitType(TNVXTimeUnit Value) {
  // Nothing is enabled or disabled here, because the unit only changes the computation.
  FUnitGroup->button(Value)->setChecked(true);
}

void TBetweenDatesForm::ApplyCompareType() {
  const TCompareType Compare = CompareType();
  // Date / Time enables all four edits.
  FFromDate->setEnabled(Compare != ctTime);
  FToDate->setEnabled(Compare != ctTime);
  FFromTime->setEnabled(Compare != ctDate);
  FToTime->setEnabled(Compare != ctDate);
}

void TBetweenDatesForm::ComputeDifference() {
  // All four values are passed whatever the compare type; TimeBetween ignores the parts the type
  // leaves out.
  FDifference->SetAsFloat(TimeBetween(CompareType(), FFromDate->AsDateTime(),
                                      FFromTime->AsDateTime(), FToDate->AsDateTime(),
                                      FToTime->AsDateTime(), UnitType()));
  FDifference->DisplayText();
}

// Clear sets both groups back to Date and Days and all four edits to now, so the difference shown
// becomes 0.
void TBetweenDatesForm::ClearBtnClick() {
  StartAtNow();
  ComputeDifference();
  FFromDate->setFocus(Qt::OtherFocusReason);
}

void TBetweenDatesForm::UpdatePreferences() {
  TToolDialog::UpdatePreferences();
  ApplyControlHints({{FCompareTypeRG, QStringLiteral("Choose the type of Data to compare")},
                     {FUnitTypeRG, QStringLiteral("Choose the Time Unit to use to compute the "
                                                  "Difference")}});
}

void TBetweenDatesForm::UpdateLayout() {
  // Every descendant takes the panel font before it is sized.
  for (QWidget* W : MainPanel()->findChildren<QWidget*>()) W->setFont(MainPanel()->font());
  for (QWidget* W : {static_cast<QWidget*>(FFromDate), static_cast<QWidget*>(FFromTime),
                     static_cast<QWidget*>(FToDate), static_cast<QWidget*>(FToTime),
                     static_cast<QWidget*>(FDifference)})
    W->adjustSize();
  FCompareTypeRG->adjustSize();
  FUnitTypeRG->adjustSize();
  // The edit column starts after the widest caption, "Difference:", plus 12 px, so the Start and
  // To captions fit to its left.
  const int X = FDifference->EditLabel()->sizeHint().width() + 12;
  FCompareTypeRG->move(8, 8);
  FFromDate->move(X, FCompareTypeRG->geometry().bottom() + 1 + 8);
  FFromTime->move(FFromDate->geometry().right() + 1 + 4, FFromDate->y());
  FToDate->move(X, FFromDate->geometry().bottom() + 1 + 4);
  FToTime->move(FFromTime->x(), FToDate->y());
  FUnitTypeRG->move(8, FToDate->geometry().bottom() + 1 + 8);
  FDifference->move(X, FUnitTypeRG->geometry().bottom() + 1 + 8);
  // The captions follow their edits at once, also before the first show.
  for (auto* Edit : {FFromDate, FToDate}) Edit->Place();
  FDifference->Place();
  // The client width comes from the rightmost of the two groups, the To time edit (the right end
  // of the edit rows) and the Difference edit.
  const int Right = std::max({FCompareTypeRG->geometry().right(), FUnitTypeRG->geometry().right(),
                              FToTime->geometry().right(), FDifference->geometry().right()});
  // This adds 12 px of margin on the right and 8 px below; FitClient widens the panel to the
  // toolbar if that is wider.
  FitClient(Right + 1 + 12, FDifference->geometry().bottom() + 1 + 8);
}

bool ShowTimeBetweenDialog(TGeneralDM& DM, QWidget* Parent, Extended& Value, QString& UnitText) {
  auto Form = std::make_unique<TBetweenDatesForm>(DM, Parent);
  // The difference is computed before showing, so the dialog opens with 0 in place.
  Form->ApplyCompareType();
  Form->ComputeDifference();
  // UnitText is left empty on Cancel, and Value is not touched in that case.
  UnitText.clear();
  if (!Form->Execute()) return false;
  UnitText = TimeUnitCaption(Form->UnitType());
  // Value is read after the dialog has closed; the unique_ptr frees the form on either return.
  Value = Form->Difference()->AsFloat();
  return true;
}
