#include "General.AppStart.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>
#include <optional>

#include "General.Application.h"
#include "General.DM.h"
#include "General.DS.h"
#include "General.Dlg.Msg.h"
#include "General.StartTrace.h"
#include "Main.h"
#include "Platform.Activation.h"
#include "Platform.CommandLine.h"
#include "Platform.Pictures.h"
#include "Platform.SingleInstance.h"

namespace {

void CentreOnScreen(QWidget& Window) {
  const QScreen* Screen = QGuiApplication::primaryScreen();
  if (!Screen) return;
  const QRect Area = Screen->availableGeometry();
  Window.move(Area.center() - QPoint(Window.width() / 2, Window.height() / 2));
}

// The process that holds this lock is the only one that writes the user's
// preference file.
QString PreferenceLockFile(const TGeneralDMEnvironment& Environment) {
  const QString Folder = DataFolderFor(Environment.AppDataFolder, Environment.AppFolder);
  return PreferenceFileNameFor(Folder, UserNameOrDefault(Environment.UserName)) +
         QStringLiteral(".lock");
}

}  // namespace

int TAppStartup::Run(int& Argc, char** Argv) {
  StartTrace("main (libraries loaded)");
#ifdef __GLIBC__
  // The display connection's reader thread allocates little: one heap for
  // all keeps fewer pages resident than a heap per thread.
  mallopt(M_ARENA_MAX, 1);
#endif
  if (const std::optional<int> Status = HandleCommandLine(Argc, Argv)) return *Status;
  // The application object takes the launcher's startup id for the first
  // window; a start that only hands over to the running program ends it.
  const QByteArray StartupId = qgetenv("DESKTOP_STARTUP_ID");
  TAbacantApplication App(Argc, Argv);
  StartTrace("application object (display)");
  QDir::setCurrent(QCoreApplication::applicationDirPath());
  // The application's name is the window class the desktop entry names; the
  // desktop file name lets desktops group the window with its entry.
  QCoreApplication::setApplicationName(QStringLiteral("Abacant"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ABACANT_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(ABACANT_APP_ID));
  QGuiApplication::setQuitOnLastWindowClosed(true);

  const TGeneralDMEnvironment Environment = PlatformEnvironment();
  // Lives longer than the data module, which writes the preferences last.
  TSingleInstance Instance(PreferenceLockFile(Environment),
                           TSingleInstance::ServerNameFor(UserNameOrDefault(Environment.UserName)));
  switch (Instance.Claim()) {
    case TSingleInstance::icFirst:
      break;
    case TSingleInstance::icActivated:
      EndStartupFeedback(StartupId);
      return 0;
    case TSingleInstance::icRunningElsewhere:
      std::fputs("abacant: already running for this user on another display\n", stderr);
      InfoMsg(QStringLiteral("Abacant is already running for this user on another display."));
      return 1;
  }
  StartTrace("single-instance check");
  // Every window of the program carries the icon (task bar, Alt+Tab).
  QGuiApplication::setWindowIcon(AppIcon());
  StartTrace("window icon");

  int ExitCode = 1;
  Guard([&] {
    auto DM = std::make_unique<TGeneralDM>(Environment);
    {
      auto Form = std::make_unique<TMainForm>(*DM);
      StartTrace("main window built");
      TMainForm* Window = Form.get();
      Instance.OnActivate = [Window] { Guard([Window] { BringToFront(*Window); }); };
      CentreOnScreen(*Form);
      StartTraceFirstPaint(*Form);
      Form->show();
      StartTrace("show");
      ExitCode = QCoreApplication::exec();
      Instance.OnActivate = nullptr;
      // The window goes first: it saves the preferences.
    }
    DM->Close();
  });
  return ExitCode;
}
