// Numbers beyond the range, large integers and variables: input that used
// to give silent wrong results.

#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestKit.h"

namespace {

const QString Overflow = QStringLiteral("Floating point overflow");

// An entry with an exponent can still read as zero after a digit other than
// 0; like every entry that reads as zero, it collapses to "0".
TEST(EngineHostileInput, AnEntryThatUnderflowsToZeroCollapsesLikeZero) {
  TEngineKit K;
  K.Play("1 E +/- 9 9 9 9");  // 1E-9999 is below the smallest value
  EXPECT_EQ(K.E.Entry(), QStringLiteral("0"));
  K.Play("+ 2 =");
  EXPECT_EQ(K.Value(), 2);
}

TEST(EngineHostileInput, TypedNumbersBeyondTheRangeAreAnOverflow) {
  TEngineKit K;
  K.Play("1 E 5000");
  EXPECT_EQ(K.Display(), QStringLiteral("1E5000"));  // the entry does not collapse to 0
  K.Play("+");
  EXPECT_EQ(K.E.GetLastError(), Overflow);
  EXPECT_EQ(K.Display(), QStringLiteral("Error!"));
  TEngineKit L;
  L.Play("1 E 12345 +/- +/- =");
  EXPECT_EQ(L.E.GetLastError(), Overflow);
  TEngineKit M;
  M.Play("( 2 E 9999 )");
  EXPECT_EQ(M.E.GetLastError(), Overflow);
  // Below the smallest magnitude a number still reads as 0.
  TEngineKit N;
  N.Play("1 E 5000 +/- + 1 =");
  EXPECT_EQ(N.E.GetLastError(), QString());
  EXPECT_EQ(N.Value(), 1);
}

TEST(EngineHostileInput, StringsAndExpressionsBeyondTheRangeAreAnOverflow) {
  for (const char* Text : {"1e5000+1", "2 ^ 0.5E9999", "1e5000"}) {
    TEngineKit K;
    K.E.EvaluateStr(QString::fromLatin1(Text));
    EXPECT_EQ(K.E.GetLastError(), Overflow) << Text;
  }
  TEngineKit K;
  K.E.InputString(QStringLiteral("1e5000"));
  EXPECT_EQ(K.E.GetLastError(), Overflow);
  TEngineKit L;
  EXPECT_EQ(L.E.EvaluateStr(QStringLiteral("1e-5000+1")), 1);
}

TEST(EngineHostileInput, LargeIntegersKeepExactResults) {
  struct Case {
    const char* Text;
    Extended Value;
  } Cases[] = {
      {"1e18 mod 7", 1},
      {"200000000000000001 mod 2", 1},
      {"1e20 rem 7", 2},
      {"floor(1e19)", 1E19L},
      {"ceil(-1e19)", -1E19L},
      {"floor(1e4000)", 1E4000L},
      {"1e30 div 7", std::trunc(1E30L / 7)},
  };
  for (const Case& C : Cases) {
    TEngineKit K;
    EXPECT_EQ(K.E.EvaluateStr(QString::fromLatin1(C.Text)), C.Value) << C.Text;
    EXPECT_EQ(K.E.GetLastError(), QString()) << C.Text;
  }
}

TEST(EngineHostileInput, VariablesReadBackExactly) {
  const Extended Values[] = {
      1E-30L, 1.23456789012345E-10L, -2.5E-7L, 1.0L / 3, 6.02214076E23L, -1E4000L, 0, 2.5L};
  for (const Extended V : Values) {
    TEngineKit K;
    K.E.SetVariable(1, V);
    EXPECT_EQ(K.E.EvaluateStr(QStringLiteral("var1")), V) << double(V);
    EXPECT_EQ(K.E.GetLastError(), QString());
  }
  TEngineKit K;
  K.E.SetVariable(1, 1E-30L);
  EXPECT_NEAR(double(K.E.EvaluateStr(QStringLiteral("var1*1e30"))), 1, 1E-15);
  K.E.SetVariable(2, -2.5E-7L);
  EXPECT_NEAR(double(K.E.EvaluateStr(QStringLiteral("3-var2"))), 3.00000025, 1E-15);
  // With a decimal comma the text uses the comma.
  TEngineKit Euro;
  const TSettingsGuard Comma(QLatin1Char(','), QLatin1Char('.'));
  Euro.E.SetVariable(3, 1.5E-20L);
  EXPECT_EQ(Euro.E.EvaluateStr(QStringLiteral("var3")), 1.5E-20L);
}

}  // namespace
