/*
 * Implements the settings store component, whose properties name a storage kind, an ini file or
 * registry-style path, and a section. The first read or write opens an in-memory TNVXIniFile at
 * the expanded file name and uses the expanded section. Typed reads and writes all pass through
 * the section's string values, with numbers written in a locale-independent form. Write-through
 * kinds reload the file before each change and write it right after, while the buffered kind keeps
 * changes until UpdateFile or ForceCloseStorage. Changing the storage kind or the file closes the
 * open store first, writing back pending changes.
 */
#include "NVX.VCL.StoreCtrls.h"

#include <QDir>
#include <QFileInfo>
#include <array>
#include <cmath>

#include "NVX.Formatters.Numeric.h"
#include "NVX.VCL.Folders.h"
#include "NVX.VCL.IniFiles.h"

namespace {

const QString DefaultRegPath = QStringLiteral("\\Software\\Morvane Zuzevuraded");
const QString DefaultSection = QStringLiteral("Defaults");
// ExpandIniFile turns the leading macro and the backslash of this default into a path in the
// executable's folder.
const QString DefaultIniFile = QStringLiteral("%AppDir%\\nvxstore.ini");

// A macro whose folder is empty falls back to the executable's folder, so the expanded path is not
// rooted at "/".
QString OrAppFolder(const QString& Folder) {
  return Folder.isEmpty() ? NVXAppFolder() : Folder;
}

struct TFolderMacro {
  const char* Name;
  QString (*Folder)();
};

QString AllUsersFolder() {
  return QString();
}  // no such folders here

// The first name that prefixes the path wins. The all-users and system macros map to
// AllUsersFolder, which is empty, so through OrAppFolder they resolve to the executable's folder.
const std::array<TFolderMacro, 14> FolderMacros = {{
    {"%APPDIR%", NVXAppFolder},
    {"%APPDATADIR%", NVXConfigFolder},
    {"%ALLAPPDATADIR%", NVXSystemConfigFolder},
    {"%DOCDIR%", NVXDocumentsFolder},
    {"%ALLDOCDIR%", AllUsersFolder},
    {"%PICTUREDIR%", NVXPicturesFolder},
    {"%ALLPICTUREDIR%", AllUsersFolder},
    {"%MUSICDIR%", NVXMusicFolder},
    {"%ALLMUSICDIR%", AllUsersFolder},
    {"%VIDEODIR%", NVXVideosFolder},
    {"%ALLVIDEODIR%", AllUsersFolder},
    {"%TEMPDIR%", NVXTempFolder},
    {"%WINDIR%", AllUsersFolder},
    {"%SYSDIR%", AllUsersFolder},
}};

QString ExpandUser(QString Value) {
  static const QString Macro = QStringLiteral("%USER%");
  // Replacement is case-insensitive and covers every occurrence; the login name is looked up only
  // when the macro is present.
  if (!Value.contains(Macro, Qt::CaseInsensitive)) return Value;
  QString User = NVXLoginName();
  if (User.isEmpty()) User = QStringLiteral("morvane");
  return Value.replace(Macro, User, Qt::CaseInsensitive);
}

bool IsWriteThrough(TNVXStorageType Kind) {
  // These two kinds reload before each change and write the file right after it; stBufferedIniFile
  // does neither.
  return Kind == stIniFile || Kind == stRegistry;
}

// The significant digits of a number text (sign, separator, exponent and
// leading or trailing zeros dropped), to compare two forms of one value.
QString SignificantDigits(const QString& Text) {
  QString Digits;
  for (const QChar C : Text) {
    if (C == QLatin1Char('E') || C == QLatin1Char('e')) break;
    if (C.isDigit()) Digits += C;
  }
  // Leading and trailing zeros are stripped, so "-0.00120" gives digits "000120" and then "12",
  // and "1.2E+05" also gives "12".
  qsizetype First = 0;
  while (First < Digits.size() && Digits.at(First) == QLatin1Char('0')) ++First;
  qsizetype Last = Digits.size();
  while (Last > First && Digits.at(Last - 1) == QLatin1Char('0')) --Last;
  return Digits.mid(First, Last - First);
}

// The settings of the stored number form: independent of the locale.
const TFormatSettings& StoredNumberSettings() {
  static const TFormatSettings Settings = [] {
    TFormatSettings S;
    S.DecimalSeparator = QLatin1Char('.');
    S.ThousandSeparator = QLatin1Char(',');
    return S;
  }();
  return Settings;
}

// The stored number form exactly: optional sign, digits with an optional
// "." and an optional exponent. Nothing else (no grouping, no brackets).
bool ReadStoredNumber(const QString& Text, Extended& Value) {
  const QString T = Text.trimmed();
  // Only digits, ".", signs and "e"/"E" pass, up to 64 characters, so grouped or bracketed text is
  // rejected here and left to ReadExtended's lenient reader.
  if (T.isEmpty() || T.size() > 64) return false;
  for (const QChar C : T) {
    const char16_t U = C.unicode();
    if (!((U >= u'0' && U <= u'9') || U == u'.' || U == u'+' || U == u'-' || U == u'e' ||
          U == u'E'))
      return false;
  }
  Extended V = 0;
  if (!TryTextToExtended(T, StoredNumberSettings(), V) || !std::isfinite(V)) return false;
  // The lenient reader also takes "5-" or "3e"; the stored form is stricter.
  if (T.endsWith(QLatin1Char('-')) || T.endsWith(QLatin1Char('+')) ||
      T.endsWith(QLatin1Char('e')) || T.endsWith(QLatin1Char('E')) ||
      T.endsWith(QLatin1Char('.')) || T.startsWith(QStringLiteral("--")))
    return false;
  Value = V;
  return true;
}

}  // namespace

