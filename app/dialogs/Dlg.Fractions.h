#pragma once
// The Fractions dialog: the calculator's value at once as a decimal, an
// improper and a mixed fraction. The improper fraction holds the value; the
// other two fields are views of it. Invert and Reduce work on the fraction.

#include <QString>

#include "Dlg.Base.h"
#include "NVX.Globals.h"
#include "NVX.VCL.Edits.Fraction.h"
#include "NVX.VCL.Edits.Numeric.h"

class TFractionsForm : public TToolDialog {
  Q_OBJECT
 public:
  TFractionsForm(TGeneralDM& DM, QWidget* Parent = nullptr);

  TNVXLabeledFloatEdit* DecimalValue() const { return FDecimalValue; }
  TNVXLabeledFractionEdit* ImproperFraction() const { return FImproperFraction; }
  TNVXLabeledFractionEdit* MixedFraction() const { return FMixedFraction; }

  // The decimal and mixed views take the improper fraction's value.
  void UpdateViews();
  void ClearBtnClick() override;
  void UpdateBtnClick() override { UpdateViews(); }
  void InvertBtnClick();
  void ReduceBtnClick();
  void UpdateLayout() override;

 protected:
  void ValidateTransfer() override;

 private:
  TNVXLabeledFloatEdit* FDecimalValue;
  TNVXLabeledFractionEdit* FImproperFraction;
  TNVXLabeledFractionEdit* FMixedFraction;
};

// Shows Value as fractions. On Transfer Value becomes the improper
// fraction's value, FractionText its text, and the result is true; else
// FractionText is empty, Value untouched and the result false. The dialog
// is freed in every case, also when an error escapes.
bool ShowFractionsDialog(TGeneralDM& DM, QWidget* Parent, Extended& Value, QString& FractionText);
