/*
 * Derives the data folder and per-user file paths, and hands out the one shared TGeneralData,
 * built on the first call. Every path helper runs its folder through WithSeparator, so a folder
 * may be given with or without a trailing '/'.
 */
#include "General.DS.h"

TGeneralData& GeneralData() {
  static TGeneralData Data;
  return Data;
}

QString UserNameOrDefault(const QString& UserName) {
  return UserName.trimmed().isEmpty() ? QStringLiteral("Morvane") : UserName;
}

namespace {

QString WithSeparator(const QString& Folder) {
  return Folder.endsWith(QLatin1Char('/')) ? Folder : Folder + QLatin1Char('/');
}

}  // namespace

QString DataFolderFor(const QString& AppDataFolder, const QString& AppFolder) {
  if (AppDataFolder.isEmpty()) return WithSeparator(AppFolder);
  return WithSeparator(AppDataFolder) + QStringLiteral("Abacants/");
}

QString PreferenceFileNameFor(const QString& DataFolder, const QString& UserName) {
  QString Name = UserNameOrDefault(UserName);
  // For example "a/b" becomes "a_b", and a NUL character is dropped; "." or ".." would name the
  // folder itself or its parent, so they fall back to the default name.
  Name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
  Name.remove(QChar(0));
  if (Name == QLatin1String(".") || Name == QLatin1String("..")) Name = QStringLiteral("Morvane");
  return WithSeparator(DataFolder) + Name + QStringLiteral("-calc.cfg");
}

QString CustomConstantsFileNameFor(const QString& DataFolder) {
  return WithSeparator(DataFolder) + QStringLiteral("customconsts.cfg");
}
