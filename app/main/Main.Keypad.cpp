// The keypad: its keys and menus, and what each key does to the engine and
// to the expression text.

#include <QApplication>
#include <QMenu>
#include <QSpinBox>
#include <QLineEdit>
#include <QFrame>

#include "General.Application.h"
#include "General.DM.h"
#include "General.Dlg.Msg.h"
#include "General.DS.h"
#include "General.Preferences.h"
#include "Main.KeyButton.h"
#include "Main.PaperTrail.h"
#include "Main.h"
#include "NVX.Calculator.h"
#include "NVX.Formatters.Numeric.h"
#include "Platform.Help.h"
#include "Platform.Hints.h"
#include "Platform.Printing.h"

TKeyButton* TMainForm::NewKey(QWidget* Parent, const char* Name, const QString& Picture,
                              const QString& Hint, void (TMainForm::*Handler)()) {
  auto* Key = new TKeyButton(Parent);
  Key->setObjectName(QString::fromLatin1(Name));
  Key->SetPicture(Picture);
  if (!Hint.isEmpty()) Key->SetHint(Hint);
  connect(Key, &TKeyButton::Pressed, this, [this] { FocusKeypad(); });
  if (Handler)
    connect(Key, &QToolButton::clicked, this,
            [this, Handler] { Guard([&] { (this->*Handler)(); }); });
  return Key;
}

QAction* TMainForm::NewItem(QMenu* Menu, const char* Name, const QString& Caption,
                            void (TMainForm::*Handler)()) {
  QAction* Item = Menu->addAction(Caption);
  Item->setObjectName(QString::fromLatin1(Name));
  connect(Item, &QAction::triggered, this, [this, Handler] { Guard([&] { (this->*Handler)(); }); });
  return Item;
}

void TMainForm::FocusKeypad() {
  FMainPanel->setFocus(Qt::MouseFocusReason);
}

void TMainForm::CreateMenus() {
  FFnsPM = new QMenu(this);
  FFnsPM->setObjectName(QStringLiteral("FnsPM"));
  NewItem(FFnsPM, "AbsItem", QStringLiteral("&Absolute Value"), &TMainForm::AbsItemClick);
  NewItem(FFnsPM, "CeilingItem", QStringLiteral("&Ceiling"), &TMainForm::CeilingItemClick);
  NewItem(FFnsPM, "FloorItem", QStringLiteral("&Floor"), &TMainForm::FloorItemClick);
  NewItem(FFnsPM, "GammaItem", QStringLiteral("&Gamma"), &TMainForm::GammaItemClick);
  NewItem(FFnsPM, "LnGammaItem", QStringLiteral("&Ln of Gamma"), &TMainForm::LnGammaItemClick);
  NewItem(FFnsPM, "RandomItem", QStringLiteral("Ra&ndom Number"), &TMainForm::RandomItemClick);
  NewItem(FFnsPM, "SignItem", QStringLiteral("&Sign"), &TMainForm::SignItemClick);
  FFnsPM->addSeparator();
  NewItem(FFnsPM, "FractionsItem", QStringLiteral("Fract&ions"), &TMainForm::FractionsItemClick);
  NewItem(FFnsPM, "HexadecimalItem", QStringLiteral("&Hexadecimal"),
          &TMainForm::HexadecimalItemClick);
  NewItem(FFnsPM, "RoundItem", QStringLiteral("&Round to N Places..."), &TMainForm::RoundItemClick);
  NewItem(FFnsPM, "DescStatsItem", QStringLiteral("&Descriptive Statistics"),
          &TMainForm::DescStatsItemClick);
  NewItem(FFnsPM, "TimeBetweenItem", QStringLiteral("Time &Between"),
          &TMainForm::TimeBetweenItemClick);

  FDivPM = new QMenu(this);
  FDivPM->setObjectName(QStringLiteral("DivPM"));
  NewItem(FDivPM, "DivideItem", QStringLiteral("Divide"), &TMainForm::DivideBtnClick);
  NewItem(FDivPM, "IntDivItem", QStringLiteral("Float Div"), &TMainForm::IntDivItemClick);
  NewItem(FDivPM, "FloatIntDivItem", QStringLiteral("Float IntDiv"),
          &TMainForm::FloatIntDivItemClick);
  NewItem(FDivPM, "FloatModItem", QStringLiteral("Float Mod"), &TMainForm::FloatModItemClick);
  NewItem(FDivPM, "FloatRemItem", QStringLiteral("Float Rem"), &TMainForm::FloatRemItemClick);

  FInfoPM = new QMenu(this);
  FInfoPM->setObjectName(QStringLiteral("InfoPM"));
  NewItem(FInfoPM, "LastErrorItem", QStringLiteral("Last &Error"), &TMainForm::LastErrorItemClick);
  NewItem(FInfoPM, "ReadmeItem", QStringLiteral("&Readme"), &TMainForm::ReadmeItemClick);
  NewItem(FInfoPM, "KeyboardShortcutsItem", QStringLiteral("&Keyboard Shortcuts"),
          &TMainForm::KeyboardShortcutsItemClick);
  NewItem(FInfoPM, "WhatsNewItem", QStringLiteral("&What's New"), &TMainForm::WhatsNewItemClick);
  NewItem(FInfoPM, "About1", QStringLiteral("&About"), &TMainForm::AboutItemClick);

  FTrayPM = new QMenu(this);
  FTrayPM->setObjectName(QStringLiteral("TrayPM"));
  NewItem(FTrayPM, "ShowItem", QStringLiteral("&Show"), &TMainForm::ShowItemClick);
  NewItem(FTrayPM, "Exit2", QStringLiteral("e&xit"), &TMainForm::Exit2Click);

  FHistoryPM = new QMenu(this);
  FHistoryPM->setObjectName(QStringLiteral("HistoryPM"));

  CreateConstantsMenu();
}

