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
#include <unistd.h>

#include "NVX.Exceptions.h"

QString NVXDecodeText(const QByteArray& Data) {
  const auto Encoding = QStringConverter::encodingForData(Data);
  if (Encoding && *Encoding != QStringConverter::Utf8) {
    QStringDecoder Decoder(*Encoding);
    return Decoder(Data);
  }
  QByteArrayView View(Data);
  if (View.startsWith("\xEF\xBB\xBF")) View = View.sliced(3);
  QStringDecoder Utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString Text = Utf8(View);
  if (!Utf8.hasError()) return Text;
  return QString::fromLatin1(View.data(), View.size());
}

QStringList NVXSplitLines(const QString& Text) {
  QStringList Lines;
  qsizetype Start = 0;
  const qsizetype N = Text.size();
  for (qsizetype i = 0; i < N; ++i) {
    const QChar C = Text.at(i);
    if (C != QLatin1Char('\n') && C != QLatin1Char('\r')) continue;
    Lines.append(Text.mid(Start, i - Start));
    if (C == QLatin1Char('\r') && i + 1 < N && Text.at(i + 1) == QLatin1Char('\n')) ++i;
    Start = i + 1;
  }
  if (Start < N) Lines.append(Text.mid(Start));
  return Lines;
}

bool NVXReadTextFile(const QString& FileName, QString& Text) {
  Text.clear();
  QFile File(FileName);
  if (!File.open(QIODevice::ReadOnly)) return false;
  Text = NVXDecodeText(File.readAll());
  return File.error() == QFileDevice::NoError;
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
  const int Fd = ::open(QFile::encodeName(Folder).constData(), O_RDONLY | O_DIRECTORY);
  if (Fd < 0) return;
  ::fsync(Fd);
  ::close(Fd);
}

}  // namespace

void NVXWriteFileAtomic(const QString& FileName, const QByteArray& Data,
                        QFileDevice::Permissions Permissions) {
  if (FileName.isEmpty()) WriteFailed(FileName, QStringLiteral("no file name"));
  const QFileInfo Info(FileName);
  const QString Folder = Info.absolutePath();
  if (Info.isDir()) WriteFailed(FileName, QStringLiteral("a folder of that name exists"));

  // QTemporaryFile creates its file readable by the owner only, so a secret
  // is never visible to others, not even for a moment.
  QTemporaryFile Temp(Folder + QLatin1Char('/') + Info.fileName() + QStringLiteral(".XXXXXX.tmp"));
  if (!Temp.open()) WriteFailed(FileName, Temp.errorString());
  qint64 Done = 0;
  while (Done < Data.size()) {
    const qint64 N = Temp.write(Data.constData() + Done, Data.size() - Done);
    if (N <= 0) WriteFailed(FileName, Temp.errorString());
    Done += N;
  }
  if (!Temp.flush()) WriteFailed(FileName, Temp.errorString());
  if (::fsync(Temp.handle()) != 0) WriteFailed(FileName, ErrnoText(errno));
  if (!Temp.setPermissions(Permissions)) WriteFailed(FileName, Temp.errorString());
  const QByteArray From = QFile::encodeName(Temp.fileName());
  Temp.close();
  if (std::rename(From.constData(), QFile::encodeName(Info.absoluteFilePath()).constData()) != 0)
    WriteFailed(FileName, ErrnoText(errno));
  Temp.setAutoRemove(false);
  SyncFolder(Folder);
}
