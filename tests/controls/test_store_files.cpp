// The settings store against hostile files and locales: numbers that read
// the same under every locale, files that cannot be read and must not be
// overwritten, pipes, devices, huge files and links.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <limits>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "NVX.Exceptions.h"
#include "NVX.VCL.IniFiles.h"
#include "NVX.VCL.StoreCtrls.h"
#include "NVX.VCL.TextFiles.h"
#include "TempHome.h"

namespace {

class StoreFilesTest : public TempHomeTest {
 protected:
  // Each call makes a new buffered store on a file in the test folder, so reads after a close come
  // from disk.
  std::unique_ptr<TNVXStoreCtrl> Buffered(const QString& Name = QStringLiteral("prefs.cfg")) {
    auto S = std::make_unique<TNVXStoreCtrl>();
    S->SetStorageType(stBufferedIniFile);
    S->SetIniFile(Path(Name));
    return S;
  }
  // Puts comma decimals and dot thousands into the shared FormatSettings, the reverse of the
  // separators the file format uses.
  static void UseGermanSeparators() {
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
  }
};

// Even with German separators active, WriteExtended writes '.' as the decimal point and no
// thousands separators.
TEST_F(StoreFilesTest, NumbersAreWrittenInOneFormWhateverTheLocale) {
  UseGermanSeparators();
  auto S = Buffered();
  S->WriteExtended(QStringLiteral("Memory"), 18, 1.5L);
  S->WriteExtended(QStringLiteral("SciMin"), 18, 0.0000001L);
  S->WriteExtended(QStringLiteral("History 1"), 18, 1234.5678L);
  S->WriteExtended(QStringLiteral("Tiny"), 18, -1.25E-30L);
  S->ForceCloseStorage();
  EXPECT_EQ(ReadBytes(Path(QStringLiteral("prefs.cfg"))),
            QByteArray("[Defaults]\nMemory=1.5\nSciMin=0.0000001\nHistory 1=1234.5678\n"
                       "Tiny=-1.25E-30\n"));
}

// The loop runs the same reads first with the default separators and then with German ones. A dot
// must read as a decimal point both times.
TEST_F(StoreFilesTest, FilesReadTheSameUnderEveryLocale) {
  // What this version writes, under the locale it was written with or another.
  WriteBytes(Path(QStringLiteral("prefs.cfg")),
             "[Defaults]\nMemory=1.5\nSciMin=0.0000001\nHistory 0=2.5\nHistory 1=1234.5678\n"
             "Big=-1.25E+30\n");
  for (const bool German : {false, true}) {
    if (German) UseGermanSeparators();
    auto S = Buffered();
    EXPECT_EQ(S->ReadExtended(QStringLiteral("Memory"), 0), 1.5L);
    EXPECT_EQ(S->ReadExtended(QStringLiteral("SciMin"), 0), 0.0000001L);
    EXPECT_EQ(S->ReadExtended(QStringLiteral("History 0"), 0), 2.5L);
    EXPECT_EQ(S->ReadExtended(QStringLiteral("History 1"), 0), 1234.5678L);
    EXPECT_EQ(S->ReadExtended(QStringLiteral("Big"), 0), -1.25E30L);
  }
}

// Values written in locale form, such as '2,5' or '(1.234,5)', are still read under comma
// decimals, with parentheses meaning negative.
TEST_F(StoreFilesTest, FilesOfEarlierVersionsStillReadWithTheLocale) {
  UseGermanSeparators();
  WriteBytes(Path(QStringLiteral("prefs.cfg")), "[Defaults]\nMemory=2,5\nNeg=(1.234,5)\n");
  auto S = Buffered();
  EXPECT_EQ(S->ReadExtended(QStringLiteral("Memory"), 0), 2.5L);
  EXPECT_EQ(S->ReadExtended(QStringLiteral("Neg"), 0), -1234.5L);
}

// Reading each value and writing it back under German separators must leave the file text
// identical.
TEST_F(StoreFilesTest, StartAndCloseUnderAnotherLocaleKeepsTheValues) {
  const QString File = Path(QStringLiteral("prefs.cfg"));
  WriteBytes(File, "[Defaults]\nMemory=1.5\nHistory 1=1234.5678\n");
  UseGermanSeparators();
  {
    auto S = Buffered();
    for (const char* Key : {"Memory", "History 1"})
      S->WriteExtended(QLatin1String(Key), 18, S->ReadExtended(QLatin1String(Key), 0));
    S->ForceCloseStorage();
  }
  EXPECT_EQ(ReadBytes(File), QByteArray("[Defaults]\nMemory=1.5\nHistory 1=1234.5678\n"));
}

// The largest finite Extended, its negation, a value just below it and the smallest normal value
// must all read back finite and within a relative 1E-17. Writing Max must therefore never round it
// up to infinity.
TEST_F(StoreFilesTest, TheLargestValuesReadBack) {
  const Extended Max = std::numeric_limits<Extended>::max();
  const Extended Values[] = {Max, -Max, Max * (1 - 1E-18L), std::numeric_limits<Extended>::min()};
  auto S = Buffered();
  for (const Extended V : Values) {
    S->WriteExtended(QStringLiteral("Memory"), 18, V);
    const Extended Back = S->ReadExtended(QStringLiteral("Memory"), 0);
    EXPECT_TRUE(std::isfinite(Back)) << S->ReadString(QStringLiteral("Memory"), {}).toStdString();
    EXPECT_LE(std::fabs(Back - V), std::fabs(V) * 1E-17L)
        << S->ReadString(QStringLiteral("Memory"), {}).toStdString();
  }
}

TEST_F(StoreFilesTest, AnUnreadableFileIsReportedAndNeverOverwritten) {
  // Root ignores mode 0, so under root the read would not fail and the test would prove nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const QString File = Path(QStringLiteral("prefs.cfg"));
  const QByteArray Old = "[Defaults]\nMemory=42\n";
  WriteBytes(File, Old);
  // Mode 0 removes every permission, so loading fails while the file still exists.
  ASSERT_EQ(::chmod(QFile::encodeName(File).constData(), 0), 0);
  {
    auto S = Buffered();
    EXPECT_EQ(S->ReadExtended(QStringLiteral("Memory"), 7), 7);  // runs with defaults
    // ReadError names the file, which tells a failed load apart from a missing file (see
    // AMissingFileIsNoError).
    EXPECT_TRUE(S->ReadError().contains(File)) << S->ReadError().toStdString();
    S->WriteExtended(QStringLiteral("Memory"), 18, 1);
    // Neither UpdateFile nor close throws, and the final check shows they also left the unreadable
    // file as it was.
    EXPECT_NO_THROW(S->UpdateFile());
    EXPECT_NO_THROW(S->ForceCloseStorage());
  }
  ::chmod(QFile::encodeName(File).constData(), 0600);
  EXPECT_EQ(ReadBytes(File), Old);
}

// A FIFO, a link to /dev/zero and a file one byte over NVXMaxTextFileSize must all be refused by
// NVXReadTextFileChecked with a reason. The read must not block on the pipe or keep reading the
// endless device.
TEST_F(StoreFilesTest, PipesDevicesAndHugeFilesAreRefusedWithoutBlocking) {
  const QString Pipe = Path(QStringLiteral("pipe.cfg"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(Pipe).constData(), 0600), 0);
  const QString Zero = Path(QStringLiteral("zero.cfg"));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Zero));
  const QString Huge = Path(QStringLiteral("huge.cfg"));
  {
    QFile F(Huge);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    // resize sets the length directly, so the size limit is passed without writing the data.
    ASSERT_TRUE(F.resize(NVXMaxTextFileSize + 1));
  }
  for (const QString& File : {Pipe, Zero, Huge}) {
    QString Text, Reason;
    EXPECT_EQ(NVXReadTextFileChecked(File, Text, Reason), TNVXReadResult::Failed)
        << File.toStdString();
    EXPECT_FALSE(Reason.isEmpty());
    // Buffered takes a name relative to the test folder, hence fileName().
    auto S = Buffered(QFileInfo(File).fileName());
    EXPECT_EQ(S->ReadInteger(QStringLiteral("A"), 5), 5);
    EXPECT_FALSE(S->ReadError().isEmpty());
    S->WriteInteger(QStringLiteral("A"), 1);
    // After a failed load, close neither throws nor writes. The checks below confirm that each
    // special file is still what it was.
    EXPECT_NO_THROW(S->ForceCloseStorage());
  }
  EXPECT_FALSE(QFileInfo(Pipe).isFile());
  EXPECT_TRUE(QFileInfo(Zero).isSymLink());
  EXPECT_EQ(QFileInfo(Huge).size(), NVXMaxTextFileSize + 1);
}

