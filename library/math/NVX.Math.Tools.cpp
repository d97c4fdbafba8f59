#include "NVX.Math.Tools.h"

#include <cmath>
#include <limits>

#include "NVX.Math.FPU.h"

namespace {

// Bounds of the signed 64-bit and 32-bit ranges as exact floating-point values:
// a value is convertible when Low <= V < High.
constexpr Extended Int64LowExtended = -9223372036854775808.0L;
constexpr Extended Int64HighExtended = 9223372036854775808.0L;
constexpr double Int64LowDouble = -9223372036854775808.0;
constexpr double Int64HighDouble = 9223372036854775808.0;
constexpr Extended Int32LowExtended = -2147483648.0L;
constexpr Extended Int32HighExtended = 2147483647.0L;

// Converting a value outside the range is undefined in C++, so the range is
// checked first; out of range (or NaN) is the invalid-operation error.
std::int64_t TruncToInt64(Extended R) {
  if (!(R >= Int64LowExtended && R < Int64HighExtended)) throw EInvalidOp();
  return static_cast<std::int64_t>(R);
}

std::int64_t TruncToInt64(double R) {
  if (!(R >= Int64LowDouble && R < Int64HighDouble)) throw EInvalidOp();
  return static_cast<std::int64_t>(R);
}

// X to the power E > 0 by square and multiply; false when a running value
// (a square or a partial product) leaves the range of T.
template <class T>
bool SquareMultiply(T X, std::int64_t E, T& Result) {
  T Base = X;
  Result = 1;
  while (E > 0) {
    while (E % 2 == 0) {
      E /= 2;
      Base = Base * Base;
      if (std::isinf(Base)) return false;
    }
    Result = Result * Base;
    if (std::isinf(Result)) return false;
    --E;
  }
  return true;
}

// Y is integral (within the tolerance) and fits a signed 32-bit integer.
bool IntegralInt32(Extended Y, std::int32_t& N) {
  const Extended I = std::trunc(Y);
  if (!SameFloat(Y, I, NVXEpsExtended, false)) return false;
  if (!(I >= Int32LowExtended && I <= Int32HighExtended)) return false;
  N = static_cast<std::int32_t>(I);
  return true;
}

}  // namespace

double CheckedToDouble(Extended X) {
  // Halfway between the largest Double and 2^1024: from here on the rounding
  // goes to infinity.
  static const Extended Limit = std::ldexp(1.0L, 1024) - std::ldexp(1.0L, 970);
  if (std::isnan(X)) throw EInvalidOp();
  if (std::fabs(X) >= Limit) throw EOverflow();
  return static_cast<double>(X);
}

void RaiseMathError(TNVXResMath Id) {
  throw EMathError(GetMathText(Id));
}

bool FloatIsZero(Extended X, Extended Tol) {
  if (Tol == 0) Tol = NVXZeroExtended;
  return std::fabs(X) < std::fabs(Tol);
}

bool DoubleIsZero(double X, double Tol) {
  if (Tol == 0) Tol = NVXZeroDouble;
  return std::fabs(X) < std::fabs(Tol);
}

Extended FloatTolerance(Extended A, Extended B, Extended Eps) {
  if (A == 0 && B == 0) return std::fabs(Eps);
  if (A == 0) return NVXSingleZeroFactor * std::fabs(B);
  if (B == 0) return NVXSingleZeroFactor * std::fabs(A);
  return std::fabs(Eps) * MinFloat(std::fabs(A), std::fabs(B));
}

double DoubleTolerance(double A, double B, double Eps) {
  if (A == 0 && B == 0) return std::fabs(Eps);
  if (A == 0) return static_cast<double>(NVXSingleZeroFactor) * std::fabs(B);
  if (B == 0) return static_cast<double>(NVXSingleZeroFactor) * std::fabs(A);
  return std::fabs(Eps) * MinDouble(std::fabs(A), std::fabs(B));
}

