// The significant decimal digits of a long double, the first step of every
// number written as text.

#pragma once

namespace NVXDecimal {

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
