// The "Check for Updates" entry of the Info menu: the check runs while the
// calculator keeps working, and its result is told in a message box.

#include <QAction>
#include <QLabel>

#include "AppTest.h"
#include "General.DS.h"
#include "General.Dlg.Msg.h"
#include "General.Preferences.h"
#include "TestHttpServer.h"

namespace {

class CheckForUpdates : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Preferences().BrowserDefault = false;  // no proxy of the machine in the way
  }
  void TearDown() override {
    qunsetenv("ABACANT_UPDATE_URL");
    AppTest::TearDown();
  }
  // Waits for the result box and returns its header and body.
  QString NextBoxText() {
    QString Text;
    OnNextModal([&Text](QWidget* Box) {
      if (auto* Msg = qobject_cast<TMsgFormBase*>(Box))
        Text = Msg->HeaderLbl()->text() + QLatin1Char('|') + Msg->BodyLbl()->text();
      Box->close();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Text.isEmpty(); }, 30000));
    return Text;
  }
};

TEST_F(CheckForUpdates, KeysWorkWhileTheSiteIsSlowAndTheResultIsTold) {
  QTcpSocket* Waiting = nullptr;
  TTestHttpServer Server([&](const TTestHttpRequest&, QTcpSocket& S) { Waiting = &S; });
  qputenv("ABACANT_UPDATE_URL", Server.Url("/abacant/abacantver.txt"));
  QAction* Entry = Item("CheckForUpdatesItem");
  ASSERT_NE(Entry, nullptr);
  EXPECT_EQ(Entry->text(), QStringLiteral("&Check for Updates"));
  Entry->trigger();
  QTRY_VERIFY(Waiting != nullptr);
  EXPECT_FALSE(Entry->isEnabled());
  Type(QStringLiteral("12+3="));
  EXPECT_EQ(Display(), QStringLiteral("15 "));

  TTestHttpServer::Answer(*Waiting, 200, "Abacant v11.0<b>\r\n");
  const QString Told = NextBoxText();
  EXPECT_TRUE(Told.startsWith(QStringLiteral("Check for Updates|"))) << Told.toStdString();
  EXPECT_TRUE(Told.contains(QStringLiteral("A different version is on the Website.")));
  // The site's text is shown as text, not as markup.
  EXPECT_TRUE(Told.contains(QStringLiteral("Abacant v11.0&lt;b&gt;"))) << Told.toStdString();
  EXPECT_TRUE(Entry->isEnabled());
  EXPECT_EQ(GeneralData().WebVersion, QStringLiteral("Abacant v11.0<b>"));
}

TEST_F(CheckForUpdates, AFailureIsToldWithItsReason) {
  TTestHttpServer Server(
      [](const TTestHttpRequest&, QTcpSocket& S) { TTestHttpServer::Answer(S, 404, {}); });
  qputenv("ABACANT_UPDATE_URL", Server.Url("/abacant/abacantver.txt"));
  Item("CheckForUpdatesItem")->trigger();
  EXPECT_TRUE(NextBoxText().contains(QStringLiteral("HTTP status 404")));
}

}  // namespace
