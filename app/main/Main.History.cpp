// The result history drop-down and the clipboard commands.

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <limits>

#include "General.Application.h"
#include "General.DM.h"
#include "General.DS.h"
#include "General.Dlg.ConfirmMsg.h"
#include "Main.KeyButton.h"
#include "Main.KeypadPanel.h"
#include "Main.PaperPanel.h"
#include "Main.h"
#include "NVX.Calculator.h"
#include "NVX.Formatters.Numeric.h"

namespace {
constexpr int SeparatorTag = -9999;
constexpr int ClearListTag = -1;
}  // namespace

void TMainForm::AddToResultHistory(Extended Value) {
  std::vector<Extended>& History = GeneralData().ResultHistory;
  History.insert(History.begin(), Value);
  if (History.size() > static_cast<std::size_t>(ResultHistoryMax))
    History.resize(static_cast<std::size_t>(ResultHistoryMax));
}

void TMainForm::BuildHistoryMenu() {
  const QList<QAction*> Old = FHistoryPM->actions();
  FHistoryPM->clear();
  for (QAction* Item : Old)
    if (Item->parent() == FHistoryPM) Item->deleteLater();

  QAction* Separator = FHistoryPM->addSeparator();
  Separator->setData(SeparatorTag);
  QAction* Clear = FHistoryPM->addAction(QStringLiteral("&Clear List"));
  Clear->setObjectName(QStringLiteral("MRUClearItem"));
  Clear->setData(ClearListTag);
  connect(Clear, &QAction::triggered, this, [this] { Guard([this] { MRUClearClick(); }); });

  const std::vector<Extended>& History = GeneralData().ResultHistory;
  for (std::size_t I = 0; I < History.size(); ++I) {
    auto* Item = new QAction(QStringLiteral("&") + QString::number(I) + QStringLiteral(") ") +
                                 FDM.DefFormatter().ExtendedToStr(History[I]),
                             FHistoryPM);
    Item->setData(static_cast<int>(I));
    connect(Item, &QAction::triggered, this, [this, Item] { Guard([&] { MRUClick(Item); }); });
    FHistoryPM->insertAction(Separator, Item);
  }
}

void TMainForm::HistoryBtnClick() {
  BuildHistoryMenu();
  OpenDropDown(KeyButton(TNVXKey::History), FHistoryPM);
}

void TMainForm::MRUClick(QAction* Item) {
  const std::vector<Extended>& History = GeneralData().ResultHistory;
  const int Index = Item->data().toInt();
  // The list may have changed since the menu was built.
  if (Index < 0 || static_cast<std::size_t>(Index) >= History.size()) return;
  EnterValue(History[static_cast<std::size_t>(Index)]);
}

void TMainForm::MRUClearClick() {
  if (ConfirmMsg(QStringLiteral("Do you wish to CLEAR the History List?")))
    GeneralData().ResultHistory.clear();
}

void TMainForm::CopyBtnClick() {
  QGuiApplication::clipboard()->setText(FKeypad->ValueDisplay()->text());
  AddPaperLine(QStringLiteral("Copy to Clipboard"));
}

void TMainForm::CopyMemoryBtnClick() {
  QGuiApplication::clipboard()->setText(FKeypad->MemoryDisplay()->text());
  AddPaperLine(QStringLiteral("Copy to Clipboard"));
}

void TMainForm::PasteBtnClick() {
  const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
  if (!Data || !Data->hasText()) return;
  const QString Text = Data->text();
  // A number beyond the range enters as the overflow error, not as 0.
  const Extended Value = TextExceedsExtended(Text, FormatSettings())
                             ? std::numeric_limits<Extended>::infinity()
                             : TextToExtended(Text);
  AddPaperLine(QStringLiteral("Paste from Clipboard"));
  EnterValue(Value);
}
