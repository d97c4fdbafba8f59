/*
 * Unit tests for TNVXDescStats, a list of nullable Extended values whose descriptive statistics
 * are computed on demand and then cached. Each test fills an object through Add or Fill, reads
 * results, and often switches the statistics type or quartile type to compare sample and
 * population formulas or the quartile methods. Add, SetCount, SetStatsType and SetQuartileType
 * clear the Computed flag, and the next read recomputes. A virtual mode, entered by setting
 * OnSetItem, asks the callback for every item instead of using the stored list. Null entries count
 * in Count but not in NoValues, and infinities or NaN raise exceptions instead of being stored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "NVX.Formatters.Numeric.h"
#include "NVX.Math.DescStats.h"

namespace {

using NE = Nullable<Extended>;

// Calls Clear first so each case starts from an empty object even when one object is reused across
// cases.
void Fill(TNVXDescStats& S, std::initializer_list<Extended> Values) {
  S.Clear();
  for (Extended v : Values) S.Add(v);
}

// The ASSERT returns from this helper on a null, so FValue is never read then; values are compared
// as doubles because EXPECT_NEAR takes doubles.
void ExpectNear(const NE& Value, Extended Expected, Extended Tol = 1e-15L) {
  ASSERT_TRUE(Value.IsNotNull());
  EXPECT_NEAR(static_cast<double>(Value.FValue), static_cast<double>(Expected),
              static_cast<double>(Tol));
}

// Worked numbers for {1, 2, 2, 3}: sum 8, sum of squares 1+4+4+9 = 18, mean 2, squared deviations
// sum to 2, so the sample variance is 2/3; the data are symmetric, so the skew is 0.
TEST(DescStatsTest, SmallSampleFromTheDialog) {
  TNVXDescStats s;
  Fill(s, {1, 2, 2, 3});
  EXPECT_EQ(s.Count(), 4);
  EXPECT_EQ(s.NoValues(), 4);
  EXPECT_EQ(s.Sum(), 8);
  EXPECT_EQ(s.SumSq(), 18);
  EXPECT_EQ(s.Mean(), 2);
  EXPECT_EQ(s.Median(), 2);
  EXPECT_EQ(s.Mode(), NE(2));
  EXPECT_EQ(s.ModalFreq(), 2);
  ExpectNear(s.Variance(), 2.0L / 3.0L);
  ExpectNear(s.StdDev(), std::sqrt(2.0L / 3.0L));
  EXPECT_EQ(s.Range(), 2);
  EXPECT_EQ(s.Minimum(), 1);
  EXPECT_EQ(s.Maximum(), 3);
  ExpectNear(s.Skew(), 0);
  // Population variance divides the same 2 by n = 4 instead of n-1 = 3, giving 0.5.
  s.SetStatsType(stPopulation);
  ExpectNear(s.Variance(), 0.5L);
}

// A mode exists only when one run of equal values is strictly longest; on a tie Mode is null but
// ModalFreq still gives the longest run's length, and with no repeats it gives 0 unless there is a
// single value.
TEST(DescStatsTest, ModeOverRunsOfEqualValues) {
  struct Case {
    std::initializer_list<Extended> Values;
    bool HasMode;
    Extended Mode;
    int Freq;
  };
  const Case cases[] = {
      {{1, 1, 2, 2}, false, 0, 2},          // tie
      {{1, 2, 3}, false, 0, 0},             // no repeat
      {{5}, true, 5, 1},                    // one value
      {{1, 1, 2, 2, 3, 3, 3}, true, 3, 3},  // the last run wins
      {{1, 1, 1, 2, 2}, true, 1, 3},
      {{1, 2, 2}, true, 2, 2},  // run ending at the last value
      {{1, 1, 2}, true, 1, 2},
      {{3, 1, 2, 1}, true, 1, 2},  // unsorted input is sorted for the computation
      {{7, 7, 7}, true, 7, 3},
      {{1, 1, 2, 2, 3, 3, 3, 4, 4, 4}, false, 0, 3},
  };
  TNVXDescStats s;
  for (const auto& c : cases) {
    Fill(s, c.Values);
    const NE mode = s.Mode();
    EXPECT_EQ(mode.IsNotNull(), c.HasMode) << "values starting " << double(*c.Values.begin());
    if (c.HasMode) {
      EXPECT_EQ(mode.FValue, c.Mode);
    }
    EXPECT_EQ(s.ModalFreq(), c.Freq);
  }
}

// The sample variance needs n-1 > 0, so one value gives null; under population it is 0. qtExcelExc
// gives 0 for both quartiles here, as it does for the two-value case below.
TEST(DescStatsTest, OneValue) {
  TNVXDescStats s;
  Fill(s, {5});
  EXPECT_EQ(s.Mean(), 5);
  EXPECT_EQ(s.Median(), 5);
  EXPECT_EQ(s.Quartile1(), 5);
  EXPECT_EQ(s.Quartile3(), 5);
  EXPECT_TRUE(s.Variance().IsNull());
  EXPECT_TRUE(s.StdDev().IsNull());
  EXPECT_TRUE(s.Skew().IsNull());
  s.SetStatsType(stPopulation);
  EXPECT_EQ(s.Variance(), NE(0.0L));
  EXPECT_EQ(s.StdDev(), NE(0.0L));
  s.SetQuartileType(qtExcelExc);
  EXPECT_EQ(s.Quartile1(), 0);
  EXPECT_EQ(s.Quartile3(), 0);
}

// In these expectations qtExcelInc puts a quartile at position (n-1)p+1 and qtExcelExc at (n+1)p,
// interpolating between sorted values; for 1..8, Q1 sits at 2.75 and 2.25 respectively.
TEST(DescStatsTest, QuartileMethods) {
  struct Case {
    TNVXQuartileType Type;
    std::initializer_list<Extended> Values;
    Extended Q1, Q3;
  };
  const Case cases[] = {
      {qtDefault, {1, 2, 3, 4, 5, 6, 7, 8}, 2.5L, 6.5L},
      {qtExcelInc, {1, 2, 3, 4, 5, 6, 7, 8}, 2.75L, 6.25L},
      {qtExcelExc, {1, 2, 3, 4, 5, 6, 7, 8}, 2.25L, 6.75L},
      {qtDefault, {1, 2}, 1, 2},
      {qtExcelInc, {1, 2}, 1.25L, 1.75L},
      {qtExcelExc, {1, 2}, 0, 0},  // fewer than three values
      {qtExcelExc, {1, 2, 3}, 1, 3},
      {qtExcelInc, {1, 2, 3, 4, 5}, 2, 4},
      {qtDefault, {1, 2, 3, 4, 5}, 1.75L, 4.25L},
      {qtExcelExc, {1, 2, 3, 4, 5}, 1.5L, 4.5L},
  };
  TNVXDescStats s;
  for (const auto& c : cases) {
    // Both values are traced because several cases share the same data and differ only in type.
    SCOPED_TRACE(int(c.Type));
    SCOPED_TRACE(c.Values.size());
    s.SetQuartileType(c.Type);
    Fill(s, c.Values);
    EXPECT_EQ(s.Quartile1(), c.Q1);
    EXPECT_EQ(s.Quartile3(), c.Q3);
    // IQR and the fences follow from the quartiles, e.g. Q1 2.5 and Q3 6.5 give IQR 4 and fences
    // -3.5 and 12.5.
    EXPECT_EQ(s.IQR(), c.Q3 - c.Q1);
    EXPECT_EQ(s.FenceLower(), c.Q1 - 1.5L * (c.Q3 - c.Q1));
    EXPECT_EQ(s.FenceUpper(), c.Q3 + 1.5L * (c.Q3 - c.Q1));
  }
}

// For {2,4,4,4,5,5,7,9}: mean 5, squared deviations sum 32, population variance 4; the cubed
// deviations sum to 42, and 42/8/2^3 = 0.65625; the fourth powers sum to 356, and 356/8/2^4 - 3 =
// -0.21875.
TEST(DescStatsTest, SkewAndKurtosisAgreeWithTheSpreadsheet) {
  TNVXDescStats s;
  Fill(s, {2, 4, 4, 4, 5, 5, 7, 9});
  ExpectNear(s.Skew(), 0.8184875533567997L, 1e-14L);
  ExpectNear(s.Kurtosis(), 0.940625L, 1e-14L);
  s.SetStatsType(stPopulation);
  EXPECT_EQ(s.Variance(), NE(4));
  EXPECT_EQ(s.StdDev(), NE(2));
  ExpectNear(s.Skew(), 0.65625L);
  ExpectNear(s.Kurtosis(), -0.21875L);
  Fill(s, {1, 2, 3});
  ExpectNear(s.Skew(), 0);
  EXPECT_TRUE(s.Kurtosis().IsNull());
}

// Equal values make the standard deviation zero, so skew and kurtosis have nothing to divide by
// and come out null; the exact mean check also covers values such as 0.1 and 1e300.
TEST(DescStatsTest, EqualValuesHaveZeroVarianceAndNoSkew) {
  for (TNVXStatsType type : {stSample, stPopulation}) {
    for (Extended v : {0.1L, 1.0L / 3.0L, -7.3L, 1e300L, 0.0L}) {
      TNVXDescStats s;
      s.SetStatsType(type);
      for (int i = 0; i < 7; ++i) s.Add(v);
      EXPECT_EQ(s.Mean(), v);
      EXPECT_EQ(s.Variance(), NE(0.0L));
      EXPECT_EQ(s.StdDev(), NE(0.0L));
      EXPECT_TRUE(s.Skew().IsNull());
      EXPECT_TRUE(s.Kurtosis().IsNull());
    }
  }
}

TEST(DescStatsTest, VarianceSurvivesLargeOffsets) {
  // sum(x^2) - sum(x)^2 / n cancels to -16 here; the variance is 1.
  for (Extended base : {1e10L, 1e12L, 1e15L, -1e15L}) {
    TNVXDescStats s;
    Fill(s, {base + 1, base + 2, base + 3});
    // EXPECT_EQ demands exactly 1, which the raw-sums formula quoted above does not give at these
    // offsets.
    EXPECT_EQ(s.Variance(), NE(1)) << double(base);
    ExpectNear(s.Skew(), 0);
  }
}

// The middle null is counted by Count but not by NoValues, so the mean and median use only 1 and
// 3; after Sort the null comes first.
TEST(DescStatsTest, NullEntriesAreIgnored) {
  TNVXDescStats s;
  s.Add(1);
  s.Add(nullptr);
  s.Add(3);
  EXPECT_EQ(s.Count(), 3);
  EXPECT_EQ(s.NoValues(), 2);
  EXPECT_EQ(s.Mean(), 2);
  EXPECT_EQ(s.Median(), 2);
  s.Sort();
  EXPECT_TRUE(s.Sorted());
  EXPECT_TRUE(s.Items(0).IsNull());
  EXPECT_EQ(s.Items(1), NE(1));
  EXPECT_EQ(s.Items(2), NE(3));
  EXPECT_EQ(s.Mean(), 2);

  // A list of only nulls reads like an empty one: mean 0, no mode, no variance, and nothing marked
  // computed.
  TNVXDescStats onlyNulls;
  onlyNulls.Add(nullptr);
  onlyNulls.Add(nullptr);
  EXPECT_EQ(onlyNulls.Mean(), 0);
  EXPECT_TRUE(onlyNulls.Mode().IsNull());
  EXPECT_TRUE(onlyNulls.Variance().IsNull());
  EXPECT_FALSE(onlyNulls.Computed());
}

TEST(DescStatsTest, ResultsAreCachedUntilSomethingChanges) {
  TNVXDescStats s;
  // Reading an empty object does not set Computed.
  EXPECT_EQ(s.Mean(), 0);
  EXPECT_EQ(s.Sum(), 0);
  EXPECT_TRUE(s.Mode().IsNull());
  EXPECT_FALSE(s.Computed());
  Fill(s, {1, 2, 3, 4});
  EXPECT_FALSE(s.Computed());
  EXPECT_EQ(s.Mean(), 2.5L);
  EXPECT_TRUE(s.Computed());
  s.Add(10);
  EXPECT_FALSE(s.Computed());
  EXPECT_EQ(s.Mean(), 4);
  const NE sample = s.Variance();
  s.SetStatsType(stPopulation);
  EXPECT_FALSE(s.Computed());
  EXPECT_NE(s.Variance(), sample);
  s.SetQuartileType(qtExcelInc);
  EXPECT_FALSE(s.Computed());
  // Shrinking keeps the first entries: {1, 2} gives mean 1.5.
  s.SetCount(2);
  EXPECT_EQ(s.Mean(), 1.5L);
  s.SetCount(4);  // grows with null entries
  EXPECT_EQ(s.Count(), 4);
  EXPECT_EQ(s.NoValues(), 2);
  // A negative count leaves the list empty.
  s.SetCount(-3);
  EXPECT_EQ(s.Count(), 0);
  s.Clear();
  EXPECT_EQ(s.Mean(), 0);
  // Items outside 0..Count-1 raise Exception.
  EXPECT_THROW(s.Items(0), Exception);
  EXPECT_THROW(s.Items(-1), Exception);
}

// With OnSetItem set, Count follows SetCount and the 100 in the list is ignored; Median and
// Minimum each fetch all four items (8 calls) and nothing is cached, so a change in data shows up
// on the next read.
TEST(DescStatsTest, VirtualModeAsksEveryTime) {
  TNVXDescStats s;
  s.Add(100);                                 // the list is not used in virtual mode
  std::vector<Extended> data = {4, 1, 3, 2};  // not in order: sorted anyway
  int calls = 0;
  s.OnSetItem = [&](TNVXDescStats*, int Index, NE& Value) {
    ++calls;
    Value = data.at(static_cast<std::size_t>(Index));
  };
  s.SetCount(4);
  EXPECT_EQ(s.Count(), 4);
  EXPECT_EQ(s.Median(), 2.5L);
  EXPECT_EQ(s.Minimum(), 1);
  EXPECT_FALSE(s.Computed());
  EXPECT_EQ(calls, 8);
  data[0] = 40;
  EXPECT_EQ(s.Maximum(), 40);
  // Removing the callback returns to the stored list, which still holds only 100.
  s.OnSetItem = nullptr;
  EXPECT_EQ(s.Count(), 1);
  EXPECT_EQ(s.Mean(), 100);
}

// Infinity and NaN are rejected by Add before storing; values that are finite but whose sum or
// max-min difference overflows raise EOverflow when read, while the median of 1e2000 and 2e2000
// still comes out as 1.5e2000.
TEST(DescStatsTest, OverflowIsAnErrorNotInfinity) {
  TNVXDescStats s;
  EXPECT_THROW(s.Add(std::numeric_limits<Extended>::infinity()), EOverflow);
  EXPECT_THROW(s.Add(std::nanl("")), EInvalidOp);
  EXPECT_EQ(s.Count(), 0);
  Fill(s, {1e4000L, 1e4000L});
  EXPECT_THROW(s.Mean(), EOverflow);
  Fill(s, {-1e4932L, 1e4932L});
  EXPECT_THROW(s.Range(), EOverflow);
  // Large but representable data stays readable.
  Fill(s, {1e2000L, 2e2000L});
  EXPECT_EQ(s.Median(), 1.5e2000L);

  // A NaN delivered by the callback raises EInvalidOp when the statistics are read.
  s.OnSetItem = [](TNVXDescStats*, int, NE& Value) { Value = std::nanl(""); };
  s.SetCount(3);
  EXPECT_THROW(s.Mean(), EInvalidOp);
}

// The statistics object and the formatter track each other: destroying the formatter clears
// Formatter(), and destroying the statistics object removes it from the formatter's notification
// list.
TEST(DescStatsTest, DropsAFormatterThatGoesAway) {
  TNVXDescStats s;
  auto f = std::make_unique<TNVXFloatFormatter>();
  s.SetFormatter(f.get());
  EXPECT_EQ(s.Formatter(), f.get());
  f.reset();
  EXPECT_EQ(s.Formatter(), nullptr);
  auto g = std::make_unique<TNVXFloatFormatter>();
  {
    TNVXDescStats t;
    t.SetFormatter(g.get());
  }
  g->NotifyChanged();  // the freed statistics object is no longer a listener
  EXPECT_TRUE(g->NotificationList().empty());
}

}  // namespace
