// Displays, key pictures that follow the engine's modes, the preferences
// applied to the window, and the layout computed from the key sizes.

#include <QApplication>
#include <QFrame>
#include <QScreen>
#include <QSpinBox>

#include "General.Colours.h"
#include "General.DM.h"
#include "General.Preferences.h"
#include "Main.KeyButton.h"
#include "Main.PaperTrail.h"
#include "Main.h"
#include "NVX.Calculator.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.VCL.UICtrls.h"
#include "Platform.Tray.h"

namespace {

// Key sizes of the design, in pixels.
constexpr int FunctionKeyW = 35;      // function and memory keys
constexpr int WideFunctionKeyW = 37;  // Hyp and Log2
constexpr int DigitKeyW = 40;         // digits, operators, brackets
constexpr int LargeKeyW = 47;         // All Clear, Clear, Backspace, Functions
constexpr int PaperKeyW = 32;
constexpr int KeyH = 30;
constexpr int DisplayH = 28;
constexpr int SpinH = 25;

// Places a key (when it exists) and gives the left of the next one.
int Place(QWidget* Key, int Left, int Top, int Width, int Height = KeyH) {
  if (Key) Key->setGeometry(Left, Top, Width, Height);
  return Left + Width;
}

}  // namespace

// --- Engine events -------------------------------------------------------------

void TMainForm::DisplayChanged() {
  FValueDisplay->setText(Engine().GetDisplayStr() + QLatin1Char(' '));
}

void TMainForm::MemoryChanged() {
  FMemoryDisplay->setText(Engine().GetMemoryContents() + QLatin1Char(' '));
}

void TMainForm::DecimalPlacesChanged() {
  FDPSpin->setValue(Engine().DecimalPlaces());
}

void TMainForm::UpdateToggles() {
  KeyButton(TNVXKey::Inv)->setChecked(Engine().IsInv());
  KeyButton(TNVXKey::Hyp)->setChecked(Engine().IsHyp());
  const TNVXToggleState State = ToggleStateOf(Engine());
  for (const TNVXKeyDef& Def : CalculatorKeys()) {
    TKeyButton* Key = KeyButton(Def.Id);
    const bool Changes = Def.Pictures[tsInv] || Def.Pictures[tsHyp] || Def.Pictures[tsHypInv];
    if (!Key || !Changes) continue;
    Key->SetPicture(Def.Picture(State));
    Key->SetHint(Def.Hint(State));
  }
}

void TMainForm::UpdateAngleButton() {
  switch (Engine().AngleMode()) {
    case amDegrees:
      KeyButton(TNVXKey::AngleMode)->SetPicture(QStringLiteral("Deg"));
      break;
    case amRadians:
      KeyButton(TNVXKey::AngleMode)->SetPicture(QStringLiteral("Rad"));
      break;
    case amGradiants:
      KeyButton(TNVXKey::AngleMode)->SetPicture(QStringLiteral("Grad"));
      break;
    default:
      break;
  }
}

void TMainForm::UpdateSpecialColours() {
  static const char* Colours[] = {"black", "blue", "green", "red"};
  const int C = Preferences().SpecialColours;
  if (C < 0 || C > 3) return;
  const QString Suffix = QLatin1Char('-') + QString::fromLatin1(Colours[C]);
  KeyButton(TNVXKey::Equals)->SetPicture(QStringLiteral("Equals") + Suffix);
  KeyButton(TNVXKey::AllClear)->SetPicture(QStringLiteral("AllClear") + Suffix);
  KeyButton(TNVXKey::Clear)->SetPicture(QStringLiteral("Clear") + Suffix);
}

void TMainForm::UpdateHints() {
  // The application filter drops tool tips of this window while hints are off.
  const bool Show = Preferences().HintState != 0;
  FMainPanel->setAttribute(Qt::WA_AlwaysShowToolTips, Show);
  FPaperPanel->setAttribute(Qt::WA_AlwaysShowToolTips, Show);
}

void TMainForm::SetWindowState() {
  if (!isVisible()) return;
  const bool OnTop = Preferences().StayOnTop;
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == OnTop) return;
  // Changing the flag hides the window; show it again where it was,
  // without taking the focus.
  const QPoint Where = pos();
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  setWindowFlag(Qt::WindowStaysOnTopHint, OnTop);
  move(Where);
  show();
  setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void TMainForm::UpdateForm() {
  SetWindowState();
}

// --- Preferences ---------------------------------------------------------------------

