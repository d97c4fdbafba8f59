// The decimal digits of a long double by exact integer arithmetic, with the C
// library's printf for the magnitudes the integers do not cover.

#include "NVX.Formatters.Decimal.h"

#include <algorithm>
#include <cfenv>
#include <clocale>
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
constexpr u64 Pow18 = 1000000000000000000ULL;
constexpr u64 Pow19 = 10000000000000000000ULL;
constexpr u64 Pow10[20] = {1ULL,
                           10ULL,
                           100ULL,
                           1000ULL,
                           10000ULL,
                           100000ULL,
                           1000000ULL,
                           10000000ULL,
                           100000000ULL,
                           1000000000ULL,
                           10000000000ULL,
                           100000000000ULL,
                           1000000000000ULL,
                           10000000000000ULL,
                           100000000000000ULL,
                           1000000000000000ULL,
                           10000000000000000ULL,
                           100000000000000000ULL,
                           Pow18,
                           Pow19};

// A 256-bit unsigned integer, least significant limb first.
struct TWide {
  u64 L[4];
};

// X *= F, X using Used limbs; returns the limbs in use afterwards.
int MulSmall(TWide& X, int Used, u64 F) {
  u64 Carry = 0;
  for (int I = 0; I < Used; ++I) {
    const u128 P = static_cast<u128>(X.L[I]) * F + Carry;
    X.L[I] = static_cast<u64>(P);
    Carry = static_cast<u64>(P >> 64);
  }
  if (Carry != 0) X.L[Used++] = Carry;
  return Used;
}

u64 Bit(const TWide& X, int B) {
  return (X.L[B / 64] >> (B % 64)) & 1;
}

// X >> S as 128 bits (the caller knows it fits).
u128 ShiftDown(const TWide& X, int S) {
  const int W = S / 64;
  const int B = S % 64;
  const u64 L0 = X.L[W];
  const u64 L1 = W + 1 < 4 ? X.L[W + 1] : 0;
  const u64 L2 = W + 2 < 4 ? X.L[W + 2] : 0;
  if (B == 0) return (static_cast<u128>(L1) << 64) | L0;
  const u64 Lo = (L0 >> B) | (L1 << (64 - B));
  const u64 Hi = (L1 >> B) | (L2 << (64 - B));
  return (static_cast<u128>(Hi) << 64) | Lo;
}

// Whether any of the lowest N bits of X is set.
bool AnyBelow(const TWide& X, int N) {
  for (int W = 0; W < 4 && N > 0; ++W, N -= 64) {
    const u64 Mask = N >= 64 ? ~u64{0} : (u64{1} << N) - 1;
    if (X.L[W] & Mask) return true;
  }
  return false;
}

u128 Pow10Wide(int N) {
  return N <= 19 ? Pow10[N] : static_cast<u128>(Pow10[N - 19]) * Pow19;
}

// "00" to "99", for writing two digits per division.
constexpr char Pairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546"
    "474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596"
    "979899";

// Writes the N lowest decimal digits of U, leading zeros included.
void WriteDigits64(u64 U, int N, char* Out) {
  int I = N;
  while (I >= 2) {
    const char* P = Pairs + 2 * (U % 100);
    U /= 100;
    Out[--I] = P[1];
    Out[--I] = P[0];
  }
  if (I == 1) Out[0] = static_cast<char>('0' + U % 10);
}

void WriteDigits(u128 Q, int N, char* Out) {
  if (N > 18) {
    WriteDigits64(static_cast<u64>(Q / Pow18), N - 18, Out);
    Q %= Pow18;
    Out += N - 18;
    N = 18;
  }
  WriteDigits64(static_cast<u64>(Q), N, Out);
}

