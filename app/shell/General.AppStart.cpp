#include "General.AppStart.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <memory>

#include "General.Application.h"
#include "General.DM.h"
#include "Main.h"

namespace {

void CentreOnScreen(QWidget& Window) {
  const QScreen* Screen = QGuiApplication::primaryScreen();
  if (!Screen) return;
  const QRect Area = Screen->availableGeometry();
  Window.move(Area.center() - QPoint(Window.width() / 2, Window.height() / 2));
}

}  // namespace

int TAppStartup::Run(int& Argc, char** Argv) {
  TAbacantApplication App(Argc, Argv);
  QDir::setCurrent(QCoreApplication::applicationDirPath());
  QCoreApplication::setApplicationName(QStringLiteral("Abacant"));
  QGuiApplication::setQuitOnLastWindowClosed(true);

  int ExitCode = 1;
  Guard([&] {
    auto DM = std::make_unique<TGeneralDM>();
    {
      auto Form = std::make_unique<TMainForm>(*DM);
      CentreOnScreen(*Form);
      Form->show();
      ExitCode = QCoreApplication::exec();
      // The window goes first: it saves the preferences.
    }
    DM->Close();
  });
  return ExitCode;
}
