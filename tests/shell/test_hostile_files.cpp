// The preference and custom constants files under another locale and when
// they cannot be read: nothing the user saved is lost or rewritten.

#include <gtest/gtest.h>

#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

#include "General.CustomConstants.h"
#include "General.DM.h"
#include "General.DS.h"
#include "General.Preferences.h"
#include "NVX.Calculator.h"
#include "NVX.Exceptions.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.VCL.StoreCtrls.h"
#include "TempHome.h"

namespace {

// Both GeneralData() and Preferences() are process-wide, so each test starts from fresh values.
class HostileFilesTest : public TempHomeTest {
 protected:
  void SetUp() override {
    TempHomeTest::SetUp();
    GeneralData() = TGeneralData{};
    Preferences() = TPreferences{};
  }
  TGeneralDMEnvironment Env() const { return {Path(QStringLiteral("app")), Config, User}; }
  QString PrefFile() const { return Config + QStringLiteral("/Abacants/tester-calc.cfg"); }
  QString ConstantsFile() const { return Config + QStringLiteral("/Abacants/customconsts.cfg"); }
  // One start and close of the program without its window.
  void StartAndClose() {
    TGeneralDM DM(Env());
    TPreferences P;
    std::vector<Extended> History;
    LoadPreferences(DM, P, History);
    SavePreferences(DM, P, History);
    DM.Close();
  }
  // Mode 0 removes every permission bit; Readable restores 0600 so the file can be read for the
  // comparison afterwards.
  static void Unreadable(const QString& File) {
    ASSERT_EQ(::chmod(QFile::encodeName(File).constData(), 0), 0);
  }
  static void Readable(const QString& File) { ::chmod(QFile::encodeName(File).constData(), 0600); }
  const QString User = QStringLiteral("tester");
};

// Scans the raw bytes for a line starting with "Key=". "(missing)" matches none of the expected
// numbers, so an absent key fails the comparison.
QString ValueOf(const QByteArray& File, const char* Key) {
  for (const QByteArray& Line : File.split('\n'))
    if (Line.startsWith(QByteArray(Key) + '='))
      return QString::fromUtf8(Line.mid(qstrlen(Key) + 1));
  return QStringLiteral("(missing)");
}

// The file is loaded and saved once with ',' as decimal separator and then again with '.'. The
// stored numbers must still be written with '.', so what is stored does not follow the
// FormatSettings in force.
TEST_F(HostileFilesTest, AStartUnderAnotherLocaleKeepsTheNumbers) {
  WriteBytes(PrefFile(),
             "[Defaults]\nReload Memory=1\nMemory=1.5\nSciMin=0.0000001\nHistory 0=2.5\n"
             "History 1=1234.5678\n");
  FormatSettings().DecimalSeparator = QLatin1Char(',');
  FormatSettings().ThousandSeparator = QLatin1Char('.');
  StartAndClose();
  FormatSettings().DecimalSeparator = QLatin1Char('.');
  FormatSettings().ThousandSeparator = QLatin1Char(',');
  StartAndClose();
  const QByteArray File = ReadBytes(PrefFile());
  EXPECT_EQ(ValueOf(File, "Memory"), QStringLiteral("1.5"));
  EXPECT_EQ(ValueOf(File, "SciMin"), QStringLiteral("0.0000001"));
  EXPECT_EQ(ValueOf(File, "History 0"), QStringLiteral("2.5"));
  EXPECT_EQ(ValueOf(File, "History 1"), QStringLiteral("1234.5678"));
}

// Root can read a mode 0 file, so the test would not prove anything there. Loading falls back to
// the default of 12 lines. Saving and closing must not throw, and the file must come back byte for
// byte.
TEST_F(HostileFilesTest, AnUnreadablePreferenceFileIsToldOnceAndKept) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const QByteArray Old = "[Defaults]\nPaperLines=20\n";
  WriteBytes(PrefFile(), Old);
  Unreadable(PrefFile());
  {
    TGeneralDM DM(Env());
    TPreferences P;
    std::vector<Extended> History;
    LoadPreferences(DM, P, History);
    EXPECT_EQ(P.PaperLines, 12);  // the defaults
    EXPECT_TRUE(DM.StartupMessage().contains(PrefFile())) << DM.StartupMessage().toStdString();
    P.PaperLines = 30;
    EXPECT_NO_THROW(SavePreferences(DM, P, History));
    EXPECT_NO_THROW(DM.Close());
  }
  Readable(PrefFile());
  EXPECT_EQ(ReadBytes(PrefFile()), Old);
}

TEST_F(HostileFilesTest, AnOversizedPreferenceFileIsToldOnceAndKept) {
  // 17<<20 bytes is 17 MiB, more than the 16 MiB the message names.
  const QByteArray Old = "[Defaults]\nPaperLines=20\n" + QByteArray(17 << 20, ';');
  WriteBytes(PrefFile(), Old);
  {
    TGeneralDM DM(Env());
    TPreferences P;
    std::vector<Extended> History;
    LoadPreferences(DM, P, History);
    EXPECT_EQ(P.PaperLines, 12);
    EXPECT_TRUE(DM.StartupMessage().contains(QStringLiteral("16 MiB")))
        << DM.StartupMessage().toStdString();
    EXPECT_NO_THROW(SavePreferences(DM, P, History));
    EXPECT_NO_THROW(DM.Close());
  }
  EXPECT_EQ(ReadBytes(PrefFile()), Old);
}

TEST_F(HostileFilesTest, AReadableStartHasNoMessage) {
  TGeneralDM DM(Env());
  TPreferences P;
  std::vector<Extended> History;
  LoadPreferences(DM, P, History);
  EXPECT_EQ(DM.StartupMessage(), QString());
}

// The 17 MiB constants file is refused. The placeholders are used in memory, and saving throws
// rather than replace the file, whose size is unchanged afterwards.
TEST_F(HostileFilesTest, AnUnreadableConstantsFileIsToldAndNeverOverwritten) {
  WriteBytes(ConstantsFile(), QByteArray(17 << 20, 'x'));
  TGeneralDM DM(Env());
  EXPECT_TRUE(DM.StartupMessage().contains(ConstantsFile())) << DM.StartupMessage().toStdString();
  EXPECT_EQ(GeneralData().CustomConstants.first(), QStringLiteral("Constant 1=0"));
  EXPECT_THROW(DM.SaveCustomConstants(), Exception);
  EXPECT_EQ(QFileInfo(ConstantsFile()).size(), 17 << 20);
}

// With ',' as decimal separator, "0,5" reads as 0.5 and "1.234,5" as 1234.5. Saving writes back
// the typed text, not a reformatted number.
TEST_F(HostileFilesTest, ConstantsKeepTheTextTheUserTyped) {
  FormatSettings().DecimalSeparator = QLatin1Char(',');
  FormatSettings().ThousandSeparator = QLatin1Char('.');
  WriteBytes(ConstantsFile(), "Half=0,5\nBig=1.234,5\n");
  TGeneralDM DM(Env());
  Extended V = 0;
  ASSERT_TRUE(CustomConstantValue(GeneralData().CustomConstants, 0, QStringLiteral("Half"), V));
  EXPECT_EQ(V, 0.5L);
  ASSERT_TRUE(CustomConstantValue(GeneralData().CustomConstants, 1, QStringLiteral("Big"), V));
  EXPECT_EQ(V, 1234.5L);
  DM.SaveCustomConstants();
  EXPECT_TRUE(ReadBytes(ConstantsFile()).startsWith("Half=0,5\nBig=1.234,5\n"));
}

}  // namespace
