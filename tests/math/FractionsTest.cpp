/*
 * Unit tests for TNVXFraction, a nullable pair of 32-bit numerator and denominator. They cover
 * conversion from floating values, the parts of the mixed form, Reduce, Invert, Sign, comparison,
 * text output through ToString and text input through Parse. The fixture restores the process-wide
 * format settings after each test, so the tests that set a blank thousands separator do not leak
 * into others. Errors are checked by their exact message through MessageOf, so those strings are
 * part of the tested behaviour. Several tests feed ToString output back into Parse and expect the
 * same value.
 */
#include <gtest/gtest.h>

#include <QString>
#include <climits>
#include <cmath>
#include <limits>
#include <random>

#include "NVX.Formatters.Numeric.h"
#include "NVX.Math.Fractions.h"

namespace {

// Parse(Value) uses the process-wide settings: give them known separators.
class FractionsTest : public ::testing::Test {
 protected:
  // The copy is taken before any change so TearDown can restore it, including after tests that
  // change FormatSettings themselves.
  void SetUp() override {
    FSaved = FormatSettings();
    FormatSettings().ThousandSeparator = QLatin1Char(',');
    FormatSettings().DecimalSeparator = QLatin1Char('.');
  }
  void TearDown() override { FormatSettings() = FSaved; }

 private:
  TFormatSettings FSaved;
};

// Checking IsNull first avoids calling Numerator on a null, which throws "Field is Null".
void ExpectFraction(const TNVXFraction& F, std::int32_t N, std::int32_t D) {
  ASSERT_FALSE(F.IsNull());
  EXPECT_EQ(F.Numerator(), N);
  EXPECT_EQ(F.Denominator(), D);
}

// Only Exception is caught, so other exception types still fail the test; "(no error)" makes a
// missing throw show up as a message mismatch.
QString MessageOf(const std::function<void()>& Fn) {
  try {
    Fn();
  } catch (const Exception& e) {
    return e.Message();
  }
  return QStringLiteral("(no error)");
}

// The expectations show reduced results, a sign carried by the numerator, the int32 limits held
// exactly, and that 0.999999999 becomes 1/1 while 0.333333333 stays as 33333333/100000000.
TEST_F(FractionsTest, FloatsBecomeReducedFractions) {
  struct Case {
    Extended Value;
    std::int32_t N, D;
  } cases[] = {
      {0.5L, 1, 2},
      {2, 2, 1},
      {1.5L, 3, 2},
      {-1.5L, -3, 2},
      {0.2L, 1, 5},
      {-0.25L, -1, 4},
      {0, 0, 1},
      {0.333333333L, 33333333, 100000000},
      {0.999999999L, 1, 1},
      {-1.25L, -5, 4},
      {2147483647, 2147483647, 1},
      {-2147483648.0L, INT_MIN, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.Value));
    TNVXFraction f;
    f.SetAsFloat(c.Value);
    ExpectFraction(f, c.N, c.D);
  }
}

// When the fraction already has the written value it is left as it is, so 2/4 is not reduced to
// 1/2.
TEST_F(FractionsTest, WritingTheSameValueKeepsTheFraction) {
  TNVXFraction f = TNVXFraction::Create(1, 3);
  f.SetAsFloat(1.0L / 3.0L);
  ExpectFraction(f, 1, 3);
  f = TNVXFraction::Create(2, 4);
  f.SetAsFloat(0.5L);
  ExpectFraction(f, 2, 4);
  // A zero denominator has no value to compare with: the value is written.
  f = TNVXFraction::Create(1, 0);
  f.SetAsFloat(0.5L);
  ExpectFraction(f, 1, 2);
}

