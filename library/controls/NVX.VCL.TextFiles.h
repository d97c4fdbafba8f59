#pragma once
// Small text files on disk: lenient decoding of what was read, and a
// replace-by-rename writer so that a crash or a full disk never leaves a
// truncated file behind.

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QtGlobal>
#include <QStringList>

// UTF-8 (with or without a byte-order mark); UTF-16/32 when a byte-order mark
// says so; anything that is not valid UTF-8 is read as Latin-1 so that every
// byte still gives a character. Never throws.
QString NVXDecodeText(const QByteArray& Data);

// Splits text at CR LF, LF or a lone CR. A final line break ends the last
// line and adds no empty line.
QStringList NVXSplitLines(const QString& Text);

// The largest settings or data file the program reads.
constexpr qint64 NVXMaxTextFileSize = qint64(16) << 20;

// Reads a whole text file. False (and empty text) when it does not exist or
// cannot be read.
bool NVXReadTextFile(const QString& FileName, QString& Text);

enum class TNVXReadResult { Read, Missing, Failed };
// Reads a whole text file, refusing what is not a regular file (a pipe or a
// device never blocks or floods the program) and files larger than
// NVXMaxTextFileSize. Missing: no such file (nor a dangling link, nor a
// folder, which holds nothing to lose). Failed:
// the file is there but was not read; Reason says why.
TNVXReadResult NVXReadTextFileChecked(const QString& FileName, QString& Text, QString& Reason);

// Writes Data to a temporary file beside FileName, flushes it to the disk and
// renames it over FileName. When FileName is a symbolic link, the file it
// points to is replaced the same way and the link stays. The file gets exactly Permissions. Throws
// Exception naming the file when any step fails; the old file is then left
// as it was.
void NVXWriteFileAtomic(const QString& FileName, const QByteArray& Data,
                        QFileDevice::Permissions Permissions);

// Owner read and write only, for files that hold secrets.
constexpr QFileDevice::Permissions NVXOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// Owner read and write, everyone else read.
constexpr QFileDevice::Permissions NVXPublicRead =
    NVXOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
