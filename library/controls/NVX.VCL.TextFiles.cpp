/*
 * Reads and writes small text files through POSIX calls under Qt's helpers. Reading opens the file
 * without blocking and uses fstat to check that it is a regular file within NVXMaxTextFileSize. It
 * then reads 64 KiB chunks and hands the bytes to NVXDecodeText, which picks an encoding;
 * NVXSplitLines can then cut the text into lines. Writing follows symbolic links to the final
 * target, fills and syncs a temporary file beside it, sets its permissions, renames it over the
 * target and syncs the folder. Read failures come back as a result with a reason, while write
 * failures throw through WriteFailed.
 */
#include "NVX.VCL.TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "NVX.Exceptions.h"

QString NVXDecodeText(const QByteArray& Data) {
  // When encodingForData names an encoding other than UTF-8, that decoder handles all of Data.
  const auto Encoding = QStringConverter::encodingForData(Data);
  if (Encoding && *Encoding != QStringConverter::Utf8) {
    QStringDecoder Decoder(*Encoding);
    return Decoder(Data);
  }
  QByteArrayView View(Data);
  // The UTF-8 byte-order mark is removed here so that it does not become the first character of
  // the text.
  if (View.startsWith("\xEF\xBB\xBF")) View = View.sliced(3);
  // Stateless, so hasError reflects only this one conversion.
  QStringDecoder Utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString Text = Utf8(View);
  if (!Utf8.hasError()) return Text;
  // Any invalid UTF-8 falls back to Latin-1, which maps each byte to one character, so 5 bytes
  // always give 5 characters.
  return QString::fromLatin1(View.data(), View.size());
}

// Example: "a\r\nb\rc\n" gives "a", "b", "c"; "a\n\nb" gives "a", "", "b"; empty text gives an
// empty list.
QStringList NVXSplitLines(const QString& Text) {
  QStringList Lines;
  qsizetype Start = 0;
  const qsizetype N = Text.size();
  for (qsizetype i = 0; i < N; ++i) {
    const QChar C = Text.at(i);
    if (C != QLatin1Char('\n') && C != QLatin1Char('\r')) continue;
    Lines.append(Text.mid(Start, i - Start));
    // A CR directly followed by LF is one break, so skipping the LF keeps it from ending an extra
    // empty line.
    if (C == QLatin1Char('\r') && i + 1 < N && Text.at(i + 1) == QLatin1Char('\n')) ++i;
    Start = i + 1;
  }
  // Text after the last break, if there is any, forms the last line.
  if (Start < N) Lines.append(Text.mid(Start));
  return Lines;
}

bool NVXReadTextFile(const QString& FileName, QString& Text) {
  QString Reason;
  // Missing and Failed both become false, and the reason is dropped.
  return NVXReadTextFileChecked(FileName, Text, Reason) == TNVXReadResult::Read;
}

namespace {

// Declared here because the reader below uses it before its definition.
QString ErrnoText(int Error);

// Closes a descriptor when it goes out of scope.
struct TFd {
  int Fd;
  ~TFd() {
    if (Fd >= 0) ::close(Fd);
  }
};

}  // namespace

