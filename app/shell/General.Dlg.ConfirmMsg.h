#pragma once
// The confirmation box: "Yes" (default, Enter) and "No" (cancel, Esc);
// closing the box by its frame counts as No.

#include "General.Dlg.Msg.h"

class TConfirmMsgForm : public TMsgFormBase {
  Q_OBJECT
 public:
  TConfirmMsgForm(const QString& Header, const QString& Text, QWidget* Parent = nullptr);
  QPushButton* CancelBtn() const { return FCancelBtn; }

 private:
  QPushButton* FCancelBtn;
};

// True when the user chose Yes.
bool ConfirmMsg(const QString& Text);
bool ConfirmMsgHeader(const QString& Header, const QString& Text);
