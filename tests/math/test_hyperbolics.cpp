/*
 * Tests the angle conversions, trigonometric wrappers and hyperbolic functions of the Extended
 * math library against closed forms and the standard library's long double functions. Errors are
 * checked in two ways: by exception type with EXPECT_THROW, or by the message text of the caught
 * EMathError through MathErrorOf, which tells apart errors of the same family such as "Invalid
 * Value" and "Not Defined for that Value". Near scales one tolerance by the expected magnitude
 * once that exceeds 1, so the same Rel serves small and large results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "NVX.Math.Hyperbolics.h"
#include "NVX.Math.Tools.h"

namespace {

// Runs Fn and returns the message of any EMathError it throws, or an empty QString when it returns
// normally; other exception types are not caught and fail the test.
QString MathErrorOf(const std::function<void()>& Fn) {
  try {
    Fn();
  } catch (const EMathError& E) {
    return E.Message();
  }
  return QString();
}

// Relative closeness for Extended results.
::testing::AssertionResult Near(Extended Actual, Extended Expected, Extended Rel) {
  const Extended Diff = std::fabs(Actual - Expected);
  // The allowed gap is Rel times max(|Expected|, 1): for Expected 1E4 and Rel 1E-18 that is 1E-14,
  // but for Expected 1E-30 it stays 1E-18 absolute, which is why the small-argument checks pass
  // Rel 1E-48.
  const Extended Scale = std::fabs(Expected) > 1 ? std::fabs(Expected) : 1;
  if (Diff <= Rel * Scale) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "actual " << static_cast<double>(Actual) << " expected "
         << static_cast<double>(Expected) << " diff " << static_cast<double>(Diff);
}

// Fails if the angle-mode enumerators are reordered or renumbered.
TEST(MathHyperbolics, AngleModeOrdinals) {
  EXPECT_EQ(amDegrees, 0);
  EXPECT_EQ(amRadians, 1);
  EXPECT_EQ(amGradiants, 2);
}

struct ConversionCase {
  double (*Fn)(double);
  double X, Expected;
};

TEST(MathHyperbolics, AngleConversions) {
  const double Pi = 3.141592653589793;
  const std::vector<ConversionCase> Cases = {
      {&DegToGrad, 90, 100},     {&GradToDeg, 100, 90},     {&GradToDeg, 1, 0.9},
      {&DegToRad, 180, Pi},      {&RadToDeg, Pi, 180},      {&GradToRad, 200, Pi},
      {&RadToGrad, Pi, 200},     {&DegToGrad, 1, 10.0 / 9}, {&RadToGrad, 1, 200 / Pi},
      {&GradToRad, 1, Pi / 200}, {&DegToRad, 0, 0},         {&RadToDeg, -Pi / 2, -90},
  };
  for (const auto& C : Cases) {
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so the Pi-based cases need not round
    // exactly; GradToDeg(1) is 0.9 because 100 grad equal 90 degrees.
    EXPECT_DOUBLE_EQ(C.Fn(C.X), C.Expected) << C.X;
  }
  // Multiplying by 200/π (about 63.7) carries 1.7E308 past the Double maximum of about 1.8E308,
  // and NaN input is rejected instead of propagated.
  EXPECT_THROW(RadToGrad(1.7E308), EOverflow);
  EXPECT_THROW(DegToRad(NAN), EInvalidOp);
}

TEST(MathHyperbolics, TangentAndItsPoles) {
  EXPECT_EQ(TanFloat(0), 0);
  EXPECT_TRUE(Near(TanFloat(NVXPi / 4), 1, 1E-17L));
  EXPECT_TRUE(Near(TanFloat(-NVXPi / 4), -1, 1E-17L));
  EXPECT_TRUE(Near(TanFloat(1), std::tan(1.0L), 1E-18L));
  // Odd multiples of π/2, far ones such as 201·π/2 included, are reported with the
  // division-by-zero message, not as huge finite values.
  for (Extended Pole : {NVXHalfPi, -NVXHalfPi, 3 * NVXHalfPi, 201 * NVXHalfPi}) {
    EXPECT_EQ(MathErrorOf([Pole] { TanFloat(Pole); }), "Division by Zero")
        << static_cast<double>(Pole);
  }
  // Near the pole but outside the relative tolerance the tangent is a value.
  EXPECT_GT(TanFloat(NVXHalfPi - 1E-10L), 1E9L);
  // Non-finite arguments have no tangent, so both infinity and NaN give EInvalidOp.
  EXPECT_THROW(TanFloat(INFINITY), EInvalidOp);
  EXPECT_THROW(TanFloat(NAN), EInvalidOp);
}

TEST(MathHyperbolics, PlatformWrappersRejectNonFinite) {
  EXPECT_TRUE(Near(SinFloat(NVXPi / 6), 0.5L, 1E-18L));
  EXPECT_TRUE(Near(CosFloat(NVXPi / 3), 0.5L, 1E-18L));
  EXPECT_TRUE(Near(ArcTanFloat(1), NVXPi / 4, 1E-18L));
  // An infinite argument is accepted here because its arctangent is finite, while sine and cosine
  // of infinity below are invalid.
  EXPECT_TRUE(Near(ArcTanFloat(INFINITY), NVXHalfPi, 1E-18L));
  EXPECT_THROW(SinFloat(INFINITY), EInvalidOp);
  EXPECT_THROW(CosFloat(-INFINITY), EInvalidOp);
  EXPECT_THROW(SinFloat(NAN), EInvalidOp);
}

TEST(MathHyperbolics, InverseSineAndCosine) {
  // The endpoints must come back exactly as the library constants, so EXPECT_EQ is used instead of
  // a tolerance.
  EXPECT_EQ(ArcSinFloat(1), NVXHalfPi);
  EXPECT_EQ(ArcSinFloat(-1), -NVXHalfPi);
  EXPECT_EQ(ArcSinFloat(0), 0);
  EXPECT_DOUBLE_EQ(static_cast<double>(ArcSinFloat(0.5L)), 3.141592653589793 / 6);
  EXPECT_DOUBLE_EQ(static_cast<double>(ArcSinFloat(-0.5L)), -3.141592653589793 / 6);
  EXPECT_EQ(ArcCosFloat(-1), NVXPi);
  EXPECT_EQ(ArcCosFloat(0), NVXHalfPi);
  EXPECT_EQ(ArcCosFloat(1), 0);
  EXPECT_DOUBLE_EQ(static_cast<double>(ArcCosFloat(0.5L)), 3.141592653589793 / 3);
  EXPECT_DOUBLE_EQ(static_cast<double>(ArcCosFloat(-0.5L)), 2 * 3.141592653589793 / 3);
  // Any argument beyond ±1, however slightly, and non-finite ones raise the "Invalid Value"
  // message from both functions.
  for (Extended X : {1.0000000000000000001L, -1.0000000000000000001L, Extended(2), Extended(NAN),
                     Extended(INFINITY)}) {
    EXPECT_EQ(MathErrorOf([X] { ArcSinFloat(X); }), "Invalid Value");
    EXPECT_EQ(MathErrorOf([X] { ArcCosFloat(X); }), "Invalid Value");
  }
}

struct Atan2Case {
  double Y, X, Expected;
};

// Covers each axis and quadrant; (0, 0) yields 0 by convention, and for (1E300, 1E-300) the
// quotient Y/X is beyond the Double range yet the angle must still be π/2.
TEST(MathHyperbolics, ArcTan2Quadrants) {
  const double Pi = 3.141592653589793;
  const std::vector<Atan2Case> Cases = {
      {0, -1, Pi},      {-1, 0, -Pi / 2},        {0, 0, 0},           {1, 0, Pi / 2},
      {0, 1, 0},        {1, 1, Pi / 4},          {1, -1, 3 * Pi / 4}, {-1, -1, -3 * Pi / 4},
      {-1, 1, -Pi / 4}, {1E300, 1E-300, Pi / 2},
  };
  for (const auto& C : Cases) {
    EXPECT_DOUBLE_EQ(ArcTan2Double(C.Y, C.X), C.Expected) << C.Y << ", " << C.X;
  }
  EXPECT_THROW(ArcTan2Double(NAN, 1), EInvalidOp);
}

TEST(MathHyperbolics, HyperbolicValues) {
  const Extended E = std::exp(1.0L);
  EXPECT_EQ(CoshFloat(0), 1);
  EXPECT_EQ(SinhFloat(0), 0);
  EXPECT_EQ(TanhFloat(0), 0);
  EXPECT_TRUE(Near(CoshFloat(1), (E + 1 / E) / 2, 1E-18L));
  EXPECT_TRUE(Near(CoshFloat(-1), (E + 1 / E) / 2, 1E-18L));
  EXPECT_TRUE(Near(SinhFloat(1), (E - 1 / E) / 2, 1E-18L));
  EXPECT_TRUE(Near(SinhFloat(-1), -(E - 1 / E) / 2, 1E-18L));
  EXPECT_TRUE(Near(TanhFloat(1), (E - 1 / E) / (E + 1 / E), 1E-18L));
  // Small arguments keep their relative precision.
  EXPECT_TRUE(Near(SinhFloat(1E-30L), 1E-30L, 1E-48L));
  EXPECT_TRUE(Near(TanhFloat(-1E-30L), -1E-30L, 1E-48L));
  // Saturation instead of inf/inf.
  EXPECT_EQ(TanhFloat(20000), 1);
  EXPECT_EQ(TanhFloat(-20000), -1);
  // The largest arguments whose result still fits.
  EXPECT_GT(CoshFloat(11357), 9E4931L);
  EXPECT_LT(SinhFloat(-11357), -9E4931L);
}

TEST(MathHyperbolics, HyperbolicsFollowTheReference) {
  // The sweeps step by inexact increments so the sample points fall off round numbers; ArcCosh
  // starts at its domain edge 1 and grows geometrically to 1E30, ArcTanh stays inside (-1, 1).
  for (Extended X = -60; X < 60; X += 0.37L) {
    EXPECT_TRUE(Near(CoshFloat(X), std::cosh(X), 1E-18L)) << static_cast<double>(X);
    EXPECT_TRUE(Near(SinhFloat(X), std::sinh(X), 1E-18L)) << static_cast<double>(X);
    EXPECT_TRUE(Near(TanhFloat(X), std::tanh(X), 1E-18L)) << static_cast<double>(X);
    EXPECT_TRUE(Near(ArcSinhFloat(X), std::asinh(X), 1E-18L)) << static_cast<double>(X);
  }
  for (Extended X = 1; X < 1E30L; X *= 1.7L) {
    EXPECT_TRUE(Near(ArcCoshFloat(X), std::acosh(X), 1E-18L)) << static_cast<double>(X);
  }
  for (Extended X = -0.999L; X < 1; X += 0.0137L) {
    EXPECT_TRUE(Near(ArcTanhFloat(X), std::atanh(X), 1E-18L)) << static_cast<double>(X);
  }
}

TEST(MathHyperbolics, HyperbolicOverflow) {
  // Since 11357 still fits, 11360 is just past the top of the range; an infinite argument counts
  // as overflow, only NaN as an invalid operation.
  for (Extended X : {Extended(20000), Extended(-20000), Extended(11360), Extended(INFINITY)}) {
    EXPECT_THROW(CoshFloat(X), EOverflow) << static_cast<double>(X);
    EXPECT_THROW(SinhFloat(X), EOverflow) << static_cast<double>(X);
  }
  EXPECT_THROW(CoshFloat(NAN), EInvalidOp);
}

TEST(MathHyperbolics, InverseHyperbolics) {
  EXPECT_EQ(ArcCoshFloat(1), 0);
  EXPECT_TRUE(Near(ArcCoshFloat(CoshFloat(2.5L)), 2.5L, 1E-18L));
  EXPECT_TRUE(Near(ArcSinhFloat(SinhFloat(-3)), -3, 1E-18L));
  EXPECT_TRUE(Near(ArcTanhFloat(TanhFloat(0.75L)), 0.75L, 1E-18L));
  EXPECT_TRUE(Near(ArcTanhFloat(0.5L), 0.5L * std::log(3.0L), 1E-18L));
  EXPECT_EQ(ArcSinhFloat(0), 0);
  EXPECT_EQ(ArcTanhFloat(0), 0);
  // Large magnitudes: the square would overflow, the result does not.
  EXPECT_TRUE(Near(ArcCoshFloat(1E3000L), std::log(2E3000L), 1E-18L));
  EXPECT_TRUE(Near(ArcSinhFloat(-1E3000L), -std::log(2E3000L), 1E-18L));
  // A large negative argument must not cancel to ln 0.
  EXPECT_TRUE(Near(ArcSinhFloat(-1E10L), -std::log(2E10L), 1E-18L));
  // Small arguments keep their relative precision.
  EXPECT_TRUE(Near(ArcSinhFloat(1E-30L), 1E-30L, 1E-48L));
  EXPECT_TRUE(Near(ArcTanhFloat(1E-30L), 1E-30L, 1E-48L));
  // Below 1 ArcCosh is undefined, and ArcTanh is undefined at ±1 and beyond; NaN gives the same
  // message for both.
  for (Extended X : {0.5L, 0.0L, -1.0L, Extended(NAN)}) {
    EXPECT_EQ(MathErrorOf([X] { ArcCoshFloat(X); }), "Not Defined for that Value");
  }
  for (Extended X : {1.0L, -1.0L, 2.0L, Extended(NAN)}) {
    EXPECT_EQ(MathErrorOf([X] { ArcTanhFloat(X); }), "Not Defined for that Value");
  }
}

}  // namespace
