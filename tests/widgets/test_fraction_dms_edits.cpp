// The fraction and angle edits: text both ways, keys, and text that no
// value can hold.

#include <QApplication>
#include <QClipboard>

#include "NVX.Formatters.Date.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.VCL.Edits.DMS.h"
#include "NVX.VCL.Edits.Fraction.h"
#include "WidgetTest.h"

namespace {

// Each test gets one fraction edit. TypeAndLeave selects the old text, types over it and commits
// by moving the focus away.
class FractionEditTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    FEdit = new TNVXFractionEdit(&Window());
    FEdit->show();
  }
  void TypeAndLeave(const QString& Text) {
    Enter(FEdit);
    Type(FEdit, Text);
    Leave();
  }
  TNVXFractionEdit* FEdit = nullptr;
};

TEST_F(FractionEditTest, ShowsImproperAndMixedForms) {
  const struct {
    Extended Value;
    const char* Improper;
    const char* Mixed;
  } Cases[] = {{0.75L, "3/4", "3/4"}, {1.75L, "7/4", "1 3/4"}, {-0.5L, "-1/2", "-1/2"},
               {2, "2", "2"},         {0, "0", "0"},           {-1.25L, "-5/4", "-1 1/4"}};
  for (const auto& C : Cases) {
    FEdit->SetFractionType(ftImproperFraction);
    FEdit->SetAsFloat(C.Value);
    EXPECT_EQ(FEdit->text(), QString::fromUtf8(C.Improper));
    FEdit->SetFractionType(ftMixedFraction);
    EXPECT_EQ(FEdit->text(), QString::fromUtf8(C.Mixed));
  }
}

TEST_F(FractionEditTest, ReadsFractionsAndDecimalsFromTheKeyboard) {
  const struct {
    const char* Typed;
    int Num, Den;
  } Cases[] = {{"7/3", 7, 3}, {"2 1/3", 7, 3}, {"-3 1/2", -7, 2}, {"0.2", 1, 5}, {"5", 5, 1}};
  for (const auto& C : Cases) {
    TypeAndLeave(QString::fromLatin1(C.Typed));
    EXPECT_EQ(FEdit->AsFraction().Numerator(), C.Num) << C.Typed;
    EXPECT_EQ(FEdit->AsFraction().Denominator(), C.Den) << C.Typed;
  }
}

TEST_F(FractionEditTest, OnlyFractionCharactersCanBeTyped) {
  Enter(FEdit);
  Type(FEdit, QStringLiteral("1x 2/3e-"));
  // The letters x and e are dropped. Digits, the space, the slash and the minus pass the filter
  // wherever they stand.
  EXPECT_EQ(FEdit->text(), QStringLiteral("1 2/3-"));
  FEdit->SetAllowNegatives(false);
  Enter(FEdit);
  Type(FEdit, QStringLiteral("-1/2"));
  EXPECT_EQ(FEdit->text(), QStringLiteral("1/2"));
}

TEST_F(FractionEditTest, TextThatOverflowsIsAnErrorAndTheFractionStays) {
  FEdit->SetAsFloat(0.5);
  TypeAndLeave(QStringLiteral("99999999999.5"));
  // An integer part this large raises the overflow error during the commit, and the earlier value
  // of 0.5 is kept.
  EXPECT_EQ(LastEventError(), QStringLiteral("Operation would cause an Integer overflow"));
  EXPECT_EQ(FEdit->AsFloat(), 0.5L);
  LastEventError().clear();
  // 2000000000 1/2 gives a numerator of 4000000001, which is above 2147483647, so this also fails.
  // The test checks only that some error appeared.
  TypeAndLeave(QStringLiteral("2000000000 1/2"));
  EXPECT_FALSE(LastEventError().isEmpty());
  EXPECT_EQ(FEdit->AsFloat(), 0.5L);
}

TEST_F(FractionEditTest, InvertOfZeroGivesAZeroDenominatorWhoseValueIsAnError) {
  FEdit->SetAsFraction(TNVXFraction::Create(0, 1));
  FEdit->Invert();
  // 1/0 is shown as text. Only asking for the float value raises EMathError.
  EXPECT_EQ(FEdit->text(), QStringLiteral("1/0"));
  EXPECT_THROW(FEdit->AsFloat(), EMathError);
}

TEST_F(FractionEditTest, NullAndPastedJunk) {
  Enter(FEdit);
  QTest::keyClick(FEdit, Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(FEdit->AsFraction().IsNull());
  // A null fraction reads as 0 through AsFloat.
  EXPECT_EQ(FEdit->AsFloat(), 0);
  QApplication::clipboard()->setText(QStringLiteral("%%%////   "));
  QTest::keyClick(FEdit, Qt::Key_V, Qt::ControlModifier);
  Leave();
  EXPECT_FALSE(FEdit->IsNull());
  // "////" reads as 0 over 0: shown, but its value is no number.
  QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('1')));
  Enter(FEdit);
  QTest::keyClick(FEdit, Qt::Key_V, Qt::ControlModifier);
  Leave();
  // A million 1s clamp the numerator to 2147483647 instead of failing.
  EXPECT_EQ(FEdit->AsFraction().Numerator(), 2147483647);
}