void TMainForm::CreateKeypad() {
  QWidget* P = FMainPanel;
  FValueDisplay = new TDisplayLabel(P);
  FValueDisplay->setObjectName(QStringLiteral("ValueDisplay"));
  ApplyHint(FValueDisplay, QStringLiteral("Current <b>Value</b>."));
  connect(FValueDisplay, &TDisplayLabel::Pressed, this, [this] { FocusKeypad(); });
  FMemoryDisplay = new TDisplayLabel(P);
  FMemoryDisplay->setObjectName(QStringLiteral("MemoryDisplay"));
  ApplyHint(FMemoryDisplay, QStringLiteral("Contents of <b>Memory</b>."));
  connect(FMemoryDisplay, &TDisplayLabel::Pressed, this, [this] { FocusKeypad(); });

  FCopyBtn = NewKey(P, "CopyBtn", QStringLiteral("clipboard-copy"),
                    QStringLiteral("<b>Copy</b> Value as displayed<br>to ClipBoard.<br>ShortCut: "
                                   "[Ctrl-C] or [Ctrl-Ins]"),
                    &TMainForm::CopyBtnClick);
  FPasteBtn = NewKey(
      P, "PasteBtn", QStringLiteral("clipboard-paste"),
      QStringLiteral("<b>Paste</b> Value<br>from Clipboard.<br>Shortcut: [Ctrl-V] or [Shift-Ins]"),
      &TMainForm::PasteBtnClick);
  FDPSpin = new QSpinBox(P);
  FDPSpin->setObjectName(QStringLiteral("DPSpin"));
  FDPSpin->setRange(0, 18);
  ApplyHint(FDPSpin, QStringLiteral("Decimal Places"));
  FDPSpin->setAlignment(Qt::AlignRight);
  // The arrows change the places; typing is disabled.
  if (auto* Edit = FDPSpin->findChild<QLineEdit*>()) Edit->setReadOnly(true);
  FDPSpin->setFocusPolicy(Qt::ClickFocus);
  connect(FDPSpin, &QSpinBox::valueChanged, this,
          [this](int Value) { Guard([&] { DPSpinChange(Value); }); });
  FHelpBtn =
      NewKey(P, "HelpBtn", QStringLiteral("button-help"),
             QStringLiteral("<b>Help</b> System.<br>Shortcut: [F1]"), &TMainForm::HelpBtnClick);
  FAboutBtn = NewKey(P, "AboutBtn", QStringLiteral("button-info"),
                     QStringLiteral("<b>Info</b> about<br><b>Abacant</b><br>Shortcut: [Alt-I]"),
                     &TMainForm::AboutBtnClick);
  FPrintBtn = NewKey(
      P, "PrintBtn", QStringLiteral("printer"),
      QStringLiteral("<b>Print</b> Paper Trail<br>- even if not visible.<br>Shortcut: [Ctrl-P]"),
      &TMainForm::PrintBtnClick);
  FHistoryBtn = NewKey(P, "HistoryBtn", QStringLiteral("history"),
                       QStringLiteral("<b>History List</b><br>- Last 10 Results<br>as "
                                      "displayed.<br>Shortcut: [Alt-H]"),
                       &TMainForm::HistoryBtnClick);

  FSinBtn = NewKey(P, "SinBtn", QStringLiteral("Sin"),
                   QStringLiteral("<b>Sine</b><br>Shortcut: [S]"), &TMainForm::SinBtnClick);
  FCosBtn = NewKey(P, "CosBtn", QStringLiteral("Cos"),
                   QStringLiteral("<b>Cosine</b><br>Shortcut: [B]"), &TMainForm::CosBtnClick);
  FTanBtn = NewKey(P, "TanBtn", QStringLiteral("Tan"),
                   QStringLiteral("<b>Tangent</b><br>Shortcut: [T]"), &TMainForm::TanBtnClick);
  FPercentBtn =
      NewKey(P, "PercentBtn", QStringLiteral("Percent"),
             QStringLiteral("<b>Percentage</b><br>Shortcut: [%]"), &TMainForm::PercentBtnClick);
  FRadBtn = NewKey(P, "RadBtn", QStringLiteral("Deg"),
                   QStringLiteral("Toggle <b>Angle Type</b><br>Radians, Degrees<br> or "
                                  "Gradients.<br>Shortcut: [M]"),
                   &TMainForm::RadBtnClick);
  FInvBtn = NewKey(P, "InvBtn", QStringLiteral("Inv"),
                   QStringLiteral("Toggle <b>Inverse</b><br>Operation.<br>ShortCut: [V]"),
                   &TMainForm::InvBtnClick);
  FInvBtn->setCheckable(true);
  FHypBtn = NewKey(
      P, "HypBtn", QStringLiteral("Hyp"),
      QStringLiteral("Toggle <b>Hyperbolic</b><br>Trigonometric Functions.<br>Shortcut: [H]"),
      &TMainForm::HypBtnClick);
  FHypBtn->setCheckable(true);
  FExpressionBtn = NewKey(P, "ExpressionBtn", QStringLiteral("create-new"),
                          QStringLiteral("Displays a Dialog with<br>the data that has<br>been "
                                         "entered as an<br><b>editable expression</b>.<br>"
                                         "Shortcut: [Q]"),
                          &TMainForm::ExpressionBtnClick);

  FPowerBtn = NewKey(P, "PowerBtn", QStringLiteral("Power"),
                     QStringLiteral("Raise to the <b>Power</b><br>Shortcut: [^]"),
                     &TMainForm::PowerBtnClick);
  FSquareBtn =
      NewKey(P, "SquareBtn", QStringLiteral("Square"),
             QStringLiteral("<b>Square</b><br>Shortcut: [Alt-2]"), &TMainForm::SquareBtnClick);
  FSqRootBtn =
      NewKey(P, "SqRootBtn", QStringLiteral("Root"),
             QStringLiteral("<b>Square Root</b><br>Shortcut: [R]"), &TMainForm::SqRootBtnClick);
  FInverseBtn = NewKey(P, "InverseBtn", QStringLiteral("Inverse"),
                       QStringLiteral("<b>Reciprocal</b> or<br>Invert Value.<br>Shortcut: [I]"),
                       &TMainForm::InverseBtnClick);
  FLogBtn = NewKey(P, "LogBtn", QStringLiteral("Log"),
                   QStringLiteral("<b>Logarithm</b> to<br>Base 10.<br>Shortcut: [L]"),
                   &TMainForm::LogBtnClick);
  FLNBtn =
      NewKey(P, "LNBtn", QStringLiteral("Ln"),
             QStringLiteral("<b>Natural Logarithm</b>.<br>Shortcut: [N]"), &TMainForm::LNBtnClick);
  FLog2Btn = NewKey(P, "Log2Btn", QStringLiteral("Log2"),
                    QStringLiteral("<b>Logarithm</b> to<br>Base 2.<br>Shortcut: [G]"),
                    &TMainForm::Log2BtnClick);

  for (int D = 0; D <= 9; ++D) {
    static const char* Names[] = {"ZeroBtn", "OneBtn", "TwoBtn",   "ThreeBtn", "FourBtn",
                                  "FiveBtn", "SixBtn", "SevenBtn", "EightBtn", "NineBtn"};
    auto* Key = NewKey(P, Names[D], QString(), QString(), nullptr);
    Key->SetCaption(QString::number(D));
    connect(Key, &QToolButton::clicked, this, [this, D] { Guard([&] { DigitBtnClick(D); }); });
    FDigitBtns[static_cast<std::size_t>(D)] = Key;
  }
  FPointBtn = NewKey(P, "PointBtn", QString(), QString(), &TMainForm::PointBtnClick);
  FPointBtn->SetCaption(QString(FormatSettings().DecimalSeparator));
  FAddBtn = NewKey(P, "AddBtn", QStringLiteral("Add"),
                   QStringLiteral("<b>Add</b><br>Shortcut: [+]"), &TMainForm::AddBtnClick);
  FSubtractBtn =
      NewKey(P, "SubtractBtn", QStringLiteral("Subtract"),
             QStringLiteral("<b>Subtract</b><br>Shortcut: [-]"), &TMainForm::SubtractBtnClick);
  FMultiplyBtn = NewKey(P, "MultiplyBtn", QStringLiteral("Multiply"),
                        QStringLiteral("<b>Multiply</b><br>Shortcut: [*] or [X]"),
                        &TMainForm::MultiplyBtnClick);
  FDivideBtn = NewKey(P, "DivideBtn", QStringLiteral("Divide"),
                      QStringLiteral("<b>Divide</b><br>Shortcut [/]"), &TMainForm::DivideBtnClick);
  FPiBtn = NewKey(P, "PiBtn", QStringLiteral("Pi"),
                  QStringLiteral("<b>Pi</b> (Constant).<br>Shortcut: [P]"), &TMainForm::PiBtnClick);
  FEBtn = NewKey(P, "EBtn", QStringLiteral("e"),
                 QStringLiteral("<b>Natural Constant</b>.<br>Shortcut: [Ctrl-E]"),
                 &TMainForm::EBtnClick);
  FAllClearBtn =
      NewKey(P, "AllClearBtn", QStringLiteral("AllClear-black"),
             QStringLiteral("<b>All Clear</b><br>Shortcut: [A]"), &TMainForm::AllClearBtnClick);
  FClearBtn = NewKey(P, "ClearBtn", QStringLiteral("Clear-black"),
                     QStringLiteral("<b>Clear</b><br>Shortcut: [C]<br>or [Delete]"),
                     &TMainForm::ClearBtnClick);
  FConstantsBtn = NewKey(P, "ConstantsBtn", QStringLiteral("const"),
                         QStringLiteral("Additional <b>Constants</b>.<br>Shortcut: [Alt-C]"),
                         &TMainForm::ConstantsBtnClick);
  FBackSpaceBtn = NewKey(P, "BackSpaceBtn", QStringLiteral("Backspace"),
                         QStringLiteral("<b>Delete</b> last digit.<br>Shortcut: [Backspace]"),
                         &TMainForm::BackSpaceBtnClick);
  FChangeSignBtn = NewKey(P, "ChangeSignBtn", QStringLiteral("ChangeSign"),
                          QStringLiteral("<b>Change Sign</b>.<br>Shortcut: [_]"),
                          &TMainForm::ChangeSignBtnClick);
  FFunctionBtn = NewKey(P, "FunctionBtn", QStringLiteral("Functions"),
                        QStringLiteral("Additional <b>Functions</b><br>Shortcut: [F]"),
                        &TMainForm::FunctionBtnClick);
  FDMSBtn = NewKey(P, "DMSBtn", QStringLiteral("DMS"),
                   QStringLiteral("Enter <b>Degrees/<br>Minutes/Seconds</b>.<br>Shortcut: [Alt-D]"),
                   &TMainForm::DMSBtnClick);
  FLeftBracketBtn =
      NewKey(P, "LeftBracketBtn", QString(), QString(), &TMainForm::LeftBracketBtnClick);
  FLeftBracketBtn->SetCaption(QStringLiteral("("));
  FRightBracketBtn =
      NewKey(P, "RightBracketBtn", QString(), QString(), &TMainForm::RightBracketBtnClick);
  FRightBracketBtn->SetCaption(QStringLiteral(")"));
  FExpBtn =
      NewKey(P, "ExpBtn", QStringLiteral("Exp"),
             QStringLiteral("Enter <b>Exponent</b><br>Shortcut: [E]"), &TMainForm::ExpBtnClick);
  FEqualsBtn = NewKey(P, "EqualsBtn", QStringLiteral("Equals-black"),
                      QStringLiteral("<b>Evaluate</b><br>Shortcut: [=]<br>or [Enter]"),
                      &TMainForm::EqualsBtnClick);
  FMemoryClearBtn = NewKey(P, "MemoryClearBtn", QStringLiteral("MemoryClear"),
                           QStringLiteral("<b>Clear</b> Memory.<br>Shortcut: [F6]"),
                           &TMainForm::MemoryClearBtnClick);
  FMemoryAddBtn = NewKey(P, "MemoryAddBtn", QStringLiteral("MemoryAdd"),
                         QStringLiteral("<b>Add</b> To Memory.<br>Shortcut: [F7]"),
                         &TMainForm::MemoryAddBtnClick);
  FMemorySubtractBtn = NewKey(P, "MemorySubtractBtn", QStringLiteral("MemorySubtract"),
                              QStringLiteral("<b>Subtract</b> From Memory.<br>Shortcut: [F8]"),
                              &TMainForm::MemorySubtractBtnClick);
  FMemoryRecallBtn = NewKey(P, "MemoryRecallBtn", QStringLiteral("MemoryRecall"),
                            QStringLiteral("<b>Recall</b> Memory.<br>Shortcut: [F9]"),
                            &TMainForm::MemoryRecallBtnClick);
  FCopyMemoryBtn = NewKey(
      P, "CopyMemoryBtn", QStringLiteral("CopyMemory"),
      QStringLiteral("<b>Copy</b> Memory<br>as Displayed<br>to ClipBoard.<br>Shortcut: [F5]"),
      &TMainForm::CopyMemoryBtnClick);
}

