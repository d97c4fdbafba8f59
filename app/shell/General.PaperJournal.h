#pragma once
// The paper trail kept across runs: every line added to the tape is appended
// to a journal file in the data folder and flushed at once, so the tape of a
// day's work survives closing the window, Esc and a crash; the next start
// reads it back. The file is append-only while the program runs; a line cut
// short by a crash (no line end yet) is dropped when the file is read.
// The journal keeps the newest MaxLines lines.
//
// A failure to write the journal never disturbs the calculator: the tape in
// the window stays as it is, and the journal stays off until the next start.

#include <QFile>
#include <QString>
#include <QStringList>

class TPaperJournal {
 public:
  static constexpr int MaxLines = 100000;

  explicit TPaperJournal(const QString& FileName);
  TPaperJournal(const TPaperJournal&) = delete;
  TPaperJournal& operator=(const TPaperJournal&) = delete;

  const QString& FileName() const { return FFileName; }

  // Reads the kept lines (the newest MaxLines, in order), drops a torn last
  // line from the file and opens it for appending. A missing or unreadable
  // file gives no lines.
  QStringList Load();
  // Appends one line and flushes it to the system. Line breaks inside the
  // text are kept (written escaped).
  void Append(const QString& Line);
  // Empties the journal (Clear Paper).
  void Clear();
  // Off: nothing is written and the journal is emptied, so a switched-off
  // tape leaves no copy behind. On: appending starts again.
  void SetEnabled(bool Value);
  bool Enabled() const { return FEnabled; }

  // One journal line and back; exposed for tests.
  static QByteArray Encode(const QString& Line);
  static QString Decode(const QByteArray& Data);

 private:
  bool OpenForAppend();
  // Rewrites the file with the newest MaxLines lines once it holds twice as
  // many, so a long session stays bounded.
  void Compact();

  QString FFileName;
  QFile FFile;
  bool FEnabled = true;
  bool FFailed = false;
  int FCount = 0;  // lines in the file
};