void TMainForm::UpdatePreferences() {
  // 1. fonts; the box and displays follow their parent.
  QFont Font(Preferences().Font);
  Font.setPointSize(qMax(1, Preferences().FontSize));
  setFont(Font);
  FMainPanel->setFont(Font);
  // 2. display backgrounds.
  const QColor ReadOnly = ColorToQColor(FDM.DefUICtrl().ColorSettings().ReadOnlyColor());
  FValueDisplay->SetBackground(ReadOnly);
  FMemoryDisplay->SetBackground(ReadOnly);
  // 3. the division variants.
  KeyButton(TNVXKey::Divide)->SetDropDown(Preferences().DivisionOptions ? FDivPM : nullptr);
  // 4.-7.
  UpdateSpecialColours();
  UpdatePaperFont();
  UpdateLayout();
  UpdateHints();
  // 8. the library controls' fonts in the dialogs.
  TNVXFontSpec Spec;
  Spec.Name = Preferences().Font;
  Spec.Size = Preferences().FontSize;
  FDM.DefUICtrl().BeginUpdate();
  FDM.DefUICtrl().SetCalendarFont(Spec);
  FDM.DefUICtrl().SetCalculatorFont(Spec);
  Spec.Bold = FDM.DefUICtrl().HeaderFont().Bold;
  FDM.DefUICtrl().SetHeaderFont(Spec);
  FDM.DefUICtrl().EndUpdate();
  // 9. the notification-area icon.
  FTrayIcon->SetActive(Preferences().UseTrayIcon);
}

