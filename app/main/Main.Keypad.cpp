// The window's keys: what a key of the key table does to the engine and to
// the expression text, the window's own commands, and the drop-down menus.

#include <QApplication>
#include <QMenu>
#include <QSpinBox>

#include "General.Application.h"
#include "General.DM.h"
#include "General.Dlg.Msg.h"
#include "General.DS.h"
#include "General.Preferences.h"
#include "Main.KeyButton.h"
#include "Main.PaperTrail.h"
#include "Main.KeypadPanel.h"
#include "Main.PaperPanel.h"
#include "Main.h"
#include "NVX.Calculator.h"
#include "NVX.Formatters.Numeric.h"
#include "Platform.Help.h"
#include "Platform.Printing.h"

// Looks in the keypad first, then in the paper trail's keys; null if neither holds the key.
TKeyButton* TMainForm::KeyButton(TNVXKey Id) const {
  TKeyButton* Key = FKeypad->Key(Id);
  return Key ? Key : FPaper->Key(Id);
}

// Builds a menu item for one of the window's commands; the handler runs inside Guard like key
// presses do.
QAction* TMainForm::NewItem(QMenu* Menu, const char* Name, const QString& Caption,
                            void (TMainForm::*Handler)()) {
  QAction* Item = Menu->addAction(Caption);
  Item->setObjectName(QString::fromLatin1(Name));
  connect(Item, &QAction::triggered, this, [this, Handler] { Guard([&] { (this->*Handler)(); }); });
  return Item;
}

// Builds a menu item that acts as the key itself: caption from the key table, object name from
// Name when given, else the key's own name.
QAction* TMainForm::NewItem(QMenu* Menu, TNVXKey Id, const char* Name) {
  const TNVXKeyDef& Def = KeyDef(Id);
  QAction* Item = Menu->addAction(QString::fromLatin1(Def.Caption));
  Item->setObjectName(QString::fromLatin1(Name ? Name : Def.Name));
  connect(Item, &QAction::triggered, this, [this, Id] { Guard([&] { PressKey(Id); }); });
  return Item;
}

QMenu* TMainForm::FnsPM() {
  // Each drop-down is built once on first use and cached; it is parented to the form, which owns
  // it.
  if (FFnsPM) return FFnsPM;
  FFnsPM = new QMenu(this);
  FFnsPM->setObjectName(QStringLiteral("FnsPM"));
  for (const TNVXKey Id : {TNVXKey::Abs, TNVXKey::Ceiling, TNVXKey::Floor, TNVXKey::Gamma,
                           TNVXKey::LnGamma, TNVXKey::Random, TNVXKey::Sign})
    NewItem(FFnsPM, Id);
  FFnsPM->addSeparator();
  NewItem(FFnsPM, "FractionsItem", QStringLiteral("Fract&ions"), &TMainForm::FractionsItemClick);
  NewItem(FFnsPM, "HexadecimalItem", QStringLiteral("&Hexadecimal"),
          &TMainForm::HexadecimalItemClick);
  NewItem(FFnsPM, "RoundItem", QStringLiteral("&Round to N Places..."), &TMainForm::RoundItemClick);
  NewItem(FFnsPM, "DescStatsItem", QStringLiteral("&Descriptive Statistics"),
          &TMainForm::DescStatsItemClick);
  NewItem(FFnsPM, "TimeBetweenItem", QStringLiteral("Time &Between"),
          &TMainForm::TimeBetweenItemClick);
  return FFnsPM;
}

QMenu* TMainForm::DivPM() {
  if (FDivPM) return FDivPM;
  FDivPM = new QMenu(this);
  FDivPM->setObjectName(QStringLiteral("DivPM"));
  // Divide is given its own object name; the others keep their key-table names.
  NewItem(FDivPM, TNVXKey::Divide, "DivideItem");
  for (const TNVXKey Id : {TNVXKey::Div, TNVXKey::IntDiv, TNVXKey::Modulus, TNVXKey::Remainder})
    NewItem(FDivPM, Id);
  return FDivPM;
}

QMenu* TMainForm::InfoPM() {
  if (FInfoPM) return FInfoPM;
  FInfoPM = new QMenu(this);
  FInfoPM->setObjectName(QStringLiteral("InfoPM"));
  NewItem(FInfoPM, "LastErrorItem", QStringLiteral("Last &Error"), &TMainForm::LastErrorItemClick);
  NewItem(FInfoPM, "ReadmeItem", QStringLiteral("&Readme"), &TMainForm::ReadmeItemClick);
  NewItem(FInfoPM, "KeyboardShortcutsItem", QStringLiteral("&Keyboard Shortcuts"),
          &TMainForm::KeyboardShortcutsItemClick);
  NewItem(FInfoPM, "CheckForUpdatesItem", QStringLiteral("&Check for Updates"),
          &TMainForm::CheckForUpdatesItemClick);
  NewItem(FInfoPM, "WhatsNewItem", QStringLiteral("&What's New"), &TMainForm::WhatsNewItemClick);
  NewItem(FInfoPM, "About1", QStringLiteral("&About"), &TMainForm::AboutItemClick);
  return FInfoPM;
}

