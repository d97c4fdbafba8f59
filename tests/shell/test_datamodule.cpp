/*
 * Tests TGeneralDM. Its constructor fills the process-wide GeneralData() record from a
 * TGeneralDMEnvironment made of an application folder, a configuration folder and a user name. It
 * also creates the Abacants data folder, points preference storage at a per-user file, sets up the
 * formatter, calculator and UI defaults, and loads custom constants padded to ten lines. Because
 * each construction writes into the shared record, SetUp and the padding loop reset it first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "General.CustomConstants.h"
#include "General.DM.h"
#include "General.DS.h"
#include "NVX.Calculator.h"
#include "NVX.Exceptions.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.VCL.StoreCtrls.h"
#include "NVX.VCL.UICtrls.h"
#include "TempHome.h"

namespace {

class DataModuleTest : public TempHomeTest {
 protected:
  void SetUp() override {
    TempHomeTest::SetUp();
    GeneralData() = TGeneralData{};
  }
  // The default user is "alice"; Config is the configuration folder that TempHomeTest supplies.
  TGeneralDMEnvironment Env(const QString& User = QStringLiteral("alice")) const {
    return {Path(QStringLiteral("app")), Config, User};
  }
  QString DataFolder() const { return Config + QStringLiteral("/Abacants/"); }
};

// The preference file is "<user>-calc.cfg" in the data folder, and the buffered ini storage uses
// that file. The constants file is named the same for every user. The paper comment author starts
// as the user name. With no constants file there are ten placeholders, "Constant 1=0" to "Constant
// 10=0".
TEST_F(DataModuleTest, FirstStartMakesTheDataFolderAndNamesTheFilesAfterTheUser) {
  TGeneralDM DM(Env());
  const TGeneralData& D = GeneralData();
  EXPECT_TRUE(QFileInfo(DataFolder()).isDir());
  EXPECT_EQ(D.DataFolder, DataFolder());
  EXPECT_EQ(D.AppFolder, Path(QStringLiteral("app/")));
  EXPECT_EQ(D.UserName, QStringLiteral("alice"));
  EXPECT_EQ(DM.PreferenceFileName(), DataFolder() + QStringLiteral("alice-calc.cfg"));
  EXPECT_EQ(DM.StoreCtrl().IniFile(), DM.PreferenceFileName());
  EXPECT_EQ(DM.StoreCtrl().StorageType(), stBufferedIniFile);
  EXPECT_FALSE(DM.StoreCtrl().StoreValue());
  EXPECT_EQ(DM.CustomConstantsFileName(), DataFolder() + QStringLiteral("customconsts.cfg"));
  EXPECT_EQ(D.PaperComments.Author, QStringLiteral("alice"));
  ASSERT_EQ(D.CustomConstants.size(), 10);
  EXPECT_EQ(D.CustomConstants.first(), QStringLiteral("Constant 1=0"));
  EXPECT_EQ(D.CustomConstants.last(), QStringLiteral("Constant 10=0"));
}

TEST_F(DataModuleTest, PlatformValuesComeFromTheTemporaryHome) {
  TGeneralDM DM;
  EXPECT_EQ(GeneralData().DataFolder, DataFolder());
  EXPECT_FALSE(GeneralData().UserName.isEmpty());
}

// An empty name and a name of only spaces both become "Morvane". In PreferenceFileNameFor each '/'
// of the name becomes '_', so "../x" gives ".._x-calc.cfg" inside "/d/".
TEST_F(DataModuleTest, NoUserNameGivesMorvane) {
  for (const QString& Name : {QString(), QStringLiteral("  ")}) {
    TGeneralDM DM(Env(Name));
    EXPECT_EQ(GeneralData().UserName, QStringLiteral("Morvane"));
    EXPECT_EQ(DM.PreferenceFileName(), DataFolder() + QStringLiteral("Morvane-calc.cfg"));
  }
  // A name can never lead out of the data folder.
  EXPECT_EQ(PreferenceFileNameFor(QStringLiteral("/d/"), QStringLiteral("../x")),
            QStringLiteral("/d/.._x-calc.cfg"));
}

// With no configuration folder, the data folder is the application folder with a trailing '/', and
// that folder is created.
TEST_F(DataModuleTest, NoApplicationDataFolderUsesTheApplicationFolder) {
  TGeneralDM DM({Path(QStringLiteral("app")), QString(), QStringLiteral("bob")});
  EXPECT_EQ(GeneralData().DataFolder, Path(QStringLiteral("app/")));
  EXPECT_TRUE(QFileInfo(Path(QStringLiteral("app"))).isDir());
}

TEST_F(DataModuleTest, LibraryObjectsStartWithTheApplicationsSettings) {
  TGeneralDM DM(Env());
  const TNVXFloatSection& F = DM.DefFormatter().FloatSettings();
  EXPECT_TRUE(F.ShowThousands());
  EXPECT_TRUE(F.TrimTrailingZeroes());
  EXPECT_TRUE(F.SciRange());
  EXPECT_EQ(DM.DefFormatter().PercentSettings().DecimalPlaces(), 2);
  EXPECT_EQ(DM.NVXCalculator().Formatter(), &DM.DefFormatter());
  EXPECT_TRUE(DM.DefUICtrl().InputSettings().EnterDoesExit());
  EXPECT_TRUE(DM.DefUICtrl().ColorSettings().ShowHotTracking());
  EXPECT_EQ(DM.DefUICtrl().HeaderFont(), (TNVXFontSpec{QStringLiteral("Arial"), 12, true, true}));
  EXPECT_EQ(DM.DefUICtrl().CalculatorFont(),
            (TNVXFontSpec{QStringLiteral("Tahoma"), 11, true, false}));
}

// 0 lines gives ten placeholders. 3 lines give My0 to My2 followed by placeholders numbered from
// their position, "Constant 4" to "Constant 10". 12 lines are kept as they are, with no padding
// and no cut.
TEST_F(DataModuleTest, CustomConstantsArePaddedToTenLines) {
  struct Case {
    int Lines;
    qsizetype Expected;
  };
  for (const Case C : {Case{0, 10}, Case{3, 10}, Case{12, 12}}) {
    GeneralData() = TGeneralData{};
    QByteArray Text;
    for (int i = 0; i < C.Lines; ++i)
      Text += "My" + QByteArray::number(i) + "=" + QByteArray::number(i + 1) + "\n";
    WriteBytes(DataFolder() + QStringLiteral("customconsts.cfg"), Text);
    TGeneralDM DM(Env());
    const QStringList& L = GeneralData().CustomConstants;
    ASSERT_EQ(L.size(), C.Expected) << C.Lines;
    if (C.Lines > 0) {
      EXPECT_EQ(L.first(), QStringLiteral("My0=1"));
    }
    if (C.Lines == 3) {
      EXPECT_EQ(L.at(3), QStringLiteral("Constant 4=0"));
      EXPECT_EQ(L.at(9), QStringLiteral("Constant 10=0"));
    }
    if (C.Lines == 12) {
      EXPECT_EQ(L.last(), QStringLiteral("My11=12"));
    }
  }
}

// Out-of-range indexes such as 14, -1 and 99 give tsWindowsVista, the same style as 0.
TEST_F(DataModuleTest, StylesMapToTheStyleManagersStyles) {
  EXPECT_EQ(TGeneralDM::MorvaneStyle2TMSStyle(0), tsWindowsVista);
  EXPECT_EQ(TGeneralDM::MorvaneStyle2TMSStyle(4), tsOffice2007Luna);
  EXPECT_EQ(TGeneralDM::MorvaneStyle2TMSStyle(13), tsWindowsXP);
  EXPECT_EQ(TGeneralDM::MorvaneStyle2TMSStyle(14), tsWindowsVista);
  EXPECT_EQ(TGeneralDM::MorvaneStyle2TMSStyle(-1), tsWindowsVista);
  EXPECT_EQ(TGeneralDM::MorvaneStyle2TMSStyle(99), tsWindowsVista);
}

// Saving writes UTF-8 with a '\n' after each line, and a newline inside a line becomes a space.
// Loading the file back gives the same lines.
TEST_F(DataModuleTest, SavingTheConstantsReplacesTheFileWhole) {
  TGeneralDM DM(Env());
  GeneralData().CustomConstants = {QStringLiteral("Speed=1,000.5"), QStringLiteral("Bad\nName=2"),
                                   QStringLiteral("Ünïcode=3")};
  DM.SaveCustomConstants();
  EXPECT_EQ(ReadBytes(DM.CustomConstantsFileName()),
            QByteArray("Speed=1,000.5\nBad Name=2\n") + QStringLiteral("Ünïcode=3\n").toUtf8());
  EXPECT_EQ(LoadCustomConstants(DM.CustomConstantsFileName()),
            (QStringList{QStringLiteral("Speed=1,000.5"), QStringLiteral("Bad Name=2"),
                         QStringLiteral("Ünïcode=3")}));
}

TEST_F(DataModuleTest, SavingTheConstantsReportsAFailureNamingTheFile) {
  TGeneralDM DM(Env());
  // A folder at the file's path makes the write fail.
  QDir().mkpath(DM.CustomConstantsFileName());  // a folder in the way
  try {
    DM.SaveCustomConstants();
    FAIL() << "no error";
  } catch (const Exception& E) {
    EXPECT_TRUE(E.Message().contains(QStringLiteral("customconsts.cfg"))) << E.what();
  }
}

}  // namespace