// --- Expression text and values ---------------------------------------------

QString TMainForm::FixedText(Extended Value) const {
  return ExtendedToFixedStr(Value, FDPSpin->value(), false, false, false, false);
}

void TMainForm::EnterValue(Extended Value) {
  Engine().InputValue(Value);
  Append(FixedText(Value));
}

bool TMainForm::InvOn() const {
  return Engine().IsInv();
}

bool TMainForm::HypOn() const {
  return Engine().IsHyp();
}

// --- Entry keys -------------------------------------------------------------

void TMainForm::DigitBtnClick(int Digit) {
  Engine().InputDigit(static_cast<TNVXZeroToNine>(Digit));
  Append(QString::number(Digit));
}

void TMainForm::PointBtnClick() {
  Engine().InputDecimalSeparator();
  Append(QString(FormatSettings().DecimalSeparator));
}

void TMainForm::EnterThousandsSeparator() {
  if (!FDM.DefFormatter().FloatSettings().ShowThousands()) return;
  Engine().InputThousandsSeparator();
  Append(QString(FormatSettings().ThousandSeparator));
}

void TMainForm::ChangeSignBtnClick() {
  Engine().DoChangeSign();
  Append(QStringLiteral(" ChangeSign "));
}

void TMainForm::ExpBtnClick() {
  Engine().DoExp();
  Append(QStringLiteral("e"));
}

