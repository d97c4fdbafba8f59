// Floor, ceiling and the division family on values where a rounded quotient
// or the 64-bit range used to give wrong results.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "NVX.Math.Tools.h"

namespace {

struct WholeCase {
  Extended X, Y;
  Extended ModFloor, DivFloor, ModTrunc, DivTrunc;
};

TEST(LargeIntegers, WholeNumbersDivideExactly) {
  const std::vector<WholeCase> Cases = {
      {1E18L, 7, 1, 142857142857142857.0L, 1, 142857142857142857.0L},
      {200000000000000001.0L, 2, 1, 100000000000000000.0L, 1, 100000000000000000.0L},
      {-1E18L, 7, 6, -142857142857142858.0L, -1, -142857142857142857.0L},
      {1E18L, -7, -6, -142857142857142858.0L, 1, -142857142857142857.0L},
      {18446744073709551615.0L, 10, 5, 1844674407370955161.0L, 5, 1844674407370955161.0L},
      {-6, 3, 0, -2, 0, -2},
  };
  for (const auto& C : Cases) {
    const Extended Tol = NVXZeroExtended;
    EXPECT_EQ(ModFloor(C.X, C.Y, Tol), C.ModFloor) << double(C.X) << " " << double(C.Y);
    EXPECT_EQ(DivFloor(C.X, C.Y, Tol), C.DivFloor) << double(C.X) << " " << double(C.Y);
    EXPECT_EQ(ModTrunc(C.X, C.Y, Tol), C.ModTrunc) << double(C.X) << " " << double(C.Y);
    EXPECT_EQ(DivTrunc(C.X, C.Y, Tol), C.DivTrunc) << double(C.X) << " " << double(C.Y);
  }
  // Beyond 2^64 the remainders stay exact.
  EXPECT_EQ(ModTrunc(1E20L, 7, NVXZeroExtended), 2);
  EXPECT_EQ(ModFloor(1E20L, 7, NVXZeroExtended), 2);
  EXPECT_EQ(ModFloor(-1E20L, 7, NVXZeroExtended), 5);
  // A zero result has no sign.
  EXPECT_FALSE(std::signbit(ModTrunc(-6, 3, NVXZeroExtended)));
  EXPECT_FALSE(std::signbit(DivTrunc(0, -5, NVXZeroExtended)));
  EXPECT_FALSE(std::signbit(DivFloor(0, -5, NVXZeroExtended)));
}

TEST(LargeIntegers, FractionsStillForgiveRepresentationError) {
  // 0.3 / 0.1 is a hair below 3: the forgiving floor takes it as 3.
  EXPECT_NEAR(double(ModFloor(0.3L, 0.1L, NVXZeroExtended)), 0, 1E-18);
  EXPECT_EQ(DivFloor(0.3L, 0.1L, NVXZeroExtended), 3);
}

TEST(LargeIntegers, IntegralValuesBeyondInt64AreTheirOwnFloorAndCeiling) {
  const Extended Max = std::numeric_limits<Extended>::max();
  for (const Extended X : {1E19L, -1E19L, 9.3E18L, 1E4000L, -Max, Max}) {
    EXPECT_EQ(FloorExtended(X), X) << double(X);
    EXPECT_EQ(CeilExtended(X), X) << double(X);
  }
  EXPECT_THROW(FloorExtended(Extended(NAN)), EInvalidOp);
  EXPECT_THROW(CeilExtended(Extended(INFINITY)), EInvalidOp);
}

TEST(LargeIntegers, FloorIsNeverAboveCeiling) {
  // Where the tolerance spans a whole unit it must not push a value across
  // an integer: the floor would then pass the ceiling.
  const Extended Values[] = {
      1E17L + 0.5L, 1E17L + 0.25L, 1E17L + 0.75L,           -1E17L - 0.5L, 5E17L + 0.5L,
      2.5L,         -2.5L,         2.99999999999999999999L, 1E16L + 0.5L,  4611686018427387904.5L};
  for (const Extended X : Values) {
    EXPECT_LE(FloorExtended(X), CeilExtended(X)) << double(X);
    EXPECT_LE(FloorFloat(X), CeilFloat(X)) << double(X);
    EXPECT_LE(FloorExtended(X), std::ceil(X));
    EXPECT_GE(CeilExtended(X), std::floor(X));
  }
  EXPECT_EQ(FloorExtended(1E17L + 0.5L), 1E17L);
  EXPECT_EQ(CeilExtended(1E17L + 0.5L), 1E17L + 1);
  EXPECT_EQ(FloorExtended(1E17L + 0.75L), 1E17L + 1);
  EXPECT_EQ(CeilExtended(1E17L + 0.25L), 1E17L);
  for (const double X : {1E15 + 0.5, 5E14 + 0.25, -1E15 - 0.5})
    EXPECT_LE(FloorDouble(X), CeilDouble(X)) << X;
}

}  // namespace