bool SameFloat(Extended A, Extended B, Extended Eps, bool ExactZero) {
  const bool ZeroA = A == 0;
  const bool ZeroB = B == 0;
  if (ZeroA && ZeroB) return true;
  if (!ZeroA && !ZeroB) return std::fabs(A - B) <= FloatTolerance(A, B, Eps);
  if (ExactZero) return false;
  return std::log10(std::fabs(ZeroA ? B : A)) < NVXZeroSideExpExtended;
}

bool SameDouble(double A, double B, double Eps, bool ExactZero) {
  const bool ZeroA = A == 0;
  const bool ZeroB = B == 0;
  if (ZeroA && ZeroB) return true;
  if (!ZeroA && !ZeroB) return std::fabs(A - B) <= DoubleTolerance(A, B, Eps);
  if (ExactZero) return false;
  return std::log10(std::fabs(ZeroA ? B : A)) < NVXZeroSideExpDouble;
}

bool NotSameFloat(Extended A, Extended B, Extended Eps, bool ExactZero) {
  return !SameFloat(A, B, Eps, ExactZero);
}

bool NotSameDouble(double A, double B, double Eps, bool ExactZero) {
  return !SameDouble(A, B, Eps, ExactZero);
}

bool GreaterFloat(Extended A, Extended B, Extended Eps) {
  return A - B > FloatTolerance(A, B, Eps);
}

bool GreaterDouble(double A, double B, double Eps) {
  return A - B > DoubleTolerance(A, B, Eps);
}

bool LessFloat(Extended A, Extended B, Extended Eps) {
  return A - B < -FloatTolerance(A, B, Eps);
}

bool LessDouble(double A, double B, double Eps) {
  return A - B < -DoubleTolerance(A, B, Eps);
}

// A value within the relative tolerance below an integer (representation
// error) floors to that integer, and one just above an integer ceils to it.
// The tolerance decides between the two neighbouring integers only, so large
// integral values come back exactly instead of being pushed by the tolerance;
// and only for the integer the value is nearer to, so that where the
// tolerance spans a whole unit the floor still never passes the ceiling.
template <class T, class Greater>
T ForgivingFloor(T X, T Eps, Greater IsGreater) {
  if (!std::isfinite(X)) throw EInvalidOp();
  const T Down = std::floor(X);
  const T Up = std::ceil(X);
  if (Down == Up) return Down;
  return !IsGreater(Up, X, Eps) && Up - X < X - Down ? Up : Down;
}

template <class T, class Less>
T ForgivingCeil(T X, T Eps, Less IsLess) {
  if (!std::isfinite(X)) throw EInvalidOp();
  const T Down = std::floor(X);
  const T Up = std::ceil(X);
  if (Down == Up) return Down;
  return !IsLess(Down, X, Eps) && X - Down < Up - X ? Down : Up;
}

Extended FloorExtended(Extended X) {
  return ForgivingFloor<Extended>(X, NVXEpsExtended, GreaterFloat);
}

Extended CeilExtended(Extended X) {
  return ForgivingCeil<Extended>(X, NVXEpsExtended, LessFloat);
}

std::int64_t FloorFloat(Extended X) {
  return TruncToInt64(FloorExtended(X));
}

std::int64_t FloorDouble(double X) {
  return TruncToInt64(ForgivingFloor<double>(X, NVXEpsDouble, GreaterDouble));
}

std::int64_t CeilFloat(Extended X) {
  return TruncToInt64(CeilExtended(X));
}

std::int64_t CeilDouble(double X) {
  return TruncToInt64(ForgivingCeil<double>(X, NVXEpsDouble, LessDouble));
}

std::int32_t FloorDivInt(std::int32_t A, std::int32_t B) {
  if (B == 0) RaiseMathError(emtDivideByZero);
  // The one quotient that does not fit: the machine would trap on it.
  if (A == std::numeric_limits<std::int32_t>::min() && B == -1) RaiseMathError(emtIntegerOverflow);
  const std::int32_t Q = A / B;
  if ((A % B != 0) && ((A < 0) != (B < 0))) return Q - 1;
  return Q;
}