bool NVXTryStrToInt(const QString& Text, std::int32_t& Value) {
  const QString S = Text.trimmed();
  qsizetype i = 0;
  bool Negative = false;
  if (i < S.size() && (S.at(i) == QLatin1Char('-') || S.at(i) == QLatin1Char('+'))) {
    Negative = S.at(i) == QLatin1Char('-');
    ++i;
  }
  // A lone sign or blank text is rejected before any digit is read.
  if (i >= S.size()) return false;
  std::int64_t Acc = 0;
  if (S.at(i) == QLatin1Char('$')) {
    ++i;
    const qsizetype Count = S.size() - i;
    // At most eight hex digits keeps Acc below 2^32. For example, "$FFFFFFFF" gives the bits
    // 0xFFFFFFFF and so -1, and "-$1" negates 1 into the same bits.
    if (Count < 1 || Count > 8) return false;
    for (; i < S.size(); ++i) {
      const char16_t C = S.at(i).unicode();
      int D;
      if (C >= u'0' && C <= u'9')
        D = C - u'0';
      else if (C >= u'a' && C <= u'f')
        D = C - u'a' + 10;
      else if (C >= u'A' && C <= u'F')
        D = C - u'A' + 10;
      else
        return false;
      Acc = Acc * 16 + D;
    }
    // Eight hexadecimal digits give the bit pattern of a 32-bit value.
    std::uint32_t Bits = std::uint32_t(Acc);
    if (Negative) Bits = 0u - Bits;
    Value = std::int32_t(Bits);
    return true;
  }
  for (; i < S.size(); ++i) {
    const char16_t C = S.at(i).unicode();
    if (C < u'0' || C > u'9') return false;
    Acc = Acc * 10 + (C - u'0');
    // Checking at each digit keeps a long input from growing Acc. 2147483648 passes here so that
    // "-2147483648" is accepted, and the check after the sign rejects it when it is positive.
    if (Acc > std::int64_t(2147483648)) return false;
  }
  if (Negative) Acc = -Acc;
  if (Acc > 2147483647) return false;
  Value = std::int32_t(Acc);
  return true;
}

TNVXStoreCtrl::TNVXStoreCtrl(TNVXBaseComponent* AOwner) : TNVXBaseComponent(AOwner) {
  Reset();
}