void TMainForm::LeftBracketBtnClick() {
  Engine().InputLeftBracket();
  Append(QStringLiteral(" ("));
}

void TMainForm::RightBracketBtnClick() {
  Engine().InputRightBracket();
  Append(QStringLiteral(") "));
}

void TMainForm::BackSpaceBtnClick() {
  Engine().InputBackspace();
  if (!FEquation.isEmpty()) {
    const QChar Last = FEquation.back();
    if (Last >= QLatin1Char('0') && Last <= QLatin1Char('9')) FEquation.chop(1);
  }
}

void TMainForm::ClearBtnClick() {
  Engine().ClearDisplay();
  const QChar Decimal = FormatSettings().DecimalSeparator;
  const QChar Thousands = FormatSettings().ThousandSeparator;
  while (!FEquation.isEmpty()) {
    const QChar Last = FEquation.back();
    const bool Digit = Last >= QLatin1Char('0') && Last <= QLatin1Char('9');
    if (!Digit && Last != Decimal && Last != Thousands) break;
    FEquation.chop(1);
  }
}

void TMainForm::AllClearBtnClick() {
  if (Preferences().ACMemory) Engine().MemoryClear();
  Engine().AllClear();
  Engine().PaperLine();
  FEquation.clear();
}

// --- Operators ---------------------------------------------------------------