QMenu* TMainForm::TrayPM() {
  if (FTrayPM) return FTrayPM;
  FTrayPM = new QMenu(this);
  FTrayPM->setObjectName(QStringLiteral("TrayPM"));
  NewItem(FTrayPM, "ShowItem", QStringLiteral("&Show"), &TMainForm::ShowItemClick);
  NewItem(FTrayPM, "Exit2", QStringLiteral("e&xit"), &TMainForm::Exit2Click);
  return FTrayPM;
}

QMenu* TMainForm::HistoryPM() {
  if (FHistoryPM) return FHistoryPM;
  FHistoryPM = new QMenu(this);
  // Created empty here.
  FHistoryPM->setObjectName(QStringLiteral("HistoryPM"));
  return FHistoryPM;
}

// --- Expression text and values ---------------------------------------------

QString TMainForm::FixedText(Extended Value) const {
  // Uses the decimal places currently set in the keypad's box.
  return ExtendedToFixedStr(Value, FKeypad->DPSpin()->value());
}

// The engine and the expression text receive the same value, the text in fixed notation.
void TMainForm::EnterValue(Extended Value) {
  Engine().InputValue(Value);
  Append(FixedText(Value));
}

// --- Keys --------------------------------------------------------------------

void TMainForm::PressKey(TNVXKey Id) {
  const TNVXKeyDef& Key = KeyDef(Id);
  // A key without a Play action is a window command, not an engine input.
  if (!Key.Play) {
    RunCommand(Id);
    return;
  }
  // A digit, Point or Exp that would overflow the display only beeps and leaves engine and
  // expression text unchanged.
  if (EntryFull(Id)) {
    QApplication::beep();
    return;
  }
  // The toggles as they were when the key was pressed: most keys clear them.
  const TNVXToggleState State = ToggleStateOf(Engine());
  // With the preference set, All Clear also empties the memory before the key itself runs.
  if (Id == TNVXKey::AllClear && Preferences().ACMemory) Engine().MemoryClear();
  Key.Play(Engine());
  Append(Key.ExpressionText(State));
  // What the window does beside the engine.
  switch (Id) {
    case TNVXKey::Point:
      // The separator follows the current format settings, so a comma locale appends a comma.
      Append(QString(FormatSettings().DecimalSeparator));
      break;
    case TNVXKey::Backspace:
      DropLastDigit();
      break;
    case TNVXKey::Clear:
      DropEntry();
      break;
    case TNVXKey::AllClear:
      // All Clear also closes the paper trail's current line and empties the expression text.
      Engine().PaperLine();
      FEquation.clear();
      break;
    case TNVXKey::Equals:
      // A calculation that failed has no result to remember (the engine is
      // cleared then and would give 0).
      if (Engine().GetDisplayStr() != Engine().GetName(ectErrorMsg))
        AddToResultHistory(Engine().AsFloat());
      break;
    case TNVXKey::Inv:
    case TNVXKey::Hyp:
      // The key latches by itself on a click; the engine decides its state.
      UpdateToggles();
      break;
    case TNVXKey::AngleMode:
      // The new angle mode is written into the expression, padded by spaces, and the key's picture
      // is updated.
      Append(QLatin1Char(' ') + Engine().GetAngleModeStr() + QLatin1Char(' '));
      UpdateAngleButton();
      break;
    default:
      break;
  }
}

// Example: with a display length of 20 and an entry already 20 characters long, a digit is
// refused; after '=' the same digit is accepted because it begins a new entry.
bool TMainForm::EntryFull(TNVXKey Id) const {
  // A typed number stops at the engine's display length, so the display
  // never has to drop digits to show it.
  const bool Lengthens = (Id >= TNVXKey::Digit0 && Id <= TNVXKey::Digit9) || Id == TNVXKey::Point ||
                         Id == TNVXKey::Exp;
  const TNVXCalcEngine& E = Engine();
  // After a result a digit starts a new number.
  return Lengthens && E.LastCh() != QLatin1Char('=') && E.Entry().size() >= E.MaxDisplayLength();
}

// Commands return at once; Escape closes the window only when the preference asks for it, and any
// other key without an action does nothing.
void TMainForm::RunCommand(TNVXKey Id) {
  switch (Id) {
    case TNVXKey::Copy:
      return CopyBtnClick();
    case TNVXKey::Paste:
      return PasteBtnClick();
    case TNVXKey::CopyMemory:
      return CopyMemoryBtnClick();
    case TNVXKey::Help:
      return HelpBtnClick();
    case TNVXKey::About:
      return AboutBtnClick();
    case TNVXKey::Print:
      return PrintBtnClick();
    case TNVXKey::History:
      return HistoryBtnClick();
    case TNVXKey::Functions:
      return FunctionBtnClick();
    case TNVXKey::DMS:
      return DMSBtnClick();
    case TNVXKey::Constants:
      return ConstantsBtnClick();
    case TNVXKey::ClearPaper:
      return ClearPaperBtnClick();
    case TNVXKey::CopySel:
      return CopySelBtnClick();
    case TNVXKey::CopyAll:
      return CopyAllBtnClick();
    case TNVXKey::Transfer:
      return TransferBtnClick();
    case TNVXKey::Save:
      return SaveBtnClick();
    case TNVXKey::Paper:
      return PaperBtnClick();
    case TNVXKey::Expression:
      return ExpressionBtnClick();
    case TNVXKey::PaperComments:
      return PaperCommentsBtnClick();
    case TNVXKey::Options:
      return Options1Click();
    case TNVXKey::Exit:
      close();
      return;
    case TNVXKey::Escape:
      if (Preferences().EscAsExit) close();
      return;
    default:
      return;
  }
}

