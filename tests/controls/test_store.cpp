/*
 * Covers TNVXStoreCtrl, which maps typed reads and writes onto one section of an INI file. The
 * storage type decides the path data takes. stIniFile writes the file on every write.
 * stBufferedIniFile keeps changes in memory until UpdateFile, ForceCloseStorage or a change of
 * file. stNone keeps nothing, and stRegistry turns its registry path into an INI file under the
 * config folder. Further tests fix how integers, booleans and Extended values are encoded as text,
 * how folder macros expand, which names and values are refused, and how save failures are
 * reported.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "NVX.Exceptions.h"
#include "NVX.VCL.Folders.h"
#include "NVX.VCL.StoreCtrls.h"
#include "TempHome.h"

namespace {

class StoreTest : public TempHomeTest {
 protected:
  // A buffered store on a file of the test folder.
  std::unique_ptr<TNVXStoreCtrl> Buffered(const QString& Name = QStringLiteral("prefs.cfg")) {
    // Each call returns a new store, so a second Buffered() in a test reads what the first one
    // saved to disk, not its memory.
    auto S = std::make_unique<TNVXStoreCtrl>();
    S->SetStorageType(stBufferedIniFile);
    S->SetIniFile(Path(Name));
    return S;
  }
};

// '%AppDir%' stays unexpanded in IniFile; ExpandIniFile below turns it into a path. A new store
// has not opened anything yet.
TEST_F(StoreTest, DefaultsOfANewStore) {
  TNVXStoreCtrl S;
  EXPECT_EQ(S.StorageType(), stIniFile);
  EXPECT_EQ(S.RegPath(), QStringLiteral("\\Software\\Morvane Zuzevuraded"));
  EXPECT_EQ(S.RegSection(), QStringLiteral("Defaults"));
  EXPECT_EQ(S.IniFile(), QStringLiteral("%AppDir%\\nvxstore.ini"));
  EXPECT_EQ(S.IniSection(), QStringLiteral("Defaults"));
  EXPECT_TRUE(S.StoreValue());
  EXPECT_TRUE(S.CustomColors().isEmpty());
  EXPECT_FALSE(S.Opened());
}

TEST_F(StoreTest, BufferedStoreWritesInOrderOnlyWhenClosed) {
  auto S = Buffered();
  S->WriteBoolean(QStringLiteral("Initial"), false);
  S->WriteInteger(QStringLiteral("PaperColour"), -16777192);
  S->WriteString(QStringLiteral("Font"), QStringLiteral("Segoe UI"));
  // The digit count is 18, yet no trailing zeros reach the file: -1234.5 is written as '-1234.5'.
  S->WriteExtended(QStringLiteral("Memory"), 18, -1234.5L);
  S->WriteBoolean(QStringLiteral("Initial"), true);  // an existing key keeps its place
  // In buffered mode nothing reaches the disk before close, not even an empty file.
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("prefs.cfg"))));
  S->ForceCloseStorage();
  EXPECT_EQ(ReadBytes(Path(QStringLiteral("prefs.cfg"))),
            QByteArray("[Defaults]\nInitial=1\nPaperColour=-16777192\nFont=Segoe UI\n"
                       "Memory=-1234.5\n"));
  // The file may hold a secret: only its owner reads it.
  EXPECT_EQ(QFileInfo(Path(QStringLiteral("prefs.cfg"))).permissions() &
                (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                 QFileDevice::WriteOther),
            QFileDevice::Permissions());

  // R is a new store on the same file, so these reads come from disk. 'font' finds Font
  // case-insensitively, and ReadColor gives back the plain integer.
  auto R = Buffered();
  EXPECT_TRUE(R->ReadBoolean(QStringLiteral("Initial"), false));
  EXPECT_EQ(R->ReadColor(QStringLiteral("PaperColour"), 0), -16777192);
  EXPECT_EQ(R->ReadString(QStringLiteral("font"), QString()), QStringLiteral("Segoe UI"));
  EXPECT_EQ(R->ReadExtended(QStringLiteral("Memory"), 0), -1234.5L);
  EXPECT_EQ(R->ReadString(QStringLiteral("Missing"), QStringLiteral("dflt")),
            QStringLiteral("dflt"));
}

// UpdateFile saves pending changes but leaves the store open, with its values still readable.
TEST_F(StoreTest, UpdateFileWritesABufferedStoreAndKeepsItOpen) {
  auto S = Buffered();
  S->WriteInteger(QStringLiteral("A"), 1);
  S->UpdateFile();
  EXPECT_EQ(ReadBytes(Path(QStringLiteral("prefs.cfg"))), QByteArray("[Defaults]\nA=1\n"));
  EXPECT_TRUE(S->Opened());
  EXPECT_EQ(S->ReadInteger(QStringLiteral("A"), 0), 1);
}

// Writing a value equal to the stored one changes nothing. Close then writes nothing, so the
// comment and the CRLF line ends of the original survive byte for byte.
TEST_F(StoreTest, UnchangedBufferedStoreLeavesTheFileAlone) {
  const QString File = Path(QStringLiteral("prefs.cfg"));
  const QByteArray Original("; a comment\r\n[Defaults]\r\nA=7\r\n");
  WriteBytes(File, Original);
  auto S = Buffered();
  EXPECT_EQ(S->ReadInteger(QStringLiteral("A"), 0), 7);
  S->WriteInteger(QStringLiteral("A"), 7);  // same value: nothing changes
  S->ForceCloseStorage();
  EXPECT_EQ(ReadBytes(File), Original);
}

// SetIniFile saves the pending write to one.cfg before switching. The store then reads two.cfg,
// which does not exist, so the default 'none' comes back.
TEST_F(StoreTest, ChangingTheIniFileWritesTheOldFileFirst) {
  auto S = Buffered(QStringLiteral("one.cfg"));
  S->WriteString(QStringLiteral("Key"), QStringLiteral("first"));
  S->SetIniFile(Path(QStringLiteral("two.cfg")));
  EXPECT_EQ(ReadBytes(Path(QStringLiteral("one.cfg"))), QByteArray("[Defaults]\nKey=first\n"));
  EXPECT_EQ(S->ReadString(QStringLiteral("Key"), QStringLiteral("none")), QStringLiteral("none"));
}

// Other, added to the file outside the store between two writes, survives Y's write. A write
// therefore does not replace the file with an earlier in-memory copy.
TEST_F(StoreTest, IniFileKindWritesThroughAtOnce) {
  TNVXStoreCtrl S;
  S.SetIniFile(Path(QStringLiteral("sub/dir/store.ini")));  // folders are made
  S.WriteInteger(QStringLiteral("X"), 5);
  EXPECT_EQ(ReadBytes(Path(QStringLiteral("sub/dir/store.ini"))), QByteArray("[Defaults]\nX=5\n"));
  // A value written by someone else meanwhile is kept by the next write.
  WriteBytes(Path(QStringLiteral("sub/dir/store.ini")), "[Defaults]\nX=5\nOther=9\n");
  S.WriteInteger(QStringLiteral("Y"), 6);
  EXPECT_EQ(ReadBytes(Path(QStringLiteral("sub/dir/store.ini"))),
            QByteArray("[Defaults]\nX=5\nOther=9\nY=6\n"));
}

// stNone ignores the given defaults for strings, integers and booleans and returns empty, 0 and
// false. ReadExtended still returns its default 2.5, and nothing is ever created on disk.
TEST_F(StoreTest, NoneKindReadsEmptyResultsAndWritesNothing) {
  TNVXStoreCtrl S;
  S.SetStorageType(stNone);
  S.SetIniFile(Path(QStringLiteral("none.ini")));
  S.WriteString(QStringLiteral("A"), QStringLiteral("x"));
  EXPECT_EQ(S.ReadString(QStringLiteral("A"), QStringLiteral("d")), QString());
  EXPECT_EQ(S.ReadInteger(QStringLiteral("A"), 5), 0);
  EXPECT_FALSE(S.ReadBoolean(QStringLiteral("A"), true));
  EXPECT_EQ(S.ReadExtended(QStringLiteral("A"), 2.5L), 2.5L);
  EXPECT_FALSE(S.ValueExists(QStringLiteral("A")));
  S.ForceCloseStorage();
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("none.ini"))));
}

// The backslash-separated registry path becomes a relative path below Config, with '.ini' added.
// With the default path this gives Software/Morvane Zuzevuraded.ini.
TEST_F(StoreTest, RegistryKindUsesAnIniFileNamedAfterThePathUnderTheConfigFolder) {
  TNVXStoreCtrl S;
  S.SetStorageType(stRegistry);
  S.WriteInteger(QStringLiteral("Value"), 3);
  EXPECT_EQ(ReadBytes(Config + QStringLiteral("/Software/Morvane Zuzevuraded.ini")),
            QByteArray("[Defaults]\nValue=3\n"));
  // The path never leads out of the configuration folder.
  EXPECT_EQ(TNVXStoreCtrl::RegistryFileName(QStringLiteral("\\..\\..\\Evil\\.\\Key")),
            Config + QStringLiteral("/Evil/Key.ini"));
  // '.' and '..' segments are dropped, so '\..\' leaves no name at all and the result is an empty
  // string.
  EXPECT_EQ(TNVXStoreCtrl::RegistryFileName(QStringLiteral("\\..\\")), QString());
}

// SetIniSection switches Section() at once. Both sections live in the same buffer, so the 1
// written to Defaults is still there on the way back.
TEST_F(StoreTest, SectionChangeTakesEffectAtOnce) {
  auto S = Buffered();
  S->WriteInteger(QStringLiteral("A"), 1);
  S->SetIniSection(QStringLiteral("Other"));
  EXPECT_EQ(S->Section(), QStringLiteral("Other"));
  EXPECT_EQ(S->ReadInteger(QStringLiteral("A"), -1), -1);
  S->WriteInteger(QStringLiteral("A"), 2);
  S->SetIniSection(QStringLiteral("Defaults"));
  EXPECT_EQ(S->ReadInteger(QStringLiteral("A"), -1), 1);
}

// Decimal text may have a sign and blanks around it. Hex text takes a 0x, 0X or '$' prefix and may
// use all 32 bits, so $FFFFFFFF reads as -1. Decimal text must fit int32, so 2147483648 falls back
// to 99. Trailing junk, fractions, a doubled sign, empty text and a bare prefix also give the
// default.
TEST_F(StoreTest, ReadIntegerForms) {
  struct Case {
    const char* Text;
    std::int32_t Expected;
  };
  const Case Cases[] = {
      {"0x1F90", 8080},
      {"0X1f90", 8080},
      {"$1F90", 8080},
      {"-5", -5},
      {" 42 ", 42},
      {"+7", 7},
      {"-2147483648", -2147483647 - 1},
      {"2147483647", 2147483647},
      {"$FFFFFFFF", -1},
      {"-16777192", -16777192},
      {"0", 0},
      // Unreadable: the default.
      {"abc", 99},
      {"12abc", 99},
      {"", 99},
      {"0x", 99},
      {"2147483648", 99},
      {"$123456789", 99},
      {"1.5", 99},
      {"$", 99},
      {"--1", 99},
      {"99999999999999999999999", 99},
  };
  // One buffered store and one key are reused, and each WriteString replaces the previous case's
  // value.
  auto S = Buffered();
  for (const Case& C : Cases) {
    S->WriteString(QStringLiteral("K"), QString::fromLatin1(C.Text));
    EXPECT_EQ(S->ReadInteger(QStringLiteral("K"), 99), C.Expected) << C.Text;
  }
  EXPECT_EQ(S->ReadInteger(QStringLiteral("Missing"), 99), 99);
}

// Any text readable as an integer decides the result: zero is false, anything else is true. Text
// that is no integer returns the default, as 'yes' shows by giving back whichever default is
// passed.
TEST_F(StoreTest, ReadBooleanTakesAnyNonZeroIntegerAsTrue) {
  auto S = Buffered();
  const std::pair<const char*, bool> Cases[] = {
      {"1", true}, {"0", false}, {"-3", true}, {"0x10", true}, {"$0", false}};
  for (const auto& [Text, Expected] : Cases) {
    S->WriteString(QStringLiteral("B"), QString::fromLatin1(Text));
    // The default is the opposite of the expected value, which proves the result came from the
    // text.
    EXPECT_EQ(S->ReadBoolean(QStringLiteral("B"), !Expected), Expected) << Text;
  }
  S->WriteString(QStringLiteral("B"), QStringLiteral("yes"));
  EXPECT_TRUE(S->ReadBoolean(QStringLiteral("B"), true));
  EXPECT_FALSE(S->ReadBoolean(QStringLiteral("B"), false));
}

// Fixed notation is used while it keeps every significant digit within the count; otherwise the
// value is written in 'E' form with a signed exponent. For example, 0.0123456789012345678 has 18
// significant digits. With 18 decimals the fixed form 0.012345678901234567 would lose the final 8,
// so the value is written as 1.23456789012345678E-2.
TEST_F(StoreTest, ExtendedIsWrittenInFixedFormWhereItHoldsTheValue) {
  struct Case {
    Extended Value;
    const char* Text;
  };
  const Case Cases[] = {
      {1234.5L, "1234.5"},
      {-0.001L, "-0.001"},
      {0, "0"},
      {1000000000, "1000000000"},
      {0.0000001L, "0.0000001"},
      {1E25L, "1E+25"},
      {1.0L / 3.0L, "0.333333333333333333"},
      // Fixed form with 18 decimals would keep one digit of these, or none.
      {6.62607015E-34L, "6.62607015E-34"},
      {-1.6021766208E-19L, "-1.6021766208E-19"},
      {0.0123456789012345678L, "1.23456789012345678E-2"},
  };
  auto S = Buffered();
  for (const Case& C : Cases) {
    S->WriteExtended(QStringLiteral("E"), 18, C.Value);
    EXPECT_EQ(S->ReadString(QStringLiteral("E"), QString()), QString::fromLatin1(C.Text)) << C.Text;
  }
}

// With 4 digits, 1.23456 rounds to 1.2346. In fixed form -1.5E-10 would round to zero, so it is
// written in scientific form.
TEST_F(StoreTest, FewerDecimalsRoundButNeverWriteANonZeroValueAsZero) {
  auto S = Buffered();
  S->WriteExtended(QStringLiteral("E"), 4, 1.23456L);
  EXPECT_EQ(S->ReadString(QStringLiteral("E"), QString()), QStringLiteral("1.2346"));
  S->WriteExtended(QStringLiteral("E"), 4, -1.5E-10L);
  EXPECT_EQ(S->ReadString(QStringLiteral("E"), QString()), QStringLiteral("-1.5E-10"));
}

// Each value must read back within a relative error of 1E-17. This includes exponents near ±4000,
// far outside the range of double.
TEST_F(StoreTest, ExtendedValuesComeBackToEighteenDigits) {
  const Extended Values[] = {6.62607015E-34L, 1E-4000L,  -2.5E4000L,           1.0L / 3.0L,
                             -2.0L / 3.0L,    1E17L + 3, 123456.789012345678L, 9.99E-19L};
  auto S = Buffered();
  for (const Extended V : Values) {
    S->WriteExtended(QStringLiteral("E"), 18, V);
    const Extended Back = S->ReadExtended(QStringLiteral("E"), 0);
    EXPECT_LE(std::fabs(Back - V), std::fabs(V) * 1E-17L)
        << S->ReadString(QStringLiteral("E"), QString()).toStdString();
  }
}

// ReadExtended accepts thousands separators, parentheses as a minus sign and a trailing '%', which
// is dropped rather than dividing by 100. Overflow such as 1E99999, blanks and empty text give the
// default 7.
TEST_F(StoreTest, ReadExtendedIsLenientAndFallsBackToTheDefault) {
  auto S = Buffered();
  const std::pair<const char*, Extended> Cases[] = {
      {"1,234.5", 1234.5L}, {"(2.5)", -2.5L}, {"50%", 50}, {"", 7},
      {"abc", 7},           {"1E99999", 7},   {"   ", 7}};
  for (const auto& [Text, Expected] : Cases) {
    S->WriteString(QStringLiteral("E"), QString::fromLatin1(Text));
    EXPECT_EQ(S->ReadExtended(QStringLiteral("E"), 7), Expected) << Text;
  }
}

// Only the first 16 entries are written, to the keys 'CustomColour 0' to 'CustomColour 15'. Entry
// 15 (ColorP=15) is the last one stored, and key 16 never appears.
TEST_F(StoreTest, CustomColoursUseSixteenNumberedKeys) {
  auto S = Buffered();
  QStringList Many;
  for (int i = 0; i < 20; ++i) Many << QStringLiteral("Color%1=%2").arg(QChar('A' + i)).arg(i);
  S->SetCustomColors(Many);
  S->WriteCustomColors();
  EXPECT_EQ(S->ReadString(QStringLiteral("CustomColour 15"), QString()),
            QStringLiteral("ColorP=15"));
  EXPECT_FALSE(S->ValueExists(QStringLiteral("CustomColour 16")));

  S->WriteString(QStringLiteral("CustomColour 3"), QString());
  // The 16 keys are read in order and empty ones are skipped. After key 3 is blanked the list has
  // 15 entries, and index 3 holds what key 4 held.
  S->ReadCustomColors();
  ASSERT_EQ(S->CustomColors().size(), 15);  // the empty entry is skipped
  EXPECT_EQ(S->CustomColors().at(3), QStringLiteral("ColorE=4"));

  // Fewer entries leave the keys beyond them untouched.
  S->SetCustomColors({QStringLiteral("X")});
  // Writing a one-entry list overwrites key 0 only.
  S->WriteCustomColors();
  EXPECT_EQ(S->ReadString(QStringLiteral("CustomColour 0"), QString()), QStringLiteral("X"));
  EXPECT_EQ(S->ReadString(QStringLiteral("CustomColour 1"), QString()), QStringLiteral("ColorB=1"));
}

// A folder macro is matched case-insensitively, and only at the start of the path. An unknown
// macro, or one in the middle, is left as it stands. WINDIR, SYSDIR and ALLDOCDIR map to the
// application folder. DOCDIR and VideoDIR map to folders under the home.
TEST_F(StoreTest, FolderMacrosExpand) {
  const QString App = NVXAppFolder();
  struct Case {
    QString Path;
    QString Expected;
  };
  const Case Cases[] = {
      {QStringLiteral("%APPDIR%\\nvxstore.ini"), App + QStringLiteral("/nvxstore.ini")},
      {QStringLiteral("%AppDir%/a.ini"), App + QStringLiteral("/a.ini")},
      {QStringLiteral("%appdatadir%/x/a.ini"), Config + QStringLiteral("/x/a.ini")},
      {QStringLiteral("%DOCDIR%/a.ini"), Home + QStringLiteral("/Documents/a.ini")},
      {QStringLiteral("%VideoDIR%/a.ini"), Home + QStringLiteral("/Videos/a.ini")},
      {QStringLiteral("%TEMPDIR%/a.ini"), NVXTempFolder() + QStringLiteral("/a.ini")},
      {QStringLiteral("%WINDIR%/a.ini"), App + QStringLiteral("/a.ini")},
      {QStringLiteral("%SYSDIR%/a.ini"), App + QStringLiteral("/a.ini")},
      {QStringLiteral("%ALLDOCDIR%/a.ini"), App + QStringLiteral("/a.ini")},
      {QStringLiteral("%NOSUCH%/a.ini"), QStringLiteral("%NOSUCH%/a.ini")},
      {QStringLiteral("/plain/a.ini"), QStringLiteral("/plain/a.ini")},
      {QStringLiteral("/x/%APPDIR%.ini"), QStringLiteral("/x/%APPDIR%.ini")},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(TNVXStoreCtrl::ExpandIniFile(C.Path), C.Expected) << C.Path.toStdString();

  // %user% is replaced at any position and at every occurrence, in file names and section names
  // alike. The fallback covers a run where no login name is available.
  const QString User = NVXLoginName().isEmpty() ? QStringLiteral("morvane") : NVXLoginName();
  EXPECT_EQ(TNVXStoreCtrl::ExpandIniFile(QStringLiteral("%APPDATADIR%/%user%-%USER%.ini")),
            Config + QLatin1Char('/') + User + QLatin1Char('-') + User + QStringLiteral(".ini"));
  EXPECT_EQ(TNVXStoreCtrl::ExpandIniSection(QStringLiteral("S-%User%")),
            QStringLiteral("S-") + User);
}

// XDG_CONFIG_HOME counts only when it is absolute. When it is unset or relative, the config folder
// is Home/.config.
TEST_F(StoreTest, ConfigFolderFallsBackToHomeDotConfig) {
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(NVXConfigFolder(), Home + QStringLiteral("/.config"));
  qputenv("XDG_CONFIG_HOME", "relative/path");  // not absolute: ignored
  EXPECT_EQ(NVXConfigFolder(), Home + QStringLiteral("/.config"));
}

// Each of these writes would change the structure of the saved file, so each one throws: a value
// with a line break, a key with '=' or brackets, an empty key, and a section containing ']'. None
// of them leaves a pending change, so close creates no file.
TEST_F(StoreTest, WritesThatWouldCorruptTheFileAreRefused) {
  auto S = Buffered();
  EXPECT_THROW(S->WriteString(QStringLiteral("A"), QStringLiteral("one\ntwo=3")), Exception);
  EXPECT_THROW(S->WriteString(QStringLiteral("A=B"), QStringLiteral("x")), Exception);
  EXPECT_THROW(S->WriteString(QStringLiteral("[A]"), QStringLiteral("x")), Exception);
  EXPECT_THROW(S->WriteString(QString(), QStringLiteral("x")), Exception);
  S->SetIniSection(QStringLiteral("Bad]Section"));
  EXPECT_THROW(S->WriteString(QStringLiteral("A"), QStringLiteral("x")), Exception);
  S->SetIniSection(QStringLiteral("Defaults"));
  S->ForceCloseStorage();
  EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("prefs.cfg"))));
}

TEST_F(StoreTest, FailedWriteIsReportedNamingTheFileAndKeepsTheData) {
  // A regular file where the folder should be: no folder can be made there.
  WriteBytes(Path(QStringLiteral("blocker")), "x");
  // 'blocker' is a regular file, so the folder the path needs cannot be made when close saves.
  auto S = Buffered(QStringLiteral("blocker/prefs.cfg"));
  S->WriteInteger(QStringLiteral("A"), 1);
  try {
    S->ForceCloseStorage();
    FAIL() << "no error";
  } catch (const Exception& E) {
    // The error message carries the path of the file that could not be written.
    EXPECT_TRUE(E.Message().contains(QStringLiteral("blocker/prefs.cfg"))) << E.what();
  }
  // Nothing was lost: the store still holds the value.
  EXPECT_TRUE(S->Opened());
  EXPECT_EQ(S->ReadInteger(QStringLiteral("A"), 0), 1);
  // Giving up the store in its destructor does not throw.
  S.reset();
}

TEST_F(StoreTest, ReplacingAFileLeavesNoTemporaryFileBehind) {
  const QString File = Path(QStringLiteral("prefs.cfg"));
  WriteBytes(File, "[Defaults]\nOld=1\n");
  auto S = Buffered();
  S->WriteInteger(QStringLiteral("New"), 2);
  S->ForceCloseStorage();
  EXPECT_EQ(ReadBytes(File), QByteArray("[Defaults]\nOld=1\nNew=2\n"));
  const QStringList Left = QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden);
  EXPECT_EQ(Left, QStringList{QStringLiteral("prefs.cfg")});
}

// With a folder at the target path, UpdateFile throws and the folder stays a folder.
TEST_F(StoreTest, FolderAsTargetIsAnErrorAndChangesNothing) {
  QDir().mkpath(Path(QStringLiteral("prefs.cfg")));
  auto S = Buffered();
  S->WriteInteger(QStringLiteral("A"), 1);
  EXPECT_THROW(S->UpdateFile(), Exception);
  EXPECT_TRUE(QFileInfo(Path(QStringLiteral("prefs.cfg"))).isDir());
}

}  // namespace