// The first Count (1..MaxExactDigits) significant digits of M, of the exact
// binary value rounded to nearest with ties to even, for 1E-30 <= M < 1E18
// not whole; false for other values. M = Mant * 2^-S exactly, and its digits
// are Mant * 10^K >> S for the K that leaves Count of them before the point.
bool ExactDigits(long double M, int Count, char* Digits, int& Exp10) {
  if constexpr (std::numeric_limits<long double>::digits == 64 &&
                std::numeric_limits<long double>::max_exponent == 16384) {
    // printf rounds in the current mode; the integers know only the default.
    if (u64 Whole = 0;
        !(M >= 1E-30L && M < 1E18L) || WholeValue(M, Whole) || std::fegetround() != FE_TONEAREST)
      return false;
    // The x87 extended format: a 64-bit significand with its leading bit,
    // then a 15-bit biased exponent.
    unsigned char Bytes[sizeof(long double)];
    std::memcpy(Bytes, &M, sizeof M);
    u64 Mant;
    std::memcpy(&Mant, Bytes, sizeof Mant);
    std::uint16_t Top;
    std::memcpy(&Top, Bytes + 8, sizeof Top);
    const int Log2 = (Top & 0x7FFF) - 16383;
    // Not whole below 10^18: at least 4 bits after the point; from 10^-30
    // on, at most 163, and Mant * 10^K stays below 2^256.
    const int S = 63 - Log2;
    // floor(Log2 * log10(2)): the decimal exponent, or one less.
    int E = (Log2 * 78913) >> 18;
    const u128 Limit = Pow10Wide(Count);
    TWide X;
    u128 Q;
    for (;;) {
      // Fewer digits than the integer part has would need a division.
      if (E > Count - 1) return false;
      X = {{Mant, 0, 0, 0}};
      int Used = 1;
      for (int K = Count - 1 - E; K > 0; K -= 19) Used = MulSmall(X, Used, Pow10[std::min(K, 19)]);
      Q = ShiftDown(X, S);
      if (Q < Limit) break;
      ++E;
    }
    if (Bit(X, S - 1) && (AnyBelow(X, S - 1) || (Q & 1))) ++Q;
    if (Q == Limit) {
      Q /= 10;
      ++E;
    }
    WriteDigits(Q, Count, Digits);
    Exp10 = E;
    return true;
  }
  return false;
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
  if (u64 U = 0; M < 1E18L && WholeValue(M, U)) {
    int N = 1;
    while (N < Significant && U >= Pow10[N]) ++N;
    WriteDigits64(U, N, D.Digits);
    std::memset(D.Digits + N, '0', static_cast<std::size_t>(Significant - N));
    D.Exp = N - 1;
    D.Count = Significant;
    return;
  }
  if (ExactDigits(M, Significant, D.Digits, D.Exp)) {
    D.Count = Significant;
    return;
  }
  ToDecimalByPrintf(M, D);
}

int WriteGeneral(long double Value, int Precision, char* Buf, int Size) {
  const long double M = std::fabs(Value);
  char Digits[MaxExactDigits];
  int X = 0;
  // printf writes the locale's radix character; the plain point is the only
  // one written here.
  if (Precision < 1 || Precision > MaxExactDigits || Size < Precision + 16 ||
      !ExactDigits(M, Precision, Digits, X) ||
      std::strcmp(std::localeconv()->decimal_point, ".") != 0)
    return std::snprintf(Buf, static_cast<std::size_t>(Size), "%.*Lg", Precision, Value);
  // Trailing zeros go, as %g drops them.
  int N = Precision;
  while (N > 1 && Digits[N - 1] == '0') --N;
  char* Out = Buf;
  if (std::signbit(Value)) *Out++ = '-';
  if (X < -4 || X >= Precision) {
    *Out++ = Digits[0];
    if (N > 1) {
      *Out++ = '.';
      Out = std::copy(Digits + 1, Digits + N, Out);
    }
    *Out++ = 'e';
    *Out++ = X < 0 ? '-' : '+';
    const int A = std::abs(X);
    if (A >= 10)
      *Out++ = static_cast<char>('0' + A / 10);
    else
      *Out++ = '0';
    *Out++ = static_cast<char>('0' + A % 10);
  } else if (X < 0) {
    *Out++ = '0';
    *Out++ = '.';
    Out = std::fill_n(Out, -X - 1, '0');
    Out = std::copy(Digits, Digits + N, Out);
  } else {
    Out = std::copy(Digits, Digits + X + 1, Out);
    if (N > X + 1) {
      *Out++ = '.';
      Out = std::copy(Digits + X + 1, Digits + N, Out);
    }
    // A whole number never comes here, so there is always a fraction.
  }
  *Out = '\0';
  return static_cast<int>(Out - Buf);
}

}  // namespace NVXDecimal