// A missing file is reported as Missing, not Failed, and leaves ReadError empty.
TEST_F(StoreFilesTest, AMissingFileIsNoError) {
  QString Text, Reason;
  EXPECT_EQ(NVXReadTextFileChecked(Path(QStringLiteral("none.cfg")), Text, Reason),
            TNVXReadResult::Missing);
  auto S = Buffered(QStringLiteral("none.cfg"));
  EXPECT_EQ(S->ReadInteger(QStringLiteral("A"), 3), 3);
  EXPECT_TRUE(S->ReadError().isEmpty());
}

TEST_F(StoreFilesTest, SavingThroughALinkReplacesItsTargetAndKeepsTheLink) {
  const QString Target = Path(QStringLiteral("dotfiles/prefs.cfg"));
  WriteBytes(Target, "[Defaults]\nA=1\n");
  QDir().mkpath(Path(QStringLiteral("config")));
  const QString Link = Path(QStringLiteral("config/prefs.cfg"));
  // The relative target '../dotfiles/prefs.cfg' is resolved from the link's own folder, config.
  ASSERT_TRUE(QFile::link(QStringLiteral("../dotfiles/prefs.cfg"), Link));
  auto S = Buffered(QStringLiteral("config/prefs.cfg"));
  EXPECT_EQ(S->ReadInteger(QStringLiteral("A"), 0), 1);
  S->WriteInteger(QStringLiteral("A"), 2);
  // Saving puts the new content into the link's target and leaves config/prefs.cfg a symlink.
  S->ForceCloseStorage();
  EXPECT_TRUE(QFileInfo(Link).isSymLink());
  EXPECT_EQ(ReadBytes(Target), QByteArray("[Defaults]\nA=2\n"));
  // No temporary file is left in either folder.
  EXPECT_EQ(QDir(Path(QStringLiteral("dotfiles"))).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("prefs.cfg")});
}

