#include "General.PaperJournal.h"

#include <QFileInfo>
#include <algorithm>

#include "NVX.Exceptions.h"
#include "NVX.VCL.TextFiles.h"

namespace {

// The newest Max complete lines of Data (each ending in '\n'); Complete
// receives the length of the complete part, so a torn tail can be cut off.
QList<QByteArray> NewestLines(const QByteArray& Data, int Max, qsizetype& Complete) {
  Complete = Data.lastIndexOf('\n') + 1;
  QList<QByteArray> Lines;
  if (Complete == 0) return Lines;
  // Walk back from the end: only the kept lines are ever split out.
  qsizetype End = Complete - 1;  // the '\n' of the last line
  while (End >= 0 && Lines.size() < Max) {
    const qsizetype Start = Data.lastIndexOf('\n', End - 1) + 1;
    Lines.append(Data.mid(Start, End - Start));
    End = Start - 1;
  }
  std::reverse(Lines.begin(), Lines.end());
  return Lines;
}

}  // namespace

TPaperJournal::TPaperJournal(const QString& FileName) : FFileName(FileName), FFile(FileName) {}

QByteArray TPaperJournal::Encode(const QString& Line) {
  QByteArray Out = Line.toUtf8();
  if (Out.contains('\\') || Out.contains('\n') || Out.contains('\r')) {
    Out.replace("\\", "\\\\");
    Out.replace("\n", "\\n");
    Out.replace("\r", "\\r");
  }
  return Out;
}

QString TPaperJournal::Decode(const QByteArray& Data) {
  if (!Data.contains('\\')) return QString::fromUtf8(Data);
  QByteArray Out;
  Out.reserve(Data.size());
  for (qsizetype i = 0; i < Data.size(); ++i) {
    const char C = Data[i];
    if (C != '\\' || i + 1 == Data.size()) {
      Out += C;
      continue;
    }
    const char Next = Data[++i];
    Out += Next == 'n' ? '\n' : Next == 'r' ? '\r' : Next;
  }
  return QString::fromUtf8(Out);
}

QStringList TPaperJournal::Load() {
  FFile.close();
  FFailed = false;
  FCount = 0;
  QStringList Result;
  if (!FEnabled) return Result;
  QFile In(FFileName);
  // Read in one piece: a buffer of the file's own would only be copied from.
  if (In.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    const QByteArray Data = In.readAll();
    In.close();
    qsizetype Complete = 0;
    const QList<QByteArray> Lines = NewestLines(Data, MaxLines, Complete);
    Result.reserve(Lines.size());
    for (const QByteArray& L : Lines) Result.append(Decode(L));
    FCount = int(Data.left(Complete).count('\n'));
    // A torn tail would glue itself to the next line written.
    if (Complete < Data.size()) QFile::resize(FFileName, Complete);
  }
  if (FCount > MaxLines) Compact();
  OpenForAppend();
  return Result;
}

bool TPaperJournal::OpenForAppend() {
  if (FFile.isOpen()) return true;
  if (FFailed || !FEnabled) return false;
  const bool New = !QFileInfo::exists(FFileName);
  // Every line is written through at once, so the file needs no buffer of
  // its own (16 KiB for as long as the program runs).
  if (!FFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
    FFailed = true;
    return false;
  }
  // The tape holds the user's figures: as private as the preference file.
  if (New) FFile.setPermissions(NVXOwnerOnly);
  return true;
}

void TPaperJournal::Append(const QString& Line) {
  if (!OpenForAppend()) return;
  const QByteArray Data = Encode(Line) + '\n';
  if (FFile.write(Data) != Data.size() || !FFile.flush()) {
    FFile.close();
    FFailed = true;
    return;
  }
  if (++FCount >= 2 * MaxLines) Compact();
}

void TPaperJournal::Compact() {
  FFile.close();
  QFile In(FFileName);
  if (!In.open(QIODevice::ReadOnly)) {
    FFailed = true;
    return;
  }
  const QByteArray Data = In.readAll();
  In.close();
  qsizetype Complete = 0;
  const QList<QByteArray> Lines = NewestLines(Data, MaxLines, Complete);
  QByteArray Kept;
  for (const QByteArray& L : Lines) Kept += L + '\n';
  try {
    NVXWriteFileAtomic(FFileName, Kept, NVXOwnerOnly);
    FCount = int(Lines.size());
  } catch (const Exception&) {
    FFailed = true;  // trying again on every line would only slow the tape down
  }
}

void TPaperJournal::Clear() {
  FFile.close();
  FCount = 0;
  // What was cleared must not come back at the next start.
  if (QFileInfo::exists(FFileName) && !QFile::resize(FFileName, 0) && !QFile::remove(FFileName))
    FFailed = true;
}

void TPaperJournal::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  FEnabled = Value;
  if (!Value) Clear();
}
