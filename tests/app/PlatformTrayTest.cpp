// The notification-area icon never hides the program where there is no
// notification area to bring it back from.

#include <gtest/gtest.h>

#include <QApplication>

#include "Platform.Tray.h"
#include "PlatformTestApp.h"

class PlatformTray : public PlatformAppTest {};

TEST_F(PlatformTray, WithoutANotificationAreaTheIconNeverActivates) {
  TTrayIcon Tray;
  Tray.SetHint(QStringLiteral("Abacant Scientific Calculator"));
  Tray.SetActive(true);
  if (TTrayIcon::Available()) {
    EXPECT_TRUE(Tray.Active());
    EXPECT_TRUE(Tray.CanHideProgram());
  } else {
    EXPECT_FALSE(Tray.Active());
    EXPECT_FALSE(Tray.CanHideProgram());
  }
  Tray.SetActive(false);
  EXPECT_FALSE(Tray.Active());
  EXPECT_FALSE(Tray.CanHideProgram());
}
