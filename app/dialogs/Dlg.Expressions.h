#pragma once
// The Expression dialog: the expression text the main window built from
// what was keyed, as plain text to edit before it is evaluated again.

#include <QString>

#include "Dlg.Base.h"

class TNVXBaseEdit;

class TExpressionForm : public TToolDialog {
  Q_OBJECT
 public:
  TExpressionForm(TGeneralDM& DM, QWidget* Parent = nullptr);

  TNVXBaseEdit* Expression() const { return FExpression; }

  void ClearBtnClick() override;
  void UpdatePreferences() override;
  void UpdateLayout() override;

 private:
  TNVXBaseEdit* FExpression = nullptr;
};

// Shows the dialog with Expression; on Transfer the edited text is written
// back and the result is true, otherwise Expression is untouched.
bool ShowExpressionDialog(TGeneralDM& DM, QWidget* Parent, QString& Expression);

// The expression text without the operators and blanks it ends with (an
// operator still waiting for its second operand), trimmed at both ends.
QString TrimExpressionText(const QString& Text);
