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
  const bool Inv = Engine().IsInv();
  const bool Hyp = Engine().IsHyp();
  FInvBtn->setChecked(Inv);
  if (Inv) {
    FSqRootBtn->SetPicture(QStringLiteral("Square"));
    FSqRootBtn->SetHint(QStringLiteral("<b>Square</b><br>Shortcut: [Alt-2]"));
    FSquareBtn->SetPicture(QStringLiteral("Root"));
    FSquareBtn->SetHint(QStringLiteral("<b>Square Root</b><br>Shortcut: [R]"));
    FPowerBtn->SetPicture(QStringLiteral("PowerInv"));
    FPowerBtn->SetHint(QStringLiteral("Raise to the <b>Inverse Power</b><br>Shortcut: [@]"));
    FLogBtn->SetPicture(QStringLiteral("10tox"));
    FLogBtn->SetHint(QStringLiteral("Raise <b>10 to the Power</b> of."));
    FLNBtn->SetPicture(QStringLiteral("etox"));
    FLNBtn->SetHint(QStringLiteral("Raise <b>e to the Power</b> of."));
    FLog2Btn->SetPicture(QStringLiteral("2tox"));
    FLog2Btn->SetHint(QStringLiteral("Raise <b>2 to the Power</b> of."));
  } else {
    FSqRootBtn->SetPicture(QStringLiteral("Root"));
    FSqRootBtn->SetHint(QStringLiteral("<b>Square Root</b><br>Shortcut: [R]"));
    FSquareBtn->SetPicture(QStringLiteral("Square"));
    FSquareBtn->SetHint(QStringLiteral("<b>Square</b><br>Shortcut: [Alt-2]"));
    FPowerBtn->SetPicture(QStringLiteral("Power"));
    FPowerBtn->SetHint(QStringLiteral("Raise to the <b>Power</b><br>Shortcut: [^]"));
    FLogBtn->SetPicture(QStringLiteral("Log"));
    FLogBtn->SetHint(QStringLiteral("<b>Logarithm</b> to<br>Base 10.<br>Shortcut: [L]"));
    FLNBtn->SetPicture(QStringLiteral("Ln"));
    FLNBtn->SetHint(QStringLiteral("<b>Natural Logarithm</b>.<br>Shortcut: [N]"));
    FLog2Btn->SetPicture(QStringLiteral("Log2"));
    FLog2Btn->SetHint(QStringLiteral("<b>Logarithm</b> to<br>Base 2.<br>Shortcut: [G]"));
  }
  FHypBtn->setChecked(Hyp);

  struct TTrig {
    TKeyButton* Key;
    const char* Pictures[4];
    const char* Hints[4];
  };
  const TTrig Trig[] = {
      {FSinBtn,
       {"Sin", "SinInv", "Sinh", "SinhInv"},
       {"<b>Sine</b><br>Shortcut: [S]", "<b>Inverse Sine</b> or <b>arcsin</b>",
        "<b>Hyperbolic Sine</b> or <b>sinh</b>",
        "<b>Inverse Hyperbolic Sine</b> or <b>arsinh</b>"}},
      {FCosBtn,
       {"Cos", "CosInv", "Cosh", "CoshInv"},
       {"<b>Cosine</b><br>Shortcut: [B]", "<b>Inverse Cosine</b> or <b>arccos</b>",
        "<b>Hyperbolic Cosine</b> or <b>cosh</b>",
        "<b>Inverse Hyperbolic Cosine</b> or <b>arcosh</b>"}},
      {FTanBtn,
       {"Tan", "TanInv", "Tanh", "TanhInv"},
       {"<b>Tangent</b><br>Shortcut: [T]", "<b>Inverse Tangent</b> or <b>artan</b>",
        "<b>Hyperbolic Tangent</b> or <b>tanh</b>",
        "<b>Inverse Hyperbolic Tangent</b> or <b>artanh</b>"}},
  };
  const int Index = (Hyp ? 2 : 0) + (Inv ? 1 : 0);
  for (const TTrig& T : Trig) {
    T.Key->SetPicture(QString::fromLatin1(T.Pictures[Index]));
    T.Key->SetHint(QString::fromLatin1(T.Hints[Index]));
  }
}