// Each value needs a numerator outside int32, e.g. 2147483647.5 needs 4294967295/2; the error
// leaves the fraction unchanged, and NaN raises EInvalidOp and leaves a null fraction null.
TEST_F(FractionsTest, NumeratorBeyond32BitsIsAClearError) {
  const QString overflow = QStringLiteral("Operation would cause an Integer overflow");
  for (Extended v : {3e9L, -3e9L, 2147483647.5L, -2147483648.5L, 1e300L,
                     std::numeric_limits<Extended>::infinity()}) {
    SCOPED_TRACE(static_cast<double>(v));
    TNVXFraction f = TNVXFraction::Create(1, 3);
    EXPECT_EQ(MessageOf([&] { f.SetAsFloat(v); }), overflow);
    ExpectFraction(f, 1, 3);  // unchanged
  }
  TNVXFraction f;
  EXPECT_THROW(f.SetAsFloat(std::nanl("")), EInvalidOp);
  EXPECT_TRUE(f.IsNull());

  // 100000 wholes of 1/100000 need 100000*100000+1 = 10000000001, beyond int32; -3 1/2 gives
  // -(3*2+1) = -7.
  EXPECT_EQ(MessageOf([] { TNVXFraction::CreateMixed(100000, 1, 100000); }), overflow);
  EXPECT_EQ(MessageOf([] { TNVXFraction::CreateMixed(-100000, 1, 100000); }), overflow);
  ExpectFraction(TNVXFraction::CreateMixed(-3, 1, 2), -7, 2);
  ExpectFraction(TNVXFraction::CreateMixed(3, 1, 2), 7, 2);

  // 3000000 wholes over 1000 need 3000000001, beyond int32.
  TNVXFraction g = TNVXFraction::Create(1, 1000);
  EXPECT_EQ(MessageOf([&] { g.SetWholePart(3000000); }), overflow);
  ExpectFraction(g, 1, 1000);
  // Inverting INT_MIN/3 would need denominator 2147483648, which int32 cannot hold.
  TNVXFraction h = TNVXFraction::Create(INT_MIN, 3);
  EXPECT_EQ(MessageOf([&] { h.Invert(); }), overflow);
  ExpectFraction(h, INT_MIN, 3);
}

// The whole part truncates toward zero and the numerator part is taken as a magnitude: -7/2 is -3
// and 1/2; SetWholePart(-5) keeps the 1/2, giving -(5*2+1) = -11.
TEST_F(FractionsTest, PartsOfTheMixedForm) {
  TNVXFraction f = TNVXFraction::Create(-7, 2);
  EXPECT_EQ(f.WholePart(), -3);
  EXPECT_EQ(f.NumeratorPart(), 1);
  f.SetWholePart(-5);
  ExpectFraction(f, -11, 2);
  f.SetWholePart(4);
  ExpectFraction(f, 9, 2);
  // The quotient that does not fit 32 bits still comes out right.
  EXPECT_EQ(TNVXFraction::Create(INT_MIN, -1).WholePart(), 2147483648LL);

  // Setting one field of a null fraction fills the other with 1: 3/1, 5/1 and 1/5.
  TNVXFraction n;
  n.SetWholePart(3);
  ExpectFraction(n, 3, 1);
  TNVXFraction a;
  a.SetNumerator(5);
  ExpectFraction(a, 5, 1);
  TNVXFraction b;
  b.SetDenominator(5);
  ExpectFraction(b, 1, 5);
  b.SetNumerator(3);
  ExpectFraction(b, 3, 5);
}

// A null fraction has sign 0, throws "Field is Null" from each value accessor and comparison, and
// writes "<empty>".
TEST_F(FractionsTest, NullFractionsAndZeroDenominators) {
  const QString isNull = QStringLiteral("Field is Null");
  const TNVXFraction n;
  EXPECT_TRUE(n.IsNull());
  EXPECT_EQ(n.Sign(), 0);
  EXPECT_EQ(MessageOf([&] { (void)n.Numerator(); }), isNull);
  EXPECT_EQ(MessageOf([&] { (void)n.Denominator(); }), isNull);
  EXPECT_EQ(MessageOf([&] { (void)n.WholePart(); }), isNull);
  EXPECT_EQ(MessageOf([&] { (void)n.NumeratorPart(); }), isNull);
  EXPECT_EQ(MessageOf([&] { (void)n.AsFloat(); }), isNull);
  EXPECT_EQ(MessageOf([&] { (void)(n < TNVXFraction(1)); }), isNull);
  EXPECT_EQ(n.ToString(ftImproperFraction), "<empty>");

  // Construction from a pointer accepts only nullptr; any other pointer throws.
  const TNVXFraction fromNil = nullptr;
  EXPECT_TRUE(fromNil.IsNull());
  int x = 0;
  EXPECT_EQ(MessageOf([&] {
              TNVXFraction f = &x;
              (void)f;
            }),
            QStringLiteral("Pointer must be nil"));

  // A zero denominator throws on every value-based read and comparison but can still be written as
  // text.
  const TNVXFraction z = TNVXFraction::Create(1, 0);
  const QString divZero = QStringLiteral("Division by Zero");
  EXPECT_EQ(MessageOf([&] { (void)z.AsFloat(); }), divZero);
  EXPECT_EQ(MessageOf([&] { (void)z.WholePart(); }), divZero);
  EXPECT_EQ(MessageOf([&] { (void)z.NumeratorPart(); }), divZero);
  EXPECT_THROW((void)(z < TNVXFraction(1)), EMathError);
  EXPECT_EQ(z.ToString(ftImproperFraction), "1/0");
  EXPECT_EQ(z.ToString(ftMixedFraction), "1/0");
}

