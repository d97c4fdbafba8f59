/*
 * Tests for the text readers. A table of lenient-reading cases runs through every float reader,
 * and failed reads yield 0. Further tests check the floating-point flags after out-of-range text,
 * full-precision reading, separators taken from the settings, integer reading with clamping and
 * hex prefixes, StripThousands, and hostile input that must never throw.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <limits>
#include <random>

#include "FormattersTestSettings.h"
#include "NVX.Formatters.Numeric.h"

namespace {

// Value is what every reader must yield, and it is 0 for failing texts.
struct ReadCase {
  const char* Text;
  bool Ok;
  Extended Value;
};

// One leading minus, enclosing brackets or a trailing minus make the value negative; "--5" still
// gives -5. A trailing percent sign and a dangling exponent marker ("3e-", "1e+") are accepted.
// Overflow fails, while underflow reads as zero.
TEST(NumericReadersTest, LenientReadingTable) {
  const ReadCase Cases[] = {
      {"12.5", true, 12.5L},
      {"(1,234.50)", true, -1234.5L},
      {"12.5-", true, -12.5L},
      {"-12.5", true, -12.5L},
      {"--5", true, -5.0L},
      {"(-5)", true, -5.0L},
      {"1,234.5%", true, 1234.5L},
      {"1.5e", true, 1.5L},
      {"12.", true, 12.0L},
      {"3e", true, 3.0L},
      {"3e-", true, 3.0L},
      {"-3e-", true, -3.0L},
      {"(2E-)", true, -2.0L},
      {"5+", true, 5.0L},
      {"  7  ", true, 7.0L},
      {"+5", true, 5.0L},
      {".5", true, 0.5L},
      {"1.5E+3", true, 1500.0L},
      {"2e-3", true, 0.002L},
      {"1e-5000", true, 0.0L},  // underflow reads as zero
      {"abc", false, 0},
      {"", false, 0},
      {"   ", false, 0},
      {"-", false, 0},
      {"--", false, 0},
      {"(((", false, 0},
      {"()", false, 0},
      {"E", false, 0},
      {"e-", false, 0},
      {",,,", false, 0},
      {".", false, 0},
      {"%", false, 0},
      {"1.2.3", false, 0},
      {"12abc", false, 0},
      {"0x10", false, 0},
      {"1e5000", false, 0},  // overflow is not a number
      {"1 2", false, 0},
      {"1e+", true, 1.0L},
  };
  const TFormatSettings S = UsSettings();
  for (const ReadCase& C : Cases) {
    // The sentinel 99 must end up as C.Value even on failure, so a failed try-read writes 0
    // instead of leaving its output alone.
    Extended V = 99;
    EXPECT_EQ(TryTextToExtended(QString::fromLatin1(C.Text), S, V), C.Ok) << C.Text;
    EXPECT_EQ(V, C.Value) << C.Text;
    EXPECT_EQ(TextToExtended(QString::fromLatin1(C.Text), S), C.Value) << C.Text;
    // The default 42 is returned only on failure, so "1e-5000" still gives 0.
    EXPECT_EQ(TextToExtendedDef(QString::fromLatin1(C.Text), 42, S), C.Ok ? C.Value : 42) << C.Text;
    double D = 99;
    EXPECT_EQ(TryTextToDouble(QString::fromLatin1(C.Text), S, D), C.Ok) << C.Text;
    // Compared with the cast value, so the double path must agree with the extended one rounded to
    // double.
    EXPECT_EQ(D, static_cast<double>(C.Value)) << C.Text;
  }
}

TEST(NumericReadersTest, OutOfRangeTextLeavesNoFloatingPointFlags) {
  // Flags are cleared first, so only the reads below can set them.
  std::feclearexcept(FE_ALL_EXCEPT);
  const TFormatSettings S = UsSettings();
  EXPECT_EQ(TextToExtended("1e5000", S), 0);
  // "1e-400" is out of double range, and like "1e5000" for extended it yields 0 with none of the
  // four flags raised.
  EXPECT_EQ(TextToDouble("1e-400", S), 0);
  EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW | FE_UNDERFLOW | FE_INVALID | FE_DIVBYZERO));
}

TEST(NumericReadersTest, ReadsWithFullPrecision) {
  const TFormatSettings S = UsSettings();
  // Reading must round to the nearest extended value, equal to the compiler's own literal.
  EXPECT_EQ(TextToExtended("0.1", S), 0.1L);
  EXPECT_EQ(TextToExtended("3.14159265358979323846", S), 3.14159265358979323846L);
  EXPECT_EQ(TextToDouble("0.1", S), 0.1);
  // What the writer gives back reads as the same value.
  const Extended Values[] = {1.0L / 3.0L, 2.0L / 3.0L, 123456.789L, 1E-300L};
  // Each value written with 30 and with 17 significant digits must read back as the same extended
  // number.
  for (Extended V : Values)
    EXPECT_EQ(TextToExtended(ExtendedToExpStr(V, 30, {}, S), S),
              TextToExtended(ExtendedToExpStr(V, 17, {}, S), S));
}

TEST(NumericReadersTest, SeparatorsComeFromTheSettings) {
  const TFormatSettings E = EuroSettings();
  // The settings supply the separators: here "," is decimal and "." groups.
  EXPECT_EQ(TextToExtended("1.234,5", E), 1234.5L);
  EXPECT_EQ(TextToExtended("(1.234,5)", E), -1234.5L);
  EXPECT_EQ(TextToExtended("12,", E), 12.0L);
  // "." is the thousands separator here, removed wherever it stands.
  EXPECT_EQ(TextToExtended("1.5", E), 15.0L);
  Extended V = 0;
  // Fails: a second decimal separator makes the text unreadable.
  EXPECT_FALSE(TryTextToExtended("1,2,3", E, V));
}

TEST(NumericReadersTest, IntegerReaderClampsAndReadsHex) {
  struct Case {
    const char* Text;
    std::int32_t Int;
    std::int64_t Int64;
    bool Ok64;
  };
  // The 32-bit reader clamps to its range, while the 64-bit one reads exactly. Beyond 64 bits the
  // output saturates but the read reports failure. The prefixes "$", "x" and "0X" mean hex.
  // "12abc" yields 12 yet fails.
  const Case Cases[] = {
      {"123", 123, 123, true},
      {"-123", -123, -123, true},
      {"+7", 7, 7, true},
      {"1,234", 1234, 1234, true},
      {"$1F", 31, 31, true},
      {"x1f", 31, 31, true},
      {"0X1F", 31, 31, true},
      {"-$10", -16, -16, true},
      {"12abc", 12, 12, false},
      {"abc", 0, 0, false},
      {"", 0, 0, false},
      {"   ", 0, 0, false},
      {"-", 0, 0, false},
      {"$", 0, 0, false},
      {"99999999999", 2147483647, 99999999999LL, true},
      {"-99999999999", -2147483647 - 1, -99999999999LL, true},
      {"9223372036854775807", 2147483647, std::numeric_limits<std::int64_t>::max(), true},
      {"-9223372036854775808", -2147483647 - 1, std::numeric_limits<std::int64_t>::min(), true},
      // Beyond 64 bits the value saturates.
      {"9223372036854775808", 2147483647, std::numeric_limits<std::int64_t>::max(), false},
      {"-9223372036854775809", -2147483647 - 1, std::numeric_limits<std::int64_t>::min(), false},
      {"123456789012345678901234567890", 2147483647, std::numeric_limits<std::int64_t>::max(),
       false},
      {"$FFFFFFFFFFFFFFFF", 2147483647, std::numeric_limits<std::int64_t>::max(), false},
  };
  const TFormatSettings S = UsSettings();
  for (const Case& C : Cases) {
    // The sentinel -1 must be replaced, even on failure.
    std::int64_t V64 = -1;
    EXPECT_EQ(TryTextToInt64(QString::fromLatin1(C.Text), S, V64), C.Ok64) << C.Text;
    EXPECT_EQ(V64, C.Int64) << C.Text;
    std::int32_t V32 = -1;
    // Its result is ignored here; the clamped value for oversized text still reports failure, as
    // checked below.
    TryTextToInt(QString::fromLatin1(C.Text), S, V32);
    EXPECT_EQ(V32, C.Int) << C.Text;
  }
  std::int32_t V = 0;
  EXPECT_FALSE(TryTextToInt("99999999999", S, V));
  EXPECT_TRUE(TryTextToInt("2147483647", S, V));
}

TEST(NumericReadersTest, StripThousands) {
  // Surrounding blanks and group separators go, the decimal separator stays, and a text of
  // separators alone becomes empty.
  EXPECT_EQ(StripThousands(" 1,234,567.5 ", UsSettings()), "1234567.5");
  EXPECT_EQ(StripThousands(",,,", UsSettings()), "");
  EXPECT_EQ(StripThousands("1.234,5", EuroSettings()), "1234,5");
}

// Hostile input: none of the readers may throw or read past the text.
TEST(NumericReadersTest, BadInputNeverThrows) {
  // Each edge input is a run of 2^20 characters, a NUL, or a NUL between digits.
  std::vector<QString> Inputs = {QString(),
                                 QString(1 << 20, QLatin1Char('9')),
                                 QString(1 << 20, QLatin1Char('-')),
                                 QString(1 << 20, QLatin1Char('(')),
                                 QString(1 << 20, QLatin1Char(',')),
                                 QString(1 << 20, QLatin1Char('e')),
                                 QStringLiteral("0.") + QString(1 << 20, QLatin1Char('3')),
                                 QStringLiteral("1e") + QString(1 << 20, '9'),
                                 QStringLiteral("1e-") + QString(1 << 20, '9'),
                                 QString(1 << 20, QLatin1Char(' ')) + QStringLiteral("5"),
                                 QString(QChar(0)),
                                 QStringLiteral("5") + QChar(0) + QStringLiteral("5")};
  // A fixed seed keeps failures reproducible. Each round adds random UTF-16 text and a same-length
  // mix of number characters.
  std::mt19937 Rng(12345);
  for (int N = 0; N < 200; ++N) {
    QString Junk;
    const int Len = static_cast<int>(Rng() % 64);
    for (int I = 0; I < Len; ++I) Junk += QChar(static_cast<char16_t>(Rng() & 0xFFFF));
    Inputs.push_back(Junk);
    // Mostly number characters, shuffled.
    const char Alphabet[] = "0123456789.,eE+-()% $xX";
    QString Numberish;
    for (int I = 0; I < Len; ++I) Numberish += QLatin1Char(Alphabet[Rng() % (sizeof Alphabet - 1)]);
    Inputs.push_back(Numberish);
  }
  const TFormatSettings S = UsSettings();
  for (const QString& T : Inputs) {
    Extended E = 0;
    double D = 0;
    std::int64_t I64 = 0;
    std::int32_t I32 = 0;
    EXPECT_NO_THROW({
      TryTextToExtended(T, S, E);
      TryTextToDouble(T, S, D);
      TryTextToInt64(T, S, I64);
      TryTextToInt(T, S, I32);
      TextToExtendedDef(T, 1, S);
      InsertThousands(T, true, S);
      InsertThousands(T, false, S);
      StripThousands(T, S);
    });
    // No read may leave infinity or NaN: overflow and failure both give 0.
    EXPECT_TRUE(std::isfinite(E));
    EXPECT_TRUE(std::isfinite(D));
  }
  // A million nines overflow and so read as 0. A million threes after "0." read as about one
  // third, without overflowing.
  EXPECT_EQ(TextToExtended(QString(1 << 20, QLatin1Char('9')), S), 0);  // overflows
  EXPECT_NEAR(static_cast<double>(TextToExtended(QStringLiteral("0.") + QString(1 << 20, '3'), S)),
              1.0 / 3, 1E-15);
}

}  // namespace
