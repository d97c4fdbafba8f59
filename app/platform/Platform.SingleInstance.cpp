#include "Platform.SingleInstance.h"

#include "Platform.Activation.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <cstdio>

namespace {

const QByteArray ActivateRequest = QByteArrayLiteral("activate\n");

// Keeps a name part to letters, digits, dot, dash and underscore, so that a
// user or display name can never lead out of the runtime folder.
QString FileNamePart(const QString& Text) {
  QString Result;
  for (const QChar C : Text)
    Result += (C.isLetterOrNumber() && C.unicode() < 128) || C == u'.' || C == u'-' ? C : u'_';
  return Result.isEmpty() ? QStringLiteral("_") : Result;
}

// The display the application is connected to: ":0" for the X display
// ":0.0" (one display, several screens), the Wayland socket, or the name of
// a platform without displays.
QString DisplayName() {
  const QString Platform = QGuiApplication::platformName();
  if (Platform == QLatin1String("xcb")) {
    QString Display = qEnvironmentVariable("DISPLAY");
    const qsizetype Colon = Display.lastIndexOf(u':');
    const qsizetype Dot = Display.indexOf(u'.', Colon < 0 ? 0 : Colon);
    if (Dot > 0) Display.truncate(Dot);
    return Display;
  }
  if (Platform.startsWith(QLatin1String("wayland"))) {
    const QString Socket = qEnvironmentVariable("WAYLAND_DISPLAY");
    return Socket.isEmpty() ? QStringLiteral("wayland-0") : Socket;
  }
  return Platform;
}

// An activation token lets a Wayland compositor give the focus to the
// running program on behalf of the start the user made.
bool IsToken(const QByteArray& Token) {
  if (Token.isEmpty() || Token.size() > 256) return false;
  for (const char C : Token)
    if (C <= ' ' || C > '~') return false;
  return true;
}

// Asks the program listening on ServerName to come to the front; false when
// nobody listens there (no program, or a socket left by a crash).
bool AskRunningProgram(const QString& ServerName) {
  QLocalSocket Socket;
  Socket.connectToServer(ServerName);
  if (!Socket.waitForConnected(1000)) return false;
  QByteArray Request = ActivateRequest;
  if (const QByteArray Token = qgetenv("XDG_ACTIVATION_TOKEN"); IsToken(Token))
    Request = "activate " + Token + "\n";
  Socket.write(Request);
  const bool Sent = Socket.waitForBytesWritten(1000);
  Socket.disconnectFromServer();
  if (Socket.state() != QLocalSocket::UnconnectedState) Socket.waitForDisconnected(1000);
  return Sent;
}

// The token of a request, empty when it has none; false for anything that
// is not a request.
bool ReadRequest(const QByteArray& Line, QByteArray& Token) {
  if (Line == ActivateRequest) {
    Token.clear();
    return true;
  }
  if (!Line.startsWith("activate ") || !Line.endsWith('\n')) return false;
  Token = Line.mid(9, Line.size() - 10);
  return IsToken(Token);
}

}  // namespace

struct TSingleInstance::TImpl {
  QString LockFile;
  QString ServerName;
  QLockFile Lock;
  std::unique_ptr<QLocalServer> Server;

  TImpl(const QString& File, const QString& Name) : LockFile(File), ServerName(Name), Lock(File) {
    // Only a lock whose process has ended is stale: the program may run for
    // weeks without touching the file.
    Lock.setStaleLockTime(0);
  }
};

TSingleInstance::TSingleInstance(const QString& LockFile, const QString& ServerName)
    : FImpl(std::make_unique<TImpl>(LockFile, ServerName)) {}

TSingleInstance::~TSingleInstance() {
  // The server goes before the lock, so that a start in between finds
  // neither a listener nor a lock and simply becomes the program.
  FImpl->Server.reset();
}

bool TSingleInstance::HoldsLock() const {
  return FImpl->Lock.isLocked();
}

TSingleInstance::TClaim TSingleInstance::Claim(int WaitMs) {
  TImpl& D = *FImpl;
  if (AskRunningProgram(D.ServerName)) return icActivated;

  QDir().mkpath(QFileInfo(D.LockFile).absolutePath());
  if (!D.Lock.tryLock(0)) {
    if (D.Lock.error() == QLockFile::LockFailedError) {
      // Another live process holds the lock: it may be starting up on this
      // display and not listen yet, or it runs on another display.
      QDeadlineTimer Deadline(WaitMs);
      do {
        if (AskRunningProgram(D.ServerName)) return icActivated;
        QThread::msleep(100);
      } while (!Deadline.hasExpired());
      return icRunningElsewhere;
    }
    // The lock cannot be made at all (a read-only folder): the preferences
    // cannot be written either, so nothing is lost by going on.
  }

  // The lock is ours, so a socket file that is still there was left by a
  // program that ended without removing it.
  QLocalServer::removeServer(D.ServerName);
  D.Server = std::make_unique<QLocalServer>();
  D.Server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!D.Server->listen(D.ServerName)) {
    std::fprintf(stderr, "abacant: later starts cannot reach this one: %s\n",
                 qPrintable(D.Server->errorString()));
    D.Server.reset();
    return icFirst;
  }
  QLocalServer* Server = D.Server.get();
  QObject::connect(Server, &QLocalServer::newConnection, Server, [this, Server] {
    while (QLocalSocket* Client = Server->nextPendingConnection()) {
      QObject::connect(Client, &QLocalSocket::disconnected, Client, &QObject::deleteLater);
      const auto Read = [this, Client] {
        // One short request per connection; anything else is ignored.
        if (!Client->canReadLine()) {
          if (Client->bytesAvailable() > 300) Client->abort();
          return;
        }
        QByteArray Token;
        if (ReadRequest(Client->readLine(300), Token) && OnActivate) {
          // Qt's Wayland window hands this token to the compositor when it
          // asks for the focus.
          if (!Token.isEmpty() &&
              QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            qputenv("XDG_ACTIVATION_TOKEN", Token);
          OnActivate();
        }
        Client->disconnectFromServer();
      };
      QObject::connect(Client, &QLocalSocket::readyRead, Client, Read);
      Read();
    }
  });
  return icFirst;
}

QString TSingleInstance::ServerNameFor(const QString& UserName) {
  QString Folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (Folder.isEmpty()) Folder = QDir::tempPath();
  return QDir(Folder).filePath(QStringLiteral("abacant-%1-%2.socket")
                                   .arg(FileNamePart(UserName), FileNamePart(DisplayName())));
}

void BringToFront(QWidget& Window) {
  if (Window.isMinimized()) Window.showNormal();
  Window.show();
  Window.raise();
  Window.activateWindow();
  RequestDesktopActivation(Window);
}
