// The main window's construction and its life: creation, first activation
// (restores the saved state), closing and destruction (saves it).

#include "Main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QSessionManager>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>

#include "General.AppMessage.h"
#include "General.Application.h"
#include "General.DM.h"
#include "General.DS.h"
#include "General.Dlg.Msg.h"
#include "General.PaperJournal.h"
#include "General.Preferences.h"
#include "General.StartTrace.h"
#include "Main.HelpKeys.h"
#include "Main.KeyButton.h"
#include "Main.KeypadPanel.h"
#include "Main.PaperPanel.h"
#include "Main.PaperTrail.h"
#include "NVX.Calculator.h"
#include "NVX.Formatters.h"
#include "Platform.Help.h"
#include "Platform.HotKey.h"
#include "Platform.Pictures.h"
#include "Platform.SessionSignals.h"
#include "Platform.Styles.h"
#include "Platform.Tray.h"
#include "Platform.WindowPlacement.h"

TMainForm::TMainForm(TGeneralDM& DM, QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      FDM(DM) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QCoreApplication::applicationName());
  SetHelpTopic(this, htMainWindow);
  setWindowIcon(AppIcon());
  FormCreate();
}

TMainForm::~TMainForm() {
  Guard([this] { FormDestroy(); });
}

TNVXCalculator& TMainForm::Calculator() const {
  return FDM.NVXCalculator();
}

TNVXCalcEngine& TMainForm::Engine() const {
  return *FDM.NVXCalculator().CalcEngine();
}

TPaperTrailList* TMainForm::PaperTrailLB() const {
  return FPaper->List();
}

TDisplayLabel* TMainForm::ValueDisplay() const {
  return FKeypad->ValueDisplay();
}

TDisplayLabel* TMainForm::MemoryDisplay() const {
  return FKeypad->MemoryDisplay();
}

QSpinBox* TMainForm::DPSpin() const {
  return FKeypad->DPSpin();
}

QWidget* TMainForm::MainPanel() const {
  return FKeypad;
}

QWidget* TMainForm::PaperPanel() const {
  return FPaper;
}

void TMainForm::FormCreate() {
  FFirstActivation = false;

  FKeypad = new TKeypadPanel(this);
  StartTrace("keypad, key pictures");
  FPaper = new TPaperPanel(this);
  StartTrace("paper panel");
  WirePanels();

  FHotKey = std::make_unique<TGlobalHotKey>();
  FHotKey->OnActivated = [this] { Guard([this] { ShowFromHotKey(); }); };
  StartTrace("hot key object");
  FTrayIcon = std::make_unique<TTrayIcon>();
  FTrayIcon->SetHint(QStringLiteral("Abacant Scientific Calculator"));
  FTrayIcon->OnRestore = [this] { Guard([this] { ShowFromHotKey(); }); };
  StartTrace("tray object");

  // The help's table of keys is made from the key table.
  SetHelpPageInsert(QStringLiteral("keys"), KeyboardShortcutsHtml);
  // The form sees every key before its controls.
  qApp->installEventFilter(this);
  SetAppMessageHook([this](QKeyEvent* Event) { return AppMessage(Event); });

  if (auto* App = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(App, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { Guard([this] { EndSession(); }); });
  // Being told to terminate, interrupted or hung up ends the session the
  // same way: save first, then quit.
  FSessionSignals = std::make_unique<TSessionSignals>();
  FSessionSignals->OnSessionEnd = [this] {
    Guard([this] { EndSession(); });
    QCoreApplication::quit();
  };

  // A usable window before the first activation lays it out properly.
  UpdateLayout();
  StartTrace("layout");
}

QFileDialog& TMainForm::SaveDialog() {
  // Built on the first Save: a file dialog costs more to build than the
  // rest of the window, and most sessions never save. It is kept, so a
  // second Save starts in the folder of the first.
  if (FSaveDialog) return *FSaveDialog;
  FSaveDialog = std::make_unique<QFileDialog>(this);
  FSaveDialog->setObjectName(QStringLiteral("SaveDialog"));
  FSaveDialog->setAcceptMode(QFileDialog::AcceptSave);
  FSaveDialog->setFileMode(QFileDialog::AnyFile);
  FSaveDialog->setDefaultSuffix(QStringLiteral("txt"));
  FSaveDialog->setNameFilter(QStringLiteral("Text File (*.txt)"));
  FSaveDialog->setOption(QFileDialog::DontUseNativeDialog, true);
  FSaveDialog->setWindowTitle(QStringLiteral("Save Paper Trail"));
  // Saving starts in the documents folder. Many desktops have none; the
  // home folder is the next place a user can write to (the program's own
  // folder usually is not).
  QString Documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!Documents.isEmpty() && !QFileInfo(Documents).isDir()) Documents = QDir::homePath();
  if (Documents.isEmpty()) Documents = GeneralData().AppFolder;
  FSaveDialog->setDirectory(Documents);
  return *FSaveDialog;
}