// Reduce divides by the common factor but leaves negative and zero denominators as they are (5/-2
// and 5/0 stay); Invert swaps and then moves a negative sign off the denominator, e.g. -2/3
// becomes -3/2 and -5/-2 becomes 2/5.
TEST_F(FractionsTest, ReduceInvertAndSign) {
  struct Case {
    std::int32_t N, D;
    std::int32_t RN, RD;  // reduced
    std::int32_t IN, ID;  // inverted
    int Sign;
  } cases[] = {
      {0, 7, 0, 1, 7, 0, 0},     {6, 4, 3, 2, 4, 6, 1},     {-2, 3, -2, 3, -3, 2, -1},
      {5, 0, 5, 0, 0, 5, 1},     {-6, 4, -3, 2, -4, 6, -1}, {0, 1, 0, 1, 1, 0, 0},
      {5, -2, 5, -2, -2, 5, -1}, {-5, -2, -5, -2, 2, 5, 1}, {INT_MIN, 2, -1073741824, 1, 0, 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("%1/%2").arg(c.N).arg(c.D).toStdString());
    TNVXFraction r = TNVXFraction::Create(c.N, c.D);
    r.Reduce();
    ExpectFraction(r, c.RN, c.RD);
    EXPECT_EQ(TNVXFraction::Create(c.N, c.D).Sign(), c.Sign);
    if (c.N == INT_MIN) continue;  // its inversion overflows (tested elsewhere)
    TNVXFraction i = TNVXFraction::Create(c.N, c.D);
    i.Invert();
    ExpectFraction(i, c.IN, c.ID);
  }
  // Reduce and Invert on a null fraction do nothing.
  TNVXFraction n;
  n.Reduce();
  n.Invert();
  EXPECT_TRUE(n.IsNull());
}

// A negative denominator counts in the value: 5/-2 is -2.5 and is written as -2 1/2.
TEST_F(FractionsTest, NegativeDenominatorsKeepTheirValue) {
  EXPECT_EQ(TNVXFraction::Create(-5, -2).AsFloat(), 2.5L);
  EXPECT_EQ(TNVXFraction::Create(5, -2).AsFloat(), -2.5L);
  EXPECT_EQ(TNVXFraction::Create(5, -2).ToString(ftMixedFraction), "-2 1/2");
  EXPECT_EQ(TNVXFraction::Create(1, -2).ToString(ftMixedFraction), "-1/2");
  EXPECT_TRUE(TNVXFraction::Create(5, -2) < TNVXFraction(0));
}

// The mixed form does not reduce: 8/4 is written "2 0/4"; INT_MIN/3 splits into -715827882 and
// 2/3. Whole values drop the "/1".
TEST_F(FractionsTest, WritesImproperAndMixedText) {
  struct Case {
    std::int32_t N, D;
    const char* Improper;
    const char* Mixed;
  } cases[] = {
      {-1, 4, "-1/4", "-1/4"}, {-5, 4, "-5/4", "-1 1/4"},
      {7, 2, "7/2", "3 1/2"},  {-7, 2, "-7/2", "-3 1/2"},
      {0, 5, "0", "0"},        {2, 1, "2", "2"},
      {-3, 1, "-3", "-3"},     {3, 4, "3/4", "3/4"},
      {8, 4, "8/4", "2 0/4"},  {INT_MIN, 3, "-2147483648/3", "-715827882 2/3"},
  };
  for (const auto& c : cases) {
    const TNVXFraction f = TNVXFraction::Create(c.N, c.D);
    EXPECT_EQ(f.ToString(ftImproperFraction), QString(c.Improper));
    EXPECT_EQ(f.ToString(ftMixedFraction), QString(c.Mixed));
    EXPECT_EQ(f.ToString(nullptr, ftMixedFraction), QString(c.Mixed));
  }
  // The extra true argument writes a zero value as empty text.
  EXPECT_EQ(TNVXFraction::Create(0, 5).ToString(ftImproperFraction, true), "");
  EXPECT_EQ(TNVXFraction::Create(1, 5).ToString(ftImproperFraction, true), "1/5");
}

