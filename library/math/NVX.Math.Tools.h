#pragma once
// Numeric foundation: tolerances, comparisons, forgiving floor and ceiling,
// the division family, logarithms, powers and rounding. Failures throw
// EMathError (or one of the floating-point errors of NVX.Math.FPU.h).

#include <cstdint>

#include "NVX.Exceptions.h"
#include "NVX.Globals.h"
#include "NVX.Resources.Math.h"

// Magnitudes below these count as zero.
constexpr Extended NVXZeroExtended = 5E-3240L;
constexpr double NVXZeroDouble = 5E-250;
// Relative comparison tolerances.
constexpr Extended NVXEpsExtended = 1E-17L;
constexpr double NVXEpsDouble = 1E-13;
constexpr int NVXZeroSideExpExtended = -17;
constexpr int NVXZeroSideExpDouble = -13;
constexpr Extended NVXSingleZeroFactor = 0.1L;
constexpr Extended NVXLn2 = 0.69314718055994530943L;
constexpr Extended NVXLn10 = 2.302585092994045684L;
constexpr Extended NVXPi = 3.1415926535897932385L;
constexpr Extended NVXRoundingHalf = 0.50000000000000001L;

// Throws EMathError with the math text Id in the library's default language.
[[noreturn]] void RaiseMathError(TNVXResMath Id);

bool FloatIsZero(Extended X, Extended Tol);
bool DoubleIsZero(double X, double Tol);
Extended FloatTolerance(Extended A, Extended B, Extended Eps);
double DoubleTolerance(double A, double B, double Eps);
bool SameFloat(Extended A, Extended B, Extended Eps, bool ExactZero);
bool SameDouble(double A, double B, double Eps, bool ExactZero);
bool NotSameFloat(Extended A, Extended B, Extended Eps, bool ExactZero);
bool NotSameDouble(double A, double B, double Eps, bool ExactZero);
bool GreaterFloat(Extended A, Extended B, Extended Eps);
bool GreaterDouble(double A, double B, double Eps);
bool LessFloat(Extended A, Extended B, Extended Eps);
bool LessDouble(double A, double B, double Eps);

// The forgiving floor and ceiling as Extended values, without the 64-bit
// limit: an integral value (every value of 2^63 or more is one) is its own
// floor and ceiling. The tolerance never moves a value across an integer, so
// the floor is never above the ceiling. NaN and infinities are EInvalidOp.
Extended FloorExtended(Extended X);
Extended CeilExtended(Extended X);

std::int64_t FloorFloat(Extended X);
std::int64_t FloorDouble(double X);
std::int64_t CeilFloat(Extended X);
std::int64_t CeilDouble(double X);
std::int32_t FloorDivInt(std::int32_t A, std::int32_t B);

Extended ModFloor(Extended X, Extended Y, Extended Tol);
Extended DivFloor(Extended X, Extended Y, Extended Tol);
Extended ModTrunc(Extended X, Extended Y, Extended Tol);
Extended DivTrunc(Extended X, Extended Y, Extended Tol);

Extended Log2Float(Extended X, Extended Tol);
Extended Log10Float(Extended X, Extended Tol);
double Log10Double(double X, double Tol);
Extended IntPowerFloat(Extended X, std::int32_t N);
double IntPowerDouble(double X, std::int32_t N);
Extended PowerFloat(Extended X, Extended Y);
Extended TwoToPower(Extended X);
Extended RoundToDecimals(Extended X, std::int32_t Decimals);

// Rounds X to a Double; NaN is EInvalidOp, a value beyond the Double range
// EOverflow (a Double result never silently becomes infinite).
double CheckedToDouble(Extended X);

inline Extended MinFloat(Extended A, Extended B) {
  return A < B ? A : B;
}
inline double MinDouble(double A, double B) {
  return A < B ? A : B;
}
