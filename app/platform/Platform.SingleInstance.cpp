#include "Platform.SingleInstance.h"

#include "Platform.Activation.h"
#include "Platform.FileLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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

// The socket's path: a plain name lives in the temporary folder.
QByteArray SocketPath(const QString& ServerName) {
  const QString Path =
      QDir::isAbsolutePath(ServerName) ? ServerName : QDir::temp().filePath(ServerName);
  return QFile::encodeName(Path);
}

// Fills Address with Path; false when the path does not fit.
bool MakeAddress(const QByteArray& Path, sockaddr_un& Address) {
  std::memset(&Address, 0, sizeof Address);
  Address.sun_family = AF_UNIX;
  if (Path.isEmpty() || static_cast<std::size_t>(Path.size()) >= sizeof Address.sun_path)
    return false;
  std::memcpy(Address.sun_path, Path.constData(), static_cast<std::size_t>(Path.size()));
  return true;
}

// Closes a descriptor when it goes out of scope.
struct TFd {
  int Fd = -1;
  explicit TFd(int F) : Fd(F) {}
  ~TFd() {
    if (Fd >= 0) ::close(Fd);
  }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
};

// Waits until Fd is ready for Events, at most Ms milliseconds.
bool WaitFor(int Fd, short Events, int Ms) {
  pollfd P{Fd, Events, 0};
  int R;
  while ((R = ::poll(&P, 1, Ms)) < 0 && errno == EINTR) {
  }
  return R > 0 && (P.revents & Events);
}

