// The integer digit path against printf, the reference it replaces: every
// number text starts from these digits, so any difference would show.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "NVX.Formatters.Decimal.h"

namespace {

using NVXDecimal::TDecimal;

std::string Show(const TDecimal& D) {
  return std::string(D.Digits, D.Count) + "e" + std::to_string(D.Exp);
}

void ExpectSame(long double M) {
  TDecimal Fast;
  TDecimal Ref;
  NVXDecimal::ToDecimal(M, Fast);
  NVXDecimal::ToDecimalByPrintf(M, Ref);
  ASSERT_EQ(Show(Fast), Show(Ref))
      << "for " << static_cast<double>(M) << " (bits " << std::hexfloat << M << ")";
}

// A value from a raw significand (leading bit forced) and binary exponent.
long double FromBits(std::uint64_t Mant, int Log2) {
  return std::ldexp(static_cast<long double>(Mant | (std::uint64_t{1} << 63)), Log2 - 63);
}

TEST(DecimalDigitsTest, RandomBitPatternsAcrossTheIntegerRangeAndBeyond) {
  std::mt19937_64 Rng(20261212);
  for (int I = 0; I < 300000; ++I) {
    // Mostly where the integer path works (2^-110 .. 2^65), some far outside.
    const int Log2 =
        I % 10 == 0 ? static_cast<int>(Rng() % 1000) - 500 : static_cast<int>(Rng() % 176) - 110;
    ExpectSame(FromBits(Rng(), Log2));
    // Short significands: values a person types, with long zero tails.
    ExpectSame(FromBits(Rng() & 0xFFFF000000000000ULL, Log2));
  }
}

TEST(DecimalDigitsTest, PowersOfTenAndTheirNeighbours) {
  for (int E = -40; E <= 22; ++E) {
    const long double P = std::pow(10.0L, E);
    long double Down = P;
    long double Up = P;
    for (int Step = 0; Step < 64; ++Step) {
      ExpectSame(Down);
      ExpectSame(Up);
      Down = std::nextafter(Down, 0.0L);
      Up = std::nextafter(Up, 1E30L);
    }
    // Just under the next power: 18 nines, rounding up to a new exponent.
    ExpectSame(P * 0.9999999999999999999L);
    ExpectSame(P * 0.99999999999999999949L);
  }
}

TEST(DecimalDigitsTest, ExactTiesRoundToEven) {
  // x.5 after 18 digits, x.25 and x.75 after 17: exact halves of the last
  // kept digit, with odd and even digits before them.
  for (std::uint64_t N = 0; N < 2000; ++N) {
    ExpectSame(100000000000000000.0L + N + 0.5L);
    ExpectSame(10000000000000000.0L + N + 0.25L);
    ExpectSame(10000000000000000.0L + N + 0.75L);
    ExpectSame(1000000000000000.0L + N + 0.125L);
    ExpectSame(1000000000000000.0L + N + 0.375L);
  }
  // Halves of every binary size: exact decimal tails of growing length.
  for (int R = 1; R <= 100; ++R)
    for (std::uint64_t A = 1; A < 4000; A += 2)
      ExpectSame(std::ldexp(static_cast<long double>(A), -R));
}

TEST(DecimalDigitsTest, TypedDecimalsAndQuotients) {
  for (int Places = 0; Places <= 18; ++Places) {
    const long double Scale = std::pow(10.0L, Places);
    for (int N = 1; N < 3000; ++N) {
      ExpectSame(N / Scale);
      ExpectSame((N + 0.5L) / Scale);
      ExpectSame(N / 7.0L / Scale);
    }
  }
}

TEST(DecimalDigitsTest, EdgesOfTheIntegerPathAndOfTheRange) {
  const long double Edges[] = {1E-30L,
                               1E18L,
                               1E-4940L,
                               0.0L,
                               1.0L,
                               std::numeric_limits<long double>::max(),
                               std::numeric_limits<long double>::min(),
                               std::numeric_limits<long double>::denorm_min(),
                               static_cast<long double>(std::numeric_limits<double>::max()),
                               static_cast<long double>(std::numeric_limits<double>::min())};
  for (const long double E : Edges) {
    long double Down = E;
    long double Up = E;
    for (int Step = 0; Step < 16; ++Step) {
      ExpectSame(Down);
      ExpectSame(Up);
      Down = std::nextafter(Down, 0.0L);
      Up = std::nextafter(Up, std::numeric_limits<long double>::infinity());
    }
  }
}

// The terminal's plain number text against printf's %Lg, for every precision
// the integers cover, over the same kinds of values.
void ExpectSameGeneral(long double V) {
  for (const int P : {1, 2, 6, 15, 17, 18, 19, 20, 21}) {
    char Fast[64];
    char Ref[64];
    const int N = NVXDecimal::WriteGeneral(V, P, Fast, sizeof Fast);
    std::snprintf(Ref, sizeof Ref, "%.*Lg", P, V);
    ASSERT_STREQ(Fast, Ref) << "precision " << P << " bits " << std::hexfloat << V;
    ASSERT_EQ(N, static_cast<int>(std::strlen(Ref)));
  }
}

TEST(DecimalDigitsTest, GeneralFormMatchesPrintf) {
  std::mt19937_64 Rng(1212);
  for (int I = 0; I < 40000; ++I) {
    const int Log2 = static_cast<int>(Rng() % 176) - 110;
    const long double V = FromBits(Rng(), Log2);
    ExpectSameGeneral(I % 2 ? -V : V);
    ExpectSameGeneral(FromBits(Rng() & 0xFFFFFF0000000000ULL, Log2));
  }
  for (int E = -32; E <= 22; ++E) {
    const long double P = std::pow(10.0L, E);
    for (const long double F : {0.5L, 0.99999L, 0.9999999999999999999L, 1.0L, 1.5L, 4.25L})
      ExpectSameGeneral(P * F);
    ExpectSameGeneral(std::nextafter(P, 0.0L));
    ExpectSameGeneral(std::nextafter(P, 1E30L));
  }
  for (int N = 1; N < 3000; ++N) {
    ExpectSameGeneral(N / 7.0L);
    ExpectSameGeneral(N / 1000.0L);
    ExpectSameGeneral(-(N + 0.5L));
    ExpectSameGeneral(100000000000000000.0L + N + 0.5L);
    ExpectSameGeneral(std::ldexp(static_cast<long double>(2 * N + 1), -(N % 100)));
  }
  for (const long double V : {0.0L, -0.0L, 1E-4940L, 1E300L, 1E4000L, -1E25L}) ExpectSameGeneral(V);
}

}  // namespace

