// One program per user and display: the first claim listens, a later one on
// the same socket asks it to come to the front, and what a crash leaves
// behind never blocks a start. Between processes under a real X server:
// tests/e2e/single_instance.sh.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <sys/wait.h>
#include <unistd.h>

#include "Platform.FileLock.h"
#include "Platform.SingleInstance.h"
#include "PlatformTestApp.h"

class PlatformSingleInstance : public PlatformAppTest {
 protected:
  QTemporaryDir Dir;
  QString LockFile() const { return Dir.filePath(QStringLiteral("prefs/me-calc.cfg.lock")); }
  QString Server(const char* Display = "d0") const {
    return Dir.filePath(QStringLiteral("abacant-me-%1.socket").arg(QLatin1String(Display)));
  }
};

namespace {
// Lets the first instance's socket work until Done holds.
template <class F>
bool ProcessEventsUntil(F Done) {
  QDeadlineTimer Deadline(5000);
  while (!Done() && !Deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  return Done();
}
}  // namespace

TEST_F(PlatformSingleInstance, ALaterStartActivatesTheFirst) {
  TSingleInstance First(LockFile(), Server());
  int Activations = 0;
  First.OnActivate = [&] { ++Activations; };
  ASSERT_EQ(First.Claim(), TSingleInstance::icFirst);
  EXPECT_TRUE(First.HoldsLock());

  for (int Start = 1; Start <= 2; ++Start) {
    TSingleInstance Later(LockFile(), Server());
    EXPECT_EQ(Later.Claim(), TSingleInstance::icActivated);
    EXPECT_FALSE(Later.HoldsLock());
    EXPECT_TRUE(ProcessEventsUntil([&] { return Activations == Start; }));
  }
}

TEST_F(PlatformSingleInstance, OnlyAnActivationRequestActivates) {
  TSingleInstance First(LockFile(), Server());
  int Activations = 0;
  First.OnActivate = [&] { ++Activations; };
  ASSERT_EQ(First.Claim(), TSingleInstance::icFirst);

  // A start from a Wayland launcher passes its activation token along.
  qputenv("XDG_ACTIVATION_TOKEN", "token-1234_abc");
  {
    TSingleInstance Later(LockFile(), Server());
    EXPECT_EQ(Later.Claim(), TSingleInstance::icActivated);
  }
  qunsetenv("XDG_ACTIVATION_TOKEN");
  EXPECT_TRUE(ProcessEventsUntil([&] { return Activations == 1; }));

  for (const QByteArray& Junk : {QByteArray("raise\n"), QByteArray("activate now please\n"),
                                 QByteArray("activate \x01\n"), QByteArray(5000, 'a')}) {
    QLocalSocket Socket;
    Socket.connectToServer(Server());
    ASSERT_TRUE(Socket.waitForConnected(1000));
    Socket.write(Junk);
    Socket.waitForBytesWritten(1000);
    ProcessEventsUntil([&] { return Socket.state() == QLocalSocket::UnconnectedState; });
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(Activations, 1);
}

TEST_F(PlatformSingleInstance, AnotherDisplayOfTheSameUserDoesNotStartASecondWriter) {
  TSingleInstance First(LockFile(), Server("d0"));
  ASSERT_EQ(First.Claim(), TSingleInstance::icFirst);
  TSingleInstance Elsewhere(LockFile(), Server("d1"));
  EXPECT_EQ(Elsewhere.Claim(200), TSingleInstance::icRunningElsewhere);
  EXPECT_FALSE(Elsewhere.HoldsLock());
}

TEST_F(PlatformSingleInstance, WhatACrashLeavesBehindDoesNotBlock) {
  // A socket file nobody listens on, and a lock of a process that has ended.
  QFile Socket(Server());
  ASSERT_TRUE(Socket.open(QIODevice::WriteOnly));
  Socket.close();
  ASSERT_TRUE(QDir(Dir.path()).mkpath(QStringLiteral("prefs")));
  QFile Lock(LockFile());
  ASSERT_TRUE(Lock.open(QIODevice::WriteOnly));
  Lock.write("2147483646\nabacant\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  Lock.close();

  TSingleInstance Next(LockFile(), Server());
  EXPECT_EQ(Next.Claim(200), TSingleInstance::icFirst);
  EXPECT_TRUE(Next.HoldsLock());
  TSingleInstance Later(LockFile(), Server());
  EXPECT_EQ(Later.Claim(), TSingleInstance::icActivated);
}

TEST_F(PlatformSingleInstance, AnEndedProgramLeavesNothingThatBlocks) {
  {
    TSingleInstance First(LockFile(), Server());
    ASSERT_EQ(First.Claim(), TSingleInstance::icFirst);
  }
  TSingleInstance Next(LockFile(), Server());
  EXPECT_EQ(Next.Claim(200), TSingleInstance::icFirst);
}

// The lock itself: held against another holder, given up with its file at
// the end, and let go of by the kernel when its process dies.
TEST_F(PlatformSingleInstance, TheLockIsExclusiveAndDiesWithItsProcess) {
  const QByteArray Path = QFile::encodeName(Dir.filePath(QStringLiteral("x.lock")));
  {
    TFileLock First(Path), Second(Path);
    ASSERT_EQ(First.TryLock(), TFileLock::lrLocked);
    EXPECT_EQ(Second.TryLock(), TFileLock::lrHeld);
    EXPECT_FALSE(Second.IsLocked());
    First.Unlock();
    EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(Path)));
    EXPECT_EQ(Second.TryLock(), TFileLock::lrLocked);
  }
  EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(Path))) << "an ended holder leaves no file";

  // A process that dies holding it (no destructor runs) leaves the file,
  // but not the lock.
  const pid_t Child = ::fork();
  ASSERT_GE(Child, 0);
  if (Child == 0) {
    TFileLock Held(Path);
    ::_exit(Held.TryLock() == TFileLock::lrLocked ? 0 : 1);
  }
  int Status = 0;
  ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
  ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
  EXPECT_TRUE(QFileInfo::exists(QFile::decodeName(Path)));
  TFileLock Next(Path);
  EXPECT_EQ(Next.TryLock(), TFileLock::lrLocked);

  if (::geteuid() != 0) {
    // Where no file can be made, there is no lock (and the caller goes on).
    const QString ReadOnly = Dir.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(ReadOnly));
    QFile::setPermissions(ReadOnly, QFile::ReadOwner | QFile::ExeOwner);
    TFileLock Nowhere(QFile::encodeName(ReadOnly + QStringLiteral("/x.lock")));
    EXPECT_EQ(Nowhere.TryLock(), TFileLock::lrFailed);
    QFile::setPermissions(ReadOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}

TEST_F(PlatformSingleInstance, SocketNamesKeepToTheRuntimeFolder) {
  const QFileInfo Name(TSingleInstance::ServerNameFor(QStringLiteral("../evil/user name")));
  EXPECT_TRUE(Name.fileName().startsWith(QStringLiteral("abacant-.._evil_user_name-")))
      << Name.filePath().toStdString();
  EXPECT_EQ(Name.absolutePath(),
            QFileInfo(TSingleInstance::ServerNameFor(QStringLiteral("ann"))).absolutePath());
  EXPECT_NE(TSingleInstance::ServerNameFor(QStringLiteral("ann")),
            TSingleInstance::ServerNameFor(QStringLiteral("bob")));
}

TEST_F(PlatformSingleInstance, BringToFrontShowsAHiddenOrMinimisedWindow) {
  QWidget Window;
  BringToFront(Window);  // hidden, as in the notification area
  EXPECT_TRUE(Window.isVisible());
  Window.showMinimized();
  BringToFront(Window);
  EXPECT_FALSE(Window.isMinimized());
  EXPECT_TRUE(Window.isVisible());
}