void TMainForm::AddBtnClick() {
  Engine().DoAdd();
  Append(QStringLiteral("+"));
}

void TMainForm::SubtractBtnClick() {
  Engine().DoSubtract();
  Append(QStringLiteral("-"));
}

void TMainForm::MultiplyBtnClick() {
  Engine().DoMultiply();
  Append(QStringLiteral("*"));
}

void TMainForm::DivideBtnClick() {
  Engine().DoDivide();
  Append(QStringLiteral("/"));
}

void TMainForm::IntDivItemClick() {
  Engine().DoDiv();
  Append(QStringLiteral("\\"));
}

void TMainForm::FloatIntDivItemClick() {
  Engine().DoIntDiv();
  Append(QStringLiteral("|"));
}

void TMainForm::FloatModItemClick() {
  Engine().DoModulus();
  Append(QStringLiteral("#"));
}

void TMainForm::FloatRemItemClick() {
  Engine().DoRemainder();
  Append(QStringLiteral("&"));
}

void TMainForm::PercentBtnClick() {
  Engine().DoPercent();
  Append(QStringLiteral("%"));
}

void TMainForm::PowerBtnClick() {
  Engine().DoPower();
  Append(QString(Engine().LastCh()));
}

void TMainForm::EqualsBtnClick() {
  Engine().DoEquals();
  Append(QStringLiteral("="));
  AddToResultHistory(Engine().AsFloat());
}

