// The statistics dialog's value list and the dialog itself.

#include <gtest/gtest.h>

#include "Dlg.DescStats.List.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.Math.DescStats.h"

namespace {

class StatsList : public ::testing::Test {
 protected:
  StatsList() { Formatter.SetDecimalPlaces(4); }
  TNVXFloatFormatter Formatter;
  TNVXDescStats Stats;
};

TEST_F(StatsList, LinesThatAreNotNumbersCountAsZeroAndAreCounted) {
  const QStringList Lines = StatsListLines(QStringLiteral("3\n1,000\nabc\n\n1.5E1\n"));
  EXPECT_EQ(Lines.size(), 5);  // the final line break adds no line
  EXPECT_EQ(ReadStatsList(Lines, Formatter, Stats), 2);
  EXPECT_EQ(Stats.NoValues(), 5);
  EXPECT_TRUE(Stats.Sorted());
  EXPECT_EQ(Stats.Sum(), 1018.0L);
  EXPECT_EQ(Stats.Minimum(), 0.0L);
}

TEST_F(StatsList, ReadingAgainReplacesTheValues) {
  ReadStatsList({QStringLiteral("1"), QStringLiteral("2")}, Formatter, Stats);
  EXPECT_EQ(ReadStatsList({QStringLiteral("7")}, Formatter, Stats), 0);
  EXPECT_EQ(Stats.NoValues(), 1);
  EXPECT_EQ(Stats.Mean(), 7.0L);
  ReadStatsList({}, Formatter, Stats);
  EXPECT_EQ(Stats.NoValues(), 0);
}

TEST_F(StatsList, WrittenValuesReadBackUnrounded) {
  ReadStatsList({QStringLiteral("2"), QStringLiteral("1.23456789"), QStringLiteral("-0.1")},
                Formatter, Stats);
  const QStringList Written = WriteStatsList(Stats, Formatter);
  // In the object's (sorted) order, with the formatter's places where those
  // suffice.
  ASSERT_EQ(Written.size(), 3);
  EXPECT_EQ(Written.at(2), QStringLiteral("2.0000"));
  TNVXDescStats Again;
  EXPECT_EQ(ReadStatsList(Written, Formatter, Again), 0);
  EXPECT_EQ(Again.Sum(), Stats.Sum());
  EXPECT_EQ(Again.Maximum(), 2.0L);
  EXPECT_EQ(Again.Median(), 1.23456789L);
}

}  // namespace