TNVXStoreCtrl::~TNVXStoreCtrl() {
  try {
    // A throw from a failed write-back must not leave the destructor, so any exception is dropped
    // here.
    ForceCloseStorage();
  } catch (...) {
    // Nothing can be reported from here; callers that must know flush first.
  }
}

void TNVXStoreCtrl::Reset() {
  FStorageType = NVXDefaultStorageType;
  FRegistryPath = DefaultRegPath;
  FRegistrySection = DefaultSection;
  FIniFile = DefaultIniFile;
  FIniSection = DefaultSection;
  FStoreValue = true;
  FCustomColors.clear();
}

void TNVXStoreCtrl::SetStorageType(TNVXStorageType Value) {
  if (Value == FStorageType) return;
  // An open store is written back and freed first, so the next access opens the new kind.
  if (FOpened) ForceCloseStorage();
  FStorageType = Value;
}

void TNVXStoreCtrl::SetRegPath(const QString& Value) {
  if (Value == FRegistryPath) return;
  if (FOpened && FStorageType == stRegistry) ForceCloseStorage();
  FRegistryPath = Value;
}

void TNVXStoreCtrl::SetRegSection(const QString& Value) {
  if (Value == FRegistrySection) return;
  FRegistrySection = Value;
  // Only FSection changes, so an open registry store uses the new section at once without
  // reopening.
  if (FStorageType == stRegistry) FSection = ExpandRegSection(Value);
}

void TNVXStoreCtrl::SetIniFile(const QString& Value) {
  if (Value == FIniFile) return;
  if (FOpened && (FStorageType == stIniFile || FStorageType == stBufferedIniFile))
    ForceCloseStorage();
  FIniFile = Value;
}

void TNVXStoreCtrl::SetIniSection(const QString& Value) {
  if (Value == FIniSection) return;
  FIniSection = Value;
  if (FStorageType == stIniFile || FStorageType == stBufferedIniFile)
    FSection = ExpandIniSection(Value);
}

QString TNVXStoreCtrl::StoreFileName() const {
  return FIni ? FIni->FileName() : QString();
}

QString TNVXStoreCtrl::ReadError() const {
  return FIni ? FIni->ReadError() : QString();
}

void TNVXStoreCtrl::OpenStorage() {
  // CloseStorage frees a write-through store so it is reopened with the current settings. A
  // buffered store is kept and FOpened stays true, so this returns with its unwritten changes
  // intact.
  CloseStorage();
  if (FOpened) return;
  QString FileName;
  QString Section;
  switch (FStorageType) {
    case stNone:
      return;
    case stRegistry:
      // An empty path or section leaves the store closed: reads then give their fallback results
      // and writes are dropped.
      if (FRegistryPath.isEmpty() || FRegistrySection.isEmpty()) return;
      FileName = RegistryFileName(ExpandRegPath(FRegistryPath));
      Section = ExpandRegSection(FRegistrySection);
      break;
    case stIniFile:
    case stBufferedIniFile:
      if (FIniFile.isEmpty() || FIniSection.isEmpty() || FIni) return;
      FileName = ExpandIniFile(FIniFile);
      Section = ExpandIniSection(FIniSection);
      break;
  }
  if (FileName.isEmpty()) return;
  // A folder that cannot be made shows up as a failed write later.
  QDir().mkpath(QFileInfo(FileName).absolutePath());
  FIni = std::make_unique<TNVXIniFile>(FileName);
  FSection = Section;
  FOpenKind = FStorageType;
  FOpened = true;
}

void TNVXStoreCtrl::CloseStorage() {
  // A buffered store is kept so that its changes survive until UpdateFile or ForceCloseStorage.
  if (!FIni || FOpenKind == stBufferedIniFile) return;
  // A write-through store has nothing unwritten unless a write failed, and
  // that failure has been reported already.
  FIni.reset();
  FOpenKind = stNone;
  FOpened = false;
}

void TNVXStoreCtrl::ForceCloseStorage() {
  // A write that failed with nothing changed since is not retried. If UpdateFile throws, the reset
  // below is skipped and the store stays open.
  if (FIni && FIni->Modified() && !FIni->WriteFailed()) FIni->UpdateFile();
  FIni.reset();
  FOpenKind = stNone;
  FOpened = false;
}

