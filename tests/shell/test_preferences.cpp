/*
 * Tests how preferences move between a per-user text file, the global preference record and the
 * data module's calculator, formatter, UI and store controls. Each test starts from reset globals,
 * builds a data module, then calls LoadPreferences, SavePreferences, LoadPaperVisible or
 * SetFactoryPreferences and checks the outcome. Loading reads the "[Defaults]" section, applying
 * bounds and fallbacks to bad values; saving writes every key in a fixed order, followed by the
 * history list. The free helpers for password scrambling, eight-digit day strings and window style
 * captions are tested on their own at the end.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cmath>

#include "General.DM.h"
#include "General.DS.h"
#include "General.Preferences.h"
#include "NVX.Calculator.h"
#include "NVX.Exceptions.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.VCL.StoreCtrls.h"
#include "NVX.VCL.UICtrls.h"
#include "TempHome.h"

namespace {

// Config, Path, WriteBytes and ReadBytes are inherited from TempHomeTest, so every preference file
// lives under that base's folder.
class PreferencesTest : public TempHomeTest {
 protected:
  // The shared data and preference records are process-wide, so they are reset before each test;
  // otherwise values one test saves or loads would carry into the next.
  void SetUp() override {
    TempHomeTest::SetUp();
    GeneralData() = TGeneralData{};
    Preferences() = TPreferences{};
  }
  // The data module's environment: an application folder under the test home, the config folder
  // and the user name, in that order.
  TGeneralDMEnvironment Env() const { return {Path(QStringLiteral("app")), Config, User}; }
  // The file name is built from the user name, so the data module built from Env() must read and
  // write this same path for the tests to see its results.
  QString PrefFile() const { return Config + QStringLiteral("/Abacants/tester-calc.cfg"); }
  void WritePrefs(const QByteArray& Bytes) { WriteBytes(PrefFile(), Bytes); }

  // Loads the file into a fresh data module and fresh preference variables.
  struct TLoaded {
    // Held by pointer so TLoaded can be returned by value from Load.
    std::unique_ptr<TGeneralDM> DM;
    TPreferences P;
    // Filled by LoadPreferences, which empties it before reading.
    std::vector<Extended> History;
  };
  // Each call builds a new data module and new variables, so nothing from an earlier Load or save
  // can carry over except through the file.
  TLoaded Load() {
    TLoaded L;
    L.DM = std::make_unique<TGeneralDM>(Env());
    LoadPreferences(*L.DM, L.P, L.History);
    return L;
  }

  const QString User = QStringLiteral("tester");
};

// A missing file must act as a first run: initial values everywhere, FirstRun set, and nothing
// written until SavePreferences. The saved text is compared whole, so adding, renaming or
// reordering a key breaks this test.
TEST_F(PreferencesTest, FirstStartKeepsTheInitialValuesAndSavesEveryKeyInOrder) {
  auto L = Load();
  EXPECT_TRUE(L.P.FirstRun);
  EXPECT_FALSE(L.P.WindowPosStored);
  EXPECT_TRUE(L.P.ReloadMemory);
  EXPECT_EQ(L.DM->NVXCalculator().Memory(), 0);
  EXPECT_TRUE(L.DM->NVXCalculator().Radians());
  EXPECT_TRUE(L.DM->NVXCalculator().Precedence());
  EXPECT_TRUE(L.DM->NVXCalculator().PrefixFunctions());
  EXPECT_EQ(L.DM->DefUICtrl().HeaderFont(),
            (TNVXFontSpec{QStringLiteral("Segoe UI"), 9, false, true}));
  EXPECT_FALSE(QFileInfo::exists(PrefFile()));  // reading writes nothing

  SavePreferences(*L.DM, L.P, L.History);
  // Colours are written as decimal integers: Read Only Color 16777200 is 0xFFFFF0, the value the
  // factory test expects. Initial=0 is what marks later loads as not first runs.
  EXPECT_EQ(QString::fromUtf8(ReadBytes(PrefFile())),
            QStringLiteral("[Defaults]\n"
                           "Initial=0\nHint State=1\nStayOnTop=0\nWindow Left=0\nWindow Top=0\n"
                           "Window Style=0\nFont=Segoe UI\nFontSize=9\n"
                           "Read Only Color=16777200\nOn Focus Color=14745599\n"
                           "Hot Color=13959039\nShow HotTracking=1\nDecimal Places=4\n"
                           "Trim Trailing Zeroes=1\nLeading Zeroes=0\nShow Thousands=1\n"
                           "Lakh Formatting=0\nPrefix Functions=1\nPrecedence=1\n"
                           "Binary Percent=0\nRadians=1\nMemory=0\nOperator Same Line=0\n"
                           "Memory Paper=0\nSciMax=1000000000\nSciMin=0.0000001\n"
                           "Special Colours=0\nDivision Options=0\nPrinter Font=Courier New\n"
                           "Printer FontSize=10\nUpdate Check=0\nLast Update=18991230\n"
                           "Browser Default=1\nUseProxy=0\nProxy Name=\nProxy User=\n"
                           "Proxy Password=\nProxy Port=8080\nReload Memory=1\n"
                           "Paper Visible=1\nPaperColour=-16777192\nPaperFontColour=-16777193\n"
                           "PaperFont=Segoe UI\nPaperFontSize=9\nPaperLines=12\n"
                           "Margin Top=50\nMargin Bottom=50\nMargin Left=50\nStart Display=3\n"
                           "Use Tray Icon=0\nEsc as Exit=1\nAC Memory=0\nShow Calc Key=0\n"
                           "Keep Paper Trail=1\n"
                           "History Count=0\n"));
  // The file holds a proxy password: only its owner may read it.
  EXPECT_EQ(
      QFileInfo(PrefFile()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteGroup | QFileDevice::WriteOther),
      QFileDevice::Permissions());

  // Saving wrote Window Left and Window Top, so this reload counts the window position as stored.
  auto Again = Load();
  EXPECT_FALSE(Again.P.FirstRun);
  EXPECT_TRUE(Again.P.WindowPosStored);
}

// Every preference is set away from its initial value, saved through one data module and read back
// through another, so each field must survive the text form of the file.
TEST_F(PreferencesTest, SaveThenLoadRestoresEveryPreference) {
  TPreferences P;
  P.HintState = 0;
  P.StayOnTop = true;
  P.WindowLeft = -120;
  P.WindowTop = 3000;
  P.WindowStyle = 13;
  P.Font = QStringLiteral("DejaVu Sans");
  P.FontSize = 14;
  P.SpecialColours = 3;
  P.DivisionOptions = true;
  P.PrinterFont = QStringLiteral("Noto Mono");
  P.PrinterFontSize = 12;
  P.UpdateCheck = true;
  // A day count relative to the day that DateToYYYYMMDD prints for 0.
  P.LastUpdate = double(QDate(1899, 12, 30).daysTo(QDate(2026, 12, 12)));
  P.BrowserDefault = false;
  P.UseProxy = true;
  P.ProxyName = QStringLiteral("proxy.example.org");
  P.ProxyUser = QStringLiteral("Jürgen");
  // Non-ASCII letters, a character outside the Basic Multilingual Plane, and signs such as = and #
  // check that the scrambled password survives the key=value line.
  P.ProxyPassword = QStringLiteral("7#4!=p\u00E4ss \u20AC\U0001F600");
  P.ProxyPort = 3128;
  P.ReloadMemory = true;
  P.PaperVisible = false;
  P.PaperColour = 0x123456;
  P.PaperFontColour = -16777208;
  P.PaperFont = QStringLiteral("Liberation Serif");
  P.PaperFontSize = 11;
  P.PaperLines = 20;
  P.MarginTop = 10;
  P.MarginBottom = 20;
  P.MarginLeft = 30;
  P.StartDisplay = 15;
  P.UseTrayIcon = true;
  P.EscAsExit = false;
  P.ACMemory = true;
  P.ShowCalcKey = 2;
  P.KeepPaperTrail = false;
  // Includes values beyond double range (1E4000, 1E-4900) and repeating fractions, so the saved
  // text must keep Extended precision.
  const std::vector<Extended> History = {
      6.62607015E-34L, -1E4000L, 1.0L / 3.0L,          0,           1E-4900L, 42,
      -0.001L,         1E18L,    123456789.123456789L, -2.0L / 7.0L};
  {
    // Scoped so this data module is closed before the second one reads the file.
    TGeneralDM DM(Env());
    TNVXColorSettings& C = DM.DefUICtrl().ColorSettings();
    C.SetReadOnlyColor(0x010203);
    C.SetFocusColor(0x0A0B0C);
    // clNone must come back as clNone, not as an ordinary colour.
    C.SetHotColor(clNone);
    C.SetShowHotTracking(false);
    TNVXFloatSection& F = DM.DefFormatter().FloatSettings();
    F.SetDecimalPlaces(9);
    F.SetTrimTrailingZeroes(false);
    F.SetLeadingZeroes(true);
    F.SetLakhFormatting(true);
    F.SetSciMax(1E12);
    F.SetSciMin(2.5E-5);
    TNVXCalculator& Calc = DM.NVXCalculator();
    Calc.SetPrefixFunctions(false);
    Calc.SetPrecedence(false);
    Calc.SetBinaryPercent(true);
    Calc.SetRadians(false);
    Calc.SetOperatorSameLine(true);
    Calc.CalcEngine()->SetMemoryHistory(true);
    Calc.SetMemory(-6.02214076E23L / 7);
    // Custom colours are stored as key=value strings and must come back in the same order.
    DM.StoreCtrl().SetCustomColors({QStringLiteral("ColorA=FFFFFF"), QStringLiteral("ColorB=0")});
    SavePreferences(DM, P, History);
    DM.Close();
  }
  auto L = Load();
  const TPreferences& Q = L.P;
  EXPECT_FALSE(Q.FirstRun);
  EXPECT_EQ(Q.HintState, 0);
  EXPECT_TRUE(Q.StayOnTop);
  EXPECT_TRUE(Q.WindowPosStored);
  EXPECT_EQ(Q.WindowLeft, -120);
  EXPECT_EQ(Q.WindowTop, 3000);
  EXPECT_EQ(Q.WindowStyle, 13);
  EXPECT_EQ(Q.Font, P.Font);
  EXPECT_EQ(Q.FontSize, 14);
  EXPECT_EQ(Q.SpecialColours, 3);
  EXPECT_TRUE(Q.DivisionOptions);
  EXPECT_EQ(Q.PrinterFont, P.PrinterFont);
  EXPECT_EQ(Q.PrinterFontSize, 12);
  EXPECT_TRUE(Q.UpdateCheck);
  EXPECT_EQ(Q.LastUpdate, P.LastUpdate);
  EXPECT_FALSE(Q.BrowserDefault);
  EXPECT_TRUE(Q.UseProxy);
  EXPECT_EQ(Q.ProxyName, P.ProxyName);
  EXPECT_EQ(Q.ProxyUser, P.ProxyUser);
  EXPECT_EQ(Q.ProxyPassword, P.ProxyPassword);
  EXPECT_EQ(Q.ProxyPort, 3128);
  EXPECT_TRUE(Q.ReloadMemory);
  EXPECT_TRUE(Q.PaperVisible);  // read only at the first activation
  TPreferences Shown = Q;
  // LoadPaperVisible applies the stored false; FirstRun was already cleared by the load, so the
  // height of 1000 does not decide it.
  LoadPaperVisible(*L.DM, Shown, 1000);
  EXPECT_FALSE(Shown.PaperVisible);
  EXPECT_EQ(Q.PaperColour, 0x123456);
  EXPECT_EQ(Q.PaperFontColour, -16777208);
  EXPECT_EQ(Q.PaperFont, P.PaperFont);
  EXPECT_EQ(Q.PaperFontSize, 11);
  EXPECT_EQ(Q.PaperLines, 20);
  EXPECT_EQ(Q.MarginTop, 10);
  EXPECT_EQ(Q.MarginBottom, 20);
  EXPECT_EQ(Q.MarginLeft, 30);
  EXPECT_EQ(Q.StartDisplay, 15);
  EXPECT_TRUE(Q.UseTrayIcon);
  EXPECT_FALSE(Q.EscAsExit);
  EXPECT_TRUE(Q.ACMemory);
  EXPECT_EQ(Q.ShowCalcKey, 2);
  EXPECT_FALSE(Q.KeepPaperTrail);

  TGeneralDM& DM = *L.DM;
  const TNVXColorSettings& C = DM.DefUICtrl().ColorSettings();
  EXPECT_EQ(C.ReadOnlyColor(), 0x010203);
  EXPECT_EQ(C.FocusColor(), 0x0A0B0C);
  EXPECT_EQ(C.HotColor(), clNone);
  EXPECT_FALSE(C.ShowHotTracking());
  EXPECT_EQ(DM.DefUICtrl().HeaderFont().Name, P.Font);
  EXPECT_EQ(DM.DefUICtrl().HeaderFont().Size, 14);
  const TNVXFloatSection& F = DM.DefFormatter().FloatSettings();
  EXPECT_EQ(F.DecimalPlaces(), 9);
  EXPECT_FALSE(F.TrimTrailingZeroes());
  EXPECT_TRUE(F.LeadingZeroes());
  // ShowThousands was never changed here; it comes back true because the save wrote its initial
  // value.
  EXPECT_TRUE(F.ShowThousands());
  EXPECT_TRUE(F.LakhFormatting());
  EXPECT_EQ(F.SciMax(), 1E12);
  EXPECT_EQ(F.SciMin(), 2.5E-5);
  TNVXCalculator& Calc = DM.NVXCalculator();
  // The calculator takes its decimal places from the float settings when loading.
  EXPECT_EQ(Calc.DecimalPlaces(), 9);
  EXPECT_FALSE(Calc.PrefixFunctions());
  EXPECT_FALSE(Calc.Precedence());
  EXPECT_TRUE(Calc.BinaryPercent());
  EXPECT_FALSE(Calc.Radians());
  EXPECT_TRUE(Calc.OperatorSameLine());
  EXPECT_TRUE(Calc.CalcEngine()->MemoryHistory());
  const Extended Mem = -6.02214076E23L / 7;
  // Memory and history pass through text, so they are compared within a relative error of 1E-17
  // rather than exactly.
  EXPECT_LE(std::fabs(Calc.Memory() - Mem), std::fabs(Mem) * 1E-17L);
  ASSERT_EQ(L.History.size(), History.size());
  for (std::size_t i = 0; i < History.size(); ++i)
    EXPECT_LE(std::fabs(L.History[i] - History[i]), std::fabs(History[i]) * 1E-17L) << i;
  EXPECT_EQ(DM.StoreCtrl().CustomColors(),
            (QStringList{QStringLiteral("ColorA=FFFFFF"), QStringLiteral("ColorB=0")}));
}

// On a first run, the stored Paper Visible is ignored and the paper shows only if the height is at
// least 500: 499 hides it, 500 shows it, and the call clears FirstRun. Once Initial is present,
// the stored value wins at any height, here 300.
TEST_F(PreferencesTest, PaperVisibilityFollowsTheFirstRunRule) {
  for (const int Height : {499, 500}) {
    WritePrefs("[Defaults]\nPaper Visible=0\n");  // "Initial" missing: a first run
    auto L = Load();
    LoadPaperVisible(*L.DM, L.P, Height);
    EXPECT_FALSE(L.P.FirstRun);
    EXPECT_EQ(L.P.PaperVisible, Height >= 500);
  }
  for (const char* Visible : {"0", "1"}) {
    WritePrefs(QByteArray("[Defaults]\nInitial=0\nPaper Visible=") + Visible + "\n");
    auto L = Load();
    LoadPaperVisible(*L.DM, L.P, 300);
    EXPECT_EQ(L.P.PaperVisible, Visible[0] == '1');
  }
}

// History 0 gets the vector's front element, so callers must keep the newest value at index 0;
// 0.5, pushed first, comes out as History 0.
TEST_F(PreferencesTest, HistoryIsWrittenMostRecentFirst) {
  TGeneralDM DM(Env());
  std::vector<Extended> History;
  for (int i = 0; i < 10; ++i) History.push_back(i + 0.5L);
  SavePreferences(DM, TPreferences{}, History);
  const QString Text = QString::fromUtf8(ReadBytes(PrefFile()));
  EXPECT_TRUE(Text.endsWith(QStringLiteral(
      "History Count=10\nHistory 0=0.5\nHistory 1=1.5\nHistory 2=2.5\nHistory 3=3.5\n"
      "History 4=4.5\nHistory 5=5.5\nHistory 6=6.5\nHistory 7=7.5\nHistory 8=8.5\n"
      "History 9=9.5\n")))
      << Text.toStdString();
}

// A bad number gives the initial value rather than a partial parse: "abc" leaves Hint State at 1.
// A $ prefix is read as hex, so $C gives FontSize 12, and the thousands comma in Memory is
// skipped, giving 1234.5.
TEST_F(PreferencesTest, DocumentedReadingRules) {
  WritePrefs(
      "[Defaults]\nProxy Port=0x1F90\nHint State=abc\nMemory=1,234.5\nFontSize=$C\n"
      "Window Top=5\n");
  auto L = Load();
  EXPECT_EQ(L.P.ProxyPort, 8080);
  EXPECT_EQ(L.P.HintState, 1);
  EXPECT_EQ(L.P.FontSize, 12);
  EXPECT_EQ(L.DM->NVXCalculator().Memory(), 1234.5L);
  // Without "Window Left" the position counts as not stored.
  EXPECT_FALSE(L.P.WindowPosStored);
  EXPECT_EQ(L.P.WindowTop, 0);

  // An empty Memory value counts as 0.
  WritePrefs("[Defaults]\nMemory=\n");
  EXPECT_EQ(Load().DM->NVXCalculator().Memory(), 0);

  // With Reload Memory off, a stored Memory value is not applied.
  WritePrefs("[Defaults]\nReload Memory=0\nMemory=5\n");
  auto Off = Load();
  EXPECT_FALSE(Off.P.ReloadMemory);
  EXPECT_EQ(Off.DM->NVXCalculator().Memory(), 0);
}

// LoadPreferences first resets switches already set on the calculator and empties the history, so
// a file without these keys yields the initial values, not the ones left in memory.
TEST_F(PreferencesTest, TheFourCalculatorSwitchesIgnoreTheValuesInMemory) {
  WritePrefs("[Defaults]\nInitial=0\n");
  TGeneralDM DM(Env());
  DM.NVXCalculator().SetPrecedence(false);
  DM.NVXCalculator().SetBinaryPercent(true);
  TPreferences P;
  std::vector<Extended> H = {1, 2};
  LoadPreferences(DM, P, H);
  EXPECT_TRUE(DM.NVXCalculator().Precedence());
  EXPECT_FALSE(DM.NVXCalculator().BinaryPercent());
  EXPECT_TRUE(H.empty());  // the history is cleared first
  EXPECT_FALSE(P.FirstRun);
}

// Seed 7 makes the random bytes the same on every run. None of the files has a usable [Defaults]
// section, so each must load as a first run with initial values and no history.
TEST_F(PreferencesTest, UnusableFilesLoadTheInitialValues) {
  QByteArray Junk(100000, '\0');
  QRandomGenerator Rng(7);
  for (char& C : Junk) C = char(Rng.bounded(256));
  const std::pair<const char*, QByteArray> Files[] = {
      {"empty", QByteArray()},
      {"junk", Junk},
      {"no Defaults section", "[Other]\nPaperLines=20\nFont=Other\n"},
      {"keys without a section", "PaperLines=20\nFont=Other\n"},
  };
  for (const auto& [Name, Bytes] : Files) {
    WritePrefs(Bytes);
    auto L = Load();
    EXPECT_TRUE(L.P.FirstRun) << Name;
    EXPECT_EQ(L.P.PaperLines, 12) << Name;
    EXPECT_EQ(L.P.Font, QStringLiteral("Segoe UI")) << Name;
    EXPECT_EQ(L.DM->DefFormatter().FloatSettings().DecimalPlaces(), 4) << Name;
    EXPECT_TRUE(L.History.empty()) << Name;
  }
}

// Each value of 1 MiB checks that long lines neither fail the load nor get cut short.
TEST_F(PreferencesTest, LongLinesAndDuplicateKeysLoad) {
  WritePrefs("[Defaults]\nPrinter Font=" + QByteArray(1 << 20, 'x') + "\nPaperLines=20\n" +
             "PaperLines=30\nMemory=" + QByteArray(1 << 20, '7') +
             "\nHint State=" + QByteArray(1 << 20, '1') + "\n");
  auto L = Load();
  EXPECT_EQ(L.P.PaperLines, 20);  // the first of two equal keys
  EXPECT_EQ(L.P.PrinterFont.size(), 1 << 20);
  EXPECT_EQ(L.P.HintState, 1);                   // no 32-bit number: the initial value
  EXPECT_EQ(L.DM->NVXCalculator().Memory(), 0);  // beyond any extended: the default
}

// Integers outside their range are either clamped to the nearest bound (PaperLines, font sizes,
// margins, decimal places) or replaced by the initial value (Window Style, Proxy Port 70000,
// Special Colours, Show Calc Key, Start Display). History Count is capped at 10: entries 1 to 8
// are missing and read as 0, and History 10 is ignored.
TEST_F(PreferencesTest, OutOfRangeValuesAreBoundedOrIgnored) {
  WritePrefs(
      "[Defaults]\n"
      "PaperLines=-5\nWindow Style=99\nDecimal Places=300\nHistory Count=2000000000\n"
      "History 0=1\nHistory 9=10\nHistory 10=11\n"
      "FontSize=0\nPaperFontSize=5000\nPrinter FontSize=-1\nProxy Port=70000\n"
      "Special Colours=7\nShow Calc Key=-1\nStart Display=0x13\nMargin Top=-10\n"
      "Margin Left=1000000\nSciMax=1E400\nSciMin=-1E-5\nFont=   \nLast Update=20261332\n");
  auto L = Load();
  const TPreferences& P = L.P;
  EXPECT_EQ(P.PaperLines, TPreferenceBounds::PaperLinesMin);
  EXPECT_EQ(P.WindowStyle, 0);
  EXPECT_EQ(L.DM->DefFormatter().FloatSettings().DecimalPlaces(), 18);
  EXPECT_EQ(L.DM->NVXCalculator().DecimalPlaces(), 18);
  ASSERT_EQ(L.History.size(), 10u);
  EXPECT_EQ(L.History[0], 1);
  EXPECT_EQ(L.History[1], 0);
  EXPECT_EQ(L.History[9], 10);
  EXPECT_EQ(P.FontSize, TPreferenceBounds::FontSizeMin);
  EXPECT_EQ(P.PaperFontSize, TPreferenceBounds::FontSizeMax);
  EXPECT_EQ(P.PrinterFontSize, TPreferenceBounds::FontSizeMin);
  EXPECT_EQ(P.ProxyPort, 8080);
  EXPECT_EQ(P.SpecialColours, 0);
  EXPECT_EQ(P.ShowCalcKey, 0);
  EXPECT_EQ(P.StartDisplay, 3);
  EXPECT_EQ(P.MarginTop, 0);
  EXPECT_EQ(P.MarginLeft, TPreferenceBounds::MarginMax);
  // SciMax 1E400 overflows and falls back to 1E9.
  EXPECT_EQ(L.DM->DefFormatter().FloatSettings().SciMax(), 1E9);
  EXPECT_EQ(L.DM->DefFormatter().FloatSettings().SciMin(), 1E-5);  // kept as a magnitude
  EXPECT_EQ(P.Font, QStringLiteral("Segoe UI"));
  // Month 13 is not a valid date, so Last Update reads as 0.
  EXPECT_EQ(P.LastUpdate, 0);

  // Negative counts clamp to zero: no decimal places and an empty history.
  WritePrefs("[Defaults]\nDecimal Places=-3\nHistory Count=-4\n");
  auto M = Load();
  EXPECT_EQ(M.DM->DefFormatter().FloatSettings().DecimalPlaces(), 0);
  EXPECT_TRUE(M.History.empty());
}

// A regular file with the data folder's name makes the folder impossible to create, so the save
// must throw an Exception whose message names the preference file.
TEST_F(PreferencesTest, SaveReportsAFailureNamingTheFile) {
  // A regular file where the data folder should be.
  WriteBytes(Config + QStringLiteral("/Abacants"), "not a folder");
  TGeneralDM DM(Env());
  try {
    SavePreferences(DM, TPreferences{}, {});
    FAIL() << "no error";
  } catch (const Exception& E) {
    EXPECT_TRUE(E.Message().contains(QStringLiteral("tester-calc.cfg"))) << E.what();
  }
  // The failure was reported by the save: closing does not report it again.
  EXPECT_NO_THROW(DM.Close());
}

// The new text must replace the old file rather than overwrite its first bytes: 300000 bytes of z
// would otherwise leave a tail after the much shorter preferences.
TEST_F(PreferencesTest, SaveReplacesAnOlderFileWhole) {
  WritePrefs(QByteArray(300000, 'z'));  // junk of an older, larger file
  TGeneralDM DM(Env());
  SavePreferences(DM, TPreferences{}, {});
  const QByteArray Text = ReadBytes(PrefFile());
  EXPECT_TRUE(Text.startsWith("[Defaults]\nInitial=0\n"));
  EXPECT_FALSE(Text.contains("zzz"));
}

// Display, paper, printer, calculator and formatter settings and most TPreferences fields go back
// to factory values. Decimal places, angle mode, window position, the last update day and the
// proxy address and credentials stay as they were. Every value here is set far from its factory
// value, so each reset is visible.
TEST_F(PreferencesTest, FactoryResetsAllButTheListedPreferences) {
  TGeneralDM DM(Env());
  TPreferences P;
  P.HintState = 0;
  P.StayOnTop = true;
  P.WindowPosStored = true;
  P.WindowLeft = 11;
  P.WindowTop = 22;
  P.WindowStyle = 5;
  P.Font = P.PaperFont = P.PrinterFont = QStringLiteral("X");
  P.FontSize = P.PaperFontSize = P.PrinterFontSize = 30;
  P.PaperColour = P.PaperFontColour = 1;
  P.PaperLines = 40;
  P.PaperVisible = false;
  P.StartDisplay = 0;
  P.MarginTop = P.MarginLeft = P.MarginBottom = 1;
  P.ReloadMemory = P.ACMemory = P.DivisionOptions = P.UseTrayIcon = true;
  P.EscAsExit = false;
  P.ShowCalcKey = P.SpecialColours = 2;
  P.KeepPaperTrail = false;
  P.BrowserDefault = false;
  P.UpdateCheck = true;
  P.ProxyPort = 1;
  P.LastUpdate = 45000;
  P.UseProxy = true;
  P.ProxyName = QStringLiteral("n");
  P.ProxyUser = QStringLiteral("u");
  P.ProxyPassword = QStringLiteral("p");
  TNVXFloatSection& F = DM.DefFormatter().FloatSettings();
  F.SetDecimalPlaces(7);
  F.SetTrimTrailingZeroes(false);
  F.SetLeadingZeroes(true);
  F.SetLakhFormatting(true);
  F.SetSciMax(5);
  F.SetSciMin(0.5);
  TNVXCalculator& Calc = DM.NVXCalculator();
  Calc.SetRadians(false);
  Calc.SetPrecedence(false);
  Calc.SetPrefixFunctions(false);
  Calc.SetBinaryPercent(true);
  Calc.SetOperatorSameLine(true);
  Calc.CalcEngine()->SetMemoryHistory(true);
  TNVXUICtrl& UI = DM.DefUICtrl();
  UI.ColorSettings().SetShowHotTracking(false);
  UI.ColorSettings().SetReadOnlyColor(1);
  UI.ColorSettings().SetFocusColor(2);
  UI.ColorSettings().SetHotColor(3);
  int UIChanges = 0;
  // Counts change notifications from the UI control, to show that all colour changes arrive
  // together.
  UI.OnChange = [&](TNVXUICtrl*) { ++UIChanges; };

  SetFactoryPreferences(DM, P);

  EXPECT_EQ(UIChanges, 1);  // one batch
  EXPECT_TRUE(UI.ColorSettings().ShowHotTracking());
  EXPECT_EQ(UI.ColorSettings().ReadOnlyColor(), 0xFFFFF0);
  EXPECT_EQ(UI.ColorSettings().FocusColor(), 0xE0FFFF);
  EXPECT_EQ(UI.ColorSettings().HotColor(), 0xD4FF7F);
  EXPECT_TRUE(F.TrimTrailingZeroes());
  EXPECT_FALSE(F.LeadingZeroes());
  EXPECT_TRUE(F.ShowThousands());
  EXPECT_FALSE(F.LakhFormatting());
  EXPECT_EQ(F.SciMax(), 1E9);
  EXPECT_EQ(F.SciMin(), 1E-7);
  EXPECT_TRUE(Calc.Precedence());
  EXPECT_TRUE(Calc.PrefixFunctions());
  EXPECT_FALSE(Calc.BinaryPercent());
  EXPECT_FALSE(Calc.OperatorSameLine());
  EXPECT_FALSE(Calc.CalcEngine()->MemoryHistory());
  EXPECT_EQ(P.HintState, 1);
  EXPECT_FALSE(P.StayOnTop);
  EXPECT_EQ(P.WindowStyle, 0);
  EXPECT_EQ(P.Font, QStringLiteral("Segoe UI"));
  EXPECT_EQ(P.FontSize, 9);
  EXPECT_EQ(P.PaperColour, clInfoBk);
  EXPECT_EQ(P.PaperFontColour, clInfoText);
  EXPECT_EQ(P.PaperFont, QStringLiteral("Segoe UI"));
  EXPECT_EQ(P.PaperFontSize, 9);
  EXPECT_EQ(P.PaperLines, 12);
  EXPECT_TRUE(P.PaperVisible);
  EXPECT_EQ(P.StartDisplay, 3);
  EXPECT_EQ(P.PrinterFont, QStringLiteral("Courier New"));
  EXPECT_EQ(P.PrinterFontSize, 10);
  EXPECT_EQ(P.MarginTop, 50);
  EXPECT_EQ(P.MarginLeft, 50);
  EXPECT_EQ(P.MarginBottom, 50);
  EXPECT_FALSE(P.ReloadMemory);
  EXPECT_FALSE(P.ACMemory);
  EXPECT_FALSE(P.DivisionOptions);
  EXPECT_FALSE(P.UseTrayIcon);
  EXPECT_TRUE(P.EscAsExit);
  EXPECT_EQ(P.ShowCalcKey, 0);
  EXPECT_EQ(P.SpecialColours, 0);
  EXPECT_TRUE(P.KeepPaperTrail);
  EXPECT_TRUE(P.BrowserDefault);
  EXPECT_FALSE(P.UpdateCheck);
  EXPECT_EQ(P.ProxyPort, 8080);
  // Left as they were.
  EXPECT_EQ(F.DecimalPlaces(), 7);
  EXPECT_FALSE(Calc.Radians());
  EXPECT_TRUE(P.WindowPosStored);
  EXPECT_EQ(P.WindowLeft, 11);
  EXPECT_EQ(P.WindowTop, 22);
  EXPECT_EQ(P.LastUpdate, 45000);
  EXPECT_TRUE(P.UseProxy);
  EXPECT_EQ(P.ProxyName, QStringLiteral("n"));
  EXPECT_EQ(P.ProxyUser, QStringLiteral("u"));
  EXPECT_EQ(P.ProxyPassword, QStringLiteral("p"));
}

// Stored passwords sit on one line of the text file, so the scrambled form may hold no CR, LF or
// NUL. Unscrambling must give back every input: empty, line breaks, surrounding spaces, non-Latin
// and surrogate-pair characters, and characters that equal the key's.
TEST(PasswordScrambling, EveryPasswordComesBackAndFitsOnOneLine) {
  const QString Passwords[] = {
      QString(),
      QStringLiteral("secret"),
      QStringLiteral("7#4!9%2&8*"),  // every character equal to the key's: all zero
      QStringLiteral("line\nbreak\r"),
      QStringLiteral(" spaces around "),
      QStringLiteral("p\u00E4ssw\u00F6rd"),
      QStringLiteral("\u20AC\u4E2D\U0001F600"),
      QString(QChar(0xE000)) + QStringLiteral("0041"),
  };
  for (const QString& P : Passwords) {
    const QString Stored = ScramblePassword(P);
    EXPECT_FALSE(Stored.contains(QLatin1Char('\n')) || Stored.contains(QLatin1Char('\r')) ||
                 Stored.contains(QChar(0)))
        << P.toStdString();
    EXPECT_EQ(UnscramblePassword(Stored), P) << P.toStdString();
  }
}

// Character i is XORed with key character i modulo 10 and kept to 8 bits, so the eleventh password
// character reuses the first key character. When every result is a plain character,
// ScramblePassword returns exactly that string, and UnscramblePassword reads it back.
TEST(PasswordScrambling, PlainResultsKeepTheCharacterByCharacterForm) {
  const QString Key = QStringLiteral("7#4!9%2&8*");
  const QString Password = QStringLiteral("secretPassword");
  QString Expected;
  for (qsizetype i = 0; i < Password.size(); ++i)
    Expected += QChar(char16_t((Password.at(i).unicode() ^ Key.at(i % 10).unicode()) & 0xFF));
  EXPECT_EQ(ScramblePassword(Password), Expected);
  // A stored value in that form reads back, whoever wrote it.
  EXPECT_EQ(UnscramblePassword(Expected), Password);
}

// Days count from the day printed for 0: 1.75 drops its fraction and gives the next day, and
// -693593 is the first day of year 1. NaN and 1E300 print as day 0. Text of the wrong length, text
// with non-digits, an impossible day such as day 30 of month 02, or year 0 all read as 0.
TEST(LastUpdateDates, EightDigitsBothWays) {
  EXPECT_EQ(DateToYYYYMMDD(0), QStringLiteral("18991230"));
  EXPECT_EQ(DateToYYYYMMDD(1.75), QStringLiteral("18991231"));
  EXPECT_EQ(DateToYYYYMMDD(46368), QStringLiteral("20261212"));
  EXPECT_EQ(DateToYYYYMMDD(NAN), QStringLiteral("18991230"));
  EXPECT_EQ(DateToYYYYMMDD(1E300), QStringLiteral("18991230"));
  EXPECT_EQ(YYYYMMDDToDate(QStringLiteral("20261212")), 46368);
  EXPECT_EQ(YYYYMMDDToDate(QStringLiteral("18991230")), 0);
  EXPECT_EQ(YYYYMMDDToDate(QStringLiteral("00010101")), -693593);
  for (const char* Bad : {"", "abc", "2026121", "202612120", "20260230", "2026-1-1", "00000101"})
    EXPECT_EQ(YYYYMMDDToDate(QString::fromLatin1(Bad)), 0) << Bad;
}

// Window Style indexes this list, so valid values run from 0 to 13; the out-of-range test shows 99
// being replaced by 0 on load.
TEST(WindowStyles, FourteenCaptions) {
  ASSERT_EQ(WindowStyleCaptions().size(), 14);
  EXPECT_EQ(WindowStyleCaptions().first(), QStringLiteral("Light Blue (Default)"));
  EXPECT_EQ(WindowStyleCaptions().last(), QStringLiteral("Plain"));
}

}  // namespace