void TMainForm::UpdateAngleButton() {
  switch (Engine().AngleMode()) {
    case amDegrees:
      FRadBtn->SetPicture(QStringLiteral("Deg"));
      break;
    case amRadians:
      FRadBtn->SetPicture(QStringLiteral("Rad"));
      break;
    case amGradiants:
      FRadBtn->SetPicture(QStringLiteral("Grad"));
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
  FEqualsBtn->SetPicture(QStringLiteral("Equals") + Suffix);
  FAllClearBtn->SetPicture(QStringLiteral("AllClear") + Suffix);
  FClearBtn->SetPicture(QStringLiteral("Clear") + Suffix);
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
  FDivideBtn->SetDropDown(Preferences().DivisionOptions ? FDivPM : nullptr);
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
  int X = Place(FCopyBtn, Left, Top, FunctionKeyW);
  X = Place(FPasteBtn, X, Top, FunctionKeyW);
  X = Place(FDPSpin, X + 2, Top + (KeyH - SpinH) / 2, FunctionKeyW * 2 - 4, SpinH);
  X = Place(FHelpBtn, X + 2, Top, FunctionKeyW);
  X = Place(FAboutBtn, X, Top, FunctionKeyW);
  X = Place(FPrintBtn, X, Top, FunctionKeyW);
  Place(FHistoryBtn, X, Top, FunctionKeyW);

  Top += KeyH;
  X = Place(FSinBtn, Left, Top, FunctionKeyW);
  X = Place(FCosBtn, X, Top, FunctionKeyW);
  X = Place(FTanBtn, X, Top, FunctionKeyW);
  X = Place(FPercentBtn, X, Top, FunctionKeyW);
  X = Place(FRadBtn, X, Top, FunctionKeyW);
  X = Place(FInvBtn, X, Top, FunctionKeyW);
  X = Place(FHypBtn, X, Top, WideFunctionKeyW);
  Place(FExpressionBtn, X, Top, FunctionKeyW);

  Top += KeyH;
  X = Place(FPowerBtn, Left, Top, FunctionKeyW);
  X = Place(FSquareBtn, X, Top, FunctionKeyW);
  X = Place(FSqRootBtn, X, Top, FunctionKeyW);
  X = Place(FInverseBtn, X, Top, FunctionKeyW);
  X = Place(FLogBtn, X, Top, FunctionKeyW);
  X = Place(FLNBtn, X, Top, FunctionKeyW);
  X = Place(FLog2Btn, X, Top, WideFunctionKeyW);
  Place(nullptr, X, Top, FunctionKeyW);  // Options

  const auto Digit = [this](int D) { return FDigitBtns[static_cast<std::size_t>(D)]; };
  Top += KeyH + 2;
  X = Place(Digit(7), Left, Top, DigitKeyW);
  X = Place(Digit(8), X, Top, DigitKeyW);
  X = Place(Digit(9), X, Top, DigitKeyW);
  X = Place(FMultiplyBtn, X + 2, Top, DigitKeyW);
  X = Place(FPiBtn, X, Top, FunctionKeyW);
  X = Place(FAllClearBtn, X, Top, LargeKeyW);
  Place(FMemoryClearBtn, X + 2, Top, FunctionKeyW);

  Top += KeyH;
  X = Place(Digit(4), Left, Top, DigitKeyW);
  X = Place(Digit(5), X, Top, DigitKeyW);
  X = Place(Digit(6), X, Top, DigitKeyW);
  X = Place(FDivideBtn, X + 2, Top, DigitKeyW);
  X = Place(FEBtn, X, Top, FunctionKeyW);
  X = Place(FClearBtn, X, Top, LargeKeyW);
  Place(FMemoryAddBtn, X + 2, Top, FunctionKeyW);

  Top += KeyH;
  X = Place(Digit(1), Left, Top, DigitKeyW);
  X = Place(Digit(2), X, Top, DigitKeyW);
  X = Place(Digit(3), X, Top, DigitKeyW);
  X = Place(FAddBtn, X + 2, Top, DigitKeyW);
  X = Place(FConstantsBtn, X, Top, FunctionKeyW);
  X = Place(FBackSpaceBtn, X, Top, LargeKeyW);
  Place(FMemorySubtractBtn, X + 2, Top, FunctionKeyW);

  Top += KeyH;
  X = Place(Digit(0), Left, Top, DigitKeyW);
  X = Place(FPointBtn, X, Top, DigitKeyW);
  X = Place(FChangeSignBtn, X, Top, DigitKeyW);
  X = Place(FSubtractBtn, X + 2, Top, DigitKeyW);
  X = Place(FDMSBtn, X, Top, FunctionKeyW);
  X = Place(FFunctionBtn, X, Top, LargeKeyW);
  Place(FMemoryRecallBtn, X + 2, Top, FunctionKeyW);

  Top += KeyH;
  X = Place(FLeftBracketBtn, Left, Top, DigitKeyW);
  X = Place(FRightBracketBtn, X, Top, DigitKeyW);
  X = Place(FExpBtn, X, Top, FunctionKeyW);
  X = Place(FEqualsBtn, X + 2, Top, DigitKeyW * 2 + LargeKeyW);
  Place(FCopyMemoryBtn, X + 2, Top, FunctionKeyW);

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
       {FClearPaperBtn, FCopySelBtn, FCopyAllBtn, FTransferBtn, FSaveBtn, FPaperCommentsBtn}) {
    Place(Key, ButtonsLeft, ButtonTop, PaperKeyW);
    ButtonTop += KeyH;
  }
}