// Whole numbers divide exactly: the remainder of fmod is exact, and below
// 2^64 so is X minus it, whose quotient by Y is then a representable whole
// number that the division gives exactly. Going through a rounded X / Y
// instead gives 1E18 mod 7 = -6.
namespace {

bool Whole(Extended X) {
  return std::isfinite(X) && X == std::trunc(X);
}

bool ExactDivision(Extended X, Extended Y) {
  static const Extended Limit = std::ldexp(1.0L, 64);
  return Whole(X) && Whole(Y) && std::fabs(X) < Limit;
}

// The remainder of truncated division of whole numbers (sign of X), a zero
// without a sign.
Extended WholeRemainder(Extended X, Extended Y) {
  const Extended R = std::fmod(X, Y);
  return R == 0 ? 0 : R;
}

bool FloorAdjusts(Extended R, Extended Y) {
  return R != 0 && (R < 0) != (Y < 0);
}

}  // namespace

Extended ModFloor(Extended X, Extended Y, Extended Tol) {
  if (FloatIsZero(Y, Tol)) RaiseMathError(emtDivideByZero);
  if (Whole(X) && Whole(Y)) {
    const Extended R = WholeRemainder(X, Y);
    return FloorAdjusts(R, Y) ? FPUChecked([&] { return R + Y; }) : R;
  }
  const Extended Q = FloorExtended(CheckedDiv(X, Y));
  return FPUChecked([&] { return X - Y * Q; });
}

Extended DivFloor(Extended X, Extended Y, Extended Tol) {
  if (FloatIsZero(Y, Tol)) RaiseMathError(emtDivideByZero);
  if (ExactDivision(X, Y)) {
    const Extended R = WholeRemainder(X, Y);
    const Extended Q = (X - R) / Y;
    return FloorAdjusts(R, Y) ? Q - 1 : (Q == 0 ? 0 : Q);
  }
  return FloorExtended(CheckedDiv(X, Y));
}

Extended ModTrunc(Extended X, Extended Y, Extended Tol) {
  if (FloatIsZero(Y, Tol)) RaiseMathError(emtDivideByZero);
  if (Whole(X) && Whole(Y)) return WholeRemainder(X, Y);
  const Extended Q = std::trunc(CheckedDiv(X, Y));
  return FPUChecked([&] { return X - Y * Q; });
}

Extended DivTrunc(Extended X, Extended Y, Extended Tol) {
  if (FloatIsZero(Y, Tol)) RaiseMathError(emtDivideByZero);
  if (ExactDivision(X, Y)) {
    const Extended Q = (X - WholeRemainder(X, Y)) / Y;
    return Q == 0 ? 0 : Q;
  }
  return std::trunc(CheckedDiv(X, Y));
}

// Zero and negative arguments never reach the platform's logarithm, whatever
// the tolerance; an infinite argument is an overflow.
Extended Log2Float(Extended X, Extended Tol) {
  if (!(X >= std::fabs(Tol)) || !(X > 0)) RaiseMathError(emtValueGZero);
  return FPUChecked([&] { return std::log(X) / NVXLn2; });
}

Extended Log10Float(Extended X, Extended Tol) {
  if (!(X >= std::fabs(Tol)) || !(X > 0)) RaiseMathError(emtValueGZero);
  return FPUChecked([&] { return std::log(X) / NVXLn10; });
}

double Log10Double(double X, double Tol) {
  if (!(X >= std::fabs(Tol)) || !(X > 0)) RaiseMathError(emtValueGZero);
  return CheckedToDouble(FPUChecked([&] { return std::log(static_cast<Extended>(X)) / NVXLn10; }));
}

