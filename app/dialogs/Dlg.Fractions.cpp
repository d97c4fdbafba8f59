/*
 * Keeps one value in the improper-fraction field and shows it again as a decimal and as a mixed
 * fraction. Leaving the decimal or mixed field first writes its value into the improper fraction;
 * UpdateViews then rewrites the other two fields from it, so every edit passes through the
 * improper field. Invert, Reduce, Clear and Update each change or reread that field and end in
 * UpdateViews. ShowFractionsDialog loads and reads back only the improper fraction.
 */
#include "Dlg.Fractions.h"

#include <QLabel>
#include <QToolButton>
#include <memory>

#include "Platform.Help.h"

namespace {

constexpr int FieldWidth = 160;

}  // namespace

TFractionsForm::TFractionsForm(TGeneralDM& DM, QWidget* Parent)
    : TToolDialog(DM, QStringLiteral("Fractions Entry/Edit"), htFractions, Parent) {
  AddToolButton("InvertBtn", QStringLiteral("Invert"),
                QStringLiteral("<b>Inverts</b> the Fraction.<br>ShortCut: [Alt-I]"), Qt::Key_I,
                [this] { InvertBtnClick(); });
  AddToolButton("ReduceBtn", QStringLiteral("Reduce"),
                QStringLiteral("<b>Reduces</b> the Fraction so it has<br>the smallest Numerator "
                               "and Denominator.<br>ShortCut: [Alt-R]"),
                Qt::Key_R, [this] { ReduceBtnClick(); });

  FDecimalValue = new TNVXLabeledFloatEdit(MainPanel());
  FDecimalValue->setObjectName(QStringLiteral("DecimalValue"));
  FDecimalValue->SetCaption(QStringLiteral("Decimal Value:"));
  FImproperFraction = new TNVXLabeledFractionEdit(MainPanel());
  FImproperFraction->setObjectName(QStringLiteral("ImproperFraction"));
  FImproperFraction->SetCaption(QStringLiteral("Improper Fraction:"));
  FImproperFraction->SetFractionType(ftImproperFraction);
  FMixedFraction = new TNVXLabeledFractionEdit(MainPanel());
  FMixedFraction->setObjectName(QStringLiteral("MixedFraction"));
  FMixedFraction->SetCaption(QStringLiteral("Mixed Fraction:"));
  FMixedFraction->SetFractionType(ftMixedFraction);
  for (TNVXBaseEdit* Edit :
       {static_cast<TNVXBaseEdit*>(FDecimalValue), static_cast<TNVXBaseEdit*>(FImproperFraction),
        static_cast<TNVXBaseEdit*>(FMixedFraction)}) {
    BindEdit(Edit);
  }

  // Writing the decimal through AsFloat keeps a fraction that already has
  // that value (1/3 stays 1/3).
  FDecimalValue->OnExit = [this](TNVXBaseEdit*) {
    FImproperFraction->SetAsFloat(FDecimalValue->AsFloat());
    UpdateViews();
  };
  // The improper field already holds the value, so only the two views need refreshing.
  FImproperFraction->OnExit = [this](TNVXBaseEdit*) { UpdateViews(); };
  FMixedFraction->OnExit = [this](TNVXBaseEdit*) {
    // The mixed field is copied as a fraction rather than through a float, so its numerator and
    // denominator carry over exactly.
    FImproperFraction->SetAsFraction(FMixedFraction->AsFraction());
    UpdateViews();
  };
  SetFirstField(FDecimalValue);
}

void TFractionsForm::UpdateViews() {
  FDecimalValue->SetAsFloat(FImproperFraction->AsFloat());
  FMixedFraction->SetAsFraction(FImproperFraction->AsFraction());
}

void TFractionsForm::ClearBtnClick() {
  // Only the numerator is zeroed; the denominator stays as it was.
  FImproperFraction->Fraction().SetNumerator(0);
  UpdateViews();
  FImproperFraction->setFocus(Qt::OtherFocusReason);
  FImproperFraction->selectAll();
}

void TFractionsForm::InvertBtnClick() {
  FImproperFraction->Invert();
  UpdateViews();
}

void TFractionsForm::ReduceBtnClick() {
  FImproperFraction->Reduce();
  UpdateViews();
}

void TFractionsForm::ValidateTransfer() {
  // A zero denominator has no value to hand back: say so while the dialog
  // is still open.
  (void)FImproperFraction->AsFloat();
}

void TFractionsForm::UpdateLayout() {
  // All three fields share one left edge: the improper fraction caption's width plus a 12-pixel
  // gap.
  const int X = CaptionWidth(FImproperFraction->EditLabel()) + 12;
  for (QWidget* Field :
       {static_cast<QWidget*>(FDecimalValue), static_cast<QWidget*>(FImproperFraction),
        static_cast<QWidget*>(FMixedFraction)})
    FitField(Field, FieldWidth);
  FDecimalValue->move(X, 8);
  FImproperFraction->move(X, FDecimalValue->y() + FDecimalValue->height() + 4);
  FMixedFraction->move(X, FImproperFraction->y() + FImproperFraction->height() + 4);
  // The fields are stacked 4 pixels apart, and the client area reaches 12 pixels past the fields'
  // right edge and 8 below the last one.
  FitClient(X + FieldWidth + 12, FMixedFraction->y() + FMixedFraction->height() + 8);
}

bool ShowFractionsDialog(TGeneralDM& DM, QWidget* Parent, Extended& Value, QString& FractionText) {
  // Cleared before anything can be cancelled, so every path except Transfer leaves it empty.
  FractionText.clear();
  auto Form = std::make_unique<TFractionsForm>(DM, Parent);
  Form->ImproperFraction()->SetAsFloat(Value);
  // SetAsFloat fills only the improper field; without UpdateViews the decimal and mixed fields
  // would open showing old values.
  Form->UpdateViews();
  if (!Form->Execute()) return false;
  Value = Form->ImproperFraction()->AsFloat();
  FractionText = Form->ImproperFraction()->text();
  return true;
}