// After UpdateFile has thrown, ForceCloseStorage stays silent for the same unsaved state. T shows
// that a new change after the failure makes close try again and throw again.
TEST_F(StoreFilesTest, AFailedSaveIsReportedOnceNotAgainAtClose) {
  WriteBytes(Path(QStringLiteral("blocker")), "x");
  auto S = Buffered(QStringLiteral("blocker/prefs.cfg"));
  S->WriteInteger(QStringLiteral("A"), 1);
  EXPECT_THROW(S->UpdateFile(), Exception);
  EXPECT_NO_THROW(S->ForceCloseStorage());
  // A change after the failure is tried (and reported) again.
  auto T = Buffered(QStringLiteral("blocker/prefs.cfg"));
  T->WriteInteger(QStringLiteral("A"), 1);
  EXPECT_THROW(T->UpdateFile(), Exception);
  T->WriteInteger(QStringLiteral("A"), 2);
  EXPECT_THROW(T->ForceCloseStorage(), Exception);
}

}  // namespace

namespace {

// Blanks around section and key names, form feed and tab included, are ignored, and names compare
// case-insensitively. This holds for writes, reads, ValueExists and DeleteKey alike. The
// constructor takes a path that does not exist.
TEST(IniFileNames, SectionsAreFoundAsTheyWereWrittenWithBlanksAround) {
  TNVXIniFile Ini(QStringLiteral("/nonexistent/abacant/none.ini"));
  Ini.WriteString(QStringLiteral("\f Defaults \t"), QStringLiteral(" Key "), QStringLiteral("v"));
  EXPECT_EQ(Ini.ReadString(QStringLiteral("\f Defaults \t"), QStringLiteral("Key"), {}), "v");
  EXPECT_TRUE(Ini.ValueExists(QStringLiteral(" defaults"), QStringLiteral(" key ")));
  Ini.DeleteKey(QStringLiteral("Defaults "), QStringLiteral("KEY"));
  EXPECT_FALSE(Ini.ValueExists(QStringLiteral("Defaults"), QStringLiteral("Key")));
}

}  // namespace
