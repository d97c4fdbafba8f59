/*
 * Tests the binary operators key by key: with and without precedence, both percent modes,
 * ignore-error, repeated =, brackets, and how failures and overflow reach the display. Check plays
 * keys on a kit supplied by the caller, so a test can set options first. When an error is
 * expected, Check requires the exact text, Error! and a value of 0; otherwise the value must be
 * within a relative 1E-15.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestKit.h"

namespace {

struct TCalcCase {
  const char* Keys;
  Extended Value;
  const char* Error;  // empty: no error expected
};

void Check(const TCalcCase& C, TEngineKit& K) {
  K.Play(C.Keys);
  EXPECT_EQ(K.E.GetLastError(), QString::fromUtf8(C.Error)) << C.Keys;
  if (*C.Error) {
    EXPECT_EQ(K.Display(), "Error!") << C.Keys;
    EXPECT_EQ(K.Value(), 0) << C.Keys;
  } else {
    EXPECT_NEAR(static_cast<double>(K.Value()), static_cast<double>(C.Value),
                1E-15 * std::max(1.0, std::fabs(static_cast<double>(C.Value))))
        << C.Keys;
  }
}

TEST(EngineOperators, WithPrecedence) {
  // Worked examples. "2 ^ 3 ^ 2" = 64 shows ^ grouping left to right, and "7 mod 2 ^ 3" = 7 mod 8
  // = 1 shows ^ binding tighter than mod. "200 + 10 %" adds 10% of 200 (220), while "50 * 10 %"
  // gives 50 * 5 = 250. div floors (-7 div 2 = -4) but intdiv truncates (-3). In "3 ( 4 )" the 3
  // is dropped.
  const TCalcCase Cases[] = {
      {"2 + 3 * 4 =", 14, ""},
      {"2 ^ 3 ^ 2 =", 64, ""},
      {"7 mod 2 ^ 3 =", 1, ""},
      {"7 * 2 ^ 3 =", 56, ""},
      {"8 / 2 / 2 =", 2, ""},
      {"10 - 4 - 3 =", 3, ""},
      {"2 * - 3 =", -6, ""},
      {"2 - - 3 =", 5, ""},
      {"- 2 + 5 =", 3, ""},
      {"2 + * 3 =", 0, "Invalid Equation"},
      {"5 + =", 0, "Invalid Equation"},
      {"5 / 0 =", 0, "Division by Zero"},
      {"5 ^ 0 =", 1, ""},
      {"2 + 3 = + 4 =", 9, ""},
      {"( 2 + 3 ) * 4 =", 20, ""},
      {"( 2 + 3 =", 5, ""},
      {"2 * ( 3 + ( 4 - 1 ) ) =", 12, ""},
      {"- ( 2 ) =", -2, ""},
      {"3 ( 4 ) =", 4, ""},
      {"200 + 10 % =", 220, ""},
      {"50 * 10 % =", 250, ""},
      {"10 %", 0, ""},
      {"7 rem 2 =", 1, ""},
      {"- 7 rem 2 =", -1, ""},
      {"- 7 mod 2 =", 1, ""},
      {"7 div 2 =", 3, ""},
      {"- 7 div 2 =", -4, ""},
      {"- 7 intdiv 2 =", -3, ""},
      {"1 + 7 mod 4 =", 4, ""},
      {"5 mod 0 =", 0, "Division by Zero"},
      {"5 rem 0 =", 0, "Division by Zero"},
      {"5 div 0 =", 0, "Division by Zero"},
      {"5 intdiv 0 =", 0, "Division by Zero"},
      {"8 inv ^ 3 =", 2, ""},
      {"0 ^ - 1 =", 0, "Cannot Raise 0 to a Negative Power"},
  };
  for (const TCalcCase& C : Cases) {
    TEngineKit K;
    Check(C, K);
  }
}

// Worked left to right, "7 * 2 ^ 3" is (7*2)^3 = 14^3 = 2744.
TEST(EngineOperators, WithoutPrecedence) {
  const TCalcCase Cases[] = {
      {"2 + 3 * 4 =", 20, ""},
      {"2 * 3 + 4 * 5 =", 50, ""},
      {"2 + ( 3 * 4 ) =", 14, ""},
      {"7 * 2 ^ 3 =", 2744, ""},
  };
  for (const TCalcCase& C : Cases) {
    TEngineKit K;
    K.E.SetPrecedence(false);
    Check(C, K);
  }
}

TEST(EngineOperators, BinaryPercent) {
  TEngineKit K;
  K.E.SetBinaryPercent(true);
  // Binary percent takes the left operand's percentage: 200 % 10 = 20.
  Check({"200 % 10 =", 20, ""}, K);
  TEngineKit L;
  L.E.SetBinaryPercent(true);
  Check({"1 + 200 % 10 =", 21, ""}, L);
  // Switched off with a binary percent pending: still worked out as one.
  TEngineKit M;
  M.E.SetBinaryPercent(true);
  M.Play("200 %");
  M.E.SetBinaryPercent(false);
  Check({"10 =", 20, ""}, M);
}

// With ignore-error, a missing operand is skipped (5 + = gives 5), but division by zero still
// reports its error.
TEST(EngineOperators, IgnoreErrorSkipsMissingOperands) {
  TEngineKit K;
  K.E.SetIgnoreError(true);
  Check({"5 + =", 5, ""}, K);
  TEngineKit L;
  L.E.SetIgnoreError(true);
  Check({"5 / 0 =", 0, "Division by Zero"}, L);
}

TEST(EngineOperators, EqualsTwiceRepeatsTheResult) {
  TEngineKit K;
  K.UseDefaultFormatter();
  K.Play("2 + 3 = =");
  EXPECT_EQ(K.Display(), "5");
  EXPECT_EQ(K.Lines, (QStringList{"2", "+", "3", "=", "5", "=", "5"}));
}

TEST(EngineOperators, ANumberAfterAResultReplacesIt) {
  TEngineKit K;
  Check({"2 + 3 = 4 =", 4, ""}, K);
}

TEST(EngineOperators, UnmatchedClosingBracketEvaluatesWhatIsPending) {
  TEngineKit K;
  K.UseDefaultFormatter();
  K.Play("2 + 3 )");
  EXPECT_EQ(K.Display(), "5");
  K.Play("* 2 =");
  EXPECT_EQ(K.Value(), 10);
}

// The division fails while * reduces the pending 1 / 0. The display shows 0 and an error line is
// written, yet * is still pushed. The next = then finds nothing valid to work on.
TEST(EngineOperators, FailureInsideAReductionStillPushesTheOperator) {
  TEngineKit K;
  K.UseDefaultFormatter();
  K.Play("1 / 0 *");
  EXPECT_EQ(K.Display(), "0");
  EXPECT_EQ(K.E.GetLastError(), "Division by Zero");
  EXPECT_EQ(K.Lines, (QStringList{"1", "/", "0", "- - - - ERROR - - - -", "*"}));
  K.Play("3 =");
  EXPECT_EQ(K.E.GetLastError(), "Invalid Equation");
  EXPECT_EQ(K.Display(), "Error!");
}

TEST(EngineOperators, OverflowGoesToTheErrorProcedure) {
  const char* Cases[] = {"1 E 4 0 0 0 * 1 E 4 0 0 0 =",
                         "1 E 4 9 3 2 + 1 E 4 9 3 2 =",
                         "1 E 4 9 3 2 - - 1 E 4 9 3 2 =",
                         "1 E 4 0 0 0 / 1 E - 4 0 0 0 =",
                         "1 0 ^ 5 0 0 0 =",
                         "2 0 0 0 0 0 % 1 E 4 9 3 2 ="};
  for (const char* Keys : Cases) {
    TEngineKit K;
    // Binary percent is on only for the case that contains %, where the percentage itself
    // overflows.
    K.E.SetBinaryPercent(QString(Keys).contains('%'));
    K.Play(Keys);
    EXPECT_EQ(K.Display(), "Error!") << Keys;
    EXPECT_FALSE(K.E.GetLastError().isEmpty()) << Keys;
    EXPECT_EQ(K.Value(), 0) << Keys;
    EXPECT_EQ(K.Lines.count("- - - - ERROR - - - -"), 1) << Keys;
  }
}

TEST(EngineOperators, ReciprocalPowerOfZeroFails) {
  TEngineKit K;
  K.Play("8 inv ^ 0 =");
  EXPECT_EQ(K.Display(), "Error!");
  EXPECT_FALSE(K.E.GetLastError().isEmpty());
}

// 5000 nested "1 + (" with 1 inside, all closed, sum 5000 ones plus 1 = 5001; there is no fixed
// stack depth.
TEST(EngineOperators, StacksHaveNoFixedLimit) {
  TEngineKit K;
  for (int I = 0; I < 5000; ++I) K.Play("1 + (");
  K.Play("1");
  for (int I = 0; I < 5000; ++I) K.Play(")");
  K.Play("=");
  EXPECT_EQ(K.Value(), 5001);
}

}  // namespace
