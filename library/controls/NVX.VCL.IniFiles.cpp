/*
 * Parses ini text into an ordered list of sections, each holding its entries in order plus a hash
 * from the case-folded key to that entry's position, and writes them back as text. Reload reads
 * the file and records a read failure, which UpdateFile honours by writing nothing. Every change
 * sets Modified and clears WriteFailed, and a successful UpdateFile clears both. Lookups go
 * through FindSection, which matches the trimmed name without regard to case, and FindValue, which
 * matches the trimmed, case-folded key.
 */
#include "NVX.VCL.IniFiles.h"

#include <QDir>

#include "NVX.Exceptions.h"
#include "NVX.VCL.TextFiles.h"

namespace {

QString Folded(const QString& S) {
  return S.toCaseFolded();
}

bool HasLineBreak(const QString& S) {
  return S.contains(QLatin1Char('\n')) || S.contains(QLatin1Char('\r'));
}

[[noreturn]] void CannotStore(const QString& What, const QString& Ident) {
  throw Exception(QStringLiteral("The %1 \"%2\" cannot be stored in an ini file").arg(What, Ident));
}

}  // namespace

TNVXIniFile::TNVXIniFile(const QString& FileName, QFileDevice::Permissions Permissions)
    : FFileName(FileName), FPermissions(Permissions) {
  Reload();
}

void TNVXIniFile::Reload() {
  QString Content;
  QString Reason;
  const bool Failed = NVXReadTextFileChecked(FFileName, Content, Reason) == TNVXReadResult::Failed;
  // SetText marks the store modified, so the flag is cleared after it: content just read has
  // nothing to write back.
  SetText(Content);
  FModified = false;
  // Only a Failed result sets ReadError; every other result leaves it empty, so UpdateFile may
  // write the file.
  FReadError = Failed ? QStringLiteral("The file \"%1\" could not be read: %2")
                            .arg(QDir::toNativeSeparators(FFileName), Reason)
                      : QString();
}

void TNVXIniFile::SetText(const QString& Content) {
  FSections.clear();
  FModified = true;
  FWriteFailed = false;
  TSection* Current = nullptr;
  for (const QString& Raw : NVXSplitLines(Content)) {
    const QString Line = Raw.trimmed();
    if (Line.isEmpty() || Line.startsWith(QLatin1Char(';')) || Line.startsWith(QLatin1Char('#')))
      continue;
    if (Line.startsWith(QLatin1Char('['))) {
      // Text after the first "]" is ignored, and a "[" line with no "]" is dropped while the
      // current section stays as it was.
      const qsizetype Close = Line.indexOf(QLatin1Char(']'));
      if (Close < 0) continue;
      const QString Name = Line.mid(1, Close - 1).trimmed();
      // A repeated header reopens the existing section, so its later keys join the earlier ones
      // and the first-wins rule still holds.
      Current = FindSection(Name);
      if (!Current) {
        FSections.push_back(TSection{Name, {}, {}});
        Current = &FSections.back();
      }
      continue;
    }
    // Lines outside a section and lines without a key are not kept.
    const qsizetype Eq = Raw.indexOf(QLatin1Char('='));
    if (!Current || Eq < 0) continue;
    // The key is trimmed but the value is the raw text after the first "=", so "a = b " keeps " b
    // " with its blanks and is written back that way.
    const QString Key = Raw.left(Eq).trimmed();
    if (Key.isEmpty()) continue;
    const QString FoldedKey = Folded(Key);
    if (Current->Index.contains(FoldedKey)) continue;  // the first one wins
    // The index holds each entry's position in Entries, which stays valid only until an entry is
    // erased.
    Current->Index.insert(FoldedKey, qsizetype(Current->Entries.size()));
    Current->Entries.emplace_back(Key, Raw.mid(Eq + 1));
  }
}

QString TNVXIniFile::Text() const {
  QString Out;
  bool First = true;
  for (const TSection& S : FSections) {
    // A blank line separates sections and each entry ends in a newline, so sections A{x=1} and B{}
    // give "[A]\nx=1\n\n[B]\n"; an empty store gives empty text.
    if (!First) Out += QLatin1Char('\n');
    First = false;
    Out += QLatin1Char('[') + S.Name + QStringLiteral("]\n");
    for (const auto& [Key, Value] : S.Entries)
      Out += Key + QLatin1Char('=') + Value + QLatin1Char('\n');
  }
  return Out;
}

