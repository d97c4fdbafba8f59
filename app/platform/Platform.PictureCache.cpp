#include "Platform.PictureCache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Raised whenever the way a picture is drawn from its SVG changes (the
// disabled look, say), so that no picture drawn the old way is read.
constexpr int DrawingRevision = 1;

// The folder for this program, drawing and Qt version, as the file system
// spells it: pictures drawn by another version are never read. A start asks
// for it once per key picture, so the name is made again only when the
// cache's base folder changed.
QByteArray CacheFolder() {
  static QString LastBase;
  static QByteArray LastFolder;
  const QString Base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (Base.isEmpty()) return QByteArray();
  if (Base != LastBase) {
    LastFolder = QFile::encodeName(Base + QStringLiteral("/abacant/pictures/%1-r%2-%3")
                                              .arg(QStringLiteral(ABACANT_VERSION))
                                              .arg(DrawingRevision)
                                              .arg(QString::fromLatin1(qVersion())));
    LastBase = Base;
  }
  return LastFolder;
}

QByteArray CacheFile(const QByteArray& Folder, const QByteArray& Key, const QSize& Size,
                     QIcon::Mode Mode) {
  char Name[64];
  const int Length =
      std::snprintf(Name, sizeof Name, "-%dx%d-%d.argb", Size.width(), Size.height(), int(Mode));
  QByteArray File;
  File.reserve(Folder.size() + 1 + Key.size() + Length);
  return File.append(Folder).append('/').append(Key).append(Name, Length);
}

struct TPending {
  QByteArray File;
  QImage Image;
};

std::vector<TPending>& Pending() {
  static std::vector<TPending> List;
  return List;
}

// A kept picture is its premultiplied pixels as drawn, after a line giving
// the byte order of its pixels and its size: read back bit for bit (PNG
// would round the edges' colours when it takes the alpha out and puts it
// back), and never by a machine that orders the bytes of a pixel otherwise.
QByteArray Header(const QSize& Size) {
  const char* Order = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "le" : "be";
  char Text[64];
  const int Length = std::snprintf(Text, sizeof Text, "abacant-picture %s %d %d\n", Order,
                                   Size.width(), Size.height());
  return QByteArray(Text, Length);
}

}  // namespace

QByteArray PictureKey(const QByteArray& Svg) {
  return QCryptographicHash::hash(Svg, QCryptographicHash::Sha1).toHex();
}

QImage CachedPicture(const QByteArray& Key, const QSize& Size, QIcon::Mode Mode) {
  const QByteArray Folder = CacheFolder();
  if (Folder.isEmpty() || Size.isEmpty()) return QImage();
  // Read with one call, header and pixels together: a start reads a few
  // dozen of these before its first paint.
  const int Fd = ::open(CacheFile(Folder, Key, Size, Mode).constData(), O_RDONLY | O_CLOEXEC);
  if (Fd < 0) return QImage();
  const QByteArray Head = Header(Size);
  QImage Image(Size, QImage::Format_ARGB32_Premultiplied);
  QByteArray Read(Head.size(), Qt::Uninitialized);
  char Extra = 0;
  iovec Parts[] = {{Read.data(), std::size_t(Read.size())},
                   {Image.bits(), std::size_t(Image.sizeInBytes())},
                   {&Extra, 1}};  // a longer file is not this picture
  const ssize_t Want = Read.size() + Image.sizeInBytes();
  const ssize_t Got = ::readv(Fd, Parts, 3);
  ::close(Fd);
  if (Image.bytesPerLine() != qsizetype(Size.width()) * 4 || Got != Want || Read != Head)
    return QImage();
  return Image;
}

void StorePicture(const QByteArray& Key, const QSize& Size, QIcon::Mode Mode, const QImage& Image) {
  const QByteArray Folder = CacheFolder();
  if (Folder.isEmpty() || Image.isNull()) return;
  const bool First = Pending().empty();
  Pending().push_back({CacheFile(Folder, Key, Size, Mode), Image});
  if (First && QCoreApplication::instance())
    QTimer::singleShot(0, QCoreApplication::instance(), [] { FlushPictureCache(); });
}

void FlushPictureCache() {
  std::vector<TPending> List = std::exchange(Pending(), {});
  if (List.empty()) return;
  QString Made;
  for (const TPending& P : List) {
    const QString Path = QFile::decodeName(P.File);
    const QString Folder = QFileInfo(Path).path();
    if (Folder != Made && !QDir().mkpath(Folder)) continue;
    Made = Folder;
    // Written whole or not at all: a reader never sees half a file.
    const QImage Image = P.Image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly)) continue;
    bool Ok = File.write(Header(Image.size())) > 0;
    const qsizetype Line = qsizetype(Image.width()) * 4;
    for (int Y = 0; Ok && Y < Image.height(); ++Y)
      Ok = File.write(reinterpret_cast<const char*>(Image.constScanLine(Y)), Line) == Line;
    if (Ok) File.commit();
  }
}