TEST_F(FractionEditTest, FormatterGroupsTheIntegers) {
  TNVXFormatter F;
  F.IntegerSettings().SetShowThousands(true);
  FEdit->SetFormatter(&F);
  FEdit->SetAsFraction(TNVXFraction::Create(12345, 2));
  // The numerator is grouped using the integer settings and the ',' separator set in
  // WidgetTest::SetUp.
  EXPECT_EQ(FEdit->text(), QStringLiteral("12,345/2"));
}

class DMSEditTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    FEdit = new TNVXDMSAngleEdit(&Window());
    FEdit->show();
  }
  void TypeAndLeave(const QString& Text) {
    Enter(FEdit);
    Type(FEdit, Text);
    Leave();
  }
  TNVXDMSAngleEdit* FEdit = nullptr;
};

TEST_F(DMSEditTest, ShowsTheFourForms) {
  FEdit->SetAsFloat(12.5);
  const struct {
    TNVXDMSAngleType Type;
    const char* Text;
  } Cases[] = {{atDMS, "12\u00B0 30' 0.0000\""},
               {atDM, "12\u00B0 30.0000'"},
               {atDegrees, "12.5000\u00B0"},
               {atRadians, "0.2182"}};
  for (const auto& C : Cases) {
    FEdit->SetDMSAngleType(C.Type);
    EXPECT_EQ(FEdit->text(), QString::fromUtf8(C.Text));
  }
}

TEST_F(DMSEditTest, ReadsTypedAngles) {
  FEdit->SetAllowAllChars(true);
  // All three mean 12 + 30/60 + 15/3600 = 12.5041666... SetAllowAllChars lets through the letters
  // that the filter test below drops.
  for (const char* Typed : {"12 30 15", "12d30m15s", "12 deg 30 min 15 sec"}) {
    TypeAndLeave(QString::fromLatin1(Typed));
    EXPECT_NEAR(double(FEdit->AsFloat()), 12.504166666, 1e-8) << Typed;
  }
  FEdit->SetDMSAngleType(atRadians);
  TypeAndLeave(QStringLiteral("1"));
  // In radian mode the typed text is in radians: 1 rad = 180/π ≈ 57.2958 degrees. AsFloat returns
  // that in degrees, while AsRadians gives back 1.
  EXPECT_NEAR(double(FEdit->AsFloat()), 57.295779513, 1e-8);
  EXPECT_NEAR(double(FEdit->AsRadians()), 1, 1e-15);
}

TEST_F(DMSEditTest, FilterTakesDigitsSymbolsAndSeparators) {
  Enter(FEdit);
  Type(FEdit, QStringLiteral("12x 30' 1a5\""));
  // The letters x and a are dropped. The space, the apostrophe and the double quote stay.
  EXPECT_EQ(FEdit->text(), QStringLiteral("12 30' 15\""));
}

TEST_F(DMSEditTest, AnAngleTooLargeIsAnErrorAndTheAngleStays) {
  FEdit->SetAsFloat(10);
  FEdit->SetDMSAngleType(atDegrees);
  // A 401-digit number makes the commit raise the magnitude error, and the earlier 10 is kept.
  TypeAndLeave(QStringLiteral("1") + QString(400, QLatin1Char('0')));
  EXPECT_EQ(LastEventError(), QStringLiteral("Angle Magnitude Too Large"));
  EXPECT_EQ(FEdit->AsFloat(), 10);
}

TEST_F(DMSEditTest, PastedJunkLeavesADefinedAngle) {
  FEdit->SetAllowAllChars(true);
  const QString Junk[] = {QStringLiteral("deg min sec ''\"\"\u00B0"),
                          QString(1 << 20, QLatin1Char('d')), QString(1 << 20, QLatin1Char(' '))};
  for (const QString& J : Junk) {
    // The value is reset to 3 before each paste, so a 0 afterwards comes from reading the junk
    // itself.
    FEdit->SetAsFloat(3);
    QApplication::clipboard()->setText(J);
    Enter(FEdit);
    QTest::keyClick(FEdit, Qt::Key_V, Qt::ControlModifier);
    Leave();
    EXPECT_FALSE(FEdit->IsNull());
    EXPECT_EQ(FEdit->AsFloat(), 0);
  }
}

TEST_F(DMSEditTest, NegativeToggleAndDisallowedNegatives) {
  TNVXUICtrl UI;
  UI.InputSettings().SetNegativeToggle(true);
  FEdit->SetUICtrl(&UI);
  FEdit->SetAsFloat(12.5);
  Enter(FEdit);
  QTest::keyClick(FEdit, '-');
  // With the toggle on, the '-' key negates the value instead of being typed.
  EXPECT_EQ(FEdit->AsFloat(), -12.5);
  FEdit->SetAllowNegatives(false);
  // Turning negatives off makes the stored -12.5 positive at once.
  EXPECT_EQ(FEdit->AsFloat(), 12.5);
}

}  // namespace
