/*
 * Builds the Round dialog: an edit for the original value, a spin edit of decimal places from -18
 * to 18, and a read-only preview that UpdateRound refreshes. The preview is refreshed when the
 * original or places field is left, when a spin arrow is clicked, and on Update. ShowRoundDialog
 * fills both float edits with the value, sets the places to the Decimal Places preference and
 * previews once before Execute. After Transfer it reads back the places and the preview.
 * UpdateLayout stacks the preview, the original and the two labels at one left edge, with the spin
 * edit level with the preview.
 */
#include "Dlg.Round.h"

#include <QLabel>
#include <memory>

#include "General.DM.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.Math.Tools.h"
#include "Platform.Help.h"

namespace {

// Pixel widths given to FitField; SpinWidth also counts towards the client width in UpdateLayout.
constexpr int FieldWidth = 160;
constexpr int SpinWidth = 60;

}  // namespace

TRoundForm::TRoundForm(TGeneralDM& DM, QWidget* Parent)
    : TToolDialog(DM, QStringLiteral("Round Entry"), htRound, Parent) {
  FRoundEdit = new TNVXLabeledFloatEdit(MainPanel());
  FRoundEdit->setObjectName(QStringLiteral("RoundEdit"));
  FRoundEdit->SetCaption(QStringLiteral("Round Value:"));
  FFloatEdit = new TNVXLabeledFloatEdit(MainPanel());
  FFloatEdit->setObjectName(QStringLiteral("FloatEdit"));
  FFloatEdit->SetCaption(QStringLiteral("Original Value:"));
  FRoundSE = new TNVXLabeledSpinEdit(MainPanel());
  FRoundSE->setObjectName(QStringLiteral("RoundSE"));
  FRoundSE->SetCaption(QStringLiteral("Round To DP"));
  FRoundSE->SetMinValue(-18);
  FRoundSE->SetMaxValue(18);
  SetHint(FRoundSE, QStringLiteral("Round to specified Decimal Places."));
  for (TNVXBaseEdit* Edit :
       {static_cast<TNVXBaseEdit*>(FRoundEdit), static_cast<TNVXBaseEdit*>(FFloatEdit),
        static_cast<TNVXBaseEdit*>(FRoundSE)})
    BindEdit(Edit);
  // The preview shows its own number of places and what it shows is all
  // it holds.
  FRoundEdit->SetReadOnly(true);
  // With the override the preview keeps the places that UpdateRound sets, instead of those of the
  // preference.
  FRoundEdit->SetDecimalOverride(true);
  FRoundEdit->SetFullAccuracy(false);
  FLbl1 = new QLabel(QStringLiteral("+ve values are for right of the decimal point, -ve for left "
                                    "of the decimal point"),
                     MainPanel());
  FLbl1->setObjectName(QStringLiteral("Lbl1"));
  FLbl2 = new QLabel(QStringLiteral("123.456  with +2 gives 123.460, with 0 gives 123.000, with "
                                    "-2 gives 100.00"),
                     MainPanel());
  FLbl2->setObjectName(QStringLiteral("Lbl2"));

  // Every way the inputs can change refreshes the preview; a click on the spin arrows leaves focus
  // where it is, so it needs its own handler.
  FFloatEdit->OnExit = [this](TNVXBaseEdit*) { UpdateRound(); };
  FRoundSE->OnExit = [this](TNVXBaseEdit*) { UpdateRound(); };
  FRoundSE->OnArrowClick = [this](TNVXBaseEdit*) { UpdateRound(); };
  SetFirstField(FFloatEdit);
}

int TRoundForm::PreferencePlaces() const {
  return DM().DefFormatter().FloatSettings().DecimalPlaces();
}

// A negative count cannot be a number of shown places, so the value itself is rounded to the left
// of the point and shown with no places. For N >= 0 the value is only shown at N places.
void TRoundForm::UpdateRound() {
  const int N = FRoundSE->AsInteger();
  const Extended X = FFloatEdit->AsFloat();
  if (N >= 0) {
    // Only the shown text is rounded.
    FRoundEdit->SetDecimalPlaces(N);
    FRoundEdit->SetAsFloat(X);
  } else {
    FRoundEdit->SetDecimalPlaces(0);
    FRoundEdit->SetAsFloat(RoundToDecimals(X, N));
  }
}

// Puts the preview back to the original value and the places back to the preference, then previews
// again so the two agree.
void TRoundForm::ClearBtnClick() {
  FRoundEdit->SetAsFloat(FFloatEdit->AsFloat());
  FRoundSE->SetAsInteger(PreferencePlaces());
  UpdateRound();
  FRoundEdit->setFocus(Qt::OtherFocusReason);
}

void TRoundForm::UpdateLayout() {
  // The shared left edge: the width of the original value's caption plus a 12-pixel gap, which
  // leaves room for that caption.
  const int X = CaptionWidth(FFloatEdit->EditLabel()) + 12;
  FitField(FRoundEdit, FieldWidth);
  FitField(FFloatEdit, FieldWidth);
  FitField(FRoundSE, SpinWidth);
  FRoundEdit->move(X, 8);
  FFloatEdit->move(X, FRoundEdit->y() + FRoundEdit->height() + 4);
  FLbl1->adjustSize();
  FLbl2->adjustSize();
  FLbl1->move(X, FFloatEdit->y() + FFloatEdit->height() + 4);
  FLbl2->move(X, FLbl1->y() + FLbl1->height() + 4);
  // The spin edit with its caption, level with the preview.
  const int SpinLeft = FRoundEdit->x() + FRoundEdit->width() + 20 +
                       CaptionWidth(FRoundSE->EditLabel()) + FRoundSE->LabelSpacing();
  FRoundSE->move(SpinLeft, FRoundEdit->y());
  // The widest of the two labels and of the span from X to the spin edit's right end; the client
  // adds X on the left and 12 pixels on the right.
  const int Width = std::max({FLbl1->width(), FLbl2->width(), SpinLeft + SpinWidth - X});
  FitClient(Width + X + 12, FLbl2->y() + FLbl2->height() + 8);
}

bool ShowRoundDialog(TGeneralDM& DM, QWidget* Parent, Extended& Value, int& Places) {
  // Set before anything can fail or be cancelled, so that a false result always leaves Places at
  // 0.
  Places = 0;
  auto Form = std::make_unique<TRoundForm>(DM, Parent);
  Form->RoundEdit()->SetAsFloat(Value);
  Form->FloatEdit()->SetAsFloat(Value);
  // The first preview uses the preference's places and is made before the dialog shows.
  Form->RoundSE()->SetAsInteger(Form->PreferencePlaces());
  Form->UpdateRound();
  if (!Form->Execute()) return false;
  Places = Form->RoundSE()->AsInteger();
  Value = Form->RoundEdit()->AsFloat();
  return true;
}