// The callback replaces the settings, so '.' groups thousands: -12345/2 in mixed form is -6172
// 1/2, written "-6.172 1/2".
TEST_F(FractionsTest, WritesThroughAnIntegerFormatter) {
  TNVXIntegerFormatter fmt;
  fmt.OnCustomFormatting = [](TNVXBaseDataFormatter*, TFormatSettings& s) {
    s = TFormatSettings();
    s.ThousandSeparator = QLatin1Char('.');
    s.DecimalSeparator = QLatin1Char(',');
  };
  fmt.SetShowThousands(true);
  EXPECT_EQ(TNVXFraction::Create(-12345, 2).ToString(&fmt, ftImproperFraction), "-12.345/2");
  EXPECT_EQ(TNVXFraction::Create(-12345, 2).ToString(&fmt, ftMixedFraction), "-6.172 1/2");
  EXPECT_EQ(TNVXFraction::Create(0, 2).ToString(&fmt, ftMixedFraction), "0");
  fmt.SetBlankWhenZero(true);
  EXPECT_EQ(TNVXFraction::Create(0, 2).ToString(&fmt, ftMixedFraction), "");
  // 1234 wholes and 1/2 give 1234*2+1 = 2469.
  ExpectFraction(TNVXFraction::Parse("1.234 1/2", &fmt), 2469, 2);
  // With a formatter the first blank always separates the whole part.
  ExpectFraction(TNVXFraction::Parse("3 /4", &fmt), 12, 4);
}

// Characters that are not digits, signs or separators are skipped, numbers too large for int32
// clamp to INT_MAX or INT_MIN, empty text gives 0/1, and "3 4" adds the parts to 7/1.
TEST_F(FractionsTest, ReadsTextLeniently) {
  struct Case {
    const char* Text;
    std::int32_t N, D;
  } cases[] = {
      {"", 0, 1},
      {"    ", 0, 1},
      {"3 /4", 3, 4},
      {"1 1/2", 3, 2},
      {"5", 5, 1},
      {"1/", 1, 0},
      {"-3 1/2", -7, 2},
      {"3 1/2", 7, 2},
      {"3 4", 7, 1},
      {"7/2", 7, 2},
      {"-7/2", -7, 2},
      {"7/-2", -7, 2},
      {"-7/-2", 7, 2},
      {"3 1/-2", -5, -2},
      {" 1,234/2 ", 1234, 2},
      {"abc", 0, 1},
      {"12abc/5x", 12, 5},
      {"/", 0, 0},
      {"1  1/2", 3, 2},
      {"2 1/", 3, 1},
      {"99999999999/3", INT_MAX, 3},
      {"-99999999999", INT_MIN, 1},
      {"3/99999999999", 3, INT_MAX},
      {"-2147483648/-1", INT_MAX, 1},
      {"1 2/3 4", 5, 3},
      {",,,", 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    ExpectFraction(TNVXFraction::Parse(c.Text), c.N, c.D);
  }
  // A mixed text whose numerator cannot be held gives no value, not a wrong one.
  EXPECT_TRUE(TNVXFraction::Parse("2147483647 1/2").IsNull());
  // 100000*100000+1 does not fit int32, so the result is null.
  EXPECT_TRUE(TNVXFraction::Parse("100000 1/100000").IsNull());
}

// The fixed seed makes the junk repeatable; the alphabet includes a non-breaking space, U+FFFF and
// a lone surrogate, and the loop checks only that Parse and ToString return. The -1 on std::size
// drops the terminating zero.
TEST_F(FractionsTest, JunkTextNeverBreaksTheReader) {
  std::mt19937 gen(11);
  const char16_t alphabet[] = u"0123456789 /-+,.$xX\t\u00A0\uFFFF\xD800";
  for (int i = 0; i < 2000; ++i) {
    QString junk;
    const int len = gen() % 24;
    for (int k = 0; k < len; ++k) junk += QChar(alphabet[gen() % (std::size(alphabet) - 1)]);
    const TNVXFraction f = TNVXFraction::Parse(junk);
    (void)f.ToString(ftMixedFraction);
    (void)f.ToString(ftImproperFraction);
  }
  // Two runs of 2^20 nines overflow the mixed numerator, so the result is null; a run of 2^20
  // slashes gives 0/0.
  const QString huge =
      QString(1 << 20, QLatin1Char('9')) + " " + QString(1 << 20, QLatin1Char('9'));
  EXPECT_TRUE(TNVXFraction::Parse(huge).IsNull());
  ExpectFraction(TNVXFraction::Parse(QString(1 << 20, QLatin1Char('/'))), 0, 0);
}

// Comparison goes by value, so 1/2 is not less than 2/4.
TEST_F(FractionsTest, ComparesValues) {
  EXPECT_TRUE(TNVXFraction::Create(1, 3) < TNVXFraction::Create(1, 2));
  EXPECT_FALSE(TNVXFraction::Create(1, 2) < TNVXFraction::Create(2, 4));
  EXPECT_TRUE(TNVXFraction(-1) < TNVXFraction(0));
}

}  // namespace

