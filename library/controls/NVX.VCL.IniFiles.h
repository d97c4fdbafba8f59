#pragma once
// An ini file held in memory: "[Section]" lines and "Key=Value" lines, kept
// in the order they were read or first written. Sections and keys match
// without regard to case; the first of several equal keys wins. The file is
// read as UTF-8 (see NVXDecodeText) and written as UTF-8 without a
// byte-order mark, replaced as a whole.

#include <QFileDevice>
#include <QHash>
#include <QString>
#include <vector>

class TNVXIniFile {
 public:
  // Reads FileName when it exists; a missing or unreadable file gives an
  // empty store. A file that exists but cannot be read (see ReadError) is
  // never overwritten: UpdateFile then leaves it alone. Permissions are
  // those the file gets when written.
  explicit TNVXIniFile(const QString& FileName,
                       QFileDevice::Permissions Permissions = QFileDevice::ReadOwner |
                                                              QFileDevice::WriteOwner);

  const QString& FileName() const { return FFileName; }

  // Drops what is held and reads the file again.
  void Reload();
  // Replaces what is held by the parsed Text.
  void SetText(const QString& Text);
  // The file's text as it would be written.
  QString Text() const;

  bool ValueExists(const QString& Section, const QString& Ident) const;
  QString ReadString(const QString& Section, const QString& Ident, const QString& Default) const;
  // Throws Exception when Section or Ident is empty or cannot be written on
  // one line (line breaks, "=" in a key, "]" in a section), or Value holds a
  // line break: such a write would corrupt the file.
  void WriteString(const QString& Section, const QString& Ident, const QString& Value);
  void DeleteKey(const QString& Section, const QString& Ident);

  // True after a change not yet written.
  bool Modified() const { return FModified; }
  // Why the file was there but could not be read at the last (re)load;
  // empty when it was read or did not exist.
  const QString& ReadError() const { return FReadError; }
  // True while the last write failed and nothing changed since.
  bool WriteFailed() const { return FWriteFailed; }
  // Writes the file (replacing it atomically) and clears Modified. Throws
  // Exception naming the file on failure. Does nothing while ReadError is
  // set: the file holds settings this program could not read.
  void UpdateFile();

 private:
  struct TSection {
    QString Name;
    std::vector<std::pair<QString, QString>> Entries;
    QHash<QString, qsizetype> Index;  // case-folded key -> entry
  };

  TSection* FindSection(const QString& Name);
  const TSection* FindSection(const QString& Name) const;
  static const QString* FindValue(const TSection& S, const QString& Ident);

  QString FFileName;
  QFileDevice::Permissions FPermissions;
  std::vector<TSection> FSections;
  bool FModified = false;
  bool FWriteFailed = false;
  QString FReadError;
};
