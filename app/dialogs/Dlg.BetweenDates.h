#pragma once
// The time-between dialog: the difference between two dates, two times of
// day or two date-and-time points in days, hours, minutes or seconds.

#include <QString>

#include "Dlg.Base.h"
#include "Dlg.BetweenDates.Compute.h"
#include "NVX.VCL.Edits.Date.h"
#include "NVX.VCL.Edits.Numeric.h"

class QButtonGroup;
class QGroupBox;

class TBetweenDatesForm : public TToolDialog {
  Q_OBJECT
 public:
  TBetweenDatesForm(TGeneralDM& DM, QWidget* Parent = nullptr);

  TNVXLabeledDateEdit* FromDate() const { return FFromDate; }
  TNVXTimeEdit* FromTime() const { return FFromTime; }
  TNVXLabeledDateEdit* ToDate() const { return FToDate; }
  TNVXTimeEdit* ToTime() const { return FToTime; }
  TNVXLabeledFloatEdit* Difference() const { return FDifference; }
  QGroupBox* CompareTypeRG() const { return FCompareTypeRG; }
  QGroupBox* UnitTypeRG() const { return FUnitTypeRG; }

  TCompareType CompareType() const;
  void SetCompareType(TCompareType Value);
  TNVXTimeUnit UnitType() const;
  void SetUnitType(TNVXTimeUnit Value);

  // Enables the edits the compare type uses.
  void ApplyCompareType();
  void ComputeDifference();

  void ClearBtnClick() override;
  void UpdateBtnClick() override { ComputeDifference(); }
  void UpdatePreferences() override;
  void UpdateLayout() override;

 private:
  // Dates, days as the unit, and both points at the present moment.
  void StartAtNow();
  QGroupBox* NewGroup(const char* Name, const QString& Title, const QStringList& Items,
                      QButtonGroup*& Group);

  QGroupBox* FCompareTypeRG = nullptr;
  QButtonGroup* FCompareGroup = nullptr;
  TNVXLabeledDateEdit* FFromDate = nullptr;
  TNVXTimeEdit* FFromTime = nullptr;
  TNVXLabeledDateEdit* FToDate = nullptr;
  TNVXTimeEdit* FToTime = nullptr;
  QGroupBox* FUnitTypeRG = nullptr;
  QButtonGroup* FUnitGroup = nullptr;
  TNVXLabeledFloatEdit* FDifference = nullptr;
};

// Shows the dialog; on Transfer Value is the difference, UnitText the
// caption of its unit ("Days", "Hours", "Minutes" or "Seconds") and the
// result true; otherwise UnitText is empty and the result false.
bool ShowTimeBetweenDialog(TGeneralDM& DM, QWidget* Parent, Extended& Value, QString& UnitText);
