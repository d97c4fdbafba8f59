#pragma once
// The paper comments dialog: the parts of a comment block for the paper
// trail (title, author, time stamp, divider). The choices are kept in the
// shared paper comments record until the program ends.

#include "Dlg.Base.h"
#include "General.DS.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;

class TCommentForm : public TToolDialog {
  Q_OBJECT
 public:
  TCommentForm(TGeneralDM& DM, QWidget* Parent = nullptr);

  QCheckBox* TitleCB() const { return FTitleCB; }
  QLineEdit* Title() const { return FTitle; }
  QCheckBox* AuthorCB() const { return FAuthorCB; }
  QLineEdit* Author() const { return FAuthor; }
  QGroupBox* TimeStampRG() const { return FTimeStampRG; }
  QCheckBox* DividerCB() const { return FDividerCB; }

  void SetComments(const TPaperComments& Comments);
  TPaperComments Comments() const;
  // Each edit is usable only while its box is ticked.
  void ApplyEnabling();

  void ClearBtnClick() override;
  void UpdatePreferences() override;
  void UpdateLayout() override;

 private:
  QCheckBox* FTitleCB = nullptr;
  QLineEdit* FTitle = nullptr;
  QCheckBox* FAuthorCB = nullptr;
  QLineEdit* FAuthor = nullptr;
  QGroupBox* FTimeStampRG = nullptr;
  QButtonGroup* FTimeStampGroup = nullptr;
  QCheckBox* FDividerCB = nullptr;
};

// Shows the dialog with Comments; on Done the choices are copied back and
// the result is true, otherwise Comments is left as it was.
bool ShowCommentsDialog(TGeneralDM& DM, QWidget* Parent, TPaperComments& Comments);
