// The result history drop-down and the clipboard commands.

#include <QApplication>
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
  QMenu* Menu = HistoryPM();
  const QList<QAction*> Old = Menu->actions();
  Menu->clear();
  for (QAction* Item : Old)
    if (Item->parent() == Menu) Item->deleteLater();

  QAction* Separator = Menu->addSeparator();
  Separator->setData(SeparatorTag);
  QAction* Clear = Menu->addAction(QStringLiteral("&Clear List"));
  Clear->setObjectName(QStringLiteral("MRUClearItem"));
  Clear->setData(ClearListTag);
  connect(Clear, &QAction::triggered, this, [this] { Guard([this] { MRUClearClick(); }); });

  const std::vector<Extended>& History = GeneralData().ResultHistory;
  for (std::size_t I = 0; I < History.size(); ++I) {
    auto* Item = new QAction(QStringLiteral("&") + QString::number(I) + QStringLiteral(") ") +
                                 FDM.DefFormatter().ExtendedToStr(History[I]),
                             Menu);
    Item->setData(static_cast<int>(I));
    connect(Item, &QAction::triggered, this, [this, Item] { Guard([&] { MRUClick(Item); }); });
    Menu->insertAction(Separator, Item);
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

namespace {
// The displays end in a padding blank that keeps the text off the frame; it
// is no part of the number.
QString WithoutPadding(QString Text) {
  if (Text.endsWith(QLatin1Char(' '))) Text.chop(1);
  return Text;
}
}  // namespace

void TMainForm::CopyBtnClick() {
  QGuiApplication::clipboard()->setText(WithoutPadding(FKeypad->ValueDisplay()->text()));
  AddPaperLine(QStringLiteral("Copy to Clipboard"));
}

void TMainForm::CopyMemoryBtnClick() {
  QGuiApplication::clipboard()->setText(WithoutPadding(FKeypad->MemoryDisplay()->text()));
  AddPaperLine(QStringLiteral("Copy to Clipboard"));
}

namespace {

// Longer pasted text is no number or expression anyone meant to enter.
constexpr qsizetype PasteMaxLength = 1000;

bool IsGroupBlank(QChar Ch) {
  return Ch == QLatin1Char(' ') || Ch == QChar(0x00A0) || Ch == QChar(0x2009) ||
         Ch == QChar(0x202F);
}

// "1 234 567" (blanks or thin spaces between groups of three digits, as
// many documents write numbers) becomes "1234567"; other blanks stay.
QString JoinDigitGroups(const QString& Text) {
  QString Out;
  Out.reserve(Text.size());
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const QChar Ch = Text[i];
    if (IsGroupBlank(Ch) && !Out.isEmpty() && Out.back().isDigit()) {
      qsizetype Digits = 0;
      while (i + 1 + Digits < Text.size() && Text[i + 1 + Digits].isDigit()) ++Digits;
      if (Digits == 3) continue;
    }
    Out += Ch;
  }
  return Out;
}

}  // namespace

bool TMainForm::EvaluatePasted(const QString& Text, Extended& Value, QString& Error) const {
  // A calculator of its own, set up like the user's, so that whatever the
  // user has pending on the keypad stays as it is.
  const TNVXCalcEngine& Own = Engine();
  TNVXCalcEngine Scratch;
  Scratch.SetFormatter(Own.Formatter());
  Scratch.SetPrecedence(Own.Precedence());
  Scratch.SetPrefixFunctions(Own.PrefixFunctions());
  Scratch.SetBinaryPercent(Own.BinaryPercent());
  Scratch.SetAngleMode(Own.AngleMode());
  Scratch.SetMaxDisplayLength(Own.MaxDisplayLength());
  Scratch.SetDecimalPlaces(Own.DecimalPlaces());
  for (int i = 0; i < TNVXCalcEngine::VariableCount; ++i) Scratch.SetVariable(i, Own.Variable(i));
  Value = Scratch.EvaluateStr(Text);
  Error = Scratch.GetLastError();
  return Error.isEmpty();
}

void TMainForm::PasteBtnClick() {
  const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
  if (!Data || !Data->hasText()) return;
  const QString Text = Data->text().trimmed();
  auto Refuse = [this](const QString& Why) {
    Engine().SetLastError(QStringLiteral("Paste from Clipboard: ") + Why);
    QApplication::beep();
  };
  if (Text.isEmpty()) return Refuse(QStringLiteral("the clipboard holds no number."));
  if (Text.size() > PasteMaxLength)
    return Refuse(QStringLiteral("the text is too long for a number or an expression."));
  Extended Value = 0;
  // A number beyond the range enters as the overflow error, not as 0.
  if (TextExceedsExtended(JoinDigitGroups(Text), FormatSettings())) {
    AddPaperLine(QStringLiteral("Paste from Clipboard"));
    EnterValue(std::numeric_limits<Extended>::infinity());
    return;
  }
  if (TryTextToExtended(JoinDigitGroups(Text), Value)) {
    AddPaperLine(QStringLiteral("Paste from Clipboard"));
    EnterValue(Value);
    return;
  }
  QString Error;
  if (!EvaluatePasted(Text, Value, Error))
    return Refuse(QStringLiteral("the text is neither a number nor an expression (") + Error +
                  QStringLiteral(")."));
  AddPaperLine(QStringLiteral("Paste from Clipboard"));
  AddPaperLine(Text.simplified());
  EnterValue(Value);
}
