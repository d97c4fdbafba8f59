/*
 * Drives a TNVXCalcEngine through TEngineKit, which plays key sequences and reads back the
 * display, the entry, the value and the recorded lines. The tests check how typed keys build the
 * entry and display, when a digit starts a new calculation, and what C and AC keep. They also
 * cover decimal places, direct input of values and strings, rejected and overflowing input, and
 * separators taken from a formatter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EngineTestKit.h"

namespace {

TEST(EngineEntry, FreshEngine) {
  TEngineKit K;
  EXPECT_EQ(K.Display(), "0");
  EXPECT_EQ(K.Value(), 0);
  EXPECT_EQ(K.E.LastCh(), QLatin1Char(' '));
  EXPECT_EQ(K.E.DecimalPlaces(), 4);
  EXPECT_EQ(K.E.AngleMode(), amRadians);
  EXPECT_TRUE(K.E.Precedence());
  EXPECT_TRUE(K.E.PrefixFunctions());
  EXPECT_FALSE(K.E.BinaryPercent());
  EXPECT_FALSE(K.E.GradMode());
  EXPECT_EQ(K.E.MaxDisplayLength(), 26);
  // A fresh engine has no history, and the position -1 marks that no entry is selected.
  EXPECT_EQ(K.E.HistoryLength(), 0);
  EXPECT_EQ(K.E.HistoryPosition(), -1);
}

// Each case gives the keys to play, the expected raw entry and the expected display text.
struct TEntryCase {
  const char* Keys;
  const char* Entry;
  const char* Display;
};

TEST(EngineEntry, TypedEntryAndDisplay) {
  // Leading zeros are dropped and a second point or E is ignored. BS on a single digit empties
  // both entry and display. +/- after E toggles the exponent's sign, except that with no exponent
  // digits the minus stays. +/- on 0 leaves just "-".
  const TEntryCase Cases[] = {
      {"0 0 5", "5", "5"},
      {"- 0 0", "-0", "-00"},  // the display keeps what was typed
      {"1 . 5 .", "1.5", "1.5"},
      {".", "0.", "0."},
      {"0 . 0 0", "0.00", "0.00"},
      {"1 BS", "", ""},
      {"1 2 BS", "1", "1"},
      {"2 E E", "2E", "2E"},
      {"2 E +/-", "2E-", "2E-"},
      {"2 E +/- +/-", "2E-", "2E-"},
      {"2 E 5 +/-", "2E-5", "2E-5"},
      {"2 E 5 +/- +/-", "2E5", "2E5"},
      {"2 E - 3", "2E-3", "2E-3"},
      {"0 +/-", "-", "-"},
      {"3 +/- +/-", "3", "3"},
      {"3 +/-", "-3", "-3"},
      {"E", "E", "E"},
      {"1,234", "1,234", "1,234"},
  };
  for (const TEntryCase& C : Cases) {
    TEngineKit K;
    K.Play(C.Keys);
    EXPECT_EQ(K.E.Entry(), QString::fromUtf8(C.Entry)) << C.Keys;
    EXPECT_EQ(K.Display(), QString::fromUtf8(C.Display)) << C.Keys;
  }
}

TEST(EngineEntry, EntryReadsAsNumber) {
  // A lone "-" or "-0" reads as 0, and the comma in "1,234" is taken as grouping, giving 1234.
  const std::pair<const char*, Extended> Cases[] = {
      {"2 E - 3", 2E-3L}, {"1,234", 1234}, {"- 0", 0}, {"-", 0}, {"1 . 5", 1.5L}};
  for (const auto& [Keys, Value] : Cases) {
    TEngineKit K;
    K.Play(Keys);
    EXPECT_EQ(K.Value(), Value) << Keys;
  }
}

TEST(EngineEntry, GroupedWhileTyping) {
  TEngineKit K;
  // With the default formatter the display groups digits while the entry keeps them ungrouped.
  K.UseDefaultFormatter();
  K.Play("1 2 3 4 5");
  EXPECT_EQ(K.Display(), "12,345");
  EXPECT_EQ(K.E.Entry(), "12345");
  EXPECT_EQ(K.Value(), 12345);
  // Read after every key, as the window does: the display and the entry
  // share their text in between, and neither may change the other.
  TEngineKit W;
  W.UseDefaultFormatter();
  // Here the display is read after every key, and the sign change must reach the grouped display
  // as "-98,765".
  const char* Shown[] = {"9", "98", "987", "9,876", "98,765", "-98,765"};
  const char* Keys[] = {"9", "8", "7", "6", "5", "+/-"};
  for (int I = 0; I < 6; ++I) {
    W.Play(Keys[I]);
    EXPECT_EQ(W.Display(), Shown[I]) << Keys[I];
  }
  EXPECT_EQ(W.E.Entry(), "-98765");
}

// A digit typed after = starts afresh: 4 + 1 = gives 5, and 4 = gives 4, not 7.
TEST(EngineEntry, DigitAfterResultStartsANewCalculation) {
  TEngineKit K;
  K.Play("2 + 3 = 4 + 1 =");
  EXPECT_EQ(K.Value(), 5);
  K.Play("2 + 3 = 4 =");
  EXPECT_EQ(K.Value(), 4);
}

// C clears only the entry, so 2 + C 3 = gives 5. AC drops the pending 7 + too, so 3 = gives 3.
TEST(EngineEntry, ClearKeepsPendingOperations) {
  TEngineKit K;
  K.Play("2 + C 3 =");
  EXPECT_EQ(K.Value(), 5);
  K.Play("7 + 1 AC 3 =");
  EXPECT_EQ(K.Value(), 3);
}

TEST(EngineEntry, ChangeSignOfAResult) {
  TEngineKit K;
  K.Play("3 + 4 = +/-");
  // The result is shown with the default four decimal places, and the sign change is recorded as
  // its own line.
  EXPECT_EQ(K.Display(), "-7.0000");
  EXPECT_EQ(K.Lines.back(), "+/-");
  EXPECT_EQ(K.Value(), -7);
}

TEST(EngineEntry, DecimalPlacesReformatAndNotifyOnChangeOnly) {
  TEngineKit K;
  int Events = 0;
  K.E.OnDecimalPlacesChange = [&](TNVXBaseClass*) { ++Events; };
  K.Play("1 . 2 3 4 5 6 =");
  // Setting the current 4 places fires no event. Setting 2 fires one and reformats 1.23456 to
  // "1.23".
  K.E.SetDecimalPlaces(4);
  EXPECT_EQ(Events, 0);
  K.E.SetDecimalPlaces(2);
  EXPECT_EQ(Events, 1);
  EXPECT_EQ(K.Display(), "1.23");
}

TEST(EngineEntry, InputValueAndInputString) {
  TEngineKit K;
  // InputValue records the value as a line. InputString changes the value without adding a line. A
  // string that does not parse gives 0 and sets no error.
  K.E.InputValue(2.5L);
  EXPECT_EQ(K.Display(), "2.5000");
  EXPECT_EQ(K.Lines, QStringList{"2.5000"});
  K.E.InputString(QStringLiteral("7.25"));
  EXPECT_EQ(K.Value(), 7.25L);
  EXPECT_EQ(K.Lines.size(), 1);
  K.E.InputString(QStringLiteral("not a number"));
  EXPECT_EQ(K.Value(), 0);
  EXPECT_EQ(K.E.GetLastError(), "");
}

// Infinity, minus infinity and NaN each put the engine in error and leave the value 0.
TEST(EngineEntry, NonFiniteValuesNeverEnter) {
  for (const Extended Bad :
       {std::numeric_limits<Extended>::infinity(), -std::numeric_limits<Extended>::infinity(),
        std::numeric_limits<Extended>::quiet_NaN()}) {
    TEngineKit K;
    K.E.InputValue(Bad);
    EXPECT_EQ(K.Display(), "Error!");
    EXPECT_FALSE(K.E.GetLastError().isEmpty());
    EXPECT_EQ(K.Value(), 0);
  }
}

TEST(EngineEntry, DigitsOutOfRangeAreIgnored) {
  TEngineKit K;
  // The digits 10 and 255 are rejected and leave the entry empty.
  K.E.InputDigit(10);
  K.E.InputDigit(255);
  EXPECT_EQ(K.E.Entry(), "");
  EXPECT_EQ(K.Display(), "0");
}

TEST(EngineEntry, AnEntryBeyondTheRangeIsAnOverflow) {
  TEngineKit K;
  // 1E5000 lies beyond the Extended range. Reading the value before = yields 0 without an error,
  // and pressing = raises the overflow.
  K.Play("1 E 5 0 0 0");
  EXPECT_EQ(K.Value(), 0);  // asking for the value does not fail
  K.Play("=");
  EXPECT_EQ(K.Value(), 0);
  EXPECT_EQ(K.E.GetLastError(), "Floating point overflow");
  EXPECT_EQ(K.Display(), "Error!");
}

TEST(EngineEntry, SeparatorsOfTheFormatterAreUsedForTypingAndReading) {
  TEngineKit K;
  // The formatter is given a comma as decimal separator and a point as thousands separator. The
  // decimal key then types ',', and the entry still reads back as 1.5.
  K.Formatter = std::make_unique<TNVXFormatter>();
  TFormatSettings S = K.Formatter->FormatSettingsRecord();
  S.DecimalSeparator = QLatin1Char(',');
  S.ThousandSeparator = QLatin1Char('.');
  K.Formatter->FormatSettings().SetFormatSettings(S);
  K.E.SetFormatter(&K.Formatter->FloatFormatter());
  K.Play("1 . 5");  // the decimal key
  EXPECT_EQ(K.E.Entry(), "1,5");
  EXPECT_EQ(K.Value(), 1.5L);
}

}  // namespace
