// The main window's commands that open the fraction, hexadecimal, rounding
// and angle dialogs: each passes the calculator's value, and on Transfer
// writes the dialog's text to the paper trail and enters the value.

#include "Dlg.DMS.h"
#include "Dlg.Fractions.h"
#include "Dlg.Hexadecimal.h"
#include "Dlg.Round.h"
#include "Main.h"
#include "NVX.Calculator.Engine.h"

namespace {

using TShowDialog = bool (*)(TGeneralDM&, QWidget*, Extended&, QString&);

}  // namespace

// Runs an entry dialog; on Transfer the trail gets Prefix and the dialog's
// text, and the value is entered with its fixed text in the expression.
static void RunEntryDialog(TMainForm& Form, TShowDialog Show, const QString& Prefix) {
  Extended Value = Form.Engine().AsFloat();
  QString Text;
  if (!Show(Form.DM(), &Form, Value, Text)) return;
  Form.AddPaperLine(Prefix + Text);
  Form.EnterValue(Value);
}

void TMainForm::FractionsItemClick() {
  RunEntryDialog(*this, &ShowFractionsDialog, QStringLiteral("Fraction: "));
}

void TMainForm::HexadecimalItemClick() {
  RunEntryDialog(*this, &ShowHexadecimalDialog, QStringLiteral("Hex: "));
}

void TMainForm::DMSBtnClick() {
  RunEntryDialog(*this, &ShowDMSDialog, QStringLiteral("DMS: "));
}

void TMainForm::RoundItemClick() {
  Extended Value = Engine().AsFloat();
  int Places = 0;
  if (!ShowRoundDialog(FDM, this, Value, Places)) return;
  // The calculator rounds its own value; the dialog's preview is not used.
  FRoundDP = Places;
  Engine().DoRound(FRoundDP);
}
