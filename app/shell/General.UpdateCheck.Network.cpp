// The network half of the update check, built into libabacant-network.so.

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

#include "General.UpdateCheck.h"
#include "General.VersionDownload.h"

namespace {

// The desktop's proxy settings: the system configuration and the usual
// proxy environment variables, asked for each request.
class TSystemProxyFactory : public QNetworkProxyFactory {
 public:
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& Query) override {
    return QNetworkProxyFactory::systemProxyForQuery(Query);
  }
};

bool WebScheme(const QUrl& Url) {
  const QString Scheme = Url.scheme().toLower();
  return Scheme == QLatin1String("http") || Scheme == QLatin1String("https");
}

QString Seconds(int Ms) {
  return QString::number(Ms / 1000.0, 'g', 3);
}

QString TooLarge() {
  return QStringLiteral(
             "The version file on the web site is larger than %1 KiB; it was not "
             "stored.")
      .arg(TUpdateCheck::MaxSize / 1024);
}

QString HttpError(QNetworkReply& Reply) {
  const QVariant Status = Reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!Status.isValid()) return {};
  const int Code = Status.toInt();
  if (Code >= 200 && Code < 300) return {};
  const QString Reason =
      QString::fromLatin1(Reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray())
          .trimmed();
  return QStringLiteral("The web site answered with HTTP status %1%2.")
      .arg(Code)
      .arg(Reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(Reason));
}

class TNetworkDownload final : public TVersionDownload {
 public:
  TNetworkDownload() : FContext(std::make_unique<QObject>()) {}
  ~TNetworkDownload() override;
  void Start(const TUpdateCheckSettings& Settings, TDone Done) override;

 private:
  void Send(const QUrl& Url);
  void Fail(const QString& Error);
  void ReadBody();
  void Finished();

  static constexpr qint64 MaxSize = TUpdateCheck::MaxSize;
  TUpdateCheckSettings FSettings;
  TDone FDone;
  QByteArray FBody;
  int FRedirects = 0;
  QString FError;  // set when the download itself stopped the transfer
  // Lives as long as this object: signal connections die with it.
  std::unique_ptr<QObject> FContext;
  std::unique_ptr<QTimer> FTimer;
  std::unique_ptr<QNetworkAccessManager> FManager;
  QNetworkReply* FReply = nullptr;
};

TNetworkDownload::~TNetworkDownload() {
  // A running download must not call back into what is being destroyed.
  if (FReply) {
    QObject::disconnect(FReply, nullptr, nullptr, nullptr);
    FReply->abort();
  }
  FTimer.reset();
  FManager.reset();
}

void TNetworkDownload::Start(const TUpdateCheckSettings& Settings, TDone Done) {
  FSettings = Settings;
  FDone = std::move(Done);
  FBody.clear();
  FError.clear();

  // A manager of its own for each check: no connection, credential or proxy
  // of an earlier check is reused. (The old one takes its finished reply.)
  FManager = std::make_unique<QNetworkAccessManager>();
  if (Settings.BrowserDefault)
    FManager->setProxyFactory(new TSystemProxyFactory);
  else if (Settings.UseProxy)
    FManager->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, Settings.ProxyName.trimmed(),
                                     quint16(qBound(0, Settings.ProxyPort, 65535)),
                                     Settings.ProxyUser, Settings.ProxyPassword));
  else
    FManager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));

  FRedirects = 0;
  Send(Settings.Url);

  FTimer = std::make_unique<QTimer>();
  FTimer->setSingleShot(true);
  QObject::connect(FTimer.get(), &QTimer::timeout, FContext.get(), [this] {
    Fail(QStringLiteral("The web site did not answer within %1 seconds.")
             .arg(Seconds(FSettings.TimeoutMs)));
  });
  FTimer->start(FSettings.TimeoutMs);
}

