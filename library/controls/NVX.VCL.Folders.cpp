/*
 * Finds the folders the settings store and the application use, and the login name, from XDG
 * environment variables, the password database, /proc/self/exe and Qt's standard locations. Folder
 * results go through Clean, so they carry no trailing separator or "." and ".." parts, and a
 * folder that cannot be found comes back empty. NVXAppFolder falls back to the current folder and
 * NVXSystemConfigFolder to /etc/xdg.
 */
#include "NVX.VCL.Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {

QString Clean(const QString& Folder) {
  if (Folder.isEmpty()) return QString();
  return QDir::cleanPath(Folder);
}

QString Home() {
  const QString H = qEnvironmentVariable("HOME");
  // HOME counts only when it is absolute; otherwise the effective user's password entry supplies
  // the home folder, and the result is empty when neither gives one.
  if (!H.isEmpty() && QDir::isAbsolutePath(H)) return Clean(H);
  const struct passwd* Pw = ::getpwuid(::geteuid());
  if (Pw && Pw->pw_dir && *Pw->pw_dir) return Clean(QString::fromLocal8Bit(Pw->pw_dir));
  return QString();
}

QString UserFolder(QStandardPaths::StandardLocation Location) {
  return Clean(QStandardPaths::writableLocation(Location));
}

}  // namespace

QString NVXAppFolder() {
  // Works without an application object.
  const QFileInfo Exe(QStringLiteral("/proc/self/exe"));
  // The /proc/self/exe link resolves to the executable's real path; the result is empty when it
  // cannot be resolved, which selects the fallback.
  const QString Target = Exe.canonicalFilePath();
  if (!Target.isEmpty()) return QFileInfo(Target).absolutePath();
  return Clean(QDir::currentPath());
}

QString NVXConfigFolder() {
  const QString Xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (!Xdg.isEmpty() && QDir::isAbsolutePath(Xdg)) return Clean(Xdg);
  const QString H = Home();
  return H.isEmpty() ? QString() : H + QStringLiteral("/.config");
}

QString NVXSystemConfigFolder() {
  // An unset variable splits into one empty entry, which the loop skips, so the fixed folder is
  // returned.
  const QStringList Dirs = qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'));
  for (const QString& D : Dirs)
    if (!D.isEmpty() && QDir::isAbsolutePath(D)) return Clean(D);
  return QStringLiteral("/etc/xdg");
}

QString NVXDocumentsFolder() {
  return UserFolder(QStandardPaths::DocumentsLocation);
}
QString NVXPicturesFolder() {
  return UserFolder(QStandardPaths::PicturesLocation);
}
QString NVXMusicFolder() {
  return UserFolder(QStandardPaths::MusicLocation);
}
QString NVXVideosFolder() {
  return UserFolder(QStandardPaths::MoviesLocation);
}

QString NVXTempFolder() {
  const QString T = QDir::tempPath();
  const QString Canonical = QFileInfo(T).canonicalFilePath();
  return Clean(Canonical.isEmpty() ? T : Canonical);
}

QString NVXLoginName() {
  long Size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf returns -1 when the system sets no limit, so 16384 bytes is used as the buffer size.
  if (Size <= 0) Size = 16384;
  std::vector<char> Buffer(static_cast<std::size_t>(Size));
  struct passwd Pw {};
  struct passwd* Result = nullptr;
  // The reentrant call leaves Result null when the user has no entry, which gives an empty name.
  if (::getpwuid_r(::geteuid(), &Pw, Buffer.data(), Buffer.size(), &Result) == 0 && Result &&
      Result->pw_name && *Result->pw_name)
    return QString::fromLocal8Bit(Result->pw_name);
  return QString();
}
