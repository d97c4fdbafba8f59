/*
 * A base fixture for tests that drive the application's main window. At static initialisation the
 * home and XDG folders are moved to a temporary folder. A global test environment then builds one
 * application object for the whole run. Each test resets the format settings, custom constants,
 * preferences and result history, builds a new data module and main window, and destroys both
 * again in reverse order. Helpers find key buttons and menu actions by object name, read the paper
 * trail and value display, send keys and clicks to the window, and answer the next modal dialog.
 */
#include "AppTest.h"

#include <QAction>
#include <QMenu>
#include <QDir>
#include <QTimer>
#include <cstdlib>

#include "General.Application.h"
#include "General.DS.h"
#include "General.Preferences.h"
#include "Main.KeyButton.h"
#include "Main.PaperTrail.h"
#include "NVX.Calculator.h"

namespace {

// The process's home and configuration folders must point at a temporary
// place before anything reads them, so this runs at static initialisation.
struct TTestHome {
  QTemporaryDir Home;
  TTestHome() {
    const QByteArray Path = Home.path().toUtf8();
    // The last argument 1 overwrites values already set by the runner's environment, so no test
    // reads or writes the real user's folders.
    setenv("HOME", Path.constData(), 1);
    setenv("XDG_CONFIG_HOME", (Path + "/.config").constData(), 1);
    setenv("XDG_DATA_HOME", (Path + "/.local/share").constData(), 1);
    setenv("XDG_CACHE_HOME", (Path + "/.cache").constData(), 1);
    setenv("XDG_RUNTIME_DIR", Path.constData(), 1);
    // The save dialog opens in the documents folder.
    QDir().mkpath(Home.path() + QStringLiteral("/Documents"));
    // Offscreen applies only when no platform was chosen, so a run can still show its windows by
    // setting the variable.
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
};
// A namespace-scope object is built before main, so before the environment's SetUp creates the
// application; its folder is removed when it is destroyed at exit.
TTestHome TestHome;

class TApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // Static because QApplication keeps references to argc and argv, which must outlive FApp.
    static int Argc = 1;
    static char Name[] = "test_app";
    static char* Argv[] = {Name, nullptr};
    FApp = std::make_unique<TAbacantApplication>(Argc, Argv);
    QCoreApplication::setApplicationName(QStringLiteral("Abacant"));
  }
  void TearDown() override { FApp.reset(); }

 private:
  std::unique_ptr<TAbacantApplication> FApp;
};

[[maybe_unused]] auto* const Registered =
    ::testing::AddGlobalTestEnvironment(new TApplicationEnvironment);

}  // namespace

TFormatSettings TestSettings(QChar Decimal, QChar Thousands) {
  TFormatSettings S;
  S.DecimalSeparator = Decimal;
  S.ThousandSeparator = Thousands;
  return S;
}

void AppTest::SetUp() {
  ASSERT_TRUE(FFolders.Root.isValid());
  QDir().mkpath(FFolders.AppFolder());
  // Resets separators a previous test may have changed; TearDown does the same so nothing leaks
  // past the last test.
  FormatSettings() = TestSettings();
  GeneralData().CustomConstants.clear();
  Start();
}

void AppTest::TearDown() {
  Stop();
  FormatSettings() = TestSettings();
}

void AppTest::Start() {
  Preferences() = TPreferences();
  GeneralData().ResultHistory.clear();
  FDM = std::make_unique<TGeneralDM>(TGeneralDMEnvironment{
      FFolders.AppFolder(), FFolders.ConfigFolder(), QStringLiteral("tester")});
  FForm = std::make_unique<TMainForm>(*FDM);
  FForm->show();
  // Polls while processing events until the first activation has run, failing the test on timeout.
  QTRY_VERIFY(FForm->FirstActivationDone());
  FForm->activateWindow();
  QApplication::processEvents();
}

void AppTest::Stop() {
  if (FForm) {
    // The window is destroyed before the data module it was built on.
    FForm->close();
    FForm.reset();
  }
  if (FDM) {
    FDM->Close();
    FDM.reset();
  }
  GeneralData().CustomConstants.clear();
}

TKeyButton* AppTest::Key(const char* Name) {
  auto* Found = FForm->findChild<TKeyButton*>(QString::fromLatin1(Name));
  EXPECT_NE(Found, nullptr) << Name;
  return Found;
}

QAction* AppTest::Item(const char* Name) {
  // The window makes its drop-downs when they are first opened.
  FForm->FnsPM();
  FForm->DivPM();
  FForm->InfoPM();
  FForm->ConstantsPM();
  FForm->HistoryPM();
  FForm->TrayPM();
  auto* Found = FForm->findChild<QAction*>(QString::fromLatin1(Name));
  EXPECT_NE(Found, nullptr) << Name;
  return Found;
}

QStringList AppTest::Lines() const {
  return FForm->PaperTrailLB()->Lines();
}

QString AppTest::LastLine() const {
  const QStringList L = Lines();
  return L.isEmpty() ? QString() : L.constLast();
}

QString AppTest::Display() const {
  return FForm->ValueDisplay()->text();
}

void AppTest::Type(const QString& Text) {
  // Characters outside Latin-1 become 0, so only plain keyboard characters are sent.
  for (const QChar Ch : Text) QTest::keyClick(FForm.get(), Ch.toLatin1());
}

void AppTest::Press(Qt::Key K, Qt::KeyboardModifiers Modifiers) {
  QTest::keyClick(FForm.get(), K, Modifiers);
}

void AppTest::Click(const char* KeyName) {
  if (TKeyButton* K = Key(KeyName)) QTest::mouseClick(K, Qt::LeftButton);
}

// Must be called before the step that opens the dialog, whose modal loop would block the test; the
// timer checks every 10 ms and calls Answer once, then deletes itself.
void AppTest::OnNextModal(std::function<void(QWidget*)> Answer) {
  auto* Timer = new QTimer(qApp);
  Timer->setInterval(10);
  QObject::connect(Timer, &QTimer::timeout, [Timer, Answer] {
    QWidget* Modal = QApplication::activeModalWidget();
    if (!Modal) return;
    Timer->stop();
    Timer->deleteLater();
    Answer(Modal);
  });
  Timer->start();
}