// Section names are stored trimmed (as written and as read from a file),
// so they are looked up trimmed too.
TNVXIniFile::TSection* TNVXIniFile::FindSection(const QString& Name) {
  const QString Trimmed = Name.trimmed();
  for (TSection& S : FSections)
    if (S.Name.compare(Trimmed, Qt::CaseInsensitive) == 0) return &S;
  return nullptr;
}

const TNVXIniFile::TSection* TNVXIniFile::FindSection(const QString& Name) const {
  const QString Trimmed = Name.trimmed();
  for (const TSection& S : FSections)
    if (S.Name.compare(Trimmed, Qt::CaseInsensitive) == 0) return &S;
  return nullptr;
}

const QString* TNVXIniFile::FindValue(const TSection& S, const QString& Ident) {
  const auto It = S.Index.constFind(Folded(Ident.trimmed()));
  if (It == S.Index.constEnd()) return nullptr;
  // The pointer refers into the section's entries and is valid only until that vector changes.
  return &S.Entries[std::size_t(*It)].second;
}

bool TNVXIniFile::ValueExists(const QString& Section, const QString& Ident) const {
  const TSection* S = FindSection(Section);
  return S && FindValue(*S, Ident);
}

QString TNVXIniFile::ReadString(const QString& Section, const QString& Ident,
                                const QString& Default) const {
  const TSection* S = FindSection(Section);
  const QString* Value = S ? FindValue(*S, Ident) : nullptr;
  return Value ? *Value : Default;
}

void TNVXIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value) {
  const QString Name = Section.trimmed();
  const QString Key = Ident.trimmed();
  // The checks mirror SetText: a "]" in a section name would cut the name short on reading, and a
  // key starting with "[", ";" or "#" would be read back as a header or a comment.
  if (Name.isEmpty() || HasLineBreak(Name) || Name.contains(QLatin1Char(']')))
    CannotStore(QStringLiteral("section"), Section);
  if (Key.isEmpty() || HasLineBreak(Key) || Key.contains(QLatin1Char('=')) ||
      Key.startsWith(QLatin1Char('[')) || Key.startsWith(QLatin1Char(';')) ||
      Key.startsWith(QLatin1Char('#')))
    CannotStore(QStringLiteral("key"), Ident);
  if (HasLineBreak(Value)) CannotStore(QStringLiteral("value of"), Ident);

  TSection* S = FindSection(Name);
  if (!S) {
    FSections.push_back(TSection{Name, {}, {}});
    S = &FSections.back();
  }
  const QString FoldedKey = Folded(Key);
  const auto It = S->Index.constFind(FoldedKey);
  if (It != S->Index.constEnd()) {
    QString& Old = S->Entries[std::size_t(*It)].second;
    // An unchanged value leaves Modified alone, so the store control does not rewrite the file for
    // it.
    if (Old == Value) return;
    Old = Value;
  } else {
    S->Index.insert(FoldedKey, qsizetype(S->Entries.size()));
    // A new key keeps the spelling it was first written with; later writes in another case update
    // this entry.
    S->Entries.emplace_back(Key, Value);
  }
  FModified = true;
  FWriteFailed = false;
}

void TNVXIniFile::DeleteKey(const QString& Section, const QString& Ident) {
  TSection* S = FindSection(Section);
  if (!S) return;
  const auto It = S->Index.constFind(Folded(Ident.trimmed()));
  if (It == S->Index.constEnd()) return;
  // Erasing shifts every later entry down by one position, so the index is rebuilt from the
  // remaining keys.
  S->Entries.erase(S->Entries.begin() + *It);
  S->Index.clear();
  for (std::size_t i = 0; i < S->Entries.size(); ++i)
    S->Index.insert(Folded(S->Entries[i].first), qsizetype(i));
  FModified = true;
  FWriteFailed = false;
}

void TNVXIniFile::UpdateFile() {
  // Nothing is written while ReadError is set, and Modified stays set.
  if (!FReadError.isEmpty()) return;
  try {
    NVXWriteFileAtomic(FFileName, Text().toUtf8(), FPermissions);
  } catch (...) {
    // The failure is recorded before rethrowing so callers can avoid retrying a write that was
    // already reported; Modified stays true, so the changes remain pending.
    FWriteFailed = true;
    throw;
  }
  FModified = false;
  FWriteFailed = false;
}