TNVXReadResult NVXReadTextFileChecked(const QString& FileName, QString& Text, QString& Reason) {
  // Cleared first, so every early return leaves both text and reason empty.
  Text.clear();
  Reason.clear();
  if (FileName.isEmpty()) return TNVXReadResult::Missing;
  const QByteArray Name = QFile::encodeName(FileName);
  // Non-blocking, so that opening a named pipe returns at once.
  const TFd File{::open(Name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (File.Fd < 0) {
    const int Error = errno;
    // ENOTDIR means a part of the path is not a folder, so the file cannot exist either.
    if (Error == ENOENT || Error == ENOTDIR) return TNVXReadResult::Missing;
    Reason = ErrnoText(Error);
    return TNVXReadResult::Failed;
  }
  struct stat Info {};
  // fstat on the open descriptor checks the very file being read, even if the name is changed to
  // point elsewhere afterwards.
  if (::fstat(File.Fd, &Info) != 0) {
    Reason = ErrnoText(errno);
    return TNVXReadResult::Failed;
  }
  // A folder holds no settings to lose; writing there reports it.
  if (S_ISDIR(Info.st_mode)) return TNVXReadResult::Missing;
  if (!S_ISREG(Info.st_mode)) {
    Reason = QStringLiteral("it is not a regular file");
    return TNVXReadResult::Failed;
  }
  const auto TooLarge = [&] {
    // The shift turns bytes into MiB: 16 << 20 shifted right by 20 shows 16.
    Reason = QStringLiteral("it is larger than %1 MiB").arg(NVXMaxTextFileSize >> 20);
    return TNVXReadResult::Failed;
  };
  if (Info.st_size > NVXMaxTextFileSize) return TooLarge();
  // The size may change while reading: never read past the limit.
  QByteArray Data;
  Data.reserve(qsizetype(Info.st_size));
  char Buffer[65536];
  for (;;) {
    const ssize_t N = ::read(File.Fd, Buffer, sizeof Buffer);
    if (N < 0) {
      // A read interrupted by a signal is retried instead of counting as a failure.
      if (errno == EINTR) continue;
      Reason = ErrnoText(errno);
      return TNVXReadResult::Failed;
    }
    if (N == 0) break;
    // Checked before appending, so Data never exceeds the limit even if the file grew after fstat.
    if (Data.size() + N > NVXMaxTextFileSize) return TooLarge();
    Data.append(Buffer, qsizetype(N));
  }
  Text = NVXDecodeText(Data);
  return TNVXReadResult::Read;
}

namespace {

[[noreturn]] void WriteFailed(const QString& FileName, const QString& Reason) {
  throw Exception(QStringLiteral("Could not save the file \"%1\": %2")
                      .arg(QDir::toNativeSeparators(FileName), Reason));
}

QString ErrnoText(int Error) {
  return QString::fromLocal8Bit(std::strerror(Error));
}

// Makes the rename itself durable; a failure here loses nothing.
void SyncFolder(const QString& Folder) {
  // If the folder cannot be opened, the sync is skipped quietly.
  const int Fd = ::open(QFile::encodeName(Folder).constData(), O_RDONLY | O_DIRECTORY);
  if (Fd < 0) return;
  ::fsync(Fd);
  ::close(Fd);
}

}  // namespace

void NVXWriteFileAtomic(const QString& FileName, const QByteArray& Data,
                        QFileDevice::Permissions Permissions) {
  if (FileName.isEmpty()) WriteFailed(FileName, QStringLiteral("no file name"));
  // A link (say a dotfile kept elsewhere) stays a link: its target is
  // replaced. Links to links are followed to the end.
  QFileInfo Info(FileName);
  // After 40 hops this throws, which also ends a loop of links pointing at each other.
  for (int Hops = 0; Info.isSymLink(); ++Hops) {
    if (Hops >= 40) WriteFailed(FileName, QStringLiteral("too many levels of symbolic links"));
    QString Target = Info.symLinkTarget();
    // With no readable target the loop stops, and the link itself is what gets replaced.
    if (Target.isEmpty()) break;
    Info = QFileInfo(Target);
  }
  // The temporary file goes in the final target's folder, so the rename stays on one file system
  // and replaces the target in one step.
  const QString Folder = Info.absolutePath();
  if (Info.isDir()) WriteFailed(FileName, QStringLiteral("a folder of that name exists"));

  // QTemporaryFile creates its file readable by the owner only, so a secret
  // is never visible to others, not even for a moment.
  QTemporaryFile Temp(Folder + QLatin1Char('/') + Info.fileName() + QStringLiteral(".XXXXXX.tmp"));
  if (!Temp.open()) WriteFailed(FileName, Temp.errorString());
  qint64 Done = 0;
  // write may store fewer bytes than asked, so the loop continues until all are written; a return
  // of 0 or less throws.
  while (Done < Data.size()) {
    const qint64 N = Temp.write(Data.constData() + Done, Data.size() - Done);
    if (N <= 0) WriteFailed(FileName, Temp.errorString());
    Done += N;
  }
  // flush moves Qt's buffered bytes into the descriptor before fsync sees it.
  if (!Temp.flush()) WriteFailed(FileName, Temp.errorString());
  // The data is on disk before the rename, so the target name never points at unwritten contents.
  if (::fsync(Temp.handle()) != 0) WriteFailed(FileName, ErrnoText(errno));
  // Permissions are set only after the data is written and synced.
  if (!Temp.setPermissions(Permissions)) WriteFailed(FileName, Temp.errorString());
  const QByteArray From = QFile::encodeName(Temp.fileName());
  // Until setAutoRemove(false) below, any throw leaves Temp to delete its file on destruction, and
  // the old file stays untouched.
  Temp.close();
  if (std::rename(From.constData(), QFile::encodeName(Info.absoluteFilePath()).constData()) != 0)
    WriteFailed(FileName, ErrnoText(errno));
  // After the rename the temporary name no longer exists, so the destructor must not try to remove
  // it.
  Temp.setAutoRemove(false);
  SyncFolder(Folder);
}