// --- Functions ---------------------------------------------------------------

void TMainForm::TrigKey(void (TNVXCalcEngine::*Op)(), const std::array<const char*, 4>& Tokens) {
  // The toggles as they were when the key was pressed: the call clears them.
  const std::size_t Index = (HypOn() ? 2 : 0) + (InvOn() ? 1 : 0);
  (Engine().*Op)();
  Append(QString::fromLatin1(Tokens[Index]));
}

void TMainForm::InvKey(void (TNVXCalcEngine::*Op)(), const char* Plain, const char* Inverse) {
  const bool Inv = InvOn();
  (Engine().*Op)();
  Append(QString::fromLatin1(Inv ? Inverse : Plain));
}

void TMainForm::SinBtnClick() {
  TrigKey(&TNVXCalcEngine::DoSin, {" sin ", " arcsin ", " sinh ", " arsinh "});
}

void TMainForm::CosBtnClick() {
  TrigKey(&TNVXCalcEngine::DoCos, {" cos ", " arccos ", " cosh ", " arcosh "});
}

void TMainForm::TanBtnClick() {
  TrigKey(&TNVXCalcEngine::DoTan, {" tan ", " arctan ", " tanh ", " artanh "});
}

void TMainForm::LogBtnClick() {
  InvKey(&TNVXCalcEngine::DoLog, " log ", " 10^ ");
}

void TMainForm::LNBtnClick() {
  InvKey(&TNVXCalcEngine::DoLN, " ln ", " exp ");
}

void TMainForm::Log2BtnClick() {
  InvKey(&TNVXCalcEngine::DoLg2, " lg2 ", " 2^ ");
}

void TMainForm::SqRootBtnClick() {
  InvKey(&TNVXCalcEngine::DoSqRoot, " sqrt ", " sqr ");
}

void TMainForm::SquareBtnClick() {
  InvKey(&TNVXCalcEngine::DoSquare, " sqr ", " sqrt ");
}

void TMainForm::InverseBtnClick() {
  Engine().DoInvert();
  Append(QStringLiteral(" Invert "));
}

void TMainForm::InvBtnClick() {
  Engine().DoInv();
  // The key latches by itself on a click; the engine decides its state.
  UpdateToggles();
}

void TMainForm::HypBtnClick() {
  Engine().DoHyp();
  UpdateToggles();
}

void TMainForm::RadBtnClick() {
  Engine().ToggleAngleMode();
  Append(QLatin1Char(' ') + Engine().GetAngleModeStr() + QLatin1Char(' '));
  UpdateAngleButton();
}

void TMainForm::PiBtnClick() {
  Engine().InputPi();
  Append(QStringLiteral(" pi "));
}

void TMainForm::EBtnClick() {
  Engine().InputNaturalConstant();
  Append(QStringLiteral(" exp(1) "));
}

void TMainForm::AbsItemClick() {
  Engine().DoAbs();
  Append(QStringLiteral(" abs "));
}

