#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>

#include "NVX.Math.FPU.h"

namespace {

// Values the optimiser cannot see, so the operations run at run time.
volatile Extended VZero = 0;
volatile Extended VOne = 1;
volatile Extended VMinusOne = -1;
volatile Extended VHuge = LDBL_MAX;
volatile Extended VTiny = LDBL_MIN;
volatile Extended VThree = 3;

TEST(MathFPU, CheckedArithmeticRaisesTheFloatingPointErrors) {
  EXPECT_THROW(CheckedDiv(VOne, VZero), EZeroDivide);
  EXPECT_THROW(CheckedDiv(VZero, VZero), EInvalidOp);
  EXPECT_THROW(CheckedMul(VHuge, VHuge), EOverflow);
  EXPECT_THROW(CheckedAdd(VHuge, VHuge), EOverflow);
  EXPECT_THROW(CheckedSub(-VHuge, VHuge), EOverflow);
  EXPECT_THROW(CheckedSub(Extended(INFINITY), Extended(INFINITY)), EInvalidOp);
}

TEST(MathFPU, CheckedLambdasRaiseInvalidForNegativeRootsAndLogs) {
  EXPECT_THROW(FPUChecked([] { return std::sqrt(VMinusOne); }), EInvalidOp);
  EXPECT_THROW(FPUChecked([] { return std::log(VMinusOne); }), EInvalidOp);
  EXPECT_THROW(FPUChecked([] { return std::log(VZero); }), EZeroDivide);
  EXPECT_THROW(FPUChecked([] { return std::exp(Extended(VHuge)); }), EOverflow);
}

TEST(MathFPU, UnderflowAndInexactAreNoErrors) {
  EXPECT_EQ(CheckedMul(VTiny, VTiny), 0);
  EXPECT_NO_THROW(CheckedDiv(VTiny, VHuge));
  EXPECT_NO_THROW(CheckedDiv(VOne, VThree));
  EXPECT_EQ(FPUChecked([] { return std::exp(-Extended(VHuge)); }), 0);
  EXPECT_EQ(CheckedAdd(2, 3), 5);
}

TEST(MathFPU, ErrorsAreMathErrorsAndLeaveNoStickyFlags) {
  EXPECT_THROW(CheckedDiv(VOne, VZero), EMathError);
  // After an error the next checked operation starts clean.
  try {
    CheckedMul(VHuge, VHuge);
  } catch (const EOverflow&) {
  }
  EXPECT_EQ(CheckedMul(VThree, VThree), 9);
  // A non-finite result is an error even when it arrives without a flag.
  EXPECT_THROW(FPUCheck(INFINITY), EOverflow);
  EXPECT_THROW(FPUCheck(NAN), EInvalidOp);
  FPUClear();
  EXPECT_NO_THROW(FPUCheckFlags());
}

TEST(MathFPU, ClearingTakesTheFlagsOfBothUnits) {
  // Extended arithmetic runs on the x87 unit, double arithmetic (in the
  // library and in Qt) on SSE: a flag left in either would fail the next
  // checked operation.
  volatile double DZero = 0, DOne = 1;
  for (int Flag : {FE_DIVBYZERO, FE_INVALID, FE_OVERFLOW, FE_INEXACT}) {
    volatile double D = Flag == FE_DIVBYZERO  ? DOne / DZero
                        : Flag == FE_INVALID  ? DZero / DZero
                        : Flag == FE_OVERFLOW ? 1e308 * (DOne * 10)
                                              : DOne / 3;
    volatile Extended X = Flag == FE_DIVBYZERO  ? VOne / VZero
                          : Flag == FE_INVALID  ? VZero / VZero
                          : Flag == FE_OVERFLOW ? VHuge * VHuge
                                                : VOne / VThree;
    (void)D;
    (void)X;
    ASSERT_TRUE(std::fetestexcept(Flag)) << Flag;
    FPUClear();
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << Flag;
    EXPECT_NO_THROW(FPUCheckFlags());
  }
  // Only the flags are touched: the rounding mode stays.
  std::fesetround(FE_DOWNWARD);
  FPUClear();
  EXPECT_EQ(std::fegetround(), FE_DOWNWARD);
  std::fesetround(FE_TONEAREST);
}

}  // namespace
