#pragma once
// The DMS dialog: an angle at once as degrees-minutes-seconds, degrees and
// decimal minutes, decimal degrees and radians. The first field holds the
// angle (in degrees); the others are views that may be typed into as well.

#include <QString>

#include "Dlg.Base.h"
#include "NVX.Globals.h"
#include "NVX.VCL.Edits.DMS.h"

class TDMSForm : public TToolDialog {
  Q_OBJECT
 public:
  enum TReturn { rDegrees = 0, rRadians = 1 };

  TDMSForm(TGeneralDM& DM, QWidget* Parent = nullptr);

  TNVXLabeledDMSAngleEdit* DMSEdit() const { return FDMSEdit; }
  TNVXLabeledDMSAngleEdit* DMEdit() const { return FDMEdit; }
  TNVXLabeledDMSAngleEdit* Degrees() const { return FDegrees; }
  TNVXLabeledDMSAngleEdit* Radians() const { return FRadians; }
  QGroupBox* ReturnRG() const { return FReturnRG; }
  TReturn ReturnValue() const { return TReturn(ItemIndex(FReturnRG)); }
  void SetReturnValue(TReturn Value) { SetItemIndex(FReturnRG, Value); }

  // The three views take the first field's angle.
  void UpdateDMS();
  void ClearBtnClick() override;
  void UpdateBtnClick() override { UpdateDMS(); }
  void UpdateLayout() override;

 private:
  TNVXLabeledDMSAngleEdit* NewField(const char* Name, const QString& Caption,
                                    TNVXDMSAngleType Type);

  TNVXLabeledDMSAngleEdit* FDMSEdit;
  TNVXLabeledDMSAngleEdit* FDMEdit;
  TNVXLabeledDMSAngleEdit* FDegrees;
  TNVXLabeledDMSAngleEdit* FRadians;
  QGroupBox* FReturnRG;
};

// Shows Value (degrees) as an angle. On Transfer DMSText is the first
// field's text and Value the angle in degrees, or in radians with "(R)"
// after the text; true. Otherwise DMSText is empty and the result false.
// The dialog is freed in every case.
bool ShowDMSDialog(TGeneralDM& DM, QWidget* Parent, Extended& Value, QString& DMSText);
