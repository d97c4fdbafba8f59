// The preference file without a window: any file loads, and once saved,
// loading and saving it again writes the same file.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FuzzCommon.h"
#include "General.DM.h"
#include "General.DS.h"
#include "General.Preferences.h"

namespace {

QByteArray ReadAll(const QString& Name) {
  QFile F(Name);
  return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// One start and close: loads the file, saves the preferences, closes.
QByteArray StartAndClose(const TGeneralDMEnvironment& Env) {
  GeneralData() = TGeneralData{};
  Preferences() = TPreferences{};
  TGeneralDM DM(Env);
  TPreferences P;
  std::vector<Extended> History;
  LoadPreferences(DM, P, History);
  SavePreferences(DM, P, History);
  DM.Close();
  return ReadAll(DM.PreferenceFileName());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  static QTemporaryDir Dir;
  const TGeneralDMEnvironment Env{Dir.filePath(QStringLiteral("app")), Dir.path(),
                                  QStringLiteral("fuzz")};
  const QString Folder = Dir.filePath(QStringLiteral("Abacants"));
  QDir().mkpath(Folder);
  {
    QFile F(Folder + QStringLiteral("/fuzz-calc.cfg"));
    if (!F.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    F.write(reinterpret_cast<const char*>(Data), qint64(Size));
  }
  // The first start may still change the file (a first run is over after
  // it); from then on a start and close writes the same file.
  StartAndClose(Env);
  const QByteArray Second = StartAndClose(Env);
  const QByteArray Third = StartAndClose(Env);
  FUZZ_CHECK(Second == Third, QString::fromUtf8(Second) + "\n---\n" + QString::fromUtf8(Third));
  return 0;
}