TEST(DecimalDigitsTest, WholeValueByTheBits) {
  struct TCase {
    long double M;
    bool Whole;
    std::uint64_t U;
  };
  const long double Big = 9223372036854775807.0L;  // 2^63 - 1, exact in 64 bits
  const TCase Cases[] = {
      {0.0L, true, 0},
      {-0.0L, true, 0},
      {1.0L, true, 1},
      {12345.0L, true, 12345},
      {1E18L, true, 1000000000000000000ULL},
      {Big, true, 9223372036854775807ULL},
      {Big + 1, false, 0},  // 2^63: beyond
      {0.5L, false, 0},
      {2.5L, false, 0},
      {1E15L + 0.5L, false, 0},
      {4503599627370496.5L, false, 0},  // 2^52 + 1/2, not a double
      {1E-30L, false, 0},
      {std::numeric_limits<long double>::denorm_min(), false, 0},
      {-3.0L, false, 0},
      {std::numeric_limits<long double>::infinity(), false, 0},
      {std::numeric_limits<long double>::quiet_NaN(), false, 0},
  };
  for (const TCase& C : Cases) {
    std::uint64_t U = 77;
    EXPECT_EQ(NVXDecimal::WholeValue(C.M, U), C.Whole) << static_cast<double>(C.M);
    if (C.Whole) {
      EXPECT_EQ(U, C.U) << static_cast<double>(C.M);
    }
  }
}