void TMainForm::WirePanels() {
  const auto Press = [this](TNVXKey Id) { Guard([&] { PressKey(Id); }); };
  connect(FKeypad, &TKeypadPanel::KeyClicked, this, Press);
  connect(FKeypad, &TKeypadPanel::DecimalPlacesEdited, this,
          [this](int Value) { Guard([&] { DPSpinChange(Value); }); });
  connect(FPaper, &TPaperPanel::KeyClicked, this, Press);
  connect(FPaper, &TPaperPanel::KeyTouched, this,
          [this] { FKeypad->setFocus(Qt::MouseFocusReason); });
  connect(FPaper, &TPaperPanel::LineDoubleClicked, this,
          [this] { Guard([this] { TransferBtnClick(); }); });
  FKeypad->SetDecimalSeparator(FormatSettings().DecimalSeparator);
}

void TMainForm::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  SetWindowState();
  // Some desktops (or none, under a bare X server) never activate a new
  // window; the restore must still run once.
  if (!FFirstActivation) QTimer::singleShot(0, this, [this] { Guard([this] { FormActivate(); }); });
}

bool TMainForm::event(QEvent* Event) {
  if (Event->type() == QEvent::WindowActivate && !FFirstActivation)
    Guard([this] { FormActivate(); });
  const bool Result = QWidget::event(Event);
  // The window manager may first give the window a size of its own (it has
  // a fixed size); the place counts only once the window has its size.
  if (FPlacePending && HasWindowFrame(*this) && size() == minimumSize()) {
    FPlacePending = false;
    PlaceWindow();
  }
  return Result;
}

