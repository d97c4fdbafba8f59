// Conversions read the settings record where it is held; these cases make
// sure that reading in place sees exactly what a copy used to.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "FormattersTestSettings.h"
#include "NVX.Formatters.Numeric.h"

namespace {

TEST(SettingsInPlaceTest, ComponentFormattersFollowTheSharedRecordAtOnce) {
  TNVXFormatter F;
  SetupDefaultFormatter(F);
  F.FormatSettings().SetFormatSettings(UsSettings());
  EXPECT_EQ(F.ExtendedToStr(1234.5L), "1,234.5");
  F.FormatSettings().SetFormatSettings(EuroSettings());
  EXPECT_EQ(F.ExtendedToStr(1234.5L), "1.234,5");
  EXPECT_EQ(F.StrToExtended("1.234,5"), 1234.5L);
  EXPECT_EQ(F.IntegerSettings().ShowThousands(), false);
  F.IntegerSettings().SetShowThousands(true);
  EXPECT_EQ(F.IntToStr(1234567), "1.234.567");

  std::optional<TFormatSettings> Buffer;
  const TFormatSettings& R = F.FloatFormatter().FormatSettingsRef(Buffer);
  EXPECT_EQ(&R, &F.FormatSettings().FormatSettings());
  EXPECT_FALSE(Buffer.has_value());
  EXPECT_TRUE(SameFormatSettings(F.FloatFormatter().GetFormatSettings(), EuroSettings()));
}

TEST(SettingsInPlaceTest, OwnHandlerReplacesTheSharedRecordAndStartsFromDefaults) {
  TNVXFormatter F;
  F.FormatSettings().SetFormatSettings(EuroSettings());
  // Only the decimal separator is set: the rest is the default record, not
  // the component's.
  F.FloatSettings().OnCustomFormatting() = [](TNVXBaseDataFormatter*, TFormatSettings& S) {
    S.DecimalSeparator = QLatin1Char(';');
  };
  F.FloatSettings().SetShowThousands(true);
  EXPECT_EQ(F.ExtendedToStr(1234.5L, 1), "1,234;5");

  std::optional<TFormatSettings> Buffer;
  const TFormatSettings& R = F.FloatFormatter().FormatSettingsRef(Buffer);
  ASSERT_TRUE(Buffer.has_value());
  EXPECT_EQ(&R, &*Buffer);
  EXPECT_EQ(R.DecimalSeparator, QLatin1Char(';'));
  EXPECT_EQ(R.ThousandSeparator, QLatin1Char(','));

  // Without a handler the formatter's own record is read in place.
  F.FloatSettings().OnCustomFormatting() = nullptr;
  std::optional<TFormatSettings> Unused;
  EXPECT_EQ(&F.FloatFormatter().FormatSettingsRef(Unused),
            &F.FloatFormatter().CustomSettings().FormatSettings());
  EXPECT_FALSE(Unused.has_value());
}

// Whole numbers take a shorter way to their digits than fractions.
TEST(SettingsInPlaceTest, WholeNumbersKeepEveryDigitAndRounding) {
  const TFormatSettings S = UsSettings();
  struct Case {
    Extended Value;
    int Decimals;
    const char* Grouped;
    const char* Exp;
  };
  const Case Cases[] = {
      {0.0L, 2, "0.00", "0.00E+0"},
      {7.0L, 0, "7", "7.0E+0"},
      {-46.0L, 1, "-46.0", "-4.6E+1"},
      {1000000.0L, 0, "1,000,000", "1.0E+6"},
      {999999999999999999.0L, 0, "999,999,999,999,999,999", "1.0E+18"},
      {123456789012345678.0L, 3, "123,456,789,012,345,678.000", "1.235E+17"},
      {99995.0L, 3, "99,995.000", "1.000E+5"},
      {1E18L, 0, "1.0E+18", "1.0E+18"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(static_cast<double>(C.Value));
    EXPECT_EQ(ExtendedToGroupedStr(C.Value, C.Decimals, {}, S), C.Grouped);
    EXPECT_EQ(ExtendedToExpStr(C.Value, C.Decimals, {}, S), C.Exp);
  }
  // Beyond the 15 digits of a double the integer part has no fixed form.
  EXPECT_EQ(DoubleToFixedStr(1234567890123456.0, 0, {}, S), "1.2E+15");
  EXPECT_EQ(DoubleToFixedStr(123456789012345.0, 0, {}, S), "123456789012345");
}

}  // namespace

namespace {

// Whole numbers are read without the C library; the values must be the
// same as through it.
TEST(SettingsInPlaceTest, WholeNumberTextsReadExactly) {
  const TFormatSettings S = UsSettings();
  struct Case {
    const char* Text;
    Extended Value;
  };
  const Case Cases[] = {
      {"0", 0.0L},
      {"+7", 7.0L},
      {"000123", 123.0L},
      {"(12)", -12.0L},
      {"12-", -12.0L},
      {"1,234,567", 1234567.0L},
      {"999999999999999", 999999999999999.0L},
      {"9999999999999999", 9999999999999999.0L},
      {"123456789012345678901", 123456789012345678901.0L},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Text);
    Extended E = 1;
    ASSERT_TRUE(TryTextToExtended(QString::fromLatin1(C.Text), S, E));
    EXPECT_EQ(E, C.Value);
    double D = 1;
    ASSERT_TRUE(TryTextToDouble(QString::fromLatin1(C.Text), S, D));
    EXPECT_EQ(D, static_cast<double>(C.Value));
  }
  Extended Zero = 1;
  ASSERT_TRUE(TryTextToExtended(QStringLiteral("-0"), S, Zero));
  EXPECT_EQ(Zero, 0.0L);
  EXPECT_TRUE(std::signbit(Zero));
}

}  // namespace
