/*
 * Runs one update check at a time and shares its result with every caller that asked while it ran.
 * Start queues the caller as a waiter, checks the address and proxy settings, and creates the
 * download object from the network factory the first time it is needed. When the download ends,
 * Finish writes the body over the local version file and reads the version from its first line.
 * Complete then hands the one result to all waiters on a later turn of the event loop.
 */
#include "General.UpdateCheck.h"

#include <QTimer>

#include "General.Modules.h"
#include "General.VersionDownload.h"
#include "NVX.Exceptions.h"
#include "NVX.VCL.TextFiles.h"

// A program that has the network half built in (the tests) uses it; the
// desktop program loads it from its module.
extern "C" TVersionDownload* AbacantNewVersionDownload() __attribute__((weak));

namespace {

bool WebScheme(const QUrl& Url) {
  const QString Scheme = Url.scheme().toLower();
  return Scheme == QLatin1String("http") || Scheme == QLatin1String("https");
}

using TFactory = TVersionDownload* (*)();

// The module's factory, or null with the reason.
TFactory LoadFactory(QString& Error) {
  // The weak symbol is null unless the network half is linked into the program.
  return ModuleFunction(AbacantNewVersionDownload, QStringLiteral("libabacant-network.so"),
                        "AbacantNewVersionDownload", QStringLiteral("network part"), Error);
}

}  // namespace

QString ProgramVersionText() {
  return QStringLiteral("Abacant v10.2");
}

QString VersionFileName() {
  return QStringLiteral("abacantver.txt");
}

QString DefaultUpdateUrl() {
  return QStringLiteral("http://www.morvane-zuzevuraded.com/abacant/abacantver.txt");
}

QString UpdateUrl() {
  // A variable that is empty or holds only blanks falls back to the default address.
  const QString FromEnvironment = qEnvironmentVariable("ABACANT_UPDATE_URL").trimmed();
  return FromEnvironment.isEmpty() ? DefaultUpdateUrl() : FromEnvironment;
}

QString VersionCheckMessage(const QString& WebVersion) {
  if (WebVersion.isEmpty()) return QStringLiteral("Website Info not found.");
  // The comparison ignores case, so a web version of "abacant V10.2" counts as current.
  if (WebVersion.compare(ProgramVersionText(), Qt::CaseInsensitive) == 0)
    return QStringLiteral("You have the most current version.");
  return QStringLiteral("A different version is on the Website.");
}

QString VersionFromFile(const QByteArray& Content) {
  // Only the first line counts: for "Abacant v10.2\r\nnotes", left() keeps "Abacant v10.2\r" and
  // trimmed() drops the "\r".
  qsizetype End = Content.indexOf('\n');
  if (End < 0) End = Content.size();
  return QString::fromUtf8(Content.left(End)).trimmed();
}

TUpdateCheck::TUpdateCheck() : FContext(std::make_unique<QObject>()) {}

TUpdateCheck::~TUpdateCheck() = default;

void TUpdateCheck::Start(const TUpdateCheckSettings& Settings, QObject* Context, TDone Done) {
  // The waiter is queued before the running test. A Start made while a check runs only joins that
  // check, and its own settings are ignored.
  FWaiters.push_back({Context != nullptr, Context, std::move(Done)});
  if (Running()) return;

  FSettings = Settings;
  if (!Settings.Url.isValid() || !WebScheme(Settings.Url) || Settings.Url.host().isEmpty()) {
    Complete({false,
              {},
              QStringLiteral("The address of the version file is not a web address: %1")
                  .arg(Settings.Url.toString())});
    return;
  }
  if (!Settings.BrowserDefault && Settings.UseProxy && Settings.ProxyName.trimmed().isEmpty()) {
    Complete({false, {}, QStringLiteral("No proxy server is given in the proxy settings.")});
    return;
  }
  // The download object is created once and reused by later checks.
  if (!FDownload) {
    QString Error;
    const TFactory Factory = LoadFactory(Error);
    if (!Factory) {
      Complete({false, {}, Error});
      return;
    }
    FDownload.reset(Factory());
  }
  FRunning = true;
  // FRunning is cleared before Finish, so a Start that comes afterwards begins a new download
  // instead of joining this one.
  FDownload->Start(Settings, [this](const TVersionDownloadResult& Download) {
    FRunning = false;
    Finish(Download);
  });
}

void TUpdateCheck::Finish(const TVersionDownloadResult& Download) {
  TUpdateCheckResult Result;
  if (!Download.Ok) {
    Result.Error = Download.Error;
  } else {
    // Written beside the old file and then put in its place, so the file of
    // an earlier check stays whole whatever happens here.
    try {
      NVXWriteFileAtomic(FSettings.LocalFile, Download.Body, NVXPublicRead);
      Result.Ok = true;
      Result.Version = VersionFromFile(Download.Body);
    } catch (const Exception& E) {
      Result.Error = E.Message();
    }
  }
  Complete(Result);
}

void TUpdateCheck::Complete(const TUpdateCheckResult& Result) {
  // Called back from the event loop, never from inside the network code.
  std::vector<TWaiter> Waiters;
  // Swapping empties FWaiters, so a Start made from a callback forms a new batch.
  Waiters.swap(FWaiters);
  QTimer::singleShot(0, FContext.get(), [Waiters = std::move(Waiters), Result] {
    // A waiter given a context is called only while that context pointer is still set. A waiter
    // without a context is called whenever it has a Done.
    for (const TWaiter& W : Waiters)
      if (W.Done && (!W.HasContext || W.Context)) W.Done(Result);
  });
}
