// Displays, key pictures that follow the engine's modes, the preferences
// applied to the window, and the window's size from its panels.

#include <QApplication>
#include <QScreen>
#include <QSpinBox>

#include "General.Colours.h"
#include "General.DM.h"
#include "General.Preferences.h"
#include "Main.KeyButton.h"
#include "Main.KeypadPanel.h"
#include "Main.PaperPanel.h"
#include "Main.PaperTrail.h"
#include "Main.h"
#include "NVX.Calculator.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.VCL.UICtrls.h"
#include "Platform.Tray.h"
#include "Platform.WindowPlacement.h"

// --- Engine events -------------------------------------------------------------

void TMainForm::DisplayChanged() {
  FKeypad->ShowValue(Engine().GetDisplayStr());
}

void TMainForm::MemoryChanged() {
  FKeypad->ShowMemory(Engine().GetMemoryContents());
}

void TMainForm::DecimalPlacesChanged() {
  FKeypad->DPSpin()->setValue(Engine().DecimalPlaces());
}

void TMainForm::UpdateToggles() {
  FKeypad->ShowToggles(Engine().IsInv(), Engine().IsHyp());
}

void TMainForm::UpdateAngleButton() {
  switch (Engine().AngleMode()) {
    case amDegrees:
      FKeypad->ShowAngleMode(QStringLiteral("Deg"));
      break;
    case amRadians:
      FKeypad->ShowAngleMode(QStringLiteral("Rad"));
      break;
    case amGradiants:
      FKeypad->ShowAngleMode(QStringLiteral("Grad"));
      break;
    default:
      break;
  }
}

void TMainForm::UpdateSpecialColours() {
  static const char* Colours[] = {"black", "blue", "green", "red"};
  const int C = Preferences().SpecialColours;
  if (C < 0 || C > 3) return;
  FKeypad->ShowSpecialColour(QString::fromLatin1(Colours[C]));
}

void TMainForm::UpdateHints() {
  // The application filter drops tool tips of this window while hints are off.
  const bool Show = Preferences().HintState != 0;
  FKeypad->setAttribute(Qt::WA_AlwaysShowToolTips, Show);
  FPaper->setAttribute(Qt::WA_AlwaysShowToolTips, Show);
}

void TMainForm::SetWindowState() {
  if (!isVisible()) return;
  const bool OnTop = Preferences().StayOnTop;
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == OnTop) return;
  // Changing the flag hides the window; show it again where it was,
  // without taking the focus.
  const QPoint Where = WindowContentPosition(*this);
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  setWindowFlag(Qt::WindowStaysOnTopHint, OnTop);
  setGeometry(QRect(Where, size()));
  show();
  setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void TMainForm::UpdateForm() {
  SetWindowState();
}

// --- Preferences ---------------------------------------------------------------------

void TMainForm::UpdatePreferences() {
  // Fonts; the box and displays follow their parent.
  QFont Font(Preferences().Font);
  Font.setPointSize(qMax(1, Preferences().FontSize));
  setFont(Font);
  FKeypad->setFont(Font);
  // Display backgrounds.
  const QColor ReadOnly = ColorToQColor(FDM.DefUICtrl().ColorSettings().ReadOnlyColor());
  FKeypad->SetDisplayBackground(ReadOnly);
  // The division variants hang under the Divide key only when asked for.
  FKeypad->Key(TNVXKey::Divide)->SetDropDown(Preferences().DivisionOptions ? DivPM() : nullptr);
  UpdateSpecialColours();
  UpdatePaperFont();
  UpdateLayout();
  UpdateHints();
  // The library controls' fonts in the dialogs.
  TNVXFontSpec Spec;
  Spec.Name = Preferences().Font;
  Spec.Size = Preferences().FontSize;
  FDM.DefUICtrl().BeginUpdate();
  FDM.DefUICtrl().SetCalendarFont(Spec);
  FDM.DefUICtrl().SetCalculatorFont(Spec);
  Spec.Bold = FDM.DefUICtrl().HeaderFont().Bold;
  FDM.DefUICtrl().SetHeaderFont(Spec);
  FDM.DefUICtrl().EndUpdate();
  // The notification-area icon.
  if (Preferences().UseTrayIcon) FTrayIcon->SetMenu(TrayPM());
  FTrayIcon->SetActive(Preferences().UseTrayIcon);
}

void TMainForm::UpdateLayout() {
  const QScreen* Screen = screen() ? screen() : QGuiApplication::primaryScreen();
  const QSize Available = Screen ? Screen->availableGeometry().size() : QSize(100000, 100000);
  const QSize Frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
  // Keys and displays follow the font's size, as far as the screen allows.
  FKeypad->Arrange(Available - Frame);
  const int ClientWidth = FKeypad->ClientWidth();
  const int KeypadClientHeight = FKeypad->ReservedHeight();

  // The paper takes the lines the preferences ask for, as far as the screen
  // has room for them above the keypad.
  const int FontPixels = QFontInfo(FPaper->List()->font()).pixelSize();
  const int ItemHeight =
      qMax(FontPixels + FontPixels / 2, QFontMetrics(FPaper->List()->font()).height() + 2);
  FPaper->List()->SetItemHeight(ItemHeight);
  const int ScreenHeight = Available.height();
  const int FrameHeight = Frame.height();
  const int Room = ScreenHeight - (FrameHeight + KeypadClientHeight);
  const int ListHeight = ItemHeight * qMax(0, Preferences().PaperLines) + ItemHeight / 2;
  const int PaperHeight = qMax(0, qMin(ListHeight + 6, Room));

  const bool PaperVisible = Preferences().PaperVisible;
  const int PaperPanelHeight = PaperVisible ? PaperHeight : 0;
  FPaper->setVisible(PaperVisible);
  FPaper->setGeometry(0, 0, ClientWidth, PaperPanelHeight);
  FKeypad->setGeometry(0, PaperPanelHeight, ClientWidth, KeypadClientHeight);
  setFixedSize(ClientWidth, PaperPanelHeight + KeypadClientHeight);
  FPaper->Arrange(ClientWidth, PaperHeight, ListHeight);
}
