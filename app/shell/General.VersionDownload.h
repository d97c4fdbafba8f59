#pragma once
// The network half of the update check: fetching the version file. It is
// built as a module of its own (libabacant-network.so) that the program
// loads when a check first runs, so that the network library and the ones
// it brings along are not loaded, and take no memory, in a program that
// never checks.

#include <QByteArray>
#include <QString>
#include <functional>

struct TUpdateCheckSettings;

struct TVersionDownloadResult {
  bool Ok = false;
  QByteArray Body;  // the answer, at most the check's size limit
  QString Error;    // why the download failed
};

class TVersionDownload {
 public:
  using TDone = std::function<void(const TVersionDownloadResult&)>;
  virtual ~TVersionDownload() = default;
  // Fetches Settings.Url through the proxy the settings choose, within their
  // time limit, following a bounded number of web redirects and refusing an
  // answer beyond the size limit. Done is called once, from the event loop.
  // Never called while a download runs.
  virtual void Start(const TUpdateCheckSettings& Settings, TDone Done) = 0;
};

// Made by the module; the caller owns the object.
extern "C" TVersionDownload* AbacantNewVersionDownload();
