#pragma once
// The update check: fetches the one-line version file from the program's web
// site and keeps it in the data folder. The download runs in the event loop,
// so the program keeps answering keys while it waits; it is bounded in time
// and size, and a failed download leaves the file of an earlier check as it
// was.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

class TVersionDownload;
struct TVersionDownloadResult;

// The program's own version text, compared with the one on the web site.
QString ProgramVersionText();
// The file name of the version file, on the web site and in the data folder.
QString VersionFileName();
// The built-in address of the version file; the environment variable
// ABACANT_UPDATE_URL replaces it (packagers, tests).
QString DefaultUpdateUrl();
QString UpdateUrl();

// What the Preferences dialog says about a version text found on the site.
QString VersionCheckMessage(const QString& WebVersion);
// The version text of a version file: its first line, trimmed.
QString VersionFromFile(const QByteArray& Content);

struct TUpdateCheckSettings {
  QUrl Url;
  QString LocalFile;           // where the version file is kept
  bool BrowserDefault = true;  // the desktop's proxy settings
  bool UseProxy = false;       // the proxy below (only without BrowserDefault)
  QString ProxyName;
  int ProxyPort = 8080;
  QString ProxyUser;
  QString ProxyPassword;
  int TimeoutMs = 10000;  // the whole check, redirects included
};

struct TUpdateCheckResult {
  bool Ok = false;
  QString Version;  // first line of the version file; empty when it has none
  QString Error;    // why the check failed
};

class TUpdateCheck {
 public:
  using TDone = std::function<void(const TUpdateCheckResult&)>;
  // Larger answers are refused: a version file is one short line.
  static constexpr qint64 MaxSize = 64 * 1024;
  static constexpr int MaxRedirects = 5;

  TUpdateCheck();
  ~TUpdateCheck();
  TUpdateCheck(const TUpdateCheck&) = delete;
  TUpdateCheck& operator=(const TUpdateCheck&) = delete;

  // Starts a check, or joins the one that is running. Done is called from
  // the event loop once the check has ended, unless Context (when given) has
  // been destroyed by then.
  void Start(const TUpdateCheckSettings& Settings, QObject* Context, TDone Done);
  bool Running() const { return FRunning; }

 private:
  struct TWaiter {
    bool HasContext;
    QPointer<QObject> Context;
    TDone Done;
  };
  void Finish(const TVersionDownloadResult& Download);
  void Complete(const TUpdateCheckResult& Result);

  TUpdateCheckSettings FSettings;
  std::vector<TWaiter> FWaiters;
  bool FRunning = false;
  // Lives as long as this object: queued completions die with it.
  std::unique_ptr<QObject> FContext;
  // Made when the first check runs, from the network module.
  std::unique_ptr<TVersionDownload> FDownload;
};
