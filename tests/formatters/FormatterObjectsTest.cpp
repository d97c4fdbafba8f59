/*
 * Tests for the formatter objects. They cover the default TNVXFormatter setup choosing between
 * fixed and scientific text, and the float and integer formatters with their display options. They
 * also cover DoubleToStrings splitting a value into units, the null formatter, and sections that
 * forward to their formatter and signal. Last come the component, which shares one settings record
 * among its sub-formatters, and its batching of notifications during loading. Most tests first
 * install a known record through UseSettings, so the texts do not depend on the machine's locale.
 */
#include <gtest/gtest.h>

#include "FormattersTestSettings.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.Resources.Globals.h"

namespace {

// Registered as a listener; counts each ObjectChanged notification it receives.
class CountingListener : public TNVXBaseClass {
 public:
  void ObjectChanged(TNVXBaseClass*) override { ++Changes; }
  int Changes = 0;
};

// A float formatter with a known settings record.
void UseSettings(TNVXBaseDataFormatter& F, const TFormatSettings& S) {
  // Copied so the caller's record stays as it was.
  TFormatSettings Marked = S;
  // Differs from any real process record, so the write always takes effect.
  Marked.ListSeparator = QChar(0x2063);
  F.CustomSettings().SetFormatSettings(Marked);
}

// With the process record set to US, the default setup writes grouped fixed text for 1E9 itself
// but scientific text for anything above it, such as 1000000001. Below, 1E-7 stays fixed (as "0")
// while 1E-8 goes scientific. Doubles take the same path.
TEST(FormatterObjectsTest, DefaultFormatterChoosesTheForm) {
  ProcessSettingsGuard Guard(UsSettings());
  TNVXFormatter F;
  SetupDefaultFormatter(F);
  struct Case {
    Extended Value;
    const char* Expected;
  };
  // Each expected text follows from the thresholds above. Note that 1E-3300 is expected to read
  // "0", not a scientific text.
  const Case Cases[] = {
      {1234.5L, "1,234.5"},
      {1E9L, "1,000,000,000"},
      {1000000001.0L, "1E+9"},
      {1.0000001E9L, "1E+9"},
      {0.0000001L, "0"},  // 1E-7 itself is not below SciMin
      {0.00000001L, "1E-8"},
      {0.0L, "0"},
      {-1234567.125L, "-1,234,567.125"},
      {1E18L, "1E+18"},
      {1E-3300L, "0"},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(F.ExtendedToStr(C.Value), QString::fromLatin1(C.Expected)) << C.Expected;
  EXPECT_EQ(F.DoubleToStr(1234.5), "1,234.5");
  EXPECT_EQ(F.DoubleToStr(1E10), "1E+10");
  EXPECT_EQ(F.PercentSettings().DecimalPlaces(), 2);
}

// Trimming shortens "0.0000" to "0", and blank-when-zero then empties it. Reset clears the
// options, and the test reapplies the record after it.
TEST(FormatterObjectsTest, ExtendedToStrOptions) {
  TNVXFloatFormatter F;
  UseSettings(F, UsSettings());
  EXPECT_EQ(F.ExtendedToStr(0, 4), "0.0000");
  F.SetTrimTrailingZeroes(true);
  EXPECT_EQ(F.ExtendedToStr(0, 4), "0");
  F.SetBlankWhenZero(true);
  EXPECT_EQ(F.ExtendedToStr(0, 4), "");
  F.Reset();
  UseSettings(F, UsSettings());
  F.SetShowThousands(true);
  EXPECT_EQ(F.ExtendedToStr(-1234.5L, 2), "-1,234.50");
  // Brackets replace the minus sign; the plus sign appears only on positive values.
  F.SetBracketsForNegative(true);
  EXPECT_EQ(F.ExtendedToStr(-1234.5L, 2), "(1,234.50)");
  F.SetShowPlusSign(true);
  EXPECT_EQ(F.ExtendedToStr(1234.5L, 2), "+1,234.50");
  // With lakh grouping, 1234567.891 at 2 places becomes "+12,34,567.89": the last three digits
  // form a group, then the digits go in pairs.
  F.SetLakhFormatting(true);
  EXPECT_EQ(F.ExtendedToStr(1234567.891L, 2), "+12,34,567.89");
  // Turning thousands off also turns lakh grouping off.
  F.SetShowThousands(false);
  EXPECT_FALSE(F.LakhFormatting());
  EXPECT_EQ(F.ExtendedToStr(1234567.891L, 2), "+1234567.89");
}

// The engine puts a typed whole number on the trail as typed when the
// formatter says it would write those very digits: every yes must be true
// under every option that changes the text.
TEST(FormatterObjectsTest, AWholeNumberIsSaidToBeWrittenAsItsDigitsOnlyWhenItIs) {
  const Extended Values[] = {1, -1, 42, -42, 999999999, 1E9L, -1E9L, 1E14L, 1E15L, 0, 2.5L, -0.0L};
  int Yes = 0;
  // Bits 0 to 4 of Options set five flags, so the 32 loop values cover every combination, each
  // with 0 and 2 decimal places.
  for (int Options = 0; Options < 32; ++Options) {
    for (const int Places : {0, 2}) {
      TNVXFloatFormatter F;
      UseSettings(F, UsSettings());
      F.SetTrimTrailingZeroes(Options & 1);
      F.SetSciRange(Options & 2);
      F.SetBracketsForNegative(Options & 4);
      F.SetShowPlusSign(Options & 8);
      F.SetBlankWhenZero(Options & 16);
      for (const Extended V : Values) {
        // Only yes answers are checked. Whenever the formatter says yes, the ungrouped text must
        // be the plain integer digits, for example 42 at 2 places only when trimming drops ".00".
        if (!F.WritesWholeAsDigits(V, Places)) continue;
        ++Yes;
        EXPECT_EQ(F.ExtendedToUngroupedStr(V, Places), QString::number(static_cast<qlonglong>(V)))
            << "options " << Options << ", places " << Places << ", value "
            << static_cast<double>(V);
      }
    }
  }
  // Trimmed or without places, and without marks, the usual numbers qualify.
  EXPECT_GT(Yes, 100);
}

// With SciRange off, ExtendedToSciStr is always scientific, so 1234.5 at 2 places gives "1.23E+3".
// With it on, values within range come out fixed, and ExtendedToSciStr ignores brackets and
// grouping. ExtendedToStr still applies both.
TEST(FormatterObjectsTest, SciStrAndRange) {
  TNVXFloatFormatter F;
  UseSettings(F, UsSettings());
  EXPECT_EQ(F.ExtendedToSciStr(1234.5L, 2), "1.23E+3");
  F.SetSciRange(true);
  F.SetBracketsForNegative(true);
  F.SetShowThousands(true);
  EXPECT_EQ(F.ExtendedToSciStr(-1234.5L, 2), "-1234.50");
  EXPECT_EQ(F.ExtendedToSciStr(-1E10L, 2), "-1.00E+10");
  EXPECT_EQ(F.ExtendedToStr(-1234.5L, 2), "(1,234.50)");
  // With SciMax set to 1000, 1000 itself stays fixed and 1000.5 goes scientific, so only values
  // above the bound switch.
  F.SetSciMax(-1E3);  // stored as a magnitude
  EXPECT_EQ(F.SciMax(), 1E3);
  EXPECT_EQ(F.ExtendedToStr(1000, 0), "1,000");
  EXPECT_EQ(F.ExtendedToStr(1000.5L, 1), "1.0E+3");
}

// Setting 4 places and a SciMax within tolerance of 1E9 counts as no change, since those match the
// defaults. Lakh grouping also sets ShowThousands but notifies once, so the three calls give three
// notifications.
TEST(FormatterObjectsTest, SettersNotifyOnlyOnChange) {
  TNVXFloatFormatter F;
  CountingListener L;
  F.RegisterForNotification(&L);
  F.SetDecimalPlaces(4);
  F.SetSciMax(1E9 * (1 + 1E-15));  // the same within the tolerance
  EXPECT_EQ(L.Changes, 0);
  F.SetDecimalPlaces(2);
  F.SetLakhFormatting(true);
  EXPECT_TRUE(F.ShowThousands());
  F.SetSciMin(1E-5);
  EXPECT_EQ(L.Changes, 3);
  EXPECT_FALSE(F.UsingDefaults());
  F.Reset();
  EXPECT_TRUE(F.UsingDefaults());
  F.UnregisterForNotification(&L);
}

// The int64 minimum groups correctly. Zero gets no plus sign. StrToInt clamps "99999999999" to the
// int maximum, reads "$" as hex, drops grouping and keeps the leading digits of "12abc".
TEST(FormatterObjectsTest, IntegerTexts) {
  TNVXIntegerFormatter F;
  UseSettings(F, UsSettings());
  EXPECT_EQ(F.IntToStr(-1234567), "-1234567");
  F.SetShowThousands(true);
  EXPECT_EQ(F.IntToStr(-1234567), "-1,234,567");
  EXPECT_EQ(F.Int64ToStr(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808");
  F.SetShowPlusSign(true);
  EXPECT_EQ(F.IntToStr(1234), "+1,234");
  EXPECT_EQ(F.IntToStr(0), "0");
  F.SetLakhFormatting(true);
  EXPECT_EQ(F.Int64ToStr(1234567), "+12,34,567");
  F.SetBlankWhenZero(true);
  EXPECT_EQ(F.IntToStr(0), "");
  EXPECT_EQ(F.StrToInt("99999999999"), 2147483647);
  EXPECT_EQ(F.StrToInt("$1F"), 31);
  EXPECT_EQ(F.StrToInt("1,234"), 1234);
  EXPECT_EQ(F.StrToInt64("12abc"), 12);
}

TEST(FormatterObjectsTest, DoubleToStringsCarries) {
  TNVXFloatFormatter F;
  UseSettings(F, UsSettings());
  F.SetDecimalPlaces(2);
  QString A, B, C;
  F.DoubleToStrings(10.9999999, 60, A, B);
  EXPECT_EQ(A, "11");
  EXPECT_EQ(B, "0.00");
  F.DoubleToStrings(-10.5, 60, A, B);
  EXPECT_EQ(A, "-10");
  EXPECT_EQ(B, "30.00");
  F.DoubleToStrings(1.5125, 60, 60, A, B, C);
  EXPECT_EQ(A, "1");
  EXPECT_EQ(B, "30");
  EXPECT_EQ(C, "45.00");
  F.DoubleToStrings(10.9999999999, 60, 60, A, B, C);
  EXPECT_EQ(A, "11");
  EXPECT_EQ(B, "0");
  EXPECT_EQ(C, "0.00");
  // Leading zeroes pad sub-parts to two digits ("05.5", "02", "03.0"). Trimming then drops the
  // zero decimals, so 2.25 gives "15".
  F.SetLeadingZeroes(true);
  F.SetDecimalPlaces(1);
  F.DoubleToStrings(10 + 5.5 / 60, 60, A, B);
  EXPECT_EQ(B, "05.5");
  F.DoubleToStrings(-(1 + 2.0 / 60 + 3.0 / 3600), 60, 60, A, B, C);
  EXPECT_EQ(A, "-1");
  EXPECT_EQ(B, "02");
  EXPECT_EQ(C, "03.0");
  F.SetTrimTrailingZeroes(true);
  F.DoubleToStrings(2.25, 60, A, B);
  EXPECT_EQ(A, "2");
  EXPECT_EQ(B, "15");
}

// The handler's record replaces the installed US one for both writing and reading, so the comma
// becomes the decimal separator.
TEST(FormatterObjectsTest, CustomFormattingHandlerSuppliesSettings) {
  TNVXFloatFormatter F;
  UseSettings(F, UsSettings());
  F.OnCustomFormatting = [](TNVXBaseDataFormatter*, TFormatSettings& S) { S = EuroSettings(); };
  EXPECT_EQ(F.ExtendedToStr(1.5L, 1), "1,5");
  EXPECT_EQ(F.StrToExtended("1.234,5"), 1234.5L);
}

// BlankWhenNull empties NullStr and counts as a departure from defaults. On the section, writing
// the unchanged NullStr does not signal, even while blanking hides it.
TEST(FormatterObjectsTest, NullFormatter) {
  TNVXNullFormatter F;
  EXPECT_EQ(F.NullStr(), GetGlobalText(egtEmpty));
  EXPECT_TRUE(F.UsingDefaults());
  F.SetBlankWhenNull(true);
  EXPECT_EQ(F.NullStr(), "");
  EXPECT_FALSE(F.UsingDefaults());
  TNVXNullSection S;
  int Signals = 0;
  S.OnChange = [&](TNVXBaseSection*) { ++Signals; };
  S.SetBlankWhenNull(true);
  S.SetNullStr(GetGlobalText(egtEmpty));  // unchanged, even while blank
  EXPECT_EQ(Signals, 1);
  S.SetAllDefaults(true);
  EXPECT_TRUE(S.GetAllDefaults());
}

// Writing 4 places and SciMax 1E9 matches the defaults and raises no signal. A negative SciMax is
// stored as its magnitude. SetActive signals itself. While inactive, setters still apply but stay
// silent. Reactivating and restoring defaults then signal once each, 3 to 5.
TEST(FormatterObjectsTest, SectionsForwardAndSignal) {
  TNVXFloatSection S;
  int Signals = 0;
  S.OnChange = [&](TNVXBaseSection*) { ++Signals; };
  S.SetDecimalPlaces(4);  // unchanged
  S.SetSciMax(1E9);       // unchanged
  EXPECT_EQ(Signals, 0);
  S.SetDecimalPlaces(6);
  S.SetSciMax(-5);
  EXPECT_EQ(S.FloatFormatter().DecimalPlaces(), 6);
  EXPECT_EQ(S.SciMax(), 5);
  EXPECT_EQ(Signals, 2);
  EXPECT_FALSE(S.GetAllDefaults());
  S.SetActive(false);  // switching itself signals
  EXPECT_EQ(Signals, 3);
  S.SetTrimTrailingZeroes(true);
  EXPECT_TRUE(S.TrimTrailingZeroes());
  EXPECT_EQ(Signals, 3);
  S.SetActive(true);
  S.SetAllDefaults(true);
  EXPECT_EQ(Signals, 5);
  EXPECT_TRUE(S.GetAllDefaults());
  // Writing an equal record changes nothing.
  S.SetCustomSettings(S.CustomSettings());
  EXPECT_EQ(Signals, 5);
  // The marked record differs from the current one, so it signals once and reaches the section's
  // formatting.
  TFormatSettings E = EuroSettings();
  E.ListSeparator = QChar(0x2063);
  S.SetCustomSettings(E);
  EXPECT_EQ(Signals, 6);
  EXPECT_EQ(S.ExtendedToStr(1.5L, 1), "1,5");
}

// A distinct record written into the shared settings fires OnFormatSettingsChange once, and
// OnChange and the listeners at least once. It then reaches the float formatter, the integer
// settings and reading. A float setting change fires OnFloatSettingsChange and one listener
// notice.
TEST(FormatterObjectsTest, ComponentSharesItsSettings) {
  TNVXFormatter F;
  CountingListener L;
  F.RegisterForNotification(&L);
  int Changes = 0, SettingsChanges = 0, FloatChanges = 0;
  F.OnChange = [&](TNVXFormatter*) { ++Changes; };
  F.OnFormatSettingsChange = [&](TNVXFormatter*) { ++SettingsChanges; };
  F.OnFloatSettingsChange = [&](TNVXFormatter*) { ++FloatChanges; };

  TFormatSettings E = EuroSettings();
  E.ListSeparator = QChar(0x2063);
  F.FormatSettings().SetFormatSettings(E);
  EXPECT_FALSE(F.FormatSettings().UseRegional());
  EXPECT_EQ(SettingsChanges, 1);
  EXPECT_GE(Changes, 1);
  EXPECT_GE(L.Changes, 1);
  EXPECT_EQ(F.FloatFormatter().ExtendedToStr(1.5L, 1), "1,5");
  EXPECT_EQ(F.IntegerSettings().CustomSettings().DecimalSeparator, QChar(','));
  EXPECT_EQ(F.StrToExtended("1.234,5"), 1234.5L);

  // A single field now takes effect and reaches the formatters.
  F.FormatSettings().SetDecimalSeparator(QLatin1Char(':'));
  EXPECT_EQ(F.ExtendedToStr(1.5L, 1), "1:5");

  const int Before = L.Changes;
  const int FloatBefore = FloatChanges;
  F.FloatSettings().SetDecimalPlaces(7);
  EXPECT_EQ(FloatChanges, FloatBefore + 1);
  EXPECT_EQ(L.Changes, Before + 1);

  // No notifications while loading; one at the end.
  F.BeginLoading();
  const int Loading = L.Changes;
  F.FloatSettings().SetDecimalPlaces(3);
  EXPECT_EQ(L.Changes, Loading);
  F.Loaded();
  EXPECT_EQ(L.Changes, Loading + 1);
  F.UnregisterForNotification(&L);
}

}  // namespace
