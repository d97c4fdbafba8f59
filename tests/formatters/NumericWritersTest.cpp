/*
 * Checks how the numeric writers turn long double and double values into fixed, grouped and
 * exponent text under a given settings record. It also covers how GroupDigits and InsertThousands
 * lay out plain and lakh groups, and how the overloads without a settings argument follow the
 * process-wide record. Most tests feed one call per table row and compare it with an exact string,
 * printing the input on failure so the row can be found. Reference texts from snprintf and a
 * seeded random sweep check that the shorter paths give the same text as the general ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "FormattersTestSettings.h"
#include "NVX.Formatters.Numeric.h"

namespace {

// One row for ExtendedToFixedStr: the value, the places asked for, the four option flags in the
// order they are copied into the options record, and the exact expected text.
struct FixedCase {
  Extended Value;
  int Decimals;
  bool Blank, Trim, Brackets, Plus;
  const char* Expected;
};

// A negative value whose digits all round away keeps its minus sign, while zero, -0 and an
// underflowing 1E-3300 never get a sign or brackets. Non-zero values stop at 18 places, and
// negative place counts act as zero, so 2.5 at -3 places gives 3.
TEST(NumericWritersTest, FixedFormRoundsTwiceAndSigns) {
  const FixedCase Cases[] = {
      // Half-up on the cut, after the 18-digit form.
      {0.125L, 2, false, false, false, false, "0.13"},
      {2.675L, 2, false, false, false, false, "2.68"},  // binary value lies just below 2.675
      {2.675, 2, false, false, false, false, "2.67"},   // the double lies further below
      {1.005L, 2, false, false, false, false, "1.01"},
      {0.5L, 0, false, false, false, false, "1"},
      {2.5L, 0, false, false, false, false, "3"},
      {0.006L, 2, false, false, false, false, "0.01"},
      {0.004L, 2, false, false, false, false, "0.00"},
      {0.0004L, 2, false, false, false, false, "0.00"},
      {9.9999L, 2, false, false, false, false, "10.00"},
      {999.9996L, 3, false, false, false, false, "1000.000"},
      {1234.5L, 2, false, false, false, false, "1234.50"},
      {999999999999999999.0L, 0, false, false, false, false, "999999999999999999"},
      // Trimming.
      {12.5L, 4, false, true, false, false, "12.5"},
      {12.0L, 4, false, true, false, false, "12"},
      {120.0L, 0, false, true, false, false, "120"},
      // Sign from the value, not from the rounded text.
      {-0.00001L, 4, false, false, false, false, "-0.0000"},
      {-0.00001L, 4, false, true, false, false, "-0"},
      {-1.5L, 1, false, false, true, false, "(1.5)"},
      {-1.5L, 1, false, false, false, true, "-1.5"},
      {1.5L, 1, false, false, false, true, "+1.5"},
      // Zero: no sign, blank on request, the places asked for.
      {0.0L, 2, false, false, false, true, "0.00"},
      {-0.0L, 2, false, false, true, false, "0.00"},
      {0.0L, 2, true, false, false, false, ""},
      {0.0L, 2, false, true, false, false, "0"},
      {1E-3300L, 2, false, false, false, false, "0.00"},
      {1E-3300L, 2, true, false, false, false, ""},
      {0.0L, 19, false, false, false, false, "0.0000000000000000000"},
      // Non-zero values get at most 18 places.
      {1.0L / 3.0L, 19, false, false, false, false, "0.333333333333333333"},
      {0.0L, -3, false, false, false, false, "0"},
      {2.5L, -3, false, false, false, false, "3"},
      // An integer part of 19 digits falls back to the exponent form.
      {1E18L, 4, false, true, false, false, "1E+18"},
      {1E18L, 4, false, false, false, false, "1.0000E+18"},
      {-1E18L, 2, false, false, true, true, "-1.00E+18"},
      {999999999999999999.7L, 0, false, false, false, false, "1.0E+18"},
  };
  // The expected texts assume these settings write '.' before the places and ',' between groups.
  const TFormatSettings S = UsSettings();
  for (const FixedCase& C : Cases) {
    // Designated initializers have to follow the declaration order of the options record. The
    // failure message prints the value as a double and the place count so the failing row can be
    // told apart.
    EXPECT_EQ(ExtendedToFixedStr(C.Value, C.Decimals,
                                 {.BlankWhenZero = C.Blank,
                                  .TrimTrailingZeroes = C.Trim,
                                  .BracketsForNegative = C.Brackets,
                                  .ShowPlusSign = C.Plus},
                                 S),
              QString::fromLatin1(C.Expected))
        << static_cast<double>(C.Value) << " places " << C.Decimals;
  }
}

TEST(NumericWritersTest, WholeNumbersHaveTheirExactDigits) {
  // Whole numbers take a shorter way to their digits: the same text as the
  // C library's exact fixed form, at every magnitude up to and past the
  // point where that way ends, in both precisions and both signs.
  const TFormatSettings S = UsSettings();
  // The longest reference is a sign, 17 integer digits, a point and 18 places, well inside 64
  // bytes.
  char Ref[64];
  for (long double Base : {1.0L, 7.0L, 9.0L}) {
    // Each base is multiplied by powers of ten below 1E17, so with the X - 1 neighbour the values
    // include runs of nines such as 99 and 999.
    for (long double X = Base; X < 1E17L; X *= 10) {
      for (long double V : {X, X + 1, X - 1, -X}) {
        for (int Places : {0, 2, 18}) {
          // %.*Lf takes the place count from the int argument. The writer's text has to match this
          // C library form character for character.
          std::snprintf(Ref, sizeof Ref, "%.*Lf", Places, V);
          EXPECT_EQ(ExtendedToFixedStr(V, Places, {}, S), QString::fromLatin1(Ref)) << Ref;
          // With trimming, a whole number loses its point and all its places, so the reference is
          // printed with no places at all.
          std::snprintf(Ref, sizeof Ref, "%.0Lf", V);
          EXPECT_EQ(ExtendedToFixedStr(V, Places, {.TrimTrailingZeroes = true}, S),
                    QString::fromLatin1(Ref))
              << Ref;
          // The double check stops below 1E15 because the double writer gives the exponent form
          // from 1E15 up, as the next test shows.
          if (std::fabs(V) < 1E15L) {
            std::snprintf(Ref, sizeof Ref, "%.*f", Places, static_cast<double>(V));
            EXPECT_EQ(DoubleToFixedStr(static_cast<double>(V), Places, {}, S),
                      QString::fromLatin1(Ref))
                << Ref;
          }
        }
      }
    }
  }
}

// The double writers work from 15 significant digits. So 0.1 + 0.2 shows as 0.3 padded with zeros,
// 1.005 rounds to 1.00, and the exponent form keeps 15 digits however many places are asked.
TEST(NumericWritersTest, DoubleVariantUsesFifteenDigits) {
  const TFormatSettings S = UsSettings();
  EXPECT_EQ(DoubleToFixedStr(0.1 + 0.2, 17, {}, S), "0.30000000000000000");
  EXPECT_EQ(DoubleToFixedStr(1.005, 2, {}, S), "1.00");
  EXPECT_EQ(DoubleToFixedStr(1E15, 2, {.TrimTrailingZeroes = true}, S), "1E+15");
  EXPECT_EQ(DoubleToFixedStr(999999999999999.0, 0, {}, S), "999999999999999");
  // 1E-260 is not zero as a double, yet BlankWhenZero still blanks it.
  EXPECT_EQ(DoubleToFixedStr(1E-260, 2, {.BlankWhenZero = true}, S), "");
  EXPECT_EQ(DoubleToGroupedStr(-1234567.891, 2, {.BracketsForNegative = true}, S),
            "(1,234,567.89)");
  EXPECT_EQ(DoubleToExpStr(1.0 / 3.0, 30, {}, S), "3.33333333333333E-1");
}

// Grouping is applied after rounding, so 999.9996 at three places carries into a fourth integer
// digit and gains a separator. The lakh layout sets the last three digits apart and then groups by
// two.
TEST(NumericWritersTest, GroupedForm) {
  const TFormatSettings S = UsSettings();
  EXPECT_EQ(ExtendedToGroupedStr(-1234.5L, 2, {}, S), "-1,234.50");
  EXPECT_EQ(ExtendedToGroupedStr(-1234.5L, 2, {.BracketsForNegative = true}, S), "(1,234.50)");
  EXPECT_EQ(ExtendedToGroupedStr(1234.5L, 2, {.ShowPlusSign = true}, S), "+1,234.50");
  EXPECT_EQ(ExtendedToGroupedStr(1234567.891L, 2, {.LakhFormatting = true}, S), "12,34,567.89");
  EXPECT_EQ(ExtendedToGroupedStr(999.9996L, 3, {}, S), "1,000.000");
  // The exponent fallback for a 19-digit integer part is written without groups.
  EXPECT_EQ(ExtendedToGroupedStr(1E18L, 2, {.TrimTrailingZeroes = true}, S), "1E+18");
  // Euro settings swap the separators: '.' between groups and ',' before the places.
  EXPECT_EQ(ExtendedToGroupedStr(1234567.25L, 2, {}, EuroSettings()), "1.234.567,25");
}

// Exponent text keeps one digit after the point even at zero places. With trimming that one place
// stays only when zero places are asked (1.0E+5), and it is dropped otherwise (1E+5). 9.99999 at
// two places carries into the exponent, giving 1.00E+1.
TEST(NumericWritersTest, ExponentForm) {
  struct Case {
    Extended Value;
    int Decimals;
    bool Blank, Trim, Plus;
    const char* Expected;
  };
  const Case Cases[] = {
      {123456.0L, 4, false, false, false, "1.2346E+5"},
      {-0.000123456L, 4, false, false, false, "-1.2346E-4"},
      {0.0L, 4, false, false, false, "0.0000E+0"},
      {0.0L, 4, true, false, false, ""},
      {123456.0L, 0, false, false, false, "1.2E+5"},
      {100000.0L, 0, false, true, false, "1.0E+5"},
      {120000.0L, 4, false, true, false, "1.2E+5"},
      {100000.0L, 4, false, true, false, "1E+5"},
      {123456.0L, 4, false, false, true, "+1.2346E+5"},
      {-123456.0L, 4, false, false, true, "-1.2346E+5"},
      {0.0L, 4, false, false, true, "0.0000E+0"},
      {9.99999L, 2, false, false, false, "1.00E+1"},
      {1.0L / 3.0L, 30, false, false, false, "3.33333333333333333E-1"},
      {1E-4000L, 2, false, false, false, "1.00E-4000"},
      {1E4000L, 1, false, false, false, "1.0E+4000"},
      // Ties at the 18th digit go to even before the cut.
      {1000000000000000005.0L, 17, false, false, false, "1.00000000000000000E+18"},
      {1000000000000000015.0L, 17, false, false, false, "1.00000000000000002E+18"},
      {1000000000000000025.0L, 17, false, false, false, "1.00000000000000002E+18"},
  };
  const TFormatSettings S = UsSettings();
  for (const Case& C : Cases)
    EXPECT_EQ(
        ExtendedToExpStr(
            C.Value, C.Decimals,
            {.BlankWhenZero = C.Blank, .TrimTrailingZeroes = C.Trim, .ShowPlusSign = C.Plus}, S),
        QString::fromLatin1(C.Expected))
        << C.Expected;
  // The decimal separator of the settings also applies inside the exponent form.
  EXPECT_EQ(ExtendedToExpStr(123456.0L, 4, {}, EuroSettings()), "1,2346E+5");
}

// Infinity and NaN of either sign give empty text from the fixed, grouped and exponent writers,
// whatever options are set.
TEST(NumericWritersTest, NonFiniteValuesGiveEmptyText) {
  const TFormatSettings S = UsSettings();
  const Extended Values[] = {std::numeric_limits<Extended>::infinity(),
                             -std::numeric_limits<Extended>::infinity(),
                             std::numeric_limits<Extended>::quiet_NaN()};
  for (Extended V : Values) {
    EXPECT_EQ(ExtendedToFixedStr(V, 4, {}, S), "");
    EXPECT_EQ(ExtendedToGroupedStr(V, 4, {.LakhFormatting = true}, S), "");
    EXPECT_EQ(ExtendedToExpStr(V, 4, {}, S), "");
    EXPECT_EQ(DoubleToFixedStr(static_cast<double>(V), 4, {}, S), "");
  }
}

// Huge place counts and extreme magnitudes must not run past the writers' text. The largest long
// double falls back to the exponent form. The smallest denormal counts as zero and so gets all 255
// places, since the 18-place limit holds only for non-zero values.
TEST(NumericWritersTest, ExtremesDoNotOverrun) {
  const TFormatSettings S = UsSettings();
  const Extended Max = std::numeric_limits<Extended>::max();
  const Extended Denorm = std::numeric_limits<Extended>::denorm_min();
  EXPECT_TRUE(ExtendedToFixedStr(Max, 255, {}, S).endsWith("E+4932"));
  EXPECT_EQ(ExtendedToFixedStr(Denorm, 255, {}, S), "0." + QString(255, '0'));
  // The first non-zero digit lands ten places in, and zeros fill the rest of the 18 places.
  EXPECT_EQ(ExtendedToFixedStr(1E-10L, 18, {}, S), "0.000000000100000000");
  EXPECT_FALSE(ExtendedToExpStr(-Max, 255, {.ShowPlusSign = true}, S).isEmpty());
}

// GroupDigits takes bare digits only. An empty string gives empty text, and up to three digits are
// left as they are in both layouts.
TEST(NumericWritersTest, GroupDigitsPlainAndLakh) {
  struct Case {
    const char* Digits;
    bool Lakh;
    const char* Expected;
  };
  const Case Cases[] = {
      {"", false, ""},
      {"1", false, "1"},
      {"123", false, "123"},
      {"1234", false, "1,234"},
      {"1234567", false, "1,234,567"},
      {"123456", false, "123,456"},
      {"123", true, "123"},
      {"1234", true, "1,234"},
      {"12345", true, "12,345"},
      {"123456", true, "1,23,456"},
      {"1234567", true, "12,34,567"},
      {"12345678", true, "1,23,45,678"},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(GroupDigits(QString::fromLatin1(C.Digits), UsSettings(), C.Lakh),
              QString::fromLatin1(C.Expected))
        << C.Digits << " lakh " << C.Lakh;
}

// InsertThousands finds the integer part in text that may carry a sign, brackets, blanks, old
// separators or an exponent. It drops the blanks and old separators and groups only the digits
// before the decimal separator or exponent mark.
TEST(NumericWritersTest, InsertThousandsGroupsOnlyTheIntegerPart) {
  struct Case {
    const char* Text;
    bool Lakh;
    const char* Expected;
  };
  const Case Cases[] = {
      {"1234567.1234", false, "1,234,567.1234"},
      {"-1234567.5", false, "-1,234,567.5"},
      {"(1234567)", false, "(1,234,567)"},
      {"+1234", false, "+1,234"},
      {"1,2,3,4", false, "1,234"},
      {"  123  ", false, "123"},
      {"", false, ""},
      {" , , ", false, ""},
      {"1234567", true, "12,34,567"},
      {"123456789.12345", true, "12,34,56,789.12345"},
      {"0.", false, "0."},
      {"12345.6789E+10", false, "12,345.6789E+10"},
      // Exponent digits are never grouped.
      {"1E+4000", false, "1E+4000"},
      {"12345E-4000", false, "12,345E-4000"},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(InsertThousands(QString::fromLatin1(C.Text), C.Lakh, UsSettings()),
              QString::fromLatin1(C.Expected))
        << C.Text;
  // With Euro settings the ',' is read as the decimal separator, so only the digits before it are
  // grouped.
  EXPECT_EQ(InsertThousands("1234567,5", false, EuroSettings()), "1.234.567,5");
}

// A text already in its grouped form is given back without the full steps;
// a leading blank always takes them (the blank is trimmed), so the two must
// agree on every text.
TEST(NumericWritersTest, InsertThousandsShortcutAgreesWithTheFullSteps) {
  // A fixed seed keeps the random texts the same on each run, so a failure can be reproduced.
  std::mt19937 Rng(16);
  // '9' is repeated to weight the draw toward digits. Subtracting one from sizeof skips the
  // terminating null so it is never drawn.
  const char Alphabet[] = "0123456789999.,Ee+-() x";
  for (const TFormatSettings& S : {UsSettings(), EuroSettings()}) {
    for (int I = 0; I < 40000; ++I) {
      QString T;
      const int Len = static_cast<int>(Rng() % 12);
      for (int K = 0; K < Len; ++K) T += QLatin1Char(Alphabet[Rng() % (sizeof Alphabet - 1)]);
      // ASSERT stops at the first mismatch instead of logging thousands of failures from one
      // cause.
      for (const bool Lakh : {false, true})
        ASSERT_EQ(InsertThousands(T, Lakh, S), InsertThousands(QLatin1Char(' ') + T, Lakh, S))
            << T.toStdString();
    }
  }
}

// The guard makes the Euro record the process-wide one. The overloads without a settings argument
// then write and read with ',' before the places and '.' between groups.
TEST(NumericWritersTest, ProcessWideOverloadsFollowTheProcessRecord) {
  ProcessSettingsGuard Guard(EuroSettings());
  EXPECT_EQ(ExtendedToFixedStr(1234.5L, 2), "1234,50");
  EXPECT_EQ(ExtendedToGroupedStr(1234.5L, 2), "1.234,50");
  EXPECT_EQ(ExtendedToExpStr(1234.5L, 2), "1,23E+3");
  EXPECT_EQ(InsertThousands("1234,5", false), "1.234,5");
  EXPECT_EQ(TextToExtended("1.234,5"), 1234.5L);
}

}  // namespace
