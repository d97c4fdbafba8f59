#pragma once
// The settings store component: named values of the basic types in one
// section of a backing store.
//
// stRegistry keeps its values in an ini file named after the registry path
// under the user's configuration folder, written through on every write;
// stIniFile is an ini file written through on every write; stBufferedIniFile
// is an ini file held in memory, read once when opened and written back by
// UpdateFile or ForceCloseStorage (only when something changed). Ini files
// are written owner-readable only and replaced atomically.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "NVX.Classes.h"
#include "NVX.Globals.h"

class TNVXIniFile;

enum TNVXStorageType { stNone, stRegistry, stIniFile, stBufferedIniFile };

// The library-wide default of StorageType.
constexpr TNVXStorageType NVXDefaultStorageType = stIniFile;

class TNVXStoreCtrl : public TNVXBaseComponent {
 public:
  explicit TNVXStoreCtrl(TNVXBaseComponent* AOwner = nullptr);
  // Writes a buffered store back; an error is swallowed here, so call
  // ForceCloseStorage first where it must be reported.
  ~TNVXStoreCtrl() override;

  void Reset() override;

  TNVXStorageType StorageType() const { return FStorageType; }
  void SetStorageType(TNVXStorageType Value);
  const QString& RegPath() const { return FRegistryPath; }
  void SetRegPath(const QString& Value);
  const QString& RegSection() const { return FRegistrySection; }
  void SetRegSection(const QString& Value);
  const QString& IniFile() const { return FIniFile; }
  void SetIniFile(const QString& Value);
  const QString& IniSection() const { return FIniSection; }
  void SetIniSection(const QString& Value);
  bool StoreValue() const { return FStoreValue; }
  void SetStoreValue(bool Value) { FStoreValue = Value; }
  const QStringList& CustomColors() const { return FCustomColors; }
  void SetCustomColors(const QStringList& Value) { FCustomColors = Value; }

  bool Opened() const { return FOpened; }
  // The expanded section every read and write uses.
  const QString& Section() const { return FSection; }
  // The file the open store reads and writes (empty when none).
  QString StoreFileName() const;
  // Why the open store's file exists but could not be read (empty when it
  // was read or is new). Such a file is never overwritten.
  QString ReadError() const;

  void OpenStorage();
  // Frees a write-through store; a buffered one stays in memory.
  void CloseStorage();
  // Writes a buffered or plain ini store back to its file (when changed) and
  // frees it. Throws Exception naming the file when the write fails; the
  // store then stays open so that nothing is lost. A write that failed
  // already (and was reported) with nothing changed since is not tried and
  // reported again.
  void ForceCloseStorage();
  // Writes a buffered store to its file now (when changed), keeping it open.
  // Throws Exception naming the file when the write fails.
  void UpdateFile();

  QString ReadString(const QString& Ident, const QString& Default);
  void WriteString(const QString& Ident, const QString& Value);
  // Decimal, or hexadecimal after "$", "0x" or "0X"; text that is not a
  // whole 32-bit number gives Default.
  std::int32_t ReadInteger(const QString& Ident, std::int32_t Default);
  void WriteInteger(const QString& Ident, std::int32_t Value);
  // Any non-zero integer is true.
  bool ReadBoolean(const QString& Ident, bool Default);
  void WriteBoolean(const QString& Ident, bool Value);
  // The form WriteExtended writes (a "." and no grouping, whatever the
  // locale), else, for files written by earlier versions, lenient reading
  // with the process-wide settings; unreadable or non-finite values give
  // Default.
  Extended ReadExtended(const QString& Ident, Extended Default);
  // Fixed form with Decimals places, trailing zeros trimmed, "." as the
  // decimal separator and no grouping, so a file reads the same under every
  // locale. A non-zero value that this form would cut below 18 significant
  // digits (with 18 or more Decimals) or to zero is written in exponent form
  // instead.
  void WriteExtended(const QString& Ident, int Decimals, Extended Value);
  std::int32_t ReadColor(const QString& Ident, std::int32_t Default) {
    return ReadInteger(Ident, Default);
  }
  void WriteColor(const QString& Ident, std::int32_t Value) { WriteInteger(Ident, Value); }
  void ReadCustomColors();
  void WriteCustomColors();
  bool ValueExists(const QString& Ident);
  void DeleteKey(const QString& Ident);

  // Leading folder macro ("%APPDIR%", "%APPDATADIR%", ...) replaced, then
  // every "%USER%" replaced by the login name ("morvane" without one).
  static QString ExpandIniFile(const QString& Value);
  static QString ExpandIniSection(const QString& Value);
  static QString ExpandRegPath(const QString& Value);
  static QString ExpandRegSection(const QString& Value);
  // The file that stands in for a registry path (already expanded).
  static QString RegistryFileName(const QString& ExpandedRegPath);

 private:
  TNVXIniFile* Store() const { return FIni.get(); }
  void AfterWrite();

  TNVXStorageType FStorageType = NVXDefaultStorageType;
  QString FRegistryPath;
  QString FRegistrySection;
  QString FIniFile;
  QString FIniSection;
  bool FStoreValue = true;
  QStringList FCustomColors;
  bool FOpened = false;
  QString FSection;
  // The open backing store; a registry view is an ini file as well.
  std::unique_ptr<TNVXIniFile> FIni;
  TNVXStorageType FOpenKind = stNone;
};

// Strict 32-bit integer text: optional blanks, optional sign, decimal digits
// or "$" and up to eight hexadecimal digits ("0x"/"0X" act as "$").
bool NVXTryStrToInt(const QString& Text, std::int32_t& Value);
