#pragma once
// The descriptive statistics dialog: a list of numbers typed one per line,
// their statistics, and the one statistic the user selects returned with a
// labelled text. The data lives in a statistics object of the caller, so
// the list is there again at the next opening.

#include <QString>
#include <vector>

#include "Dlg.Base.h"
#include "NVX.VCL.Edits.Numeric.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;
class TNVXDescStats;

class TDescStatsForm : public TToolDialog {
  Q_OBJECT
 public:
  // One result field with its selection button and its paper-trail label.
  struct TResultField {
    TNVXLabeledFloatEdit* Edit;
    QRadioButton* Button;
    QString Prefix;
  };

  TDescStatsForm(TGeneralDM& DM, TNVXDescStats& Stats, QWidget* Parent = nullptr);

  QPlainTextEdit* ValueList() const { return FValueList; }
  QGroupBox* DataTypeRG() const { return FDataTypeRG; }
  TNVXLabeledIntEdit* NoValues() const { return FNoValues; }
  // How many lines of the list did not read as numbers (they count as 0).
  QLabel* BadLinesLbl() const { return FBadLinesLbl; }
  QToolButton* ComputeBtn() const { return FComputeBtn; }
  const std::vector<TResultField>& Results() const { return FResults; }
  // The field of a caption such as "Mean:"; null when there is none.
  const TResultField* Field(const QString& Caption) const;
  // The selected statistic.
  const TResultField* Selected() const;

  // Reads the list when it was edited, then shows the statistics.
  void Compute();
  void SetDataType(int Index);

  void ClearBtnClick() override;
  void UpdatePreferences() override;
  void UpdateLayout() override;

 private:
  TNVXLabeledFloatEdit* NewResult(const char* Name, const QString& Caption, const char* Button,
                                  const QString& Prefix);
  bool AppMessage(QKeyEvent* Event);
  void ShowBadLines(int Count);

  TNVXDescStats& FStats;
  QPlainTextEdit* FValueList = nullptr;
  QGroupBox* FDataTypeRG = nullptr;
  QButtonGroup* FDataTypeGroup = nullptr;
  TNVXLabeledIntEdit* FNoValues = nullptr;
  QLabel* FBadLinesLbl = nullptr;
  QToolButton* FComputeBtn = nullptr;
  QButtonGroup* FSelectGroup = nullptr;
  std::vector<TResultField> FResults;
  // The list was changed since it was last read.
  bool FListEdited = false;
};

// Shows the dialog over Stats. On Transfer Value is the selected statistic,
// StatText its label and text (such as "Mean: 2") and the result true;
// otherwise (also when the selected field is empty) StatText is empty and
// the result false.
bool ShowDescStatsDialog(TGeneralDM& DM, QWidget* Parent, TNVXDescStats& Stats, Extended& Value,
                         QString& StatText);
