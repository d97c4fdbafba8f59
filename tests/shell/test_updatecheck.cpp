/*
 * Tests the asynchronous update check against a local HTTP server. Each check is started with
 * settings and a callback, and a local event loop runs until the callback fires. The check fetches
 * a small version file, keeps it in a local file, and reports either its first line as the version
 * or an error. The cases cover request headers, size and time limits, redirects, proxies and
 * refused addresses. A second fixture goes through the data module, which takes its address from
 * ABACANT_UPDATE_URL and records the result in the shared data and preferences.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QEventLoop>
#include <QTimer>

#include "General.DM.h"
#include "General.DS.h"
#include "General.Preferences.h"
#include "CoreApplication.h"
#include "General.UpdateCheck.h"
#include "TempHome.h"
#include "TestHttpServer.h"

namespace {

// Path of the version file on the server; host and port come from each test server's Url.
const QByteArray VersionPath = "/abacant/abacantver.txt";

class UpdateCheckTest : public TempHomeTest {
 protected:
  // A core application must exist before Qt networking and event loops are used. The downloaded
  // version file goes into the test home.
  void SetUp() override {
    TempHomeTest::SetUp();
    EnsureCoreApplication();
    LocalFile = Path(QStringLiteral("abacantver.txt"));
  }

  // Direct connection: proxy variables of the machine must not interfere.
  TUpdateCheckSettings Settings(const QByteArray& Url) const {
    TUpdateCheckSettings S;
    S.Url = QUrl(QString::fromLatin1(Url));
    S.LocalFile = LocalFile;
    // Browser default is off too, since it routes through the machine's proxy environment
    // variables.
    S.BrowserDefault = false;
    S.UseProxy = false;
    return S;
  }

  // Runs one check to its end. The guard only keeps a broken check from
  // hanging the test run.
  TUpdateCheckResult Run(TUpdateCheck& Check, const TUpdateCheckSettings& S) {
    TUpdateCheckResult Result;
    bool Done = false;
    QEventLoop Loop;
    // Done is checked before entering the loop because the callback may already have run inside
    // Start, for example for a refused address; the loop would otherwise wait out the 60 s guard.
    Check.Start(S, nullptr, [&](const TUpdateCheckResult& R) {
      Result = R;
      Done = true;
      Loop.quit();
    });
    QTimer::singleShot(60000, &Loop, &QEventLoop::quit);
    if (!Done) Loop.exec();
    EXPECT_TRUE(Done) << "the check never ended";
    return Result;
  }
  TUpdateCheckResult Run(const TUpdateCheckSettings& S) {
    TUpdateCheck Check;
    return Run(Check, S);
  }

  QString LocalFile;
};

// The version is the first line with surrounding whitespace trimmed. A blank first line gives an
// empty version even when a later line has text. The whole body is saved to the local file
// unchanged. The message treats the version text as current in either letter case.
TEST_F(UpdateCheckTest, TheFirstLineOfTheVersionFileIsTheVersionText) {
  struct TCase {
    QByteArray Body;
    QString Version;
    QString Message;
  };
  const TCase Cases[] = {
      {"Abacant v10.2\r\nreleased in spring\r\n", "Abacant v10.2",
       "You have the most current version."},
      {"  ABACANT V10.2\t\n", "ABACANT V10.2", "You have the most current version."},
      {"Abacant v11.0", "Abacant v11.0", "A different version is on the Website."},
      {"", "", "Website Info not found."},
      {"\r\nAbacant v11.0\r\n", "", "Website Info not found."},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Body.toStdString());
    TTestHttpServer Server(
        [&](const TTestHttpRequest&, QTcpSocket& S) { TTestHttpServer::Answer(S, 200, C.Body); });
    const TUpdateCheckResult R = Run(Settings(Server.Url(VersionPath)));
    EXPECT_TRUE(R.Ok) << R.Error.toStdString();
    EXPECT_EQ(R.Version, C.Version);
    EXPECT_EQ(VersionCheckMessage(R.Version), C.Message);
    EXPECT_EQ(ReadBytes(LocalFile), C.Body);
  }
}

// Checks the exact request: a single GET for the path that disables caching and compression, with
// fixed Referer and User-Agent values.
TEST_F(UpdateCheckTest, AsksForAFreshCopyWithTheProgramsReferrer) {
  TTestHttpServer Server(
      [](const TTestHttpRequest&, QTcpSocket& S) { TTestHttpServer::Answer(S, 200, "v"); });
  ASSERT_TRUE(Run(Settings(Server.Url(VersionPath))).Ok);
  ASSERT_EQ(Server.Requests().size(), 1);
  const TTestHttpRequest& R = Server.Requests().first();
  EXPECT_EQ(R.Method, "GET");
  EXPECT_EQ(R.Target, VersionPath);
  EXPECT_EQ(R.Header("Cache-Control"), "no-cache");
  EXPECT_EQ(R.Header("Accept-Encoding"), "identity");
  EXPECT_EQ(R.Header("Referer"), "Abacant Update");
  EXPECT_EQ(R.Header("User-Agent"), "Mozilla/4.0 (compatible; MSIE 5.01; Windows NT 5.0)");
}

// Each case fails in a different way. The local file is rewritten before each case, so the test
// can see that a failed check leaves it alone. TimeoutMs 300 makes the silent server fail fast.
// Both 50 MiB bodies must be refused at the 64 KiB limit, whether or not the length is announced.
TEST_F(UpdateCheckTest, AFailedCheckLeavesTheEarlierFileAsItWas) {
  using THandler = TTestHttpServer::THandler;
  struct TCase {
    const char* Name;
    THandler Handler;
    const char* Error;
  };
  const TCase Cases[] = {
      {"not found",
       [](const TTestHttpRequest&, QTcpSocket& S) { TTestHttpServer::Answer(S, 404, "gone"); },
       "HTTP status 404 (Not Found)"},
      {"server error",
       [](const TTestHttpRequest&, QTcpSocket& S) {
         TTestHttpServer::Answer(S, 500, "Abacant v99");
       },
       "HTTP status 500"},
      {"never answers", [](const TTestHttpRequest&, QTcpSocket&) {}, "did not answer within 0.3"},
      {"50 MB announced",
       [](const TTestHttpRequest&, QTcpSocket& S) { TTestHttpServer::Stream(S, 50LL << 20, true); },
       "larger than 64 KiB"},
      {"50 MB unannounced",
       [](const TTestHttpRequest&, QTcpSocket& S) {
         TTestHttpServer::Stream(S, 50LL << 20, false);
       },
       "larger than 64 KiB"},
      {"redirect to a file",
       [](const TTestHttpRequest&, QTcpSocket& S) {
         TTestHttpServer::Answer(S, 302, {}, "Location: file:///etc/passwd\r\n");
       },
       "not a web address"},
      {"endless redirects",
       [](const TTestHttpRequest& R, QTcpSocket& S) {
         // Each answer redirects to a longer path, so the chain never ends.
         TTestHttpServer::Answer(S, 302, {}, "Location: " + R.Target + "x\r\n");
       },
       "more than 5 times"},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    WriteBytes(LocalFile, "Abacant v10.1\r\n");
    TTestHttpServer Server(C.Handler);
    TUpdateCheckSettings S = Settings(Server.Url(VersionPath));
    S.TimeoutMs = 300;
    const TUpdateCheckResult R = Run(S);
    EXPECT_FALSE(R.Ok);
    EXPECT_TRUE(R.Version.isEmpty());
    EXPECT_TRUE(R.Error.contains(QLatin1String(C.Error))) << R.Error.toStdString();
    EXPECT_EQ(ReadBytes(LocalFile), "Abacant v10.1\r\n");
  }
}

// /r4 answers 302 to /r3, then /r2, /r1 and /r0, and /r0 redirects to the version file: five
// redirects, which are allowed. /r5 needs a sixth and fails.
TEST_F(UpdateCheckTest, RedirectsAreFollowedAtMostFiveTimes) {
  // /r5 -> /r4 -> ... -> /r0 -> the version file: n redirects for /rn.
  TTestHttpServer Server([](const TTestHttpRequest& R, QTcpSocket& S) {
    if (R.Target.startsWith("/r")) {
      const int N = R.Target.mid(2).toInt();
      const QByteArray Next = N == 0 ? VersionPath : "/r" + QByteArray::number(N - 1);
      TTestHttpServer::Answer(S, 302, {}, "Location: " + Next + "\r\n");
    } else {
      TTestHttpServer::Answer(S, 200, "Abacant v10.2");
    }
  });
  const TUpdateCheckResult Five = Run(Settings(Server.Url("/r4")));
  EXPECT_TRUE(Five.Ok) << Five.Error.toStdString();
  EXPECT_EQ(Five.Version, QStringLiteral("Abacant v10.2"));
  const TUpdateCheckResult Six = Run(Settings(Server.Url("/r5")));
  EXPECT_FALSE(Six.Ok);
  EXPECT_TRUE(Six.Error.contains(QLatin1String("more than 5 times"))) << Six.Error.toStdString();
}

// The site itself must never be contacted: the request goes to the proxy with the full URL as its
// target. The proxy answers 407 until credentials arrive. The password holds a colon, and the
// Basic value must still be user, colon and the whole password.
TEST_F(UpdateCheckTest, TheProxyFieldsCarryTheRequestWithUserAndPassword) {
  TTestHttpServer Site([](const TTestHttpRequest&, QTcpSocket& S) {
    TTestHttpServer::Answer(S, 200, "from the site");
  });
  // The proxy asks for credentials first, as proxies that need them do.
  TTestHttpServer Proxy([](const TTestHttpRequest& R, QTcpSocket& S) {
    if (R.Header("Proxy-Authorization").isEmpty())
      TTestHttpServer::Answer(S, 407, {}, "Proxy-Authenticate: Basic realm=\"test\"\r\n");
    else
      TTestHttpServer::Answer(S, 200, "Abacant v10.3\r\n");
  });
  TUpdateCheckSettings S = Settings(Site.Url(VersionPath));
  S.UseProxy = true;
  S.ProxyName = QStringLiteral("127.0.0.1");
  S.ProxyPort = Proxy.Port();
  S.ProxyUser = QStringLiteral("walter");
  S.ProxyPassword = QStringLiteral("s3cret:x");
  const TUpdateCheckResult R = Run(S);
  EXPECT_TRUE(R.Ok) << R.Error.toStdString();
  EXPECT_EQ(R.Version, QStringLiteral("Abacant v10.3"));
  EXPECT_TRUE(Site.Requests().isEmpty());
  ASSERT_FALSE(Proxy.Requests().isEmpty());
  const TTestHttpRequest& Last = Proxy.Requests().last();
  EXPECT_EQ(Last.Target, Site.Url(VersionPath));
  EXPECT_EQ(Last.Header("Proxy-Authorization"),
            "Basic " + QByteArray("walter:s3cret:x").toBase64());
}

// A proxy name of only spaces is reported as an error. With BrowserDefault the proxy fields are
// ignored, and no_proxy keeps the local site away from any proxy the machine has set.
TEST_F(UpdateCheckTest, ProxySettingsThatCannotWorkAreReported) {
  TTestHttpServer Site(
      [](const TTestHttpRequest&, QTcpSocket& S) { TTestHttpServer::Answer(S, 200, "v"); });
  TUpdateCheckSettings S = Settings(Site.Url(VersionPath));
  S.UseProxy = true;
  S.ProxyName = QStringLiteral("  ");
  EXPECT_TRUE(Run(S).Error.contains(QLatin1String("No proxy server")));
  // With the browser settings the proxy fields do not count.
  S.BrowserDefault = true;
  qputenv("no_proxy", "127.0.0.1,localhost");
  const TUpdateCheckResult R = Run(S);
  qunsetenv("no_proxy");
  EXPECT_TRUE(R.Ok) << R.Error.toStdString();
}

// The host ends in .invalid and cannot resolve, so success shows the request went through the
// proxy named in http_proxy. The earlier value is restored before the expectations, so a failing
// check cannot leave the variable changed.
TEST_F(UpdateCheckTest, BrowserDefaultFollowsTheProxyEnvironmentVariable) {
  TTestHttpServer Proxy([](const TTestHttpRequest&, QTcpSocket& S) {
    TTestHttpServer::Answer(S, 200, "Abacant v10.4");
  });
  const QByteArray Saved = qgetenv("http_proxy");
  qputenv("http_proxy", "http://127.0.0.1:" + QByteArray::number(Proxy.Port()));
  TUpdateCheckSettings S = Settings("http://abacant.invalid/abacant/abacantver.txt");
  S.BrowserDefault = true;
  const TUpdateCheckResult R = Run(S);
  if (Saved.isEmpty())
    qunsetenv("http_proxy");
  else
    qputenv("http_proxy", Saved);
  EXPECT_TRUE(R.Ok) << R.Error.toStdString();
  EXPECT_EQ(R.Version, QStringLiteral("Abacant v10.4"));
  ASSERT_EQ(Proxy.Requests().size(), 1);
  EXPECT_EQ(Proxy.Requests().first().Target, "http://abacant.invalid/abacant/abacantver.txt");
}

// The scheme is checked before any request: file, ftp and a string without a scheme all fail, and
// no local file appears.
TEST_F(UpdateCheckTest, AnAddressThatIsNotAWebAddressIsRefused) {
  for (const char* Url : {"file:///etc/hostname", "ftp://127.0.0.1/abacantver.txt", "nonsense"}) {
    SCOPED_TRACE(Url);
    const TUpdateCheckResult R = Run(Settings(Url));
    EXPECT_FALSE(R.Ok);
    EXPECT_TRUE(R.Error.contains(QLatin1String("not a web address")));
    EXPECT_FALSE(QFileInfo::exists(LocalFile));
  }
}

// The folder does not exist, so saving fails, and the error must name the full path.
TEST_F(UpdateCheckTest, AFileThatCannotBeSavedIsNamedInTheError) {
  TTestHttpServer Server(
      [](const TTestHttpRequest&, QTcpSocket& S) { TTestHttpServer::Answer(S, 200, "v"); });
  TUpdateCheckSettings S = Settings(Server.Url(VersionPath));
  S.LocalFile = Path(QStringLiteral("missing/folder/abacantver.txt"));
  const TUpdateCheckResult R = Run(S);
  EXPECT_FALSE(R.Ok);
  EXPECT_TRUE(R.Error.contains(S.LocalFile)) << R.Error.toStdString();
}

// The data module's check: the address from the environment, the file in
// the data folder, the result in the shared data and "Last Update".
class DataModuleUpdateTest : public UpdateCheckTest {
 protected:
  // Globals are reset and BrowserDefault is turned off, so the machine's proxy settings do not
  // affect the data module's checks.
  void SetUp() override {
    UpdateCheckTest::SetUp();
    GeneralData() = TGeneralData{};
    Preferences() = TPreferences{};
    Preferences().BrowserDefault = false;
    DM = std::make_unique<TGeneralDM>(TGeneralDMEnvironment{Path("app"), Config, "alice"});
  }
  // The data module is destroyed before the address variable and preferences are cleared, so
  // nothing it owns outlives them.
  void TearDown() override {
    DM.reset();
    qunsetenv("ABACANT_UPDATE_URL");
    Preferences() = TPreferences{};
    UpdateCheckTest::TearDown();
  }
  // Waits on a local loop until the data module reports, with the same 60 s guard as Run.
  TUpdateCheckResult Check() {
    TUpdateCheckResult Result;
    QEventLoop Loop;
    DM->CheckForUpdates(nullptr, [&](const TUpdateCheckResult& R) {
      Result = R;
      Loop.quit();
    });
    QTimer::singleShot(60000, &Loop, &QEventLoop::quit);
    Loop.exec();
    return Result;
  }
  std::unique_ptr<TGeneralDM> DM;
};

// ABACANT_UPDATE_URL supplies the address. The version file lands in the Abacants folder under
// Config, and LastUpdate becomes today's day count.
TEST_F(DataModuleUpdateTest, ASuccessfulCheckRecordsTheVersionAndTheTime) {
  TTestHttpServer Server([](const TTestHttpRequest&, QTcpSocket& S) {
    TTestHttpServer::Answer(S, 200, "Abacant v10.7\n");
  });
  qputenv("ABACANT_UPDATE_URL", Server.Url(VersionPath));
  ASSERT_TRUE(Check().Ok);
  EXPECT_EQ(GeneralData().WebVersion, QStringLiteral("Abacant v10.7"));
  EXPECT_EQ(DM->VersionFileName(), Config + QStringLiteral("/Abacants/abacantver.txt"));
  EXPECT_EQ(ReadBytes(DM->VersionFileName()), "Abacant v10.7\n");
  EXPECT_EQ(DateToYYYYMMDD(Preferences().LastUpdate),
            QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
}

// A 404 must leave both the recorded web version and LastUpdate as they were.
TEST_F(DataModuleUpdateTest, AFailedCheckKeepsTheEarlierResult) {
  GeneralData().WebVersion = QStringLiteral("Abacant v10.1");
  Preferences().LastUpdate = 40000;
  TTestHttpServer Server(
      [](const TTestHttpRequest&, QTcpSocket& S) { TTestHttpServer::Answer(S, 404, {}); });
  qputenv("ABACANT_UPDATE_URL", Server.Url(VersionPath));
  EXPECT_FALSE(Check().Ok);
  EXPECT_EQ(GeneralData().WebVersion, QStringLiteral("Abacant v10.1"));
  EXPECT_EQ(Preferences().LastUpdate, 40000);
}

// The server holds the connection open until the poll timer answers it, so all three calls happen
// while one check runs. They share one request. The callback of the destroyed asker is dropped,
// leaving Calls at 1, and the third callback ends the loop.
TEST_F(DataModuleUpdateTest, ACheckStartedDuringAnotherJoinsIt) {
  QTcpSocket* Waiting = nullptr;
  TTestHttpServer Server([&](const TTestHttpRequest&, QTcpSocket& S) { Waiting = &S; });
  qputenv("ABACANT_UPDATE_URL", Server.Url(VersionPath));
  int Calls = 0;
  auto Gone = std::make_unique<QObject>();
  DM->CheckForUpdates(nullptr, [&](const TUpdateCheckResult&) { ++Calls; });
  DM->CheckForUpdates(Gone.get(), [&](const TUpdateCheckResult&) { Calls += 100; });
  EXPECT_TRUE(DM->CheckingForUpdates());
  Gone.reset();  // an asker that is gone is not called back
  const TUpdateCheckResult R = [&] {
    TUpdateCheckResult Result;
    QEventLoop Loop;
    QTimer Poll;
    QObject::connect(&Poll, &QTimer::timeout, &Loop, [&] {
      if (Waiting) {
        TTestHttpServer::Answer(*Waiting, 200, "Abacant v10.2");
        Waiting = nullptr;
      }
    });
    Poll.start(10);
    DM->CheckForUpdates(nullptr, [&](const TUpdateCheckResult& Res) {
      Result = Res;
      Loop.quit();
    });
    QTimer::singleShot(60000, &Loop, &QEventLoop::quit);
    Loop.exec();
    return Result;
  }();
  EXPECT_TRUE(R.Ok);
  EXPECT_EQ(Calls, 1);
  EXPECT_EQ(Server.Requests().size(), 1);
  EXPECT_FALSE(DM->CheckingForUpdates());
}

}  // namespace