namespace {

// A blank thousands separator is read as grouping inside a number, while the blank before a
// numerator/denominator still starts the fraction part: "1 234 1/2" is 1234 1/2 = 2469/2.
TEST_F(FractionsTest, AMixedFractionsBlankWinsOverABlankThousandsSeparator) {
  FormatSettings().ThousandSeparator = QLatin1Char(' ');
  ExpectFraction(TNVXFraction::Parse("3 1/2"), 7, 2);
  ExpectFraction(TNVXFraction::Parse("1 234 1/2"), 2469, 2);
  ExpectFraction(TNVXFraction::Parse("1 234"), 1234, 1);
  ExpectFraction(TNVXFraction::Parse("3 /4"), 3, 4);
  ExpectFraction(TNVXFraction::Parse("-3 1/2"), -7, 2);
  TNVXIntegerFormatter Fmt;
  Fmt.OnCustomFormatting = [](TNVXBaseDataFormatter*, TFormatSettings& S) {
    S = TFormatSettings();
    S.ThousandSeparator = QChar(0x00A0);
  };
  ExpectFraction(TNVXFraction::Parse(QStringLiteral("1\u00A0234 1/2"), &Fmt), 2469, 2);
}

// The sign of a zero whole part still applies to the fraction part: "-0 1/2" is -1/2.
TEST_F(FractionsTest, ANegativeZeroWholePartKeepsItsSign) {
  ExpectFraction(TNVXFraction::Parse("-0 1/2"), -1, 2);
  TNVXIntegerFormatter Fmt;
  ExpectFraction(TNVXFraction::Parse("-0 1/2", &Fmt), -1, 2);
  ExpectFraction(TNVXFraction::Parse("0 1/2"), 1, 2);
}

// Each value is written with a plus sign in both forms and read back with and without the
// formatter; AsFloat compares values, so differing numerator and denominator pairs still match.
TEST_F(FractionsTest, TextWithPlusSignsReadsBack) {
  TNVXIntegerFormatter Fmt;
  Fmt.SetShowPlusSign(true);
  for (const auto& [N, D] : {std::pair{7, 2}, {-7, 2}, {1, 2}, {-1, 2}, {5, 1}, {-5, 1}}) {
    const TNVXFraction F = TNVXFraction::Create(N, D);
    for (const TNVXFractionType Type : {ftMixedFraction, ftImproperFraction}) {
      const QString Text = F.ToString(&Fmt, Type);
      SCOPED_TRACE(Text.toStdString());
      EXPECT_EQ(TNVXFraction::Parse(Text, &Fmt).AsFloat(), F.AsFloat());
      EXPECT_EQ(TNVXFraction::Parse(Text).AsFloat(), F.AsFloat());
    }
  }
  EXPECT_EQ(TNVXFraction::Create(7, 2).ToString(&Fmt, ftMixedFraction), QStringLiteral("+3 1/2"));
  EXPECT_EQ(TNVXFraction::Create(-7, 2).ToString(&Fmt, ftMixedFraction), QStringLiteral("-3 1/2"));
  EXPECT_EQ(TNVXFraction::Create(7, 2).ToString(&Fmt, ftImproperFraction), QStringLiteral("+7/2"));
}

// With a blank thousands separator, 32221 is written without grouping, since "32 221/2" would read
// back as 32 and 221/2.
TEST_F(FractionsTest, BlankGroupsAreNotWrittenWhereTheyWouldReadAsAMixedFraction) {
  TNVXIntegerFormatter Fmt;
  Fmt.OnCustomFormatting = [](TNVXBaseDataFormatter*, TFormatSettings& S) {
    S = TFormatSettings();
    S.ThousandSeparator = QLatin1Char(' ');
  };
  Fmt.SetShowThousands(true);
  const TNVXFraction F = TNVXFraction::Create(32221, 2);
  EXPECT_EQ(F.ToString(&Fmt, ftImproperFraction), QStringLiteral("32221/2"));
  EXPECT_EQ(F.ToString(&Fmt, ftMixedFraction), QStringLiteral("16110 1/2"));
  for (const TNVXFractionType Type : {ftMixedFraction, ftImproperFraction})
    EXPECT_EQ(TNVXFraction::Parse(F.ToString(&Fmt, Type), &Fmt).AsFloat(), F.AsFloat());
}

}  // namespace
