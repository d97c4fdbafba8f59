/*
 * Builds the Yes/No box on the shared message form: the form's Ok button becomes Yes, and an added
 * No button rejects, so exec() returns Accepted only for Yes.
 */
#include "General.Dlg.ConfirmMsg.h"

#include <QPushButton>

TConfirmMsgForm::TConfirmMsgForm(const QString& Header, const QString& Text, QWidget* Parent)
    : TMsgFormBase(ApplicationTitle() + QStringLiteral(" - Confirmation"), QStringLiteral("Help48"),
                   Header, Text, Parent) {
  OkBtn()->setText(QStringLiteral("Yes"));
  FCancelBtn = new QPushButton(QStringLiteral("No"));
  FCancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  // Not auto-default, so Enter still goes to Yes after No gets focus.
  FCancelBtn->setAutoDefault(false);
  AddButton(FCancelBtn);
  connect(FCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

bool ConfirmMsg(const QString& Text) {
  return ConfirmMsgHeader(QStringLiteral("Please Confirm"), Text);
}

bool ConfirmMsgHeader(const QString& Header, const QString& Text) {
  TConfirmMsgForm Form(Header, Text);
  return Form.exec() == QDialog::Accepted;
}
