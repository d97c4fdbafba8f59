// The global hot key: nothing to grab on the offscreen platform, and
// nothing fails.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>
#include <memory>

#include "Platform.HotKey.h"
#include "PlatformTestApp.h"

class PlatformHotKey : public PlatformAppTest {};

TEST_F(PlatformHotKey, WithoutX11ThereIsNoHotKeyAndNothingFails) {
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    GTEST_SKIP() << "runs on a platform without X11";
  TGlobalHotKey HotKey;
  int Calls = 0;
  HotKey.OnActivated = [&Calls] { ++Calls; };
  for (int Key : {0, 1, 2, 3, -1, 99}) {
    EXPECT_FALSE(HotKey.SetKey(Key)) << Key;
    EXPECT_FALSE(HotKey.Active());
  }
  HotKey.Clear();
  HotKey.Clear();
  EXPECT_FALSE(HotKey.Active());
  EXPECT_EQ(Calls, 0);
}

TEST_F(PlatformHotKey, DestroyedWhileHoldingAKey) {
  // Whatever the platform, setting a key and letting the object go is safe.
  auto HotKey = std::make_unique<TGlobalHotKey>();
  HotKey->SetKey(2);
  HotKey.reset();
  SUCCEED();
}

TEST_F(PlatformHotKey, OnX11TheKeyReachesTheProgram) {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    GTEST_SKIP() << "needs an X11 display (run under xvfb-run with QT_QPA_PLATFORM=xcb)";
  const QString XDoTool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  if (XDoTool.isEmpty()) GTEST_SKIP() << "xdotool is missing";
  TGlobalHotKey HotKey;
  int Calls = 0;
  HotKey.OnActivated = [&Calls] { ++Calls; };
  ASSERT_TRUE(HotKey.SetKey(3));  // Shift+Ctrl+F12
  QProcess::execute(XDoTool, {QStringLiteral("key"), QStringLiteral("shift+ctrl+F12")});
  QTRY_COMPARE_WITH_TIMEOUT(Calls, 1, 5000);
  // Another key combination is not ours.
  QProcess::execute(XDoTool, {QStringLiteral("key"), QStringLiteral("ctrl+F12")});
  QTest::qWait(200);
  EXPECT_EQ(Calls, 1);
  // After Clear the key is given back.
  HotKey.Clear();
  QProcess::execute(XDoTool, {QStringLiteral("key"), QStringLiteral("shift+ctrl+F12")});
  QTest::qWait(200);
  EXPECT_EQ(Calls, 1);
}

TEST_F(PlatformHotKey, OnX11AKeyHeldByAnotherProgramIsNotTaken) {
  if (QGuiApplication::platformName() != QLatin1String("xcb"))
    GTEST_SKIP() << "needs an X11 display";
  // A second process plays the other program.
  TGlobalHotKey First;
  ASSERT_TRUE(First.SetKey(1));
  QProcess Other;
  const QString Self = QCoreApplication::applicationFilePath();
  Other.start(Self, {QStringLiteral("--gtest_filter=PlatformHotKey.DISABLED_HoldCtrlAltC"),
                     QStringLiteral("--gtest_also_run_disabled_tests")});
  ASSERT_TRUE(Other.waitForFinished(20000));
  const QByteArray Output = Other.readAllStandardOutput() + Other.readAllStandardError();
  EXPECT_NE(Output.indexOf("key taken: no"), -1) << Output.toStdString();
}

// Helper of the test above, run in a second process.
TEST_F(PlatformHotKey, DISABLED_HoldCtrlAltC) {
  TGlobalHotKey Second;
  std::printf("key taken: %s\n", Second.SetKey(1) ? "yes" : "no");
}
