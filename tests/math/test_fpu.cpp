#include <gtest/gtest.h>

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

}  // namespace