void TNVXStoreCtrl::UpdateFile() {
  if (FIni && FIni->Modified()) FIni->UpdateFile();
}

QString TNVXStoreCtrl::ReadString(const QString& Ident, const QString& Default) {
  if (!FOpened) OpenStorage();
  // With no store the result is empty rather than Default.
  if (!Store()) return QString();
  return Store()->ReadString(FSection, Ident, Default);
}

void TNVXStoreCtrl::WriteString(const QString& Ident, const QString& Value) {
  if (!FOpened) OpenStorage();
  if (!Store()) return;
  // Written through: take in what others wrote meanwhile, then write.
  if (IsWriteThrough(FOpenKind) && !Store()->Modified()) Store()->Reload();
  Store()->WriteString(FSection, Ident, Value);
  AfterWrite();
}

void TNVXStoreCtrl::AfterWrite() {
  // Modified is false when WriteString found the same value, so such a write does not touch the
  // file.
  if (IsWriteThrough(FOpenKind) && Store()->Modified()) Store()->UpdateFile();
}

std::int32_t TNVXStoreCtrl::ReadInteger(const QString& Ident, std::int32_t Default) {
  if (!FOpened) OpenStorage();
  if (!Store()) return 0;
  QString Text = Store()->ReadString(FSection, Ident, QString()).trimmed();
  // "0x1F" becomes "$1F", which NVXTryStrToInt reads as 31; a sign before "0x" is not handled
  // here.
  if (Text.size() > 2 && Text.at(0) == QLatin1Char('0') &&
      (Text.at(1) == QLatin1Char('x') || Text.at(1) == QLatin1Char('X')))
    Text = QLatin1Char('$') + Text.mid(2);
  std::int32_t Value = 0;
  return NVXTryStrToInt(Text, Value) ? Value : Default;
}

void TNVXStoreCtrl::WriteInteger(const QString& Ident, std::int32_t Value) {
  WriteString(Ident, QString::number(Value));
}

bool TNVXStoreCtrl::ReadBoolean(const QString& Ident, bool Default) {
  if (!FOpened) OpenStorage();
  if (!Store()) return false;
  // Text that is not an integer, such as "True", gives Default through ReadInteger.
  return ReadInteger(Ident, Default ? 1 : 0) != 0;
}

