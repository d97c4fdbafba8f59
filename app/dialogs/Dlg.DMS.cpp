/*
 * Shows one angle in four edits: degrees-minutes-seconds, degrees and minutes, decimal degrees and
 * radians. FDMSEdit holds the angle, and UpdateDMS copies its value into the other three. Leaving
 * any of the three copies that field's value into FDMSEdit and then refreshes all three, so the
 * fields agree after every exit. ShowDMSDialog seeds the fields from the caller's value, runs the
 * dialog and returns the angle in degrees or in radians, as the return group chooses.
 */
#include "Dlg.DMS.h"

#include <QGroupBox>
#include <QLabel>
#include <memory>

#include "Platform.Help.h"

namespace {

// The width each edit is fitted to in UpdateLayout.
constexpr int FieldWidth = 180;

}  // namespace

TDMSForm::TDMSForm(TGeneralDM& DM, QWidget* Parent)
    : TToolDialog(DM, QStringLiteral("Degree / Minute / Second Entry"), htDMS, Parent) {
  FDMSEdit = NewField("DMSEdit", QStringLiteral("D / M / S :"), atDMS);
  FDMEdit = NewField("DMEdit", QStringLiteral("D / M :"), atDM);
  FDegrees = NewField("Degrees", QStringLiteral("Degrees:"), atDegrees);
  FRadians = NewField("Radians", QStringLiteral("Radians:"), atRadians);
  // Words such as deg, min and sec may be typed; radians are a number.
  FDMSEdit->SetAllowAllChars(true);
  FDMEdit->SetAllowAllChars(true);
  FDegrees->SetAllowAllChars(true);
  FReturnRG = NewReturnGroup({QStringLiteral("Degrees"), QStringLiteral("Radians")});

  FDMSEdit->OnExit = [this](TNVXBaseEdit*) { UpdateDMS(); };
  for (TNVXLabeledDMSAngleEdit* View : {FDMEdit, FDegrees, FRadians})
    View->OnExit = [this, View](TNVXBaseEdit*) {
      FDMSEdit->SetAsFloat(View->AsFloat());
      UpdateDMS();
    };
  SetFirstField(FDMSEdit);
}

TNVXLabeledDMSAngleEdit* TDMSForm::NewField(const char* Name, const QString& Caption,
                                            TNVXDMSAngleType Type) {
  auto* Field = new TNVXLabeledDMSAngleEdit(MainPanel());
  Field->setObjectName(QString::fromLatin1(Name));
  Field->SetCaption(Caption);
  Field->SetDMSAngleType(Type);
  // These are the symbols the angle text is shown and typed with: degree sign, apostrophe and
  // double quote.
  Field->DMSAngle().SetSymbolDegree(QStringLiteral("\u00B0"));
  Field->DMSAngle().SetSymbolMinute(QStringLiteral("'"));
  Field->DMSAngle().SetSymbolSecond(QStringLiteral("\""));
  BindEdit(Field);
  return Field;
}

void TDMSForm::UpdateDMS() {
  const Extended Degrees = FDMSEdit->AsFloat();
  for (TNVXLabeledDMSAngleEdit* View : {FDMEdit, FDegrees, FRadians}) View->SetAsFloat(Degrees);
}

void TDMSForm::ClearBtnClick() {
  FDMSEdit->SetAsFloat(0);
  UpdateDMS();
  FDMSEdit->setFocus(Qt::OtherFocusReason);
  // Selecting the 0 lets the next keystroke replace it.
  FDMSEdit->selectAll();
}

void TDMSForm::UpdateLayout() {
  // The edits start 12 pixels right of the wider of the two captions, so all four line up.
  const int X =
      std::max(CaptionWidth(FDMSEdit->EditLabel()), CaptionWidth(FDegrees->EditLabel())) + 12;
  int Top = 8;
  for (TNVXLabeledDMSAngleEdit* Field : {FDMSEdit, FDMEdit, FDegrees, FRadians}) {
    FitField(Field, FieldWidth);
    Field->move(X, Top);
    Top += Field->height() + 4;
  }
  FReturnRG->adjustSize();
  // The return group sits 8 pixels to the right of the first field, level with its top.
  FReturnRG->move(FDMSEdit->x() + FDMSEdit->width() + 8, FDMSEdit->y());
  const int Bottom =
      std::max(FRadians->y() + FRadians->height(), FReturnRG->y() + FReturnRG->height());
  FitClient(FReturnRG->x() + FReturnRG->width() + 12, Bottom + 8);
}

bool ShowDMSDialog(TGeneralDM& DM, QWidget* Parent, Extended& Value, QString& DMSText) {
  // The text is emptied up front, so a cancelled dialog leaves it empty.
  DMSText.clear();
  auto Form = std::make_unique<TDMSForm>(DM, Parent);
  Form->DMSEdit()->SetAsFloat(Value);
  // The views are filled before the dialog is shown, so all four fields agree when it opens.
  Form->UpdateDMS();
  if (!Form->Execute()) return false;
  DMSText = Form->DMSEdit()->text();
  if (Form->ReturnValue() == TDMSForm::rRadians) {
    // AsRadians converts the first field's angle; "(R)" marks the text as a radian value.
    Value = Form->DMSEdit()->AsRadians();
    DMSText += QStringLiteral("(R)");
  } else {
    Value = Form->DMSEdit()->AsFloat();
  }
  return true;
}
