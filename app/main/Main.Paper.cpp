// The paper trail commands: lines in, clearing, copying, transfer and saving.

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QSaveFile>
#include <limits>

#include "General.Application.h"
#include "General.Colours.h"
#include "General.DM.h"
#include "General.PaperJournal.h"
#include "General.Preferences.h"
#include "Main.KeyButton.h"
#include "Main.PaperTrail.h"
#include "Main.KeypadPanel.h"
#include "Main.PaperPanel.h"
#include "Main.h"
#include "NVX.Calculator.h"
#include "NVX.Exceptions.h"
#include "NVX.Formatters.Numeric.h"
#include "Platform.LineEnd.h"

// The journal's enabled flag is set from the preference before each append, so a change of
// KeepPaperTrail counts from the next line on.
void TMainForm::AddPaperLine(const QString& Text) {
  FPaper->List()->AddLine(Text);
  TPaperJournal& Journal = FDM.PaperJournal();
  Journal.SetEnabled(Preferences().KeepPaperTrail);
  Journal.Append(Text);
}

void TMainForm::HistoryChanged() {
  // While FPauseTrail is set, history changes add no line and leave the value display as it is.
  if (FPauseTrail) return;
  AddPaperLine(Engine().GetLastHistoryEntry());
  FKeypad->ShowValue(Engine().GetDisplayStr());
}

void TMainForm::UpdatePaperFont() {
  FPaper->List()->SetPaperColours(ColorToQColor(Preferences().PaperColour),
                                  ColorToQColor(Preferences().PaperFontColour));
  QFont Font(Preferences().PaperFont);
  Font.setPointSize(qMax(1, Preferences().PaperFontSize));
  FPaper->List()->setFont(Font);
}

void TMainForm::ClearPaper() {
  // Memory is cleared only when ACMemory is set; the tape is refilled with PaperLines blank
  // fillers, none for a negative count.
  if (Preferences().ACMemory) Engine().MemoryClear();
  Engine().AllClear();
  FPaper->List()->ClearLines(qMax(0, Preferences().PaperLines));
}

void TMainForm::ClearPaperBtnClick() {
  ClearPaper();
  // Only the button empties the journal; ClearPaper alone, as at start-up, keeps it so the kept
  // lines can be put back on the tape.
  FDM.PaperJournal().Clear();
}

void TMainForm::CopySelBtnClick() {
  if (FPaper->List()->ItemIndex() < 0) return;
  QGuiApplication::clipboard()->setText(FPaper->List()->SelectedText());
}

void TMainForm::CopyAllBtnClick() {
  QString Text;
  const QString LineEnd = PlatformLineEnd();
  // Every line, the last included, ends with the platform's line end.
  for (const QString& Line : FPaper->List()->Lines()) Text += Line + LineEnd;
  QGuiApplication::clipboard()->setText(Text);
}

void TMainForm::TransferBtnClick() {
  // Without a selected line there is nothing to transfer; a double click selects its line before
  // this runs.
  if (FPaper->List()->ItemIndex() < 0) return;
  const QString Text = FPaper->List()->SelectedText();
  // A number beyond the range enters as the overflow error, not as 0.
  const Extended Value = TextExceedsExtended(Text, FormatSettings())
                             ? std::numeric_limits<Extended>::infinity()
                             : TextToExtended(Text);
  AddPaperLine(QStringLiteral("Transfer from Paper Trail"));
  EnterValue(Value);
}

void TMainForm::SavePaperTrail(const QString& FileName, const QStringList& Lines) {
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed save
  // leaves an existing file as it was.
  QSaveFile File(FileName);
  bool Ok = File.open(QIODevice::WriteOnly);
  if (Ok) {
    QByteArray Data;
    const QByteArray LineEnd = PlatformLineEnd().toUtf8();
    for (const QString& Line : Lines) Data += Line.toUtf8() + LineEnd;
    // A short write skips the commit, and the uncommitted file is discarded.
    Ok = File.write(Data) == Data.size() && File.commit();
  }
  if (!Ok)
    throw Exception(QStringLiteral("The paper trail could not be saved to\n") +
                    QDir::toNativeSeparators(FileName) + QStringLiteral("\n") + File.errorString());
}

void TMainForm::SaveBtnClick() {
  QFileDialog& Dialog = SaveDialog();
  Dialog.selectFile(QStringLiteral("abacant-papertrail.txt"));
  if (Dialog.exec() != QDialog::Accepted) return;
  const QStringList Files = Dialog.selectedFiles();
  if (Files.isEmpty() || Files.constFirst().isEmpty()) return;
  SavePaperTrail(Files.constFirst(), FPaper->List()->Lines());
}

void TMainForm::PaperBtnClick() {
  // UpdateLayout reads PaperVisible to size the paper panel and the window's fixed height.
  Preferences().PaperVisible = !Preferences().PaperVisible;
  UpdateLayout();
}