void TNetworkDownload::Send(const QUrl& Url) {
  QNetworkRequest Request(Url);
  Request.setRawHeader("Referer", "Abacant Update");
  Request.setHeader(QNetworkRequest::UserAgentHeader,
                    QStringLiteral("Mozilla/4.0 (compatible; MSIE 5.01; Windows NT 5.0)"));
  // Always a fresh copy: nothing from a cache on the way.
  Request.setRawHeader("Cache-Control", "no-cache");
  Request.setRawHeader("Pragma", "no-cache");
  // Uncompressed: a small packed answer must not unfold into a huge one.
  Request.setRawHeader("Accept-Encoding", "identity");
  Request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  Request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  // Redirects are followed here, where their number and scheme are checked.
  Request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);

  FBody.clear();
  FReply = FManager->get(Request);
  // Qt holds no more of the answer than the check would read.
  FReply->setReadBufferSize(MaxSize + 1);
  QObject::connect(FReply, &QNetworkReply::metaDataChanged, FContext.get(), [this] {
    const QVariant Length = FReply->header(QNetworkRequest::ContentLengthHeader);
    if (Length.isValid() && Length.toLongLong() > MaxSize && HttpError(*FReply).isEmpty())
      Fail(TooLarge());
  });
  QObject::connect(FReply, &QNetworkReply::readyRead, FContext.get(), [this] { ReadBody(); });
  QObject::connect(FReply, &QNetworkReply::finished, FContext.get(), [this] { Finished(); });
}

void TNetworkDownload::Fail(const QString& Error) {
  if (!FReply || !FError.isEmpty()) return;
  FError = Error;
  // Ends the download; finished() follows from inside abort().
  FReply->abort();
}

void TNetworkDownload::ReadBody() {
  if (!FReply || !FError.isEmpty()) return;
  // Read at most one byte beyond the limit, so a huge answer never fills memory.
  FBody += FReply->read(MaxSize + 1 - FBody.size());
  if (FBody.size() > MaxSize) Fail(TooLarge());
}

void TNetworkDownload::Finished() {
  if (!FReply) return;
  QNetworkReply* Reply = FReply;
  // The rest of the answer; the reply has ended, so it is not aborted here.
  if (FError.isEmpty()) {
    FBody += Reply->read(MaxSize + 1 - FBody.size());
    if (FBody.size() > MaxSize) FError = TooLarge();
  }
  const int Status = Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QUrl Target =
      Reply->url().resolved(Reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
  const bool Redirect = FError.isEmpty() && Status >= 300 && Status < 400 && Status != 304 &&
                        Reply->hasRawHeader("Location");
  QObject::disconnect(Reply, nullptr, FContext.get(), nullptr);
  FReply = nullptr;
  Reply->deleteLater();

  TVersionDownloadResult Result;
  if (!FError.isEmpty())
    Result.Error = FError;
  else if (Redirect && !WebScheme(Target))
    Result.Error = QStringLiteral(
                       "The web site sent the check on to an address that is not a "
                       "web address: %1")
                       .arg(Target.toString());
  else if (Redirect && FRedirects >= TUpdateCheck::MaxRedirects)
    Result.Error = QStringLiteral("The web site sent the check on more than %1 times.")
                       .arg(TUpdateCheck::MaxRedirects);
  else if (Redirect) {
    ++FRedirects;
    Send(Target);
    return;
  } else if (const QString Http = HttpError(*Reply); !Http.isEmpty())
    Result.Error = Http;
  else if (Reply->error() != QNetworkReply::NoError)
    Result.Error =
        QStringLiteral("The version file could not be fetched: %1").arg(Reply->errorString());
  else {
    Result.Ok = true;
    Result.Body = FBody;
  }

  FTimer.reset();
  FBody.clear();
  // The caller may start the next download from Done.
  const TDone Done = std::move(FDone);
  FDone = nullptr;
  if (Done) Done(Result);
}
}  // namespace

extern "C" TVersionDownload* AbacantNewVersionDownload() {
  return new TNetworkDownload;
}
