// The significant decimal digits of a long double, the first step of every
// number written as text.

#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace NVXDecimal {

// Whether M is a whole number from 0 (either sign) to below 2^63, with its
// value in U.
// The x87 format is read by its bits: rounding or converting a long double
// switches the unit's rounding mode twice, which costs more than writing
// the digits of a usual number.
inline bool WholeValue(long double M, std::uint64_t& U) {
#if LDBL_MANT_DIG == 64 && defined(__x86_64__)
  std::uint64_t Mantissa;
  std::uint16_t SignExponent;
  std::memcpy(&Mantissa, &M, sizeof Mantissa);
  std::memcpy(&SignExponent, reinterpret_cast<const char*>(&M) + sizeof Mantissa,
              sizeof SignExponent);
  if ((SignExponent & 0x7FFF) == 0 && Mantissa == 0) {
    U = 0;
    return true;
  }
  const int E = static_cast<int>(SignExponent) - 16383;  // sign bit set: far below
  if (E < 0 || E > 62) return false;
  const int Shift = 63 - E;  // 1 to 63 bits below the point
  if ((Mantissa << (64 - Shift)) != 0) return false;
  U = Mantissa >> Shift;
  return true;
#else
  if (!(M >= 0 && M < 9223372036854775808.0L) || M != std::trunc(M)) return false;  // -0 >= 0
  U = static_cast<std::uint64_t>(M);
  return true;
#endif
}

// A positive magnitude as decimal digits: Digits[0] stands at 10^Exp.
struct TDecimal {
  char Digits[24];
  int Count = 0;
  int Exp = 0;
};

// The first 18 significant digits of a finite M >= 0, the exact binary value
// rounded to nearest with ties to even (Count is 0 when M is not finite).
// Usual magnitudes take integer arithmetic; the rest go to the C library.
void ToDecimal(long double M, TDecimal& D);

// The same through the C library's printf alone: the reference the integer
// path must match digit for digit.
void ToDecimalByPrintf(long double M, TDecimal& D);

// The most significant digits the integer path produces.
constexpr int MaxExactDigits = 21;

// Value as printf's "%.*Lg" with Precision writes it, into Buf of Size chars
// (terminated); returns the length. Usual magnitudes skip printf.
int WriteGeneral(long double Value, int Precision, char* Buf, int Size);

}  // namespace NVXDecimal
