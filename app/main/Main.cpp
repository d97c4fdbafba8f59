// The main window's construction and its life: creation, first activation
// (restores the saved state), closing and destruction (saves it).

#include "Main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QSessionManager>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>
#include <cstdlib>

#include "General.AppMessage.h"
#include "General.Application.h"
#include "General.DM.h"
#include "General.DS.h"
#include "General.Preferences.h"
#include "General.StartTrace.h"
#include "Main.KeyButton.h"
#include "Main.PaperTrail.h"
#include "NVX.Calculator.h"
#include "NVX.Formatters.h"
#include "NVX.VCL.StoreCtrls.h"
#include "Platform.Help.h"
#include "Platform.HotKey.h"
#include "Platform.Pictures.h"
#include "Platform.Styles.h"
#include "Platform.Tray.h"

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

void TMainForm::FormCreate() {
  FFirstActivation = false;
  // The random-number key draws from the C library's generator.
  std::srand(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch()));

  FMainPanel = new QFrame(this);
  FMainPanel->setObjectName(QStringLiteral("MainPanel"));
  FMainPanel->setFocusPolicy(Qt::StrongFocus);
  FPaperPanel = new QFrame(this);
  FPaperPanel->setObjectName(QStringLiteral("PaperPanel"));
  SetHelpTopic(FPaperPanel, htPaperTrail);

  CreateMenus();
  StartTrace("menus");
  CreateKeypad();
  StartTrace("keypad, key pictures");
  CreatePaperPanel();
  StartTrace("paper panel");

  FSaveDialog = std::make_unique<QFileDialog>(this);
  FSaveDialog->setObjectName(QStringLiteral("SaveDialog"));
  FSaveDialog->setAcceptMode(QFileDialog::AcceptSave);
  FSaveDialog->setFileMode(QFileDialog::AnyFile);
  FSaveDialog->setDefaultSuffix(QStringLiteral("txt"));
  FSaveDialog->setNameFilter(QStringLiteral("Text File (*.txt)"));
  FSaveDialog->setOption(QFileDialog::DontUseNativeDialog, true);
  FSaveDialog->setWindowTitle(QStringLiteral("Save Paper Trail"));
  StartTrace("save dialog");

  FHotKey = std::make_unique<TGlobalHotKey>();
  FHotKey->OnActivated = [this] { Guard([this] { ShowFromHotKey(); }); };
  StartTrace("hot key object");
  FTrayIcon = std::make_unique<TTrayIcon>();
  FTrayIcon->SetHint(QStringLiteral("Abacant Scientific Calculator"));
  FTrayIcon->SetMenu(FTrayPM);
  FTrayIcon->OnRestore = [this] { Guard([this] { ShowFromHotKey(); }); };
  StartTrace("tray object");

  // The form sees every key before its controls.
  qApp->installEventFilter(this);
  SetAppMessageHook([this](QKeyEvent* Event) { return AppMessage(Event); });

  if (auto* App = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(App, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { Guard([this] { EndSession(); }); });

  // A usable window before the first activation lays it out properly.
  UpdateLayout();
  StartTrace("layout");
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
  return QWidget::event(Event);
}

void TMainForm::FormActivate() {
  if (FFirstActivation) return;
  FFirstActivation = true;
  // 1.-4. hints, the point key, the help, the save folder.
  FPointBtn->SetCaption(QString(FormatSettings().DecimalSeparator));
  QString Documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Many desktops have no documents folder; the home folder is the next
  // place a user can write to (the program's own folder usually is not).
  if (!Documents.isEmpty() && !QFileInfo(Documents).isDir()) Documents = QDir::homePath();
  if (Documents.isEmpty()) Documents = GeneralData().AppFolder;
  FSaveDialog->setDirectory(Documents);
  StartTrace("activation: documents folder");
  // 5.-6. the engine and its events.
  Engine().AllClear();
  Engine().SetGradMode(true);
  Engine().OnClearToggles = [this](TNVXBaseClass*) { UpdateToggles(); };
  Engine().OnSetToggles = [this](TNVXBaseClass*) { UpdateToggles(); };
  Engine().OnDisplayChange = [this](TNVXBaseClass*) { DisplayChanged(); };
  Engine().OnMemoryChange = [this](TNVXBaseClass*) { MemoryChanged(); };
  Engine().OnDecimalPlacesChange = [this](TNVXBaseClass*) { DecimalPlacesChanged(); };
  Engine().OnHistoryChange = [this](TNVXBaseClass*) { HistoryChanged(); };
  // 7.-9. preferences, style, paper panel, position.
  Preferences().UseTrayIcon = false;
  LoadPreferences(FDM);
  StartTrace("preference loading");
  UpdateStyle();
  StartTrace("style, palettes");
  if (Preferences().UseTrayIcon) FTrayIcon->SetActive(true);
  ApplyPaperVisibleRule();
  if (Preferences().WindowPosStored) move(Preferences().WindowLeft, Preferences().WindowTop);
  // 10.-13.
  UpdateHotKey();
  StartTrace("hot key");
  UpdateAngleButton();
  UpdatePreferences();
  StartTrace("fonts, colours, layout, tray");
  ClearPaperBtnClick();
  BuildCustomConstantsMenu();
  FDPSpin->setValue(Engine().DecimalPlaces());
  FValueDisplay->setText(Engine().GetDisplayStr() + QLatin1Char(' '));
  FMemoryDisplay->setText(Engine().GetMemoryContents() + QLatin1Char(' '));
  FRoundDP = Engine().DecimalPlaces();
  StartTrace("constants menu, displays");
  // 14.-16.
  UpdateForm();
  FEquation.clear();
  QCoreApplication::processEvents();
  WriteStartupLines();
  Engine().PaperLine();
  QCoreApplication::processEvents();
  StartTrace("start-up lines, pending events");
  // 17. Come to the front once.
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
  // The engine outlives the window: it must not call back into it.
  TNVXCalcEngine& E = Engine();
  E.OnClearToggles = nullptr;
  E.OnSetToggles = nullptr;
  E.OnDisplayChange = nullptr;
  E.OnMemoryChange = nullptr;
  E.OnDecimalPlacesChange = nullptr;
  E.OnHistoryChange = nullptr;
  if (!FFirstActivation) return;  // nothing was loaded, so nothing is saved
  Preferences().WindowLeft = pos().x();
  Preferences().WindowTop = pos().y();
  SavePreferences(FDM);
}

void TMainForm::EndSession() {
  if (FTrayIcon->Active() && Preferences().UseTrayIcon) {
    hide();
    FTrayIcon->SetActive(false);
  }
  if (!FFirstActivation) return;
  Preferences().WindowLeft = pos().x();
  Preferences().WindowTop = pos().y();
  SavePreferences(FDM);
}

void TMainForm::UpdateStyle() {
  ApplyWindowStyle(Preferences().WindowStyle);
}

void TMainForm::ApplyPaperVisibleRule() {
  TPreferences& Prefs = Preferences();
  if (Prefs.FirstRun) {
    // A first start shows the paper only where the screen has room for it.
    Prefs.FirstRun = false;
    const QScreen* Screen = screen() ? screen() : QGuiApplication::primaryScreen();
    Prefs.PaperVisible = Screen && Screen->geometry().height() >= 500;
    return;
  }
  FDM.StoreCtrl().SetIniSection(QStringLiteral("Defaults"));
  Prefs.PaperVisible =
      FDM.StoreCtrl().ReadBoolean(QStringLiteral("Paper Visible"), Prefs.PaperVisible);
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