Extended IntPowerFloat(Extended X, std::int32_t N) {
  if (N == 0) return 1;
  if (std::isnan(X)) throw EInvalidOp();
  if (FloatIsZero(X, 0)) {
    if (N < 0) RaiseMathError(emtZeroToNegPower);
    return 0;
  }
  if (SameFloat(X, 1, NVXEpsExtended, false)) return 1;
  if (SameFloat(X, -1, NVXEpsExtended, false)) return (N % 2 != 0) ? -1 : 1;
  const std::int64_t E = N < 0 ? -static_cast<std::int64_t>(N) : N;
  Extended Result = 1;
  if (N > 0) {
    if (!SquareMultiply(X, E, Result)) throw EOverflow();
    return Result;
  }
  if (SquareMultiply(X, E, Result) && std::fabs(Result) >= std::numeric_limits<Extended>::min())
    return 1 / Result;
  // The power left the normal range. If it overflowed, its reciprocal is tiny
  // or underflows to zero; if it became tiny, its reciprocal overflows. The
  // powers of 1/X tell which, without a false overflow.
  if (!SquareMultiply(CheckedDiv(1, X), E, Result)) throw EOverflow();
  return Result;
}

double IntPowerDouble(double X, std::int32_t N) {
  if (N == 0) return 1;
  if (std::isnan(X)) throw EInvalidOp();
  if (DoubleIsZero(X, 0)) {
    if (N < 0) RaiseMathError(emtZeroToNegPower);
    return 0;
  }
  if (SameDouble(X, 1, NVXEpsDouble, false)) return 1;
  if (SameDouble(X, -1, NVXEpsDouble, false)) return (N % 2 != 0) ? -1 : 1;
  // The running values are Doubles: beyond about 1.8E308 they overflow, also
  // when only the reciprocal is wanted.
  const std::int64_t E = N < 0 ? -static_cast<std::int64_t>(N) : N;
  double Result = 1;
  if (!SquareMultiply(X, E, Result)) throw EOverflow();
  if (N > 0) return Result;
  if (Result == 0) throw EOverflow();
  // A subnormal power has lost digits: its reciprocal, near the top of the
  // range, comes from the Extended power instead.
  if (std::fabs(Result) < std::numeric_limits<double>::min())
    return CheckedToDouble(IntPowerFloat(X, N));
  return 1 / Result;
}

Extended PowerFloat(Extended X, Extended Y) {
  if (std::isnan(X) || std::isnan(Y)) throw EInvalidOp();
  if (FloatIsZero(Y, 0)) return 1;
  if (FloatIsZero(X, 0)) {
    if (Y < 0) RaiseMathError(emtZeroToNegPower);
    return 0;
  }
  if (SameFloat(X, 1, NVXEpsExtended, false)) return 1;
  std::int32_t N = 0;
  if (IntegralInt32(Y, N)) return IntPowerFloat(X, N);
  if (X < 0) RaiseMathError(emtInvalidXtoY);
  return FPUChecked([&] { return std::exp(Y * std::log(X)); });
}

Extended TwoToPower(Extended X) {
  if (std::isnan(X)) throw EInvalidOp();
  if (FloatIsZero(X, 0)) return 1;
  std::int32_t N = 0;
  if (IntegralInt32(X, N)) return IntPowerDouble(2, N);
  return FPUChecked([&] { return std::exp(X * NVXLn2); });
}

Extended RoundToDecimals(Extended X, std::int32_t Decimals) {
  // Scale limits of Extended: no value has digits further right than the
  // first, and every value is less than half a unit of the second.
  constexpr std::int32_t MaxDecimals = 4930;
  constexpr std::int32_t MinDecimals = -4933;
  // From this scaled magnitude on the value has no fraction left to round.
  static const Extended Integral = std::ldexp(1.0L, 64);
  if (std::isnan(X)) throw EInvalidOp();
  if (std::isinf(X)) throw EOverflow();
  if (FloatIsZero(X, 0)) return 0;
  if (Decimals > MaxDecimals) return X;
  if (Decimals < MinDecimals) return 0;
  const Extended C = IntPowerFloat(10, Decimals);
  if (std::fabs(X) * C >= Integral) return X;
  return FPUChecked([&] {
    const Extended Scaled = X >= 0 ? X * C + NVXRoundingHalf : X * C - NVXRoundingHalf;
    return std::trunc(Scaled) / C;
  });
}