void TMainForm::CeilingItemClick() {
  Engine().DoCeiling();
  Append(QStringLiteral(" ceil "));
}

void TMainForm::FloorItemClick() {
  Engine().DoFloor();
  Append(QStringLiteral(" floor "));
}

void TMainForm::GammaItemClick() {
  Engine().DoGamma();
  Append(QStringLiteral(" gamma "));
}

void TMainForm::LnGammaItemClick() {
  Engine().DoLnGamma();
  Append(QStringLiteral(" lngamma "));
}

void TMainForm::RandomItemClick() {
  Engine().InputRandom();
  Append(QStringLiteral(" rnd "));
}

void TMainForm::SignItemClick() {
  Engine().DoSign();
  Append(QStringLiteral(" sign "));
}

// --- Memory ---------------------------------------------------------------------

void TMainForm::MemoryAddBtnClick() {
  Engine().MemoryAdd();
  Append(QStringLiteral(" MAdd "));
  FMemoryDisplay->setText(Engine().GetMemoryContents() + QLatin1Char(' '));
}

void TMainForm::MemorySubtractBtnClick() {
  Engine().MemorySubtract();
  Append(QStringLiteral(" MSub "));
  FMemoryDisplay->setText(Engine().GetMemoryContents() + QLatin1Char(' '));
}

void TMainForm::MemoryClearBtnClick() {
  Engine().MemoryClear();
  Append(QStringLiteral(" MC  "));
  FMemoryDisplay->setText(Engine().GetMemoryContents() + QLatin1Char(' '));
}

void TMainForm::MemoryRecallBtnClick() {
  Engine().MemoryRecall();
  Append(QStringLiteral(" MR "));
}

// --- Drop-downs and information ------------------------------------------------------

void TMainForm::OpenDropDown(TKeyButton* Key, QMenu* Menu) {
  FLastDropDown = Menu;
  Menu->popup(Key->mapToGlobal(QPoint(0, Key->height())));
}

void TMainForm::FunctionBtnClick() {
  OpenDropDown(FFunctionBtn, FFnsPM);
}

void TMainForm::ConstantsBtnClick() {
  OpenDropDown(FConstantsBtn, FConstantsPM);
}

void TMainForm::AboutBtnClick() {
  OpenDropDown(FAboutBtn, FInfoPM);
}

void TMainForm::HelpBtnClick() {
  ShowHelpTopic(HelpTopicOf(QApplication::focusWidget() ? QApplication::focusWidget() : this),
                this);
}

void TMainForm::PrintBtnClick() {
  TPrintSettings Settings;
  Settings.FontName = Preferences().PrinterFont;
  Settings.FontSize = Preferences().PrinterFontSize;
  Settings.MarginTop = Preferences().MarginTop;
  Settings.MarginBottom = Preferences().MarginBottom;
  Settings.MarginLeft = Preferences().MarginLeft;
  PrintPaperTrail(FPaperTrailLB->Lines(), Settings, this);
}

void TMainForm::LastErrorItemClick() {
  const QString Error = Engine().GetLastError();
  InfoMsg(Error.isEmpty() ? QStringLiteral("No Error currently")
                          : QStringLiteral("Last Error: ") + Error);
}

namespace {
// Opening a missing file would otherwise do nothing at all.
void OpenProgramFile(const QString& FileName) {
  if (!OpenWithDesktop(FileName))
    WarningMsgHeader(QStringLiteral("Information"),
                     QStringLiteral("Cannot open the file<br>") + FileName.toHtmlEscaped());
}
}  // namespace

void TMainForm::ReadmeItemClick() {
  OpenProgramFile(ProgramFilePath(QStringLiteral("Readme.txt")));
}

void TMainForm::KeyboardShortcutsItemClick() {
  ShowHelpTopic(htKeyboardShortcuts, this);
}

void TMainForm::WhatsNewItemClick() {
  OpenProgramFile(ProgramFilePath(QStringLiteral("whatsnew.txt")));
}

void TMainForm::DPSpinChange(int Value) {
  const auto Places = static_cast<std::uint8_t>(Value);
  Engine().SetDecimalPlaces(Places);
  FDM.DefFormatter().FloatSettings().SetDecimalPlaces(Places);
  FMemoryDisplay->setText(Engine().GetMemoryContents() + QLatin1Char(' '));
}