void TMainForm::FormActivate() {
  if (FFirstActivation) return;
  FFirstActivation = true;
  // The point key shows the regional separator.
  FKeypad->SetDecimalSeparator(FormatSettings().DecimalSeparator);
  // A clean engine, and the window listening to it.
  Engine().AllClear();
  Engine().SetGradMode(true);
  TNVXCalculator& C = Calculator();
  C.OnClearToggles = [this](TNVXBaseClass*) { UpdateToggles(); };
  C.OnSetToggles = [this](TNVXBaseClass*) { UpdateToggles(); };
  C.OnDisplayChange = [this](TNVXBaseClass*) { DisplayChanged(); };
  C.OnMemoryChange = [this](TNVXBaseClass*) { MemoryChanged(); };
  C.OnDecimalPlacesChange = [this](TNVXBaseClass*) { DecimalPlacesChanged(); };
  C.OnHistoryChange = [this](TNVXBaseClass*) { HistoryChanged(); };
  // The saved preferences decide style, paper panel and position.
  Preferences().UseTrayIcon = false;
  LoadPreferences(FDM);
  StartTrace("preference loading");
  // A settings file that could not be read is said once, when the window is up.
  if (const QString Message = FDM.StartupMessage(); !Message.isEmpty())
    QTimer::singleShot(0, this, [Message] {
      Guard([&] {
        InfoMsg(Message.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
      });
    });
  UpdateStyle();
  StartTrace("style, palettes");
  ApplyPaperVisibleRule();
  // The window shows what the preferences and the engine hold now.
  UpdateAngleButton();
  UpdatePreferences();
  StartTrace("fonts, colours, layout, tray");
  // The window's place, once its size is known; again when the desktop
  // has drawn the frame, whose size counts for keeping the title bar on the
  // screen and for centring.
  if (Preferences().WindowPosStored)
    FPlaceAt = QPoint(Preferences().WindowLeft, Preferences().WindowTop);
  PlaceWindow();
  FPlacePending = !HasWindowFrame(*this);
  // A clean tape, with the tape kept from the last run above the start-up
  // lines.
  TPaperJournal& Journal = FDM.PaperJournal();
  Journal.SetEnabled(Preferences().KeepPaperTrail);
  const QStringList Kept = Journal.Load();
  ClearPaper();
  PaperTrailLB()->AddLines(Kept);
  BuildCustomConstantsMenu();
  FKeypad->DPSpin()->setValue(Engine().DecimalPlaces());
  FKeypad->ShowValue(Engine().GetDisplayStr());
  FKeypad->ShowMemory(Engine().GetMemoryContents());
  FRoundDP = Engine().DecimalPlaces();
  StartTrace("constants menu, displays");
  // A fresh trail that says how the calculator is set up.
  UpdateForm();
  FEquation.clear();
  QCoreApplication::processEvents();
  WriteStartupLines();
  Engine().PaperLine();
  QCoreApplication::processEvents();
  StartTrace("start-up lines, pending events");
  // Grabbing the system-wide key waits for the X server's answer; the
  // window has been drawn by now, so the first paint does not wait for it.
  UpdateHotKey();
  StartTrace("hot key");
  // Come to the front once.
  if (!Preferences().StayOnTop) {
    raise();
    activateWindow();
  }
}

void TMainForm::WriteStartupLines() {
  for (const QString& Line : StartupStatusLines()) AddPaperLine(Line);
}

QStringList TMainForm::StartupStatusLines() const {
  const int Bits = Preferences().StartDisplay;
  QStringList Lines;
  if (Bits & 1)
    Lines << (Calculator().Precedence() ? QStringLiteral("Precedence is ON")
                                        : QStringLiteral("Precedence is OFF"));
  if (Bits & 2)
    Lines << (Calculator().PrefixFunctions() ? QStringLiteral("Prefix Functions are ON")
                                             : QStringLiteral("Prefix Functions are OFF"));
  if (Bits & 4) Lines << QStringLiteral("Angle Mode: ") + Engine().GetAngleModeStr();
  if (Bits & 8)
    Lines << (Calculator().BinaryPercent() ? QStringLiteral("Binary % is ON")
                                           : QStringLiteral("Binary % is OFF"));
  return Lines;
}

void TMainForm::closeEvent(QCloseEvent* Event) {
  // FormCloseQuery: with the tray icon in use the program only hides.
  if (Preferences().UseTrayIcon && FTrayIcon->CanHideProgram()) {
    Event->ignore();
    hide();
    return;
  }
  Event->accept();
}

void TMainForm::FormDestroy() {
  if (FDestroyed) return;
  FDestroyed = true;
  qApp->removeEventFilter(this);
  ClearAppMessageHook();
  FHotKey->Clear();
  FTrayIcon->SetActive(false);
  // The calculator outlives the window: it must not call back into it.
  TNVXCalculator& C = Calculator();
  C.OnClearToggles = nullptr;
  C.OnSetToggles = nullptr;
  C.OnDisplayChange = nullptr;
  C.OnMemoryChange = nullptr;
  C.OnDecimalPlacesChange = nullptr;
  C.OnHistoryChange = nullptr;
  if (!FFirstActivation) return;  // nothing was loaded, so nothing is saved
  RememberPosition();
  SavePreferences(FDM);
}

void TMainForm::EndSession() {
  if (FTrayIcon->Active() && Preferences().UseTrayIcon) {
    hide();
    FTrayIcon->SetActive(false);
  }
  if (!FFirstActivation) return;
  RememberPosition();
  SavePreferences(FDM);
}

void TMainForm::PlaceWindow() {
  if (FPlaceAt)
    PlaceWindowContent(*this, *FPlaceAt);
  else
    CentreWindow(*this);
}

void TMainForm::RememberPosition() {
  const QPoint Content = WindowContentPosition(*this);
  Preferences().WindowLeft = Content.x();
  Preferences().WindowTop = Content.y();
}

void TMainForm::UpdateStyle() {
  ApplyWindowStyle(Preferences().WindowStyle);
}

void TMainForm::ApplyPaperVisibleRule() {
  const QScreen* Screen = screen() ? screen() : QGuiApplication::primaryScreen();
  LoadPaperVisible(FDM, Preferences(), Screen ? Screen->geometry().height() : 0);
}

void TMainForm::ShowFromHotKey() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void TMainForm::ShowItemClick() {
  if (isVisible())
    hide();
  else
    ShowFromHotKey();
}

void TMainForm::Exit2Click() {
  FTrayIcon->SetActive(false);
  close();
}

void TMainForm::UpdateHotKey() {
  FHotKey->SetKey(Preferences().ShowCalcKey);
}
