// Number texts a hostile user (or a fuzzer) found to read or write wrongly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "FormattersTestSettings.h"
#include "NVX.Formatters.Numeric.h"

namespace {

TEST(HostileNumbersTest, LeadingMarkersCountOnceWithOrWithoutBlanks) {
  const TFormatSettings S = UsSettings();
  for (const char* Text : {"--5", "- -5", "-  -5", "- - 5", "-5", "- 5", "(- -5)"})
    EXPECT_EQ(TextToExtended(QString::fromLatin1(Text), S), -5.0L) << Text;
}

TEST(HostileNumbersTest, OnlyNumbersBeyondTheRangeExceedIt) {
  const TFormatSettings S = UsSettings();
  for (const char* Text : {"1e5000", "-1e5000", "(1e99999)", "2e4932", "0.5E9999", "1,000e4930"})
    EXPECT_TRUE(TextExceedsExtended(QString::fromLatin1(Text), S)) << Text;
  for (const char* Text : {"1e-5000", "abc", "", "1e4932", "12", "1e5000x", "1.2.3e5000"})
    EXPECT_FALSE(TextExceedsExtended(QString::fromLatin1(Text), S)) << Text;
}

TEST(HostileNumbersTest, TheLargestValuesAreWrittenSoThatTheyReadBack) {
  const TFormatSettings S = UsSettings();
  const Extended Max = std::numeric_limits<Extended>::max();
  for (const Extended V : {Max, -Max}) {
    for (int Decimals = 0; Decimals <= 18; ++Decimals) {
      const QString Exp = ExtendedToExpStr(V, Decimals, {}, S);
      const QString Fixed = ExtendedToFixedStr(V, Decimals, {.TrimTrailingZeroes = true}, S);
      for (const QString& Text : {Exp, Fixed}) {
        Extended Back = 0;
        EXPECT_TRUE(TryTextToExtended(Text, S, Back)) << Text.toStdString();
        // Cut to its digits, never beyond the range.
        const Extended Digits = std::max(Decimals, 1);
        EXPECT_LE(std::fabs(Back - V), Max * std::pow(10.0L, 1 - Digits)) << Text.toStdString();
      }
    }
  }
  // The same near the top of the double range.
  const double DMax = std::numeric_limits<double>::max();
  for (int Decimals = 0; Decimals <= 15; ++Decimals) {
    const QString Text = DoubleToExpStr(DMax, Decimals, {}, S);
    double Back = 0;
    EXPECT_TRUE(TryTextToDouble(Text, S, Back)) << Text.toStdString();
  }
  // Values below the top keep their usual rounding.
  EXPECT_EQ(ExtendedToExpStr(1.25E4900L, 1, {}, S), QStringLiteral("1.3E+4900"));
}

}  // namespace
