#pragma once
// Every test runs with HOME and the XDG folders in a temporary folder of its
// own, so no test reads or writes the real user's files, and with fixed
// number separators, so no test depends on the machine's locale.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "NVX.Formatters.h"

class TempHomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    Home = Dir.path() + QStringLiteral("/home");
    Config = Home + QStringLiteral("/.config");
    ASSERT_TRUE(QDir().mkpath(Config));
    for (const char* Name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
      Saved.push_back({Name, qgetenv(Name), qEnvironmentVariableIsSet(Name)});
    qputenv("HOME", QFile::encodeName(Home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config));
    qputenv("XDG_DATA_HOME", QFile::encodeName(Home + QStringLiteral("/.local/share")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(Home + QStringLiteral("/.cache")));
    SavedSettings = FormatSettings();
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    FormatSettings().ThousandSeparator = QLatin1Char(',');
  }

  void TearDown() override {
    FormatSettings() = SavedSettings;
    for (const auto& S : Saved) {
      if (S.Set)
        qputenv(S.Name, S.Value);
      else
        qunsetenv(S.Name);
    }
  }

  QString Path(const QString& Name) const { return Dir.path() + QLatin1Char('/') + Name; }

  static void WriteBytes(const QString& FileName, const QByteArray& Bytes) {
    QDir().mkpath(QFileInfo(FileName).absolutePath());
    QFile F(FileName);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
    F.write(Bytes);
  }

  static QByteArray ReadBytes(const QString& FileName) {
    QFile F(FileName);
    if (!F.open(QIODevice::ReadOnly)) return {};
    return F.readAll();
  }

  QTemporaryDir Dir;
  QString Home;
  QString Config;

 private:
  struct TSavedVar {
    const char* Name;
    QByteArray Value;
    bool Set;
  };
  std::vector<TSavedVar> Saved;
  TFormatSettings SavedSettings;
};