// Asks the program listening on ServerName to come to the front; false when
// nobody listens there (no program, or a socket left by a crash). Plain
// sockets rather than the network library: a start that hands over stays
// small and quick, and the running program loads the network library only
// for an update check.
bool AskRunningProgram(const QString& ServerName) {
  sockaddr_un Address;
  if (!MakeAddress(SocketPath(ServerName), Address)) return false;
  TFd Socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (Socket.Fd < 0) return false;
  if (::connect(Socket.Fd, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0) {
    if (errno != EINPROGRESS && errno != EAGAIN) return false;
    int Error = 0;
    socklen_t Len = sizeof Error;
    if (!WaitFor(Socket.Fd, POLLOUT, 1000) ||
        ::getsockopt(Socket.Fd, SOL_SOCKET, SO_ERROR, &Error, &Len) != 0 || Error != 0)
      return false;
  }
  QByteArray Request = ActivateRequest;
  if (const QByteArray Token = qgetenv("XDG_ACTIVATION_TOKEN"); IsToken(Token))
    Request = "activate " + Token + "\n";
  qsizetype Sent = 0;
  while (Sent < Request.size()) {
    const ssize_t N = ::send(Socket.Fd, Request.constData() + Sent,
                             static_cast<std::size_t>(Request.size() - Sent), MSG_NOSIGNAL);
    if (N > 0) {
      Sent += N;
    } else if (N < 0 && errno == EINTR) {
      continue;
    } else if (N < 0 && errno == EAGAIN) {
      if (!WaitFor(Socket.Fd, POLLOUT, 1000)) return false;
    } else {
      return false;
    }
  }
  return true;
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

// One connection of a later start: one short request, then closed.
class TClient : public QObject {
 public:
  TClient(int Fd, std::function<void(const QByteArray&)> OnLine, QObject* Parent)
      : QObject(Parent), FFd(Fd), FNotifier(Fd, QSocketNotifier::Read), FOnLine(std::move(OnLine)) {
    connect(&FNotifier, &QSocketNotifier::activated, this, [this] { Read(); });
    // A client that never finishes its line is not kept waiting on.
    QTimer::singleShot(5000, this, [this] { Close(); });
  }

 private:
  void Read() {
    char Buf[512];
    const ssize_t N = ::recv(FFd.Fd, Buf, sizeof Buf, 0);
    if (N < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (N <= 0) return Close();
    FLine.append(Buf, N);
    if (const qsizetype End = FLine.indexOf('\n'); End >= 0 && End < MaxLine) {
      const auto OnLine = FOnLine;
      const QByteArray Line = FLine.left(End + 1);
      Close();
      OnLine(Line);
    } else if (FLine.size() >= MaxLine) {
      Close();
    }
  }
  void Close() {
    FNotifier.setEnabled(false);
    deleteLater();
  }

  // A request is "activate" and a token of at most 256 characters.
  static constexpr qsizetype MaxLine = 300;
  TFd FFd;
  QSocketNotifier FNotifier;
  std::function<void(const QByteArray&)> FOnLine;
  QByteArray FLine;
};

}  // namespace

struct TSingleInstance::TImpl {
  QString LockFile;
  QString ServerName;
  TFileLock Lock;
  // The listening socket and its file, while this process listens.
  std::unique_ptr<TFd> Listener;
  QByteArray ListenPath;
  std::unique_ptr<QSocketNotifier> Notifier;
  // Parent of the open connections, so that they end with the listener.
  std::unique_ptr<QObject> Clients;

  TImpl(const QString& File, const QString& Name)
      : LockFile(File), ServerName(Name), Lock(QFile::encodeName(File)) {}

  // Listens on the socket; an error text when that fails.
  QString Listen(std::function<void(const QByteArray&)> OnLine) {
    const QByteArray Path = SocketPath(ServerName);
    sockaddr_un Address;
    if (!MakeAddress(Path, Address)) return QStringLiteral("the socket path is too long");
    auto Socket =
        std::make_unique<TFd>(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (Socket->Fd < 0) return QString::fromLocal8Bit(std::strerror(errno));
    // The lock is ours, so a socket file that is still there was left by a
    // program that ended without removing it.
    ::unlink(Path.constData());
    if (::bind(Socket->Fd, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0)
      return QString::fromLocal8Bit(std::strerror(errno));
    ListenPath = Path;
    // Only this user may connect; nobody can before listen() anyway.
    if (::chmod(Path.constData(), 0600) != 0 || ::listen(Socket->Fd, 16) != 0) {
      const int Error = errno;
      StopListening();
      return QString::fromLocal8Bit(std::strerror(Error));
    }
    Listener = std::move(Socket);
    Clients = std::make_unique<QObject>();
    Notifier = std::make_unique<QSocketNotifier>(Listener->Fd, QSocketNotifier::Read);
    QObject::connect(Notifier.get(), &QSocketNotifier::activated, Notifier.get(),
                     [this, OnLine = std::move(OnLine)] {
                       int Fd;
                       while ((Fd = ::accept4(Listener->Fd, nullptr, nullptr,
                                              SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0)
                         new TClient(Fd, OnLine, Clients.get());
                     });
    return {};
  }

  void StopListening() {
    Notifier.reset();
    Clients.reset();
    Listener.reset();
    if (!ListenPath.isEmpty()) ::unlink(ListenPath.constData());
    ListenPath.clear();
  }
};

TSingleInstance::TSingleInstance(const QString& LockFile, const QString& ServerName)
    : FImpl(std::make_unique<TImpl>(LockFile, ServerName)) {}

TSingleInstance::~TSingleInstance() {
  // The server goes before the lock, so that a start in between finds
  // neither a listener nor a lock and simply becomes the program.
  FImpl->StopListening();
}

bool TSingleInstance::HoldsLock() const {
  return FImpl->Lock.IsLocked();
}

TSingleInstance::TClaim TSingleInstance::Claim(int WaitMs) {
  TImpl& D = *FImpl;
  if (AskRunningProgram(D.ServerName)) return icActivated;

  QDir().mkpath(QFileInfo(D.LockFile).absolutePath());
  if (const TFileLock::TResult Result = D.Lock.TryLock(); Result != TFileLock::lrLocked) {
    if (Result == TFileLock::lrHeld) {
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

  const QString Error = D.Listen([this](const QByteArray& Line) {
    QByteArray Token;
    if (!ReadRequest(Line, Token) || !OnActivate) return;
    // Qt's Wayland window hands this token to the compositor when it asks
    // for the focus.
    if (!Token.isEmpty() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
      qputenv("XDG_ACTIVATION_TOKEN", Token);
    OnActivate();
  });
  if (!Error.isEmpty())
    std::fprintf(stderr, "abacant: later starts cannot reach this one: %s\n", qPrintable(Error));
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
