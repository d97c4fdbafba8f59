/*
 * Builds the one-field expression editor and a helper that strips a dangling operator from the end
 * of an expression text. ShowExpressionDialog loads the text into the field, runs the dialog, and
 * writes the field back only on Transfer.
 */
#include "Dlg.Expressions.h"

#include <QToolButton>
#include <memory>

#include "Dlg.ControlHints.h"
#include "NVX.VCL.Edits.h"
#include "Platform.Help.h"

namespace {
constexpr int ExpressionWidth = 589;
const QString ExpressionHint = QStringLiteral("This is a Normal Edit");
}  // namespace

TExpressionForm::TExpressionForm(TGeneralDM& DM, QWidget* Parent)
    : TToolDialog(DM, QStringLiteral("Expression Entry/Edit"), htExpression, Parent) {
  setObjectName(QStringLiteral("ExpressionForm"));
  // Nothing here depends on anything else: no Update.
  UpdateBtn()->hide();
  UpdateBtn()->setEnabled(false);
  FExpression = new TNVXBaseEdit(MainPanel());
  FExpression->setObjectName(QStringLiteral("Expression"));
  BindEdit(FExpression);
  FExpression->setFixedWidth(ExpressionWidth);
  SetFirstField(FExpression);
}

void TExpressionForm::ClearBtnClick() {
  FExpression->SetText(QString());
  FExpression->setFocus(Qt::OtherFocusReason);
}

void TExpressionForm::UpdatePreferences() {
  TToolDialog::UpdatePreferences();
  ApplyControlHints({{FExpression, ExpressionHint}});
}

void TExpressionForm::UpdateLayout() {
  FExpression->setFont(MainPanel()->font());
  FExpression->move(8, 8);
  FitClient(FExpression->x() + FExpression->width() + 8,
            FExpression->y() + FExpression->height() + 8);
}

bool ShowExpressionDialog(TGeneralDM& DM, QWidget* Parent, QString& Expression) {
  auto Form = std::make_unique<TExpressionForm>(DM, Parent);
  Form->Expression()->SetText(Expression);
  if (!Form->Execute()) return false;
  Expression = Form->Expression()->Text();
  return true;
}

QString TrimExpressionText(const QString& Text) {
  // The letter x is treated as an operator here, so a trailing x is dropped just as a trailing *
  // would be.
  static const QString Dangling = QStringLiteral("+-*/^@x");
  // Walks back over blanks and operators together. "2 + 3 * " stops after the 3 and gives "2 + 3";
  // "7 -- " gives "7"; a text made only of operators gives an empty string.
  qsizetype End = Text.size();
  while (End > 0 && (Text.at(End - 1).isSpace() || Dangling.contains(Text.at(End - 1)))) --End;
  return Text.left(End).trimmed();
}
