/*
 * Tests the tolerance-based comparisons, floor and ceiling, floor and truncating division,
 * logarithms, powers and decimal rounding for Extended and Double, plus the dictionary texts of
 * math errors. Most tests run a table of cases through one or two functions. Errors are identified
 * by exception type or, through MathErrorOf, by the message text. The cases also record the
 * thresholds the functions share: values tiny enough to count as zero (below 1E-3241 for Extended,
 * 1E-251 for Double, or within a given tolerance) make divisions fail with "Division by Zero" and
 * logarithms with "Value must be > 0".
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "NVX.Math.Tools.h"

namespace {

// Runs Fn and returns the message of the math error it raised, or "" when
// it raised nothing.
QString MathErrorOf(const std::function<void()>& Fn) {
  try {
    Fn();
  } catch (const EMathError& E) {
    return E.Message();
  }
  return QString();
}

TEST(MathTools, MathErrorCarriesDictionaryText) {
  EXPECT_EQ(MathErrorOf([] { RaiseMathError(emtDivideByZero); }), "Division by Zero");
  EXPECT_EQ(MathErrorOf([] { RaiseMathError(emtValueGZero); }), "Value must be > 0");
  EXPECT_EQ(MathErrorOf([] { RaiseMathError(emtInvalidXtoY); }), "Invalid XtoY");
  EXPECT_EQ(MathErrorOf([] { RaiseMathError(emtZeroToNegPower); }),
            "Cannot Raise 0 to a Negative Power");
  // A raised math error is exactly EMathError, not one of the FPU errors.
  EXPECT_THROW(RaiseMathError(emtDivideByZero), EMathError);
  // EZeroDivide is tried first, so reaching its handler means RaiseMathError threw the FPU
  // subtype; the EMathError handler absorbs the expected throw.
  try {
    RaiseMathError(emtDivideByZero);
  } catch (const EZeroDivide&) {
    ADD_FAILURE() << "a dictionary error is not the FPU's division error";
  } catch (const EMathError&) {
  }
}

struct SameCase {
  Extended A, B;
  // When set, only an exact zero equals zero; when clear, a value within the tolerance of zero
  // does too.
  bool ExactZero;
  bool Expected;
};

TEST(MathTools, SameFloatTable) {
  const std::vector<SameCase> Cases = {
      {1, 1 + 1E-18L, false, true},
      {1, 1 + 1E-16L, false, false},
      {0, 1E-18L, false, true},
      {0, 1E-18L, true, false},
      {1E-18L, 0, false, true},
      {0, 1E-16L, false, false},
      {0, 0, true, true},
      {-0.0L, 0, true, true},
      {1E300L, 1E300L * (1 + 1E-18L), true, true},
      {-5, 5, false, false},
      {NAN, NAN, false, false},
  };
  // Going by these cases, the Extended tolerance lies between 1E-18 and 1E-16 and scales with the
  // magnitude, so 1E300 differs from its neighbour by far more than 1E-18 in absolute terms and
  // still compares equal. NaN is never equal, and NotSameFloat must be the exact negation even for
  // NaN.
  for (const auto& C : Cases) {
    EXPECT_EQ(SameFloat(C.A, C.B, NVXEpsExtended, C.ExactZero), C.Expected)
        << "A=" << static_cast<double>(C.A) << " B=" << static_cast<double>(C.B);
    EXPECT_EQ(NotSameFloat(C.A, C.B, NVXEpsExtended, C.ExactZero), !C.Expected);
  }
}

TEST(MathTools, SameDoubleUsesItsOwnTolerances) {
  // The Double tolerance falls between 1E-14 and 1E-12, both relative to 1 and absolute near 0.
  EXPECT_TRUE(SameDouble(1, 1 + 1E-14, NVXEpsDouble, false));
  EXPECT_FALSE(SameDouble(1, 1 + 1E-12, NVXEpsDouble, false));
  EXPECT_TRUE(SameDouble(0, 1E-14, NVXEpsDouble, false));
  EXPECT_FALSE(SameDouble(0, 1E-12, NVXEpsDouble, false));
  EXPECT_FALSE(SameDouble(0, 1E-14, NVXEpsDouble, true));
}

TEST(MathTools, GreaterAndLessAroundZeroAndTolerance) {
  // A tiny positive value is still greater than zero, unlike SameFloat, which counts 1E-18 as
  // equal to 0; away from zero, a difference inside the tolerance is neither greater nor less.
  EXPECT_TRUE(GreaterFloat(1E-30L, 0, NVXEpsExtended));
  EXPECT_TRUE(LessFloat(-1E-30L, 0, NVXEpsExtended));
  EXPECT_FALSE(GreaterFloat(1 + 1E-18L, 1, NVXEpsExtended));
  EXPECT_FALSE(LessFloat(1, 1 + 1E-18L, NVXEpsExtended));
  EXPECT_TRUE(GreaterFloat(1 + 1E-16L, 1, NVXEpsExtended));
  EXPECT_TRUE(LessFloat(1, 1 + 1E-16L, NVXEpsExtended));
  EXPECT_TRUE(GreaterDouble(1 + 1E-12, 1, NVXEpsDouble));
  EXPECT_FALSE(GreaterDouble(1 + 1E-14, 1, NVXEpsDouble));
  // Pins FloatTolerance's result for these argument pairs; the first shows a negative tolerance
  // coming back as its magnitude.
  EXPECT_EQ(FloatTolerance(0, 0, -1E-17L), 1E-17L);
  EXPECT_EQ(FloatTolerance(0, -4, 1E-17L), 0.4L);
  EXPECT_EQ(FloatTolerance(2, -4, 1E-17L), 2E-17L);
}

TEST(MathTools, IsZeroUsesThresholdWhenToleranceIsZero) {
  // With tolerance 0 a fixed threshold applies, between 1E-3241 and 1E-3000 for Extended and
  // between 1E-251 and 1E-249 for Double; a nonzero tolerance is used by its magnitude, so 0.5
  // counts as zero with −1.
  EXPECT_TRUE(FloatIsZero(1E-3241L, 0));
  EXPECT_FALSE(FloatIsZero(1E-3000L, 0));
  EXPECT_TRUE(FloatIsZero(0.5L, 1));
  EXPECT_TRUE(FloatIsZero(-0.5L, -1));
  EXPECT_TRUE(DoubleIsZero(1E-251, 0));
  EXPECT_FALSE(DoubleIsZero(1E-249, 0));
}

struct FloorCase {
  Extended X;
  std::int64_t Floor, Ceil;
};

TEST(MathTools, FloorAndCeilForgiveRepresentationError) {
  // A value 1E-20 below 3 lies within the tolerance and floors to 3, while 1E-16 below is outside
  // it and floors to 2. ±9.2E18 still fits in int64, whose limit is about 9.22E18.
  const std::vector<FloorCase> Cases = {
      {2.99999999999999999999L, 3, 3},
      {2.9999999999999999L, 2, 3},
      {2.0000000000000000001L, 2, 2},
      {-2.5L, -3, -2},
      {2.5L, 2, 3},
      {-0.0L, 0, 0},
      {0, 0, 0},
      {-7, -7, -7},
      {-2.99999999999999999999L, -3, -3},
      {0.1L, 0, 1},
      {-0.1L, -1, 0},
      {9.2E18L, 9200000000000000000LL, 9200000000000000000LL},
      {-9.2E18L, -9200000000000000000LL, -9200000000000000000LL},
      // Large integral values come back exactly, not moved by the tolerance.
      {1E18L, 1000000000000000000LL, 1000000000000000000LL},
      {123456789012345678.0L, 123456789012345678LL, 123456789012345678LL},
      {-123456789012345678.0L, -123456789012345678LL, -123456789012345678LL},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(FloorFloat(C.X), C.Floor) << static_cast<double>(C.X);
    EXPECT_EQ(CeilFloat(C.X), C.Ceil) << static_cast<double>(C.X);
  }
  // With the coarser Double tolerance even 1E-14 below 3 floors to 3.
  EXPECT_EQ(FloorDouble(2.99999999999999), 3);
  EXPECT_EQ(FloorDouble(-2.5), -3);
  EXPECT_EQ(CeilDouble(2.00000000000001), 2);
  EXPECT_EQ(CeilDouble(-2.5), -2);
  EXPECT_EQ(FloorDouble(1E14), 100000000000000LL);
  EXPECT_EQ(CeilDouble(-123456789012345.0), -123456789012345LL);
  EXPECT_EQ(FloorDouble(1E18), 1000000000000000000LL);
}

TEST(MathTools, FloorAndCeilBeyondInt64AreInvalidOp) {
  // 9.3E18 passes the int64 limit, so these and non-finite values raise EInvalidOp instead of
  // wrapping.
  for (Extended X : {1E19L, -1E19L, 9.3E18L, -9.3E18L, 1E4000L, Extended(INFINITY),
                     Extended(-INFINITY), Extended(NAN)}) {
    EXPECT_THROW(FloorFloat(X), EInvalidOp) << static_cast<double>(X);
    EXPECT_THROW(CeilFloat(X), EInvalidOp) << static_cast<double>(X);
  }
  for (double X : {1E19, -1E19, 1E300, double(INFINITY), double(NAN)}) {
    EXPECT_THROW(FloorDouble(X), EInvalidOp) << X;
    EXPECT_THROW(CeilDouble(X), EInvalidOp) << X;
  }
}

TEST(MathTools, FloorDivInt) {
  // Quotients round toward minus infinity: −7/2 gives −4 where C++ division gives −3.
  EXPECT_EQ(FloorDivInt(7, 2), 3);
  EXPECT_EQ(FloorDivInt(-7, 2), -4);
  EXPECT_EQ(FloorDivInt(7, -2), -4);
  EXPECT_EQ(FloorDivInt(-7, -2), 3);
  EXPECT_EQ(FloorDivInt(-6, 2), -3);
  EXPECT_EQ(FloorDivInt(0, -5), 0);
  EXPECT_EQ(MathErrorOf([] { FloorDivInt(1, 0); }), "Division by Zero");
  // The single quotient that leaves the 32-bit range.
  EXPECT_EQ(MathErrorOf([] { FloorDivInt(INT32_MIN, -1); }),
            "Operation would cause an Integer overflow");
  EXPECT_EQ(FloorDivInt(INT32_MIN, 1), INT32_MIN);
}

struct DivisionCase {
  Extended X, Y;
  Extended ModFloor, DivFloor, ModTrunc, DivTrunc;
};

TEST(MathTools, DivisionFamilyTable) {
  const std::vector<DivisionCase> Cases = {
      {-7, 3, 2, -3, -1, -2},
      {7, 3, 1, 2, 1, 2},
      {7, -3, -2, -3, 1, -2},
      {-7, -3, -1, 2, -1, 2},
      {7.5L, -2, -0.5L, -4, 1.5L, -3},
      {6, 3, 0, 2, 0, 2},
      {0, 5, 0, 0, 0, 0},
  };
  for (const auto& C : Cases) {
    const Extended Tol = NVXZeroExtended;
    EXPECT_EQ(ModFloor(C.X, C.Y, Tol), C.ModFloor) << double(C.X) << " " << double(C.Y);
    EXPECT_EQ(DivFloor(C.X, C.Y, Tol), C.DivFloor) << double(C.X) << " " << double(C.Y);
    EXPECT_EQ(ModTrunc(C.X, C.Y, Tol), C.ModTrunc) << double(C.X) << " " << double(C.Y);
    EXPECT_EQ(DivTrunc(C.X, C.Y, Tol), C.DivTrunc) << double(C.X) << " " << double(C.Y);
  }
}

TEST(MathTools, DivisionFamilyByZeroAndBeyondInt64) {
  using Fn = Extended (*)(Extended, Extended, Extended);
  for (Fn F : {&ModFloor, &DivFloor, &ModTrunc, &DivTrunc}) {
    // The divisor counts as zero when it is exactly 0, below the Extended zero threshold
    // (1E-3300), or within a given tolerance (0.5 with tolerance 1).
    EXPECT_EQ(MathErrorOf([F] { F(1, 0, NVXZeroExtended); }), "Division by Zero");
    EXPECT_EQ(MathErrorOf([F] { F(1, 1E-3300L, NVXZeroExtended); }), "Division by Zero");
    EXPECT_EQ(MathErrorOf([F] { F(1, 0.5L, 1); }), "Division by Zero");
  }
  // A quotient beyond the 64-bit range is whole already: its own floor.
  EXPECT_EQ(DivFloor(1E30L, 7, NVXZeroExtended), std::trunc(1E30L / 7));
  EXPECT_NO_THROW(ModFloor(1E30L, 7, NVXZeroExtended));
  EXPECT_EQ(DivTrunc(1E30L, 7, NVXZeroExtended), std::trunc(1E30L / 7));
  EXPECT_NO_THROW(ModTrunc(1E30L, 7, NVXZeroExtended));
  // A quotient beyond the Extended range is an overflow, not a silent inf.
  EXPECT_THROW(DivTrunc(1E4000L, 1E-1000L, NVXZeroExtended), EOverflow);
}

TEST(MathTools, Logarithms) {
  // 1E-3000 lies above the zero threshold, so its logarithm is an ordinary −3000.
  EXPECT_TRUE(SameFloat(Log2Float(8, NVXZeroExtended), 3, 1E-17L, false));
  EXPECT_TRUE(SameFloat(Log2Float(0.125L, NVXZeroExtended), -3, 1E-17L, false));
  EXPECT_TRUE(SameFloat(Log10Float(1000, NVXZeroExtended), 3, 1E-17L, false));
  EXPECT_TRUE(SameFloat(Log10Float(1E-3000L, NVXZeroExtended), -3000, 1E-17L, false));
  EXPECT_EQ(Log10Float(1, NVXZeroExtended), 0);
  EXPECT_NEAR(Log10Double(1000, NVXZeroDouble), 3, 1E-15);
  // Zero and negatives never reach the platform, whatever the tolerance.
  for (Extended Tol : {NVXZeroExtended, Extended(0), Extended(-1)}) {
    for (Extended X : {Extended(0), Extended(-1), Extended(-0.0L), Extended(NAN)}) {
      EXPECT_EQ(MathErrorOf([&] { Log10Float(X, Tol); }), "Value must be > 0");
      EXPECT_EQ(MathErrorOf([&] { Log2Float(X, Tol); }), "Value must be > 0");
    }
  }
  // 0.5 lies within tolerance 1 of zero and 1E-3300 below the threshold, so both are rejected like
  // zero.
  EXPECT_EQ(MathErrorOf([] { Log10Float(0.5L, 1); }), "Value must be > 0");
  EXPECT_EQ(MathErrorOf([] { Log2Float(1E-3300L, NVXZeroExtended); }), "Value must be > 0");
  EXPECT_EQ(MathErrorOf([] { Log10Double(0, 0); }), "Value must be > 0");
  EXPECT_EQ(MathErrorOf([] { Log10Double(-3, NVXZeroDouble); }), "Value must be > 0");
  // An infinite argument is reported as overflow, not as an invalid value.
  EXPECT_THROW(Log10Float(INFINITY, NVXZeroExtended), EOverflow);
}

struct PowerCase {
  Extended X, Y, Expected;
};

TEST(MathTools, PowerFloatTable) {
  const std::vector<PowerCase> Cases = {
      {0, 0, 1},     {5, 0, 1},     {0, 3, 0},      {0, 0.5L, 0},     {-2, 3, -8},
      {-2, 2, 4},    {2, 10, 1024}, {2, -2, 0.25L}, {-1, 7, -1},      {-1, 1E9L, 1},
      {1, 1E30L, 1}, {4, 0.5L, 2},  {10, 3, 1000},  {1E-3000L, 0, 1},
  };
  for (const auto& C : Cases) {
    EXPECT_TRUE(SameFloat(PowerFloat(C.X, C.Y), C.Expected, 1E-17L, true))
        << double(C.X) << "^" << double(C.Y);
  }
}

TEST(MathTools, PowerFloatErrors) {
  EXPECT_EQ(MathErrorOf([] { PowerFloat(0, -1); }), "Cannot Raise 0 to a Negative Power");
  EXPECT_EQ(MathErrorOf([] { PowerFloat(0, -0.5L); }), "Cannot Raise 0 to a Negative Power");
  // A negative base with a non-integral exponent has no real result.
  EXPECT_EQ(MathErrorOf([] { PowerFloat(-8, 1.0L / 3); }), "Invalid XtoY");
  // An integral exponent beyond the 32-bit range counts as a real one.
  EXPECT_EQ(MathErrorOf([] { PowerFloat(-1, 4294967296.0L); }), "Invalid XtoY");
  // 10^5000 exceeds the Extended maximum near 1.19E4932; with a negative base and odd exponent the
  // overflow is still EOverflow.
  EXPECT_THROW(PowerFloat(10, 5000), EOverflow);
  EXPECT_THROW(PowerFloat(10, 5000.5L), EOverflow);
  EXPECT_THROW(PowerFloat(-10, 5001), EOverflow);
  EXPECT_THROW(PowerFloat(NAN, 2), EInvalidOp);
}

TEST(MathTools, IntPower) {
  EXPECT_EQ(IntPowerFloat(3, 5), 243);
  EXPECT_EQ(IntPowerFloat(-3, 3), -27);
  EXPECT_EQ(IntPowerFloat(2, -3), 0.125L);
  EXPECT_EQ(IntPowerFloat(7, 0), 1);
  EXPECT_EQ(IntPowerFloat(0, 0), 1);
  // INT32_MIN is even, so the result is 1; −INT32_MIN has no int32 value, so this exercises the
  // negative-exponent path at its limit.
  EXPECT_EQ(IntPowerFloat(-1, INT32_MIN), 1);
  EXPECT_EQ(IntPowerFloat(0.5L, 100000), 0);  // underflow is fine
  EXPECT_EQ(MathErrorOf([] { IntPowerFloat(0, -2); }), "Cannot Raise 0 to a Negative Power");
  // 2^20000 and 0.5^−20000 = 2^20000 both overflow, since the Extended exponent tops out at 16383.
  EXPECT_THROW(IntPowerFloat(2, 20000), EOverflow);
  EXPECT_THROW(IntPowerFloat(2, INT32_MAX), EOverflow);
  EXPECT_THROW(IntPowerFloat(0.5L, -20000), EOverflow);
  // A negative power whose reciprocal would overflow is a tiny value (or an
  // underflow to zero), not an overflow.
  EXPECT_EQ(IntPowerFloat(2, -16400), std::ldexp(1.0L, -16400));
  EXPECT_EQ(IntPowerFloat(2, INT32_MIN), 0);
  EXPECT_TRUE(SameFloat(IntPowerFloat(10, -4940), 1E-4940L, 1E-10L, true));
  EXPECT_EQ(PowerFloat(10, -5000), 0);
  EXPECT_EQ(IntPowerDouble(2, 10), 1024);
  EXPECT_EQ(IntPowerDouble(2, -1), 0.5);
  EXPECT_THROW(IntPowerDouble(10, 309), EOverflow);
  EXPECT_THROW(IntPowerDouble(10, -309), EOverflow);
  EXPECT_THROW(IntPowerDouble(0.5, -1100), EOverflow);
  EXPECT_THROW(IntPowerDouble(0.1, -400), EOverflow);
  // 2^1023 still fits the Double range.
  EXPECT_EQ(IntPowerDouble(0.5, -1023), std::ldexp(1.0, 1023));
  // A subnormal running product: the reciprocal keeps its digits.
  EXPECT_NEAR(IntPowerDouble(0.1, -308) / 1E308, 1, 5E-14);
  // 1E-251 counts as zero for Double, so a positive power gives 0 and a negative one is refused.
  EXPECT_EQ(IntPowerDouble(1E-251, 3), 0);  // below the Double zero threshold
  EXPECT_EQ(MathErrorOf([] { IntPowerDouble(1E-251, -1); }), "Cannot Raise 0 to a Negative Power");
}

TEST(MathTools, TwoToPower) {
  EXPECT_EQ(TwoToPower(0), 1);
  EXPECT_EQ(TwoToPower(1023), std::ldexp(1.0L, 1023));
  EXPECT_EQ(TwoToPower(-1022), std::ldexp(1.0L, -1022));
  // In these cases integral exponents are accepted from −1022 to 1023, while 1024 and −1024 raise
  // EOverflow.
  EXPECT_THROW(TwoToPower(1024), EOverflow);
  EXPECT_THROW(TwoToPower(-1024), EOverflow);
  EXPECT_TRUE(SameFloat(TwoToPower(0.5L), std::sqrt(2.0L), 1E-18L, true));
  // Non-integral exponents use the whole Extended range.
  EXPECT_TRUE(SameFloat(TwoToPower(1024.5L), std::ldexp(std::sqrt(2.0L), 1024), 1E-16L, true));
  EXPECT_THROW(TwoToPower(20000.5L), EOverflow);
  EXPECT_EQ(TwoToPower(-20000.5L), 0);
}

struct RoundCase {
  Extended X;
  std::int32_t Decimals;
  Extended Expected;
};

TEST(MathTools, RoundToDecimalsTable) {
  const std::vector<RoundCase> Cases = {
      {2.5L, 0, 3},
      {-2.5L, 0, -3},
      {1234.5678L, -2, 1200},
      {1234.5678L, 2, 1234.57L},
      {-1234.5678L, 2, -1234.57L},
      {0.125L, 2, 0.13L},
      {2.4999L, 0, 2},
      {0, 5, 0},
      {1E-3300L, 2, 0},
      {49, -2, 0},
      {50, -2, 100},
  };
  for (const auto& C : Cases) {
    EXPECT_TRUE(SameFloat(RoundToDecimals(C.X, C.Decimals), C.Expected, 1E-17L, true))
        << double(C.X) << " to " << C.Decimals;
  }
  // Values without digits at the rounding place come back unchanged instead
  // of overflowing on the way.
  EXPECT_EQ(RoundToDecimals(1E4000L, 1000), 1E4000L);
  EXPECT_EQ(RoundToDecimals(-1E4931L, 18), -1E4931L);
  EXPECT_EQ(RoundToDecimals(1.5L, 100000), 1.5L);
  EXPECT_EQ(RoundToDecimals(1E4000L, -5000), 0);
  EXPECT_EQ(RoundToDecimals(1E4932L, INT32_MIN), 0);
  // Rounding to the 10^4932 place still works at the top of the range: 1.15E4932 becomes 1E4932.
  EXPECT_TRUE(SameFloat(RoundToDecimals(1.15E4932L, -4932), 1E4932L, 1E-17L, true));
  EXPECT_TRUE(SameFloat(RoundToDecimals(123.456L, 18), 123.456L, 1E-17L, true));
  // Infinity is reported as overflow and NaN as an invalid operation.
  EXPECT_THROW(RoundToDecimals(INFINITY, 2), EOverflow);
  EXPECT_THROW(RoundToDecimals(NAN, 2), EInvalidOp);
}

}  // namespace