void TMainForm::UpdateLayout() {
  const int ClientWidth = FunctionKeyW * 8 + 8;
  const int PanelWidth = ClientWidth;

  // Keypad panel.
  FValueDisplay->setGeometry(4, 2, PanelWidth - 8, DisplayH);
  const int Left = 4;
  int Top = FValueDisplay->y() + DisplayH + 4;
  int X = Place(KeyButton(TNVXKey::Copy), Left, Top, FunctionKeyW);
  X = Place(KeyButton(TNVXKey::Paste), X, Top, FunctionKeyW);
  X = Place(FDPSpin, X + 2, Top + (KeyH - SpinH) / 2, FunctionKeyW * 2 - 4, SpinH);
  X = Place(KeyButton(TNVXKey::Help), X + 2, Top, FunctionKeyW);
  X = Place(KeyButton(TNVXKey::About), X, Top, FunctionKeyW);
  X = Place(KeyButton(TNVXKey::Print), X, Top, FunctionKeyW);
  Place(KeyButton(TNVXKey::History), X, Top, FunctionKeyW);

  Top += KeyH;
  X = Place(KeyButton(TNVXKey::Sin), Left, Top, FunctionKeyW);
  X = Place(KeyButton(TNVXKey::Cos), X, Top, FunctionKeyW);
  X = Place(KeyButton(TNVXKey::Tan), X, Top, FunctionKeyW);
  X = Place(KeyButton(TNVXKey::Percent), X, Top, FunctionKeyW);
  X = Place(KeyButton(TNVXKey::AngleMode), X, Top, FunctionKeyW);
  X = Place(KeyButton(TNVXKey::Inv), X, Top, FunctionKeyW);
  X = Place(KeyButton(TNVXKey::Hyp), X, Top, WideFunctionKeyW);
  Place(nullptr, X, Top, FunctionKeyW);  // Expression

  Top += KeyH;
  X = Place(KeyButton(TNVXKey::Power), Left, Top, FunctionKeyW);
  X = Place(KeyButton(TNVXKey::Square), X, Top, FunctionKeyW);
  X = Place(KeyButton(TNVXKey::SqRoot), X, Top, FunctionKeyW);
  X = Place(KeyButton(TNVXKey::Invert), X, Top, FunctionKeyW);
  X = Place(KeyButton(TNVXKey::Log), X, Top, FunctionKeyW);
  X = Place(KeyButton(TNVXKey::Ln), X, Top, FunctionKeyW);
  X = Place(KeyButton(TNVXKey::Lg2), X, Top, WideFunctionKeyW);
  Place(nullptr, X, Top, FunctionKeyW);  // Options

  const auto Digit = [this](int D) { return KeyButton(static_cast<TNVXKey>(D)); };
  Top += KeyH + 2;
  X = Place(Digit(7), Left, Top, DigitKeyW);
  X = Place(Digit(8), X, Top, DigitKeyW);
  X = Place(Digit(9), X, Top, DigitKeyW);
  X = Place(KeyButton(TNVXKey::Multiply), X + 2, Top, DigitKeyW);
  X = Place(KeyButton(TNVXKey::Pi), X, Top, FunctionKeyW);
  X = Place(KeyButton(TNVXKey::AllClear), X, Top, LargeKeyW);
  Place(KeyButton(TNVXKey::MemoryClear), X + 2, Top, FunctionKeyW);

  Top += KeyH;
  X = Place(Digit(4), Left, Top, DigitKeyW);
  X = Place(Digit(5), X, Top, DigitKeyW);
  X = Place(Digit(6), X, Top, DigitKeyW);
  X = Place(KeyButton(TNVXKey::Divide), X + 2, Top, DigitKeyW);
  X = Place(KeyButton(TNVXKey::NaturalConstant), X, Top, FunctionKeyW);
  X = Place(KeyButton(TNVXKey::Clear), X, Top, LargeKeyW);
  Place(KeyButton(TNVXKey::MemoryAdd), X + 2, Top, FunctionKeyW);

  Top += KeyH;
  X = Place(Digit(1), Left, Top, DigitKeyW);
  X = Place(Digit(2), X, Top, DigitKeyW);
  X = Place(Digit(3), X, Top, DigitKeyW);
  X = Place(KeyButton(TNVXKey::Add), X + 2, Top, DigitKeyW);
  X = Place(KeyButton(TNVXKey::Constants), X, Top, FunctionKeyW);
  X = Place(KeyButton(TNVXKey::Backspace), X, Top, LargeKeyW);
  Place(KeyButton(TNVXKey::MemorySubtract), X + 2, Top, FunctionKeyW);

  Top += KeyH;
  X = Place(Digit(0), Left, Top, DigitKeyW);
  X = Place(KeyButton(TNVXKey::Point), X, Top, DigitKeyW);
  X = Place(KeyButton(TNVXKey::ChangeSign), X, Top, DigitKeyW);
  X = Place(KeyButton(TNVXKey::Subtract), X + 2, Top, DigitKeyW);
  X = Place(nullptr, X, Top, FunctionKeyW);  // DMS
  X = Place(KeyButton(TNVXKey::Functions), X, Top, LargeKeyW);
  Place(KeyButton(TNVXKey::MemoryRecall), X + 2, Top, FunctionKeyW);

  Top += KeyH;
  X = Place(KeyButton(TNVXKey::LeftBracket), Left, Top, DigitKeyW);
  X = Place(KeyButton(TNVXKey::RightBracket), X, Top, DigitKeyW);
  X = Place(KeyButton(TNVXKey::Exp), X, Top, FunctionKeyW);
  X = Place(KeyButton(TNVXKey::Equals), X + 2, Top, DigitKeyW * 2 + LargeKeyW);
  Place(KeyButton(TNVXKey::CopyMemory), X + 2, Top, FunctionKeyW);

  FMemoryDisplay->setGeometry(Left, Top + KeyH + 4, FValueDisplay->width(), DisplayH);
  const int KeypadClientHeight = FMemoryDisplay->y() + DisplayH + 4;

  // Paper panel.
  const int FontPixels = QFontInfo(FPaperTrailLB->font()).pixelSize();
  const int ItemHeight = FontPixels + FontPixels / 2;
  FPaperTrailLB->SetItemHeight(ItemHeight);
  const QScreen* Screen = screen() ? screen() : QGuiApplication::primaryScreen();
  const int ScreenHeight = Screen ? Screen->availableGeometry().height() : 100000;
  const int FrameHeight = isVisible() ? frameGeometry().height() - height() : 0;
  const int Room = ScreenHeight - (FrameHeight + KeypadClientHeight);
  const int KeypadHeight = KeyH * 8 + DisplayH * 2 + 14;
  const int ListHeight = ItemHeight * qMax(0, Preferences().PaperLines) + ItemHeight / 2;
  const int PaperHeight = qMax(0, qMin(ListHeight + 6, Room));

  const bool PaperVisible = Preferences().PaperVisible;
  const int PaperPanelHeight = PaperVisible ? PaperHeight : 0;
  FPaperPanel->setVisible(PaperVisible);
  FPaperPanel->setGeometry(0, 0, ClientWidth, PaperPanelHeight);
  FMainPanel->setGeometry(0, PaperPanelHeight, ClientWidth, KeypadClientHeight);
  setFixedSize(ClientWidth, PaperPanelHeight + KeypadHeight);

  const int ListWidth = ClientWidth - (PaperKeyW + 10);
  FPaperTrailLB->setGeometry(4, 4, ListWidth, qMin(ListHeight, qMax(0, PaperHeight - 6)));
  const int ButtonsLeft = 4 + ListWidth + 2;
  int ButtonTop = 4;
  for (TKeyButton* Key :
       {KeyButton(TNVXKey::ClearPaper), KeyButton(TNVXKey::CopySel), KeyButton(TNVXKey::CopyAll),
        KeyButton(TNVXKey::Transfer), KeyButton(TNVXKey::Save)}) {
    Place(Key, ButtonsLeft, ButtonTop, PaperKeyW);
    ButtonTop += KeyH;
  }
}
