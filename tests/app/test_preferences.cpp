// The state that survives a restart, and the start-up order.

#include <QFile>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>
#include <csignal>
#include <utility>

#include "AppTest.h"
#include "General.DS.h"
#include "General.Preferences.h"
#include "Main.KeyButton.h"
#include "NVX.Calculator.h"

namespace {

class Restarts : public AppTest {};

TEST_F(Restarts, PreferencesHistoryAndMemoryComeBack) {
  Form().DPSpin()->setValue(7);
  Type(QStringLiteral("1+1=A3*3="));
  Type(QStringLiteral("A5"));
  Press(Qt::Key_F7);
  Press(Qt::Key_P, Qt::AltModifier);  // hide the paper
  Preferences().SpecialColours = 3;
  Preferences().StartDisplay = 4 | 8;
  Form().move(40, 30);
  Restart();

  EXPECT_TRUE(QFile::exists(FFolders.PreferenceFile()));
  EXPECT_EQ(Form().pos(), QPoint(40, 30));
  EXPECT_EQ(Form().DPSpin()->value(), 7);
  EXPECT_EQ(Engine().DecimalPlaces(), 7);
  EXPECT_EQ(GeneralData().ResultHistory, (std::vector<Extended>{9.0L, 2.0L}));
  EXPECT_EQ(Engine().Memory(), 5.0L);
  EXPECT_EQ(Form().MemoryDisplay()->text(), Engine().GetMemoryContents() + QLatin1Char(' '));
  EXPECT_FALSE(Preferences().PaperVisible);
  EXPECT_FALSE(Form().PaperPanel()->isVisible());
  EXPECT_EQ(Key("EqualsBtn")->PictureName(), QStringLiteral("Equals-red"));
  EXPECT_EQ(Key("AllClearBtn")->PictureName(), QStringLiteral("AllClear-red"));
  EXPECT_EQ(Key("ClearBtn")->PictureName(), QStringLiteral("Clear-red"));
  // The kept tape, then the chosen status lines and the divider.
  const QStringList L = Lines();
  const int N = int(L.size());
  ASSERT_GE(N, Preferences().PaperLines);
  EXPECT_EQ(L.at(N - 3), QStringLiteral("Angle Mode: ") + Engine().GetAngleModeStr());
  EXPECT_EQ(L.at(N - 2), QStringLiteral("Binary % is OFF"));
  EXPECT_EQ(Form().Equation(), QString());

  // The file holds "Initial" as 0 after the first run.
  QSettings File(FFolders.PreferenceFile(), QSettings::IniFormat);
  EXPECT_EQ(File.value(QStringLiteral("Defaults/Initial")).toString(), QStringLiteral("0"));
}

TEST_F(Restarts, StayOnTopTakesEffectAndComesBack) {
  Preferences().StayOnTop = true;
  Form().UpdateForm();
  EXPECT_TRUE(Form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(Form().isVisible());
  Restart();
  EXPECT_TRUE(Preferences().StayOnTop);
  EXPECT_TRUE(Form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  Preferences().StayOnTop = false;
  Form().SetWindowState();
  EXPECT_FALSE(Form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(Restarts, FirstActivationRunsOnce) {
  Form().AddPaperLine(QStringLiteral("still here"));
  Form().FormActivate();
  QEvent Activate(QEvent::WindowActivate);
  QApplication::sendEvent(&Form(), &Activate);
  EXPECT_EQ(LastLine(), QStringLiteral("still here"));
}

TEST_F(Restarts, CustomConstantsFileIsNotWrittenAtExit) {
  Restart();
  EXPECT_FALSE(QFile::exists(FFolders.DataFolder() + QStringLiteral("customconsts.cfg")));
}

TEST_F(Restarts, TheEngineOutlivesTheWindowWithoutCallingIt) {
  FForm.reset();
  TNVXCalcEngine& E = *FDM->NVXCalculator().CalcEngine();
  E.InputDigit(5);
  E.DoAdd();
  E.MemoryAdd();
  E.DoEquals();
  E.AllClear();
  EXPECT_EQ(E.GetDisplayStr(), QStringLiteral("0"));
}

}  // namespace

// Being terminated, interrupted or hung up is the desktop session's end: the
// state is on disk before the program quits its event loop.
TEST_F(Restarts, SessionEndSignalsSaveThenQuit) {
  const std::pair<int, const char*> Cases[] = {
      {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
  int Memory = 0;
  for (const auto& [Signal, Name] : Cases) {
    SCOPED_TRACE(Name);
    Type(QStringLiteral("A%1").arg(++Memory));
    Press(Qt::Key_F6);
    Press(Qt::Key_F7);
    QTimer::singleShot(0, [Signal = Signal] { std::raise(Signal); });
    // A loop that the signal does not end gives up after five seconds.
    QTimer GiveUp;
    GiveUp.setSingleShot(true);
    QObject::connect(&GiveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    GiveUp.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    // Read afresh: settings objects may hold an earlier reading of the file.
    QFile File(FFolders.PreferenceFile());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        QString::fromUtf8(File.readAll()).contains(QStringLiteral("\nMemory=%1\n").arg(Memory)));
  }
}
