#include "NVX.Math.Hyperbolics.h"

#include <cmath>

#include "NVX.Math.FPU.h"
#include "NVX.Math.Tools.h"

namespace {

// Beyond this magnitude e^-|X| is negligible next to e^|X|, and e^|X| alone
// may overflow although half of it does not.
constexpr Extended HugeHyperbolicArg = 11000;
// From here on tanh rounds to 1 in Extended precision.
constexpr Extended TanhSaturation = 25;
// Above this the square inside the inverse hyperbolic functions would
// overflow; there ln(2X) is exact to Extended precision.
constexpr Extended HugeInverseArg = 1E2000L;

Extended Convert(double X, Extended Factor) {
  return X * Factor;
}

}  // namespace

double RadToDeg(double X) {
  return CheckedToDouble(Convert(X, NVXDegPerRad));
}
double DegToRad(double X) {
  return CheckedToDouble(Convert(X, NVXRadPerDeg));
}
double GradToRad(double X) {
  return CheckedToDouble(Convert(X, NVXRadPerGrad));
}
double RadToGrad(double X) {
  return CheckedToDouble(Convert(X, NVXGradPerRad));
}
double GradToDeg(double X) {
  return CheckedToDouble(Convert(X, NVXDegPerGrad));
}
double DegToGrad(double X) {
  return CheckedToDouble(Convert(X, NVXGradPerDeg));
}

Extended SinFloat(Extended X) {
  return FPUChecked([&] { return std::sin(X); });
}

Extended CosFloat(Extended X) {
  return FPUChecked([&] { return std::cos(X); });
}

Extended ArcTanFloat(Extended X) {
  return FPUChecked([&] { return std::atan(X); });
}

Extended TanFloat(Extended X) {
  if (!std::isfinite(X)) throw EInvalidOp();
  const Extended S = std::sin(X);
  const Extended C = std::cos(X);
  // The pole test is relative to the angle: the cosine of the Extended
  // nearest to an odd multiple of pi/2 is tiny but not zero.
  const Extended Limit = X == 0 ? NVXZeroExtended : std::fabs(X * NVXTanPoleFactor);
  if (std::fabs(C) < Limit) RaiseMathError(emtDivideByZero);
  return FPUChecked([&] { return S / C; });
}

Extended ArcSinFloat(Extended X) {
  if (!(std::fabs(X) <= 1)) RaiseMathError(emtInvalidValue);
  if (X == 0) return 0;
  const Extended T = X * NVXTanPoleFactor;
  if (SameFloat(1, X, T, false)) return NVXHalfPi;
  if (SameFloat(-1, X, T, false)) return -NVXHalfPi;
  return ArcTan2Double(static_cast<double>(X), static_cast<double>(std::sqrt(1 - X * X)));
}

Extended ArcCosFloat(Extended X) {
  if (!(std::fabs(X) <= 1)) RaiseMathError(emtInvalidValue);
  if (X == 0) return NVXHalfPi;
  const Extended T = X * NVXTanPoleFactor;
  if (SameFloat(1, X, T, false)) return 0;
  if (SameFloat(-1, X, T, false)) return NVXPi;
  return ArcTan2Double(static_cast<double>(std::sqrt(1 - X * X)), static_cast<double>(X));
}

double ArcTan2Double(double Y, double X) {
  if (std::isnan(X) || std::isnan(Y)) throw EInvalidOp();
  const double Z = DoubleTolerance(X, Y, NVXEpsDouble);
  const bool ZeroX = DoubleIsZero(X, Z);
  const bool ZeroY = DoubleIsZero(Y, Z);
  if (!ZeroX) {
    if (ZeroY) return X < 0 ? NVXPiDouble : 0;
    const double H = CheckedToDouble(
        FPUChecked([&] { return std::atan(std::fabs(static_cast<Extended>(Y) / X)); }));
    if (X < 0) return Y > 0 ? NVXPiDouble - H : H - NVXPiDouble;
    return Y > 0 ? H : -H;
  }
  if (!ZeroY) return Y > 0 ? NVXHalfPiDouble : -NVXHalfPiDouble;
  return 0;
}

// The hyperbolic functions work on |X| and restore the sign: the even and odd
// symmetries keep e^-|X| from underflowing into a division by zero, and
// expm1 keeps the small differences of sinh and tanh accurate near zero.
Extended CoshFloat(Extended X) {
  if (std::isnan(X)) throw EInvalidOp();
  const Extended A = std::fabs(X);
  return FPUChecked([&] {
    if (A > HugeHyperbolicArg) return std::exp(A - NVXLn2);
    const Extended E = std::exp(A);
    return (E + 1 / E) * 0.5L;
  });
}

Extended SinhFloat(Extended X) {
  if (std::isnan(X)) throw EInvalidOp();
  const Extended A = std::fabs(X);
  const Extended R = FPUChecked([&] {
    if (A > HugeHyperbolicArg) return std::exp(A - NVXLn2);
    const Extended U = std::expm1(A);
    return (U + U / (U + 1)) * 0.5L;
  });
  return X < 0 ? -R : R;
}

Extended TanhFloat(Extended X) {
  if (std::isnan(X)) throw EInvalidOp();
  const Extended A = std::fabs(X);
  const Extended R = A > TanhSaturation ? 1 : FPUChecked([&] {
    const Extended U = std::expm1(2 * A);
    return U / (U + 2);
  });
  return X < 0 ? -R : R;
}

Extended ArcCoshFloat(Extended X) {
  if (!(X >= 1)) RaiseMathError(emtNotDefinedForValue);
  return FPUChecked([&] {
    if (X > HugeInverseArg) return std::log(X) + NVXLn2;
    // X^2 - 1 as (X - 1)(X + 1): exact near 1, where the result is small.
    const Extended T = X - 1;
    return std::log1p(T + std::sqrt(T * (T + 2)));
  });
}

Extended ArcSinhFloat(Extended X) {
  if (std::isnan(X)) throw EInvalidOp();
  const Extended A = std::fabs(X);
  const Extended R = FPUChecked([&] {
    if (A > HugeInverseArg) return std::log(A) + NVXLn2;
    return std::log1p(A + A * A / (1 + std::sqrt(1 + A * A)));
  });
  return X < 0 ? -R : R;
}

Extended ArcTanhFloat(Extended X) {
  if (!(std::fabs(X) < 1)) RaiseMathError(emtNotDefinedForValue);
  // On |X| the argument of log1p stays positive, away from its pole at -1.
  const Extended A = std::fabs(X);
  const Extended R = FPUChecked([&] { return 0.5L * std::log1p(2 * A / (1 - A)); });
  return X < 0 ? -R : R;
}
