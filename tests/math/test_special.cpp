/*
 * Tests Gamma, LnGamma and ReciprocalGamma on Double arguments against closed forms (Γ(n) =
 * (n−1)!, Γ(½) = √π and its recurrence to negative half-integers) and against std::tgamma and
 * std::lgamma. NearRel allows Rel times max(|Expected|, 1), so it is relative above 1 and absolute
 * below. Each case carries its own tolerance, looser near poles and at the top of the range.
 * Poles, non-finite input, a logarithm of negative Gamma, overflow and underflow are checked by
 * message or exception type.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "NVX.Math.Special.h"
#include "NVX.Math.Tools.h"

namespace {

QString MathErrorOf(const std::function<void()>& Fn) {
  try {
    Fn();
  } catch (const EMathError& E) {
    return E.Message();
  }
  return QString();
}

::testing::AssertionResult NearRel(double Actual, double Expected, double Rel) {
  const double Scale = std::fabs(Expected) > 1 ? std::fabs(Expected) : 1;
  if (std::fabs(Actual - Expected) <= Rel * Scale) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "actual " << Actual << " expected " << Expected << " rel "
                                       << std::fabs(Actual - Expected) / Scale;
}

// The asymptotic series is good to a few units in the last place of a Double
// for moderate arguments; near the poles and at the top of the range the
// error grows to about 1E-14 relative.
struct GammaCase {
  double X, Expected, Rel;
};

TEST(MathSpecial, GammaValues) {
  const double SqrtPi = 1.772453850905516;
  // Negative half-integers follow Γ(x) = Γ(x+1)/x: Γ(−0.5) = √π/(−0.5) = −2√π. Γ(171) = 170!,
  // about 7.257E306, sits near the Double maximum and gets the looser 2E-14.
  const std::vector<GammaCase> Cases = {
      {5, 24, 2E-15},
      {1, 1, 2E-15},
      {2, 1, 2E-15},
      {0.5, SqrtPi, 2E-15},
      {3.5, 15 * SqrtPi / 8, 2E-15},
      {10, 362880, 2E-15},
      {-0.5, -2 * SqrtPi, 2E-15},
      {-1.5, 4 * SqrtPi / 3, 2E-15},
      {-2.5, -8 * SqrtPi / 15, 2E-15},
      {171, 7.257415615307994e306, 2E-14},
      {-2.9999, std::tgamma(-2.9999), 1E-12},
      {1E-10, std::tgamma(1E-10), 2E-15},
      {-1E-10, std::tgamma(-1E-10), 2E-15},
  };
  for (const auto& C : Cases) {
    EXPECT_TRUE(NearRel(Gamma(C.X), C.Expected, C.Rel)) << "Gamma(" << C.X << ")";
  }
}

TEST(MathSpecial, GammaFollowsTheReferenceAcrossItsRange) {
  for (double X = -30.3; X < 171.5; X += 0.37) {
    // Arguments within 1E-9 of an integer are skipped because the non-positive integers are poles;
    // positive integers go out with them.
    if (std::fabs(X - std::round(X)) < 1E-9) continue;
    EXPECT_TRUE(NearRel(Gamma(X), std::tgamma(X), 2E-14)) << "Gamma(" << X << ")";
  }
}

TEST(MathSpecial, LnGammaValues) {
  EXPECT_NEAR(LnGamma(1), 0, 1E-15);
  EXPECT_NEAR(LnGamma(2), 0, 1E-15);
  EXPECT_TRUE(NearRel(LnGamma(10), std::log(362880.0), 1E-15));
  EXPECT_TRUE(NearRel(LnGamma(-1.5), std::log(4 * 1.772453850905516 / 3), 1E-15));
  EXPECT_TRUE(NearRel(LnGamma(0.5), std::log(1.772453850905516), 1E-15));
  EXPECT_TRUE(NearRel(LnGamma(1E300), std::lgamma(1E300), 1E-15));
  for (double X = -29.7; X < 500; X += 0.41) {
    if (std::tgamma(X) <= 0) continue;  // negative gamma: no logarithm
    EXPECT_TRUE(NearRel(LnGamma(X), std::lgamma(X), 1E-13)) << "LnGamma(" << X << ")";
  }
}

TEST(MathSpecial, PolesAreNotDefined) {
  const QString NotDefined = "Not Defined for that Value";
  // 1E-300 and −3.00000000000001 lie close enough to a pole to count as one, and every Double of
  // magnitude 1E20 is an integer, so −1E20 is a pole too.
  for (double X : {0.0, -0.0, -1.0, -2.0, -3.00000000000001, 1E-300, -1E-300, -1E20, double(NAN),
                   double(INFINITY), double(-INFINITY)}) {
    EXPECT_EQ(MathErrorOf([X] { Gamma(X); }), NotDefined) << X;
    EXPECT_EQ(MathErrorOf([X] { LnGamma(X); }), NotDefined) << X;
  }
  // At 1E-4 from −3 the argument is outside the pole band and gives a large finite value.
  EXPECT_NO_THROW(Gamma(-2.9999));
  EXPECT_NO_THROW(Gamma(-3.0001));
}

TEST(MathSpecial, NegativeGammaHasNoLogarithm) {
  // Gamma is negative on (−1, 0), (−3, −2) and (−5, −4), so its logarithm does not exist there.
  for (double X : {-0.5, -2.5, -4.25}) {
    EXPECT_THROW(LnGamma(X), EInvalidOp) << X;
  }
}

TEST(MathSpecial, OverflowAndUnderflow) {
  // 171! is about 1.24E309, past the Double maximum; LnGamma(1E307) is roughly 1E307 · ln 1E307,
  // about 7E309, and overflows as well.
  EXPECT_THROW(Gamma(172), EOverflow);
  EXPECT_THROW(Gamma(1E300), EOverflow);
  EXPECT_THROW(LnGamma(1E307), EOverflow);
  // Tiny results of large negative arguments underflow to zero (not an error).
  EXPECT_TRUE(NearRel(Gamma(-171.5), std::tgamma(-171.5), 1E-12));
  EXPECT_EQ(Gamma(-200.5), 0);
  EXPECT_EQ(Gamma(-3000.5), 0);
}

TEST(MathSpecial, ReciprocalGamma) {
  // At poles the reciprocal is a plain 0, and for 2000 Gamma is far above the range, so its
  // reciprocal underflows to 0.
  EXPECT_EQ(ReciprocalGamma(0), 0);
  EXPECT_EQ(ReciprocalGamma(-3), 0);
  EXPECT_EQ(ReciprocalGamma(-1), 0);
  EXPECT_TRUE(NearRel(ReciprocalGamma(5), 1.0 / 24, 2E-15));
  EXPECT_TRUE(NearRel(ReciprocalGamma(-0.5), -1 / (2 * 1.772453850905516), 2E-15));
  EXPECT_EQ(ReciprocalGamma(2000), 0);
  // 1/Gamma of a large negative non-integer is beyond the Double range.
  EXPECT_THROW(ReciprocalGamma(-200.5), EOverflow);
}

}  // namespace
