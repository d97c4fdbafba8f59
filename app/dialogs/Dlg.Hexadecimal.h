#pragma once
// The Hexadecimal dialog: one 32-bit pattern at once as eight hexadecimal
// digits, as an unsigned long word and as a signed integer; the hexadecimal
// field holds it, the other two are views. Either reading goes back to the
// calculator.

#include <QString>

#include "Dlg.Base.h"
#include "NVX.Globals.h"
#include "NVX.VCL.Edits.Numeric.h"

class THexadecimalForm : public TToolDialog {
  Q_OBJECT
 public:
  enum TReturn { rLongWord = 0, rInteger = 1 };

  THexadecimalForm(TGeneralDM& DM, QWidget* Parent = nullptr);

  TNVXLabeledHexEdit* HexEdit() const { return FHexEdit; }
  TNVXLabeledInt64Edit* LWordEdit() const { return FLWordEdit; }
  TNVXLabeledIntEdit* IntEdit() const { return FIntEdit; }
  QGroupBox* ReturnRG() const { return FReturnRG; }
  TReturn ReturnValue() const { return TReturn(ItemIndex(FReturnRG)); }
  void SetReturnValue(TReturn Value) { SetItemIndex(FReturnRG, Value); }

  // The long word and integer views take the hexadecimal field's pattern.
  void UpdateViews();
  void ClearBtnClick() override;
  void UpdateBtnClick() override { UpdateViews(); }
  void UpdateLayout() override;

 private:
  TNVXLabeledHexEdit* FHexEdit;
  TNVXLabeledInt64Edit* FLWordEdit;
  TNVXLabeledIntEdit* FIntEdit;
  QGroupBox* FReturnRG;
};

// The 32-bit pattern the dialog opens with: Value truncated toward zero as
// two's complement when it lies from -2147483648 to 4294967295, else 0.
std::uint32_t HexPatternOf(Extended Value);

// Shows Value in hexadecimal. On Transfer HexText is the hexadecimal text
// and Value the unsigned or signed reading as chosen; true. Otherwise
// HexText is empty and the result false. The dialog is freed in every case.
bool ShowHexadecimalDialog(TGeneralDM& DM, QWidget* Parent, Extended& Value, QString& HexText);