void TNVXStoreCtrl::WriteBoolean(const QString& Ident, bool Value) {
  WriteString(Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

Extended TNVXStoreCtrl::ReadExtended(const QString& Ident, Extended Default) {
  if (!FOpened) OpenStorage();
  if (!Store()) return Default;
  const QString Text = Store()->ReadString(FSection, Ident, QString());
  // A missing key and a blank value both give Default.
  if (Text.trimmed().isEmpty()) return Default;
  Extended Value = 0;
  if (ReadStoredNumber(Text, Value)) return Value;
  // Text that the strict stored form rejects, such as grouped numbers, is read leniently with
  // Default as the fallback, and a non-finite result also yields Default.
  Value = TextToExtendedDef(Text, Default);
  return std::isfinite(Value) ? Value : Default;
}

void TNVXStoreCtrl::WriteExtended(const QString& Ident, int Decimals, Extended Value) {
  const TFormatSettings& Fmt = StoredNumberSettings();
  QString Text = ExtendedToFixedStr(Value, Decimals, {.TrimTrailingZeroes = true}, Fmt);
  if (std::isfinite(Value) && Value != 0) {
    const QString Kept = SignificantDigits(Text);
    // With 18 Decimals, 1.23456789012345678E-10 in fixed form is "0.000000000123456789", which
    // keeps only nine significant digits, so the exponent form with 17 decimals (18 digits)
    // replaces it.
    if (Decimals >= 18) {
      // Full precision asked: keep all 18 significant digits the conversions
      // give, which the fixed form cannot for small magnitudes.
      const QString Exp = ExtendedToExpStr(Value, 17, {.TrimTrailingZeroes = true}, Fmt);
      if (Kept != SignificantDigits(Exp)) Text = Exp;
    } else if (Kept.isEmpty()) {
      // Never write a non-zero value as zero.
      Text = ExtendedToExpStr(Value, qBound(1, Decimals, 17), {.TrimTrailingZeroes = true}, Fmt);
    }
  }
  WriteString(Ident, Text);
}

void TNVXStoreCtrl::ReadCustomColors() {
  FCustomColors.clear();
  // Empty slots are skipped, so the list compacts: with slot 3 empty and slot 5 set, slot 5's
  // color lands at index 3.
  for (int i = 0; i < 16; ++i) {
    const QString Value = ReadString(QStringLiteral("CustomColour %1").arg(i), QString());
    if (!Value.isEmpty()) FCustomColors.append(Value);
  }
}

void TNVXStoreCtrl::WriteCustomColors() {
  // At most 16 colors are written, into slots 0 to Count-1.
  const qsizetype Count = qMin<qsizetype>(FCustomColors.size(), 16);
  for (qsizetype i = 0; i < Count; ++i)
    WriteString(QStringLiteral("CustomColour %1").arg(i), FCustomColors.at(i));
}

bool TNVXStoreCtrl::ValueExists(const QString& Ident) {
  if (!FOpened) OpenStorage();
  return Store() && Store()->ValueExists(FSection, Ident);
}

void TNVXStoreCtrl::DeleteKey(const QString& Ident) {
  if (!FOpened) OpenStorage();
  if (!Store()) return;
  // Same reload rule as WriteString, so a deletion does not drop what another writer added
  // meanwhile.
  if (IsWriteThrough(FOpenKind) && !Store()->Modified()) Store()->Reload();
  Store()->DeleteKey(FSection, Ident);
  AfterWrite();
}

QString TNVXStoreCtrl::ExpandIniFile(const QString& Value) {
  QString Path = Value;
  // A macro is recognised only at the very start of the path, matched without regard to case.
  if (Path.startsWith(QLatin1Char('%'))) {
    const QString Upper = Path.toUpper();
    for (const TFolderMacro& M : FolderMacros) {
      const QString Name = QLatin1String(M.Name);
      if (!Upper.startsWith(Name)) continue;
      // "%AppDir%\nvxstore.ini" matches "%APPDIR%" and becomes the executable's folder plus
      // "\nvxstore.ini", which the separator replacement below turns into "<folder>/nvxstore.ini".
      Path = OrAppFolder(M.Folder()) + Path.mid(Name.size());
      break;
    }
  }
  // Paths may be written with either separator.
  Path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return ExpandUser(Path);
}

QString TNVXStoreCtrl::ExpandIniSection(const QString& Value) {
  return ExpandUser(Value);
}
QString TNVXStoreCtrl::ExpandRegPath(const QString& Value) {
  return ExpandUser(Value);
}
QString TNVXStoreCtrl::ExpandRegSection(const QString& Value) {
  return ExpandUser(Value);
}

QString TNVXStoreCtrl::RegistryFileName(const QString& ExpandedRegPath) {
  QStringList Parts;
  const QStringList Raw = QString(ExpandedRegPath)
                              .replace(QLatin1Char('\\'), QLatin1Char('/'))
                              .split(QLatin1Char('/'), Qt::SkipEmptyParts);
  // The key names a place under the configuration folder, never above it.
  for (const QString& P : Raw) {
    const QString T = P.trimmed();
    // A ".." part is dropped rather than resolved, so "\Software\A\..\B" gives the parts Software,
    // A and B and the file "<config>/Software/A/B.ini".
    if (T.isEmpty() || T == QLatin1String(".") || T == QLatin1String("..")) continue;
    Parts.append(T);
  }
  if (Parts.isEmpty()) return QString();
  // Without a user configuration folder the file is placed under the executable's folder instead.
  return OrAppFolder(NVXConfigFolder()) + QLatin1Char('/') + Parts.join(QLatin1Char('/')) +
         QStringLiteral(".ini");
}
