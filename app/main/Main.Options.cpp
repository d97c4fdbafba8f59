// The main window's Options command and its "Check for Updates" entry.

#include <QAction>
#include <QMenu>

#include "General.Application.h"
#include "General.DM.h"
#include "General.Dlg.Msg.h"
#include "General.Preferences.h"
#include "General.UpdateCheck.h"
#include "Dlg.Preferences.h"
#include "Main.h"

namespace {
const QString UpdateHeader = QStringLiteral("Check for Updates");
}

void TMainForm::Options1Click() {
  // The dialog shows the busy cursor until it is up, and frees itself and
  // the cursor also when an error escapes.
  const bool StayOnTop = Preferences().StayOnTop;
  ShowPreferences(FDM, this, [this] {
    UpdatePreferences();
    UpdateHotKey();
  });
  if (StayOnTop != Preferences().StayOnTop) SetWindowState();
  UpdatePreferences();
  UpdateHotKey();
}

void TMainForm::CheckForUpdatesItemClick() {
  // The entry waits while a check runs; the answer comes as a message.
  QAction* Item = InfoPM()->findChild<QAction*>(QStringLiteral("CheckForUpdatesItem"));
  if (Item) Item->setEnabled(false);
  FDM.CheckForUpdates(this, [this, Item](const TUpdateCheckResult& Result) {
    if (Item) Item->setEnabled(true);
    Guard([&] {
      if (!Result.Ok) {
        WarningMsgHeader(UpdateHeader, Result.Error.toHtmlEscaped());
        return;
      }
      QString Text = VersionCheckMessage(Result.Version);
      if (!Result.Version.isEmpty())
        Text += QStringLiteral("<br>WebSite Version: ") + Result.Version.toHtmlEscaped();
      InfoMsgHeader(UpdateHeader, Text);
    });
  });
}
