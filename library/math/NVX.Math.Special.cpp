#include "NVX.Math.Special.h"

#include <cmath>

#include "NVX.Math.FPU.h"
#include "NVX.Math.Tools.h"

namespace {

// Asymptotic series of ln Gamma, used once the argument is above ShiftLimit.
constexpr Extended ShiftLimit = 10;
constexpr Extended Half = 0.5L;
constexpr Extended SeriesA = 0.0005660478426014386L;
constexpr Extended SeriesB = -0.0007685928044064347L;
constexpr Extended SeriesC = 0.002430554511376954L;
constexpr Extended SeriesD = -0.04166666666554424L;
constexpr Extended LnSqrtTwoPi = 0.9189385332046727L;

// Power series of 1 / Gamma(z), coefficients c1 .. c26.
constexpr double ReciprocalSeries[26] = {1.0,
                                         0.5772156649015329,
                                         -0.6558780715202538,
                                         -0.0420026350340952,
                                         0.1665386113822915,
                                         -0.0421977345555443,
                                         -0.009621971527877,
                                         0.007218943246663,
                                         -0.0011651675918591,
                                         -0.0002152416741149,
                                         0.0001280502823882,
                                         -2.01348547807E-05,
                                         -1.2504934821E-06,
                                         1.133027232E-06,
                                         -2.056338417E-07,
                                         6.116095E-09,
                                         5.0020075E-09,
                                         -1.1812746E-09,
                                         1.043427E-10,
                                         7.7823E-12,
                                         -3.6968E-12,
                                         5.1E-13,
                                         -2.06E-14,
                                         -5.4E-15,
                                         1.4E-15,
                                         1E-16};

// Beyond this the reciprocal of the running value rounds to zero as a Double.
constexpr Extended ReciprocalUnderflow = 1E330L;

// Zero, the negative integers (within the Double tolerance) and values that
// are not numbers have no gamma.
void TestArgument(double X) {
  if (!std::isfinite(X) || std::fabs(X) < NVXZeroDouble) RaiseMathError(emtNotDefinedForValue);
  if (X <= -NVXZeroDouble && SameDouble(X, std::trunc(X), NVXEpsDouble, true))
    RaiseMathError(emtNotDefinedForValue);
}

// ln Gamma(X) in Extended precision, for an argument that passed the test.
Extended LnGammaExtended(double X) {
  Extended E = X >= 0 ? static_cast<Extended>(X) : 1 - static_cast<Extended>(X);
  Extended D = 1;
  while (E <= ShiftLimit) {
    D *= E;
    E += 1;
  }
  const Extended F = E - Half;
  const Extended L = 1 / (F * F);
  const Extended S =
      F * (std::log(F) - 1 + L * (SeriesD + L * (SeriesC + L * (SeriesB + L * SeriesA)))) +
      LnSqrtTwoPi;
  Extended R = S - std::log(D);
  if (X < 0) {
    // Reflection: Gamma(X) Gamma(1 - X) = pi / sin(pi X). Where Gamma(X) is
    // negative its logarithm does not exist.
    const Extended Q = NVXPi / std::sin(NVXPi * static_cast<Extended>(X));
    if (!(Q > 0)) throw EInvalidOp();
    R = std::log(Q) - R;
  }
  return R;
}

// 1 / Gamma(X) in Extended precision for X <= 0. Zero means the result is
// below the Double range (or X is a pole).
Extended ReciprocalGammaExtended(double X) {
  Extended F = X - std::trunc(X);
  if (F == 0) return 0;
  Extended R = 0;
  Extended P = 1;
  for (double C : ReciprocalSeries) {
    P *= F;
    R += C * P;
  }
  // Downward recurrence 1/Gamma(z - 1) = (z - 1) / Gamma(z); every factor is
  // above 1 in magnitude, so once the value is huge its reciprocal is zero.
  while (X < F) {
    F -= 1;
    R *= F;
    if (std::fabs(R) > ReciprocalUnderflow) return 0;
  }
  return R;
}

}  // namespace

double LnGamma(double X) {
  TestArgument(X);
  return CheckedToDouble(FPUChecked([&] { return LnGammaExtended(X); }));
}

double ReciprocalGamma(double X) {
  if (std::isnan(X)) throw EInvalidOp();
  if (std::fabs(X) < NVXZeroDouble) return 0;
  if (X > 0) {
    if (std::isinf(X)) return 0;
    return CheckedToDouble(FPUChecked([&] { return std::exp(-LnGammaExtended(X)); }));
  }
  if (std::isinf(X)) throw EInvalidOp();
  const Extended R = FPUChecked([&] { return ReciprocalGammaExtended(X); });
  if (R == 0 && X != std::trunc(X)) throw EOverflow();
  return CheckedToDouble(R);
}

double Gamma(double X) {
  TestArgument(X);
  if (X > 0) return CheckedToDouble(FPUChecked([&] { return std::exp(LnGammaExtended(X)); }));
  const Extended B = FPUChecked([&] { return ReciprocalGammaExtended(X); });
  // A reciprocal beyond the Double range means a result too small to show.
  if (B == 0) return 0;
  if (std::fabs(B) < NVXZeroDouble) RaiseMathError(emtNotDefinedForValue);
  return CheckedToDouble(1 / B);
}
