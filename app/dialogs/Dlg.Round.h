#pragma once
// The Round dialog: choose a number of decimal places from -18 to 18 and
// see the value rounded to it. The calculator does the rounding itself on
// confirmation; the dialog only hands back the places.

#include <QString>

#include "Dlg.Base.h"
#include "NVX.Globals.h"
#include "NVX.VCL.Edits.Numeric.h"

class QLabel;

class TRoundForm : public TToolDialog {
  Q_OBJECT
 public:
  TRoundForm(TGeneralDM& DM, QWidget* Parent = nullptr);

  TNVXLabeledFloatEdit* RoundEdit() const { return FRoundEdit; }
  TNVXLabeledFloatEdit* FloatEdit() const { return FFloatEdit; }
  TNVXLabeledSpinEdit* RoundSE() const { return FRoundSE; }

  // The places of the "Decimal Places" preference.
  int PreferencePlaces() const;
  // The preview of the original value at the chosen places.
  void UpdateRound();
  void ClearBtnClick() override;
  void UpdateBtnClick() override { UpdateRound(); }
  void UpdateLayout() override;

 private:
  TNVXLabeledFloatEdit* FRoundEdit;
  TNVXLabeledFloatEdit* FFloatEdit;
  TNVXLabeledSpinEdit* FRoundSE;
  QLabel* FLbl1;
  QLabel* FLbl2;
};

// Shows the rounding of Value. On Transfer Places is the chosen number of
// places, Value the previewed value, and the result true; otherwise Places
// is 0 and the result false. The dialog is freed in every case.
bool ShowRoundDialog(TGeneralDM& DM, QWidget* Parent, Extended& Value, int& Places);