// Backspace takes the last digit off the expression text as well.
void TMainForm::DropLastDigit() {
  // Only a trailing digit is removed: "12+3" becomes "12+", while "12+" is left as it is.
  if (!FEquation.isEmpty()) {
    const QChar Last = FEquation.back();
    if (Last >= QLatin1Char('0') && Last <= QLatin1Char('9')) FEquation.chop(1);
  }
}

// Clear takes the entry being typed off the expression text.
void TMainForm::DropEntry() {
  const QChar Decimal = FormatSettings().DecimalSeparator;
  const QChar Thousands = FormatSettings().ThousandSeparator;
  // Strips digits and both separators from the end, so "12+3,456.7" becomes "12+"; the operator
  // stops the loop.
  while (!FEquation.isEmpty()) {
    const QChar Last = FEquation.back();
    const bool Digit = Last >= QLatin1Char('0') && Last <= QLatin1Char('9');
    if (!Digit && Last != Decimal && Last != Thousands) break;
    FEquation.chop(1);
  }
}

void TMainForm::EnterThousandsSeparator() {
  // Ignored unless the default formatter shows thousands separators, and refused once the entry
  // has reached the display length.
  if (!FDM.DefFormatter().FloatSettings().ShowThousands()) return;
  if (Engine().Entry().size() >= Engine().MaxDisplayLength()) return;
  Engine().InputThousandsSeparator();
  Append(QString(FormatSettings().ThousandSeparator));
}

// --- Drop-downs and information ------------------------------------------------------

void TMainForm::OpenDropDown(TKeyButton* Key, QMenu* Menu) {
  // The menu is remembered as the last drop-down and opens below the key's bottom-left corner.
  FLastDropDown = Menu;
  Menu->popup(Key->mapToGlobal(QPoint(0, Key->height())));
}

void TMainForm::FunctionBtnClick() {
  OpenDropDown(KeyButton(TNVXKey::Functions), FnsPM());
}

void TMainForm::ConstantsBtnClick() {
  OpenDropDown(KeyButton(TNVXKey::Constants), ConstantsPM());
}

void TMainForm::AboutBtnClick() {
  OpenDropDown(KeyButton(TNVXKey::About), InfoPM());
}

void TMainForm::HelpBtnClick() {
  ShowContextHelp(this);
}

void TMainForm::PrintBtnClick() {
  // The paper trail is printed with the font and margins from the preferences.
  TPrintSettings Settings;
  Settings.FontName = Preferences().PrinterFont;
  Settings.FontSize = Preferences().PrinterFontSize;
  Settings.MarginTop = Preferences().MarginTop;
  Settings.MarginBottom = Preferences().MarginBottom;
  Settings.MarginLeft = Preferences().MarginLeft;
  PrintPaperTrail(FPaper->List()->Lines(), Settings, this);
}

void TMainForm::LastErrorItemClick() {
  // The message states explicitly when the engine holds no error.
  const QString Error = Engine().GetLastError();
  InfoMsg(Error.isEmpty() ? QStringLiteral("No Error currently")
                          : QStringLiteral("Last Error: ") + Error);
}

namespace {
// Shown in the program's own help window: a desktop may have no program
// for text files. A missing file would otherwise do nothing at all.
void OpenProgramFile(const QString& FileName, QWidget* Parent) {
  // On failure a warning names the file; the name is HTML-escaped because the message is rich
  // text.
  if (!ShowHelpFile(FileName, Parent))
    WarningMsgHeader(QStringLiteral("Information"),
                     QStringLiteral("Cannot open the file<br>") + FileName.toHtmlEscaped());
}
}  // namespace

void TMainForm::ReadmeItemClick() {
  OpenProgramFile(ProgramFilePath(QStringLiteral("Readme.txt")), this);
}

void TMainForm::KeyboardShortcutsItemClick() {
  ShowHelpTopic(htKeyboardShortcuts, this);
}

void TMainForm::WhatsNewItemClick() {
  OpenProgramFile(ProgramFilePath(QStringLiteral("whatsnew.txt")), this);
}

void TMainForm::DPSpinChange(int Value) {
  // The box's range of 0 to 18 keeps the value within uint8_t. Engine and default formatter are
  // both updated, then the memory display is redrawn in the new number of places.
  const auto Places = static_cast<std::uint8_t>(Value);
  Engine().SetDecimalPlaces(Places);
  FDM.DefFormatter().FloatSettings().SetDecimalPlaces(Places);
  FKeypad->ShowMemory(Engine().GetMemoryContents());
}
