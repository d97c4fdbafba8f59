// The decimal digits of a long double by exact integer arithmetic, with the C
// library's printf for the magnitudes the integers do not cover.

#include "NVX.Formatters.Decimal.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace NVXDecimal {

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr int Significant = 18;
constexpr u64 Pow17 = 100000000000000000ULL;
constexpr u64 Pow18 = 1000000000000000000ULL;
constexpr u64 Pow19 = 10000000000000000000ULL;

// A 256-bit unsigned integer, least significant limb first.
struct TWide {
  u64 L[4];
};

void MulSmall(TWide& X, u64 F) {
  u64 Carry = 0;
  for (u64& Limb : X.L) {
    const u128 P = static_cast<u128>(Limb) * F + Carry;
    Limb = static_cast<u64>(P);
    Carry = static_cast<u64>(P >> 64);
  }
}

void MulPow10(TWide& X, int K) {
  for (; K >= 19; K -= 19) MulSmall(X, Pow19);
  u64 F = 1;
  while (K-- > 0) F *= 10;
  if (F != 1) MulSmall(X, F);
}

u64 Bit(const TWide& X, int B) {
  return (X.L[B / 64] >> (B % 64)) & 1;
}

// X >> S as 64 bits (the caller knows it fits).
u64 ShiftDown(const TWide& X, int S) {
  const int W = S / 64;
  const int B = S % 64;
  if (B == 0) return X.L[W];
  return (X.L[W] >> B) | (W + 1 < 4 ? X.L[W + 1] << (64 - B) : 0);
}

// Whether any of the lowest N bits of X is set.
bool AnyBelow(const TWide& X, int N) {
  for (int W = 0; W < 4 && N > 0; ++W, N -= 64) {
    const u64 Mask = N >= 64 ? ~u64{0} : (u64{1} << N) - 1;
    if (X.L[W] & Mask) return true;
  }
  return false;
}

// M (1E-30 <= M < 1E18, not whole) is Mant * 2^-S exactly; its digits are
// Mant * 10^K >> S for the K that leaves 18 of them before the point.
void ToDecimalExact(u64 Mant, int S, int Log2, TDecimal& D) {
  // floor(Log2 * log10(2)): the decimal exponent, or one less.
  int Exp10 = (Log2 * 78913) >> 18;
  TWide X;
  u64 Q;
  for (;;) {
    X = {{Mant, 0, 0, 0}};
    MulPow10(X, Significant - 1 - Exp10);
    Q = ShiftDown(X, S);
    if (Q < Pow18) break;
    ++Exp10;
  }
  // Nearest, ties to even, on the exact remainder.
  if (Bit(X, S - 1) && (AnyBelow(X, S - 1) || (Q & 1))) ++Q;
  if (Q == Pow18) {
    Q = Pow17;
    ++Exp10;
  }
  D.Count = Significant;
  D.Exp = Exp10;
  for (int I = Significant - 1; I >= 0; --I) {
    D.Digits[I] = static_cast<char>('0' + Q % 10);
    Q /= 10;
  }
}

}  // namespace

void ToDecimalByPrintf(long double M, TDecimal& D) {
  char Buf[64];
  const int N = std::snprintf(Buf, sizeof Buf, "%.17Le", M);
  D.Count = 0;
  D.Exp = 0;
  if (N <= 0 || N >= static_cast<int>(sizeof Buf)) return;
  int I = 0;
  for (; Buf[I] && Buf[I] != 'e'; ++I)
    if (Buf[I] >= '0' && Buf[I] <= '9' && D.Count < Significant) D.Digits[D.Count++] = Buf[I];
  if (Buf[I] == 'e') D.Exp = std::atoi(Buf + I + 1);
}

void ToDecimal(long double M, TDecimal& D) {
  // Whole numbers below 10^18 are exact in both precisions: their digits
  // need no rounding (the usual case).
  if (M >= 0 && M < 1E18L && M == std::trunc(M)) {
    u64 U = static_cast<u64>(M);
    char Rev[20];
    int N = 0;
    do {
      Rev[N++] = static_cast<char>('0' + U % 10);
      U /= 10;
    } while (U != 0);
    D.Exp = N - 1;
    D.Count = Significant;
    for (int I = 0; I < Significant; ++I) D.Digits[I] = I < N ? Rev[N - 1 - I] : '0';
    return;
  }
  // The x87 extended format: a 64-bit significand with its leading bit, then
  // a 15-bit biased exponent. printf rounds in the current mode; the integer
  // path knows only the default one.
  if constexpr (std::numeric_limits<long double>::digits == 64 &&
                std::numeric_limits<long double>::max_exponent == 16384) {
    if (M >= 1E-30L && M < 1E18L && std::fegetround() == FE_TONEAREST) {
      unsigned char Bytes[sizeof(long double)];
      std::memcpy(Bytes, &M, sizeof M);
      u64 Mant;
      std::memcpy(&Mant, Bytes, sizeof Mant);
      std::uint16_t Top;
      std::memcpy(&Top, Bytes + 8, sizeof Top);
      const int Log2 = (Top & 0x7FFF) - 16383;
      // M = Mant * 2^(Log2 - 63); below 10^18 and not whole, the shift is
      // at least 4 bits and, above 10^-30, at most 163.
      ToDecimalExact(Mant, 63 - Log2, Log2, D);
      return;
    }
  }
  ToDecimalByPrintf(M, D);
}

}  // namespace NVXDecimal
