#pragma once
// A small web server on 127.0.0.1 for tests, run by the test's own event
// loop. Each request is recorded and handed to the test's Handler, which
// answers through the socket (or never does). It also serves as an HTTP
// proxy: a proxied request simply carries the full address in its path.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>

struct TTestHttpRequest {
  QByteArray Method;
  QByteArray Target;                     // path, or the full address when sent to a proxy
  QMap<QByteArray, QByteArray> Headers;  // names in lower case
  QByteArray Header(const char* Name) const { return Headers.value(QByteArray(Name).toLower()); }
};

class TTestHttpServer {
 public:
  using THandler = std::function<void(const TTestHttpRequest&, QTcpSocket&)>;

  explicit TTestHttpServer(THandler Handler) : FHandler(std::move(Handler)) {
    FServer.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&FServer, &QTcpServer::newConnection, &FServer, [this] {
      while (QTcpSocket* S = FServer.nextPendingConnection()) Serve(S);
    });
  }

  bool Listening() const { return FServer.isListening(); }
  quint16 Port() const { return FServer.serverPort(); }
  QByteArray Url(const char* Path) const {
    return "http://127.0.0.1:" + QByteArray::number(Port()) + Path;
  }
  const QList<TTestHttpRequest>& Requests() const { return FRequests; }

  // A complete answer.
  static void Answer(QTcpSocket& S, int Status, const QByteArray& Body,
                     const QByteArray& ExtraHeaders = {}) {
    S.write("HTTP/1.1 " + QByteArray::number(Status) + " " + Reason(Status) + "\r\n" +
            "Content-Length: " + QByteArray::number(Body.size()) + "\r\n" + ExtraHeaders + "\r\n" +
            Body);
  }

  // An answer of Total bytes, sent a piece at a time as the client takes
  // them, so the server never holds it whole. Without a length the client
  // learns the size only by reading.
  static void Stream(QTcpSocket& S, qint64 Total, bool SayLength) {
    QByteArray Head = "HTTP/1.1 200 OK\r\n";
    if (SayLength) Head += "Content-Length: " + QByteArray::number(Total) + "\r\n";
    Head += "Connection: close\r\n\r\n";
    S.write(Head);
    auto Left = std::make_shared<qint64>(Total);
    auto More = [Sock = QPointer<QTcpSocket>(&S), Left] {
      if (!Sock || *Left <= 0 || Sock->bytesToWrite() > 256 * 1024) return;
      const qint64 Piece = qMin<qint64>(*Left, 64 * 1024);
      *Left -= Piece;
      Sock->write(QByteArray(Piece, 'x'));
      if (*Left == 0) Sock->disconnectFromHost();
    };
    QObject::connect(&S, &QTcpSocket::bytesWritten, &S, More);
    More();
  }

 private:
  static QByteArray Reason(int Status) {
    switch (Status) {
      case 200:
        return "OK";
      case 302:
        return "Found";
      case 404:
        return "Not Found";
      case 407:
        return "Proxy Authentication Required";
      case 500:
        return "Internal Server Error";
      default:
        return "Status";
    }
  }

  void Serve(QTcpSocket* S) {
    auto Buffer = std::make_shared<QByteArray>();
    QObject::connect(S, &QTcpSocket::disconnected, S, &QObject::deleteLater);
    QObject::connect(S, &QTcpSocket::readyRead, S, [this, S, Buffer] {
      *Buffer += S->readAll();
      // Requests without a body; several may come over one connection.
      for (qsizetype End; (End = Buffer->indexOf("\r\n\r\n")) >= 0;) {
        const QList<QByteArray> Lines = Buffer->left(End).split('\n');
        Buffer->remove(0, End + 4);
        TTestHttpRequest R;
        const QList<QByteArray> First = Lines.value(0).trimmed().split(' ');
        R.Method = First.value(0);
        R.Target = First.value(1);
        for (qsizetype i = 1; i < Lines.size(); ++i) {
          const qsizetype Colon = Lines[i].indexOf(':');
          if (Colon > 0)
            R.Headers.insert(Lines[i].left(Colon).trimmed().toLower(),
                             Lines[i].mid(Colon + 1).trimmed());
        }
        FRequests.append(R);
        FHandler(R, *S);
      }
    });
  }

  THandler FHandler;
  QTcpServer FServer;
  QList<TTestHttpRequest> FRequests;
};
