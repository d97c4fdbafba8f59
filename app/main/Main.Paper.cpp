// The paper trail panel: the tape and its buttons.

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QSaveFile>

#include "General.Application.h"
#include "General.Colours.h"
#include "General.DM.h"
#include "General.Preferences.h"
#include "Main.KeyButton.h"
#include "Main.PaperTrail.h"
#include "Main.h"
#include "NVX.Calculator.h"
#include "NVX.Exceptions.h"
#include "NVX.Formatters.Numeric.h"
#include "Platform.Hints.h"

void TMainForm::CreatePaperPanel() {
  QWidget* P = FPaperPanel;
  FPaperTrailLB = new TPaperTrailList(P);
  FPaperTrailLB->setObjectName(QStringLiteral("PaperTrailLB"));
  ApplyHint(FPaperTrailLB, QStringLiteral("<b>Paper Trail</b>."));
  FPaperTrailLB->setFocusPolicy(Qt::ClickFocus);
  connect(FPaperTrailLB, &TPaperTrailList::DoubleClicked, this,
          [this](int) { Guard([this] { TransferBtnClick(); }); });

  FClearPaperBtn = NewKey(P, "ClearPaperBtn", QStringLiteral("eraser"),
                          QStringLiteral("<b>Clear</b> Paper Trail and do an<br><b>All Clear</b> "
                                         "on the Calculator.<br>Shortcut: [F2]"),
                          &TMainForm::ClearPaperBtnClick);
  FCopySelBtn =
      NewKey(P, "CopySelBtn", QStringLiteral("clipboard-copy-text"),
             QStringLiteral("<b>Copy Line</b> (Selected Item)<br>to Clipboard.<br>Shortcut: [F3]"),
             &TMainForm::CopySelBtnClick);
  FCopyAllBtn = NewKey(
      P, "CopyAllBtn", QStringLiteral("CopyAll"),
      QStringLiteral("<b>Copy All</b> of the <br>Paper Trail to Clipboard.<br>Shortcut: [F4]"),
      &TMainForm::CopyAllBtnClick);
  FTransferBtn = NewKey(
      P, "TransferBtn", QStringLiteral("export-text"),
      QStringLiteral("<b>Transfer</b> selected<br>value to Calculator.<br>Shortcut: [Ctrl-T]"),
      &TMainForm::TransferBtnClick);
  FSaveBtn =
      NewKey(P, "SaveBtn", QStringLiteral("save"),
             QStringLiteral("<b>Save</b> Paper Trail<br>to Text File.<br>Shortcut: [Ctrl-S]"),
             &TMainForm::SaveBtnClick);
  FPaperCommentsBtn =
      NewKey(P, "PaperCommentsBtn", QStringLiteral("comment-text"),
             QStringLiteral("Allows you to insert<br><b>Paper Comments</b>, including<br>Title, "
                            "Date/Time<br>stamp, user, etc.<br>Shortcut: [Y]"),
             &TMainForm::PaperCommentsBtnClick);
}

void TMainForm::AddPaperLine(const QString& Text) {
  FPaperTrailLB->AddLine(Text);
}

void TMainForm::HistoryChanged() {
  if (FPauseTrail) return;
  AddPaperLine(Engine().GetLastHistoryEntry());
  FValueDisplay->setText(Engine().GetDisplayStr() + QLatin1Char(' '));
}

void TMainForm::UpdatePaperFont() {
  FPaperTrailLB->SetPaperColours(ColorToQColor(Preferences().PaperColour),
                                 ColorToQColor(Preferences().PaperFontColour));
  QFont Font(Preferences().PaperFont);
  Font.setPointSize(qMax(1, Preferences().PaperFontSize));
  FPaperTrailLB->setFont(Font);
}

void TMainForm::ClearPaperBtnClick() {
  if (Preferences().ACMemory) Engine().MemoryClear();
  Engine().AllClear();
  FPaperTrailLB->ClearLines(qMax(0, Preferences().PaperLines));
}

void TMainForm::CopySelBtnClick() {
  if (FPaperTrailLB->ItemIndex() < 0) return;
  QGuiApplication::clipboard()->setText(FPaperTrailLB->SelectedText());
}

void TMainForm::CopyAllBtnClick() {
  QString Text;
  for (const QString& Line : FPaperTrailLB->Lines()) Text += Line + QStringLiteral("\r\n");
  QGuiApplication::clipboard()->setText(Text);
}

void TMainForm::TransferBtnClick() {
  if (FPaperTrailLB->ItemIndex() < 0) return;
  const Extended Value = TextToExtended(FPaperTrailLB->SelectedText());
  AddPaperLine(QStringLiteral("Transfer from Paper Trail"));
  EnterValue(Value);
}

void TMainForm::SavePaperTrail(const QString& FileName, const QStringList& Lines) {
  QSaveFile File(FileName);
  bool Ok = File.open(QIODevice::WriteOnly);
  if (Ok) {
    QByteArray Data;
    for (const QString& Line : Lines) Data += Line.toUtf8() + "\r\n";
    Ok = File.write(Data) == Data.size() && File.commit();
  }
  if (!Ok)
    throw Exception(QStringLiteral("The paper trail could not be saved to\n") +
                    QDir::toNativeSeparators(FileName) + QStringLiteral("\n") + File.errorString());
}

void TMainForm::SaveBtnClick() {
  FSaveDialog->selectFile(QStringLiteral("abacant-papertrail.txt"));
  if (FSaveDialog->exec() != QDialog::Accepted) return;
  const QStringList Files = FSaveDialog->selectedFiles();
  if (Files.isEmpty() || Files.constFirst().isEmpty()) return;
  SavePaperTrail(Files.constFirst(), FPaperTrailLB->Lines());
}

void TMainForm::PaperBtnClick() {
  Preferences().PaperVisible = !Preferences().PaperVisible;
  UpdateLayout();
}
