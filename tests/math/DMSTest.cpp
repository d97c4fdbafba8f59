/*
 * Checks the angle type's conversions between degrees and its degree, minute and second
 * components, its four text forms, its reading of free text, and its null and range errors. A
 * fixture sets the process-wide separators to '.' and ',' for each test and puts the saved record
 * back afterwards, because both the writers and the reader use them. Helpers build an angle from
 * degrees or from parsed text, and turn a thrown exception into its message so errors are compared
 * as strings. Random and very long inputs check that reading junk returns normally.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "NVX.Formatters.Numeric.h"
#include "NVX.Math.DMS.h"

namespace {

// The degree sign that the angle falls back to when its degree symbol is set empty.
const QString Deg = QStringLiteral("\u00B0");

// The writers and the reader use the process-wide settings: make them known.
class DMSTest : public ::testing::Test {
 protected:
  // The whole record is saved before two fields change, so TearDown also undoes any other change a
  // test makes to the process-wide record.
  void SetUp() override {
    FSaved = FormatSettings();
    FormatSettings().ThousandSeparator = QLatin1Char(',');
    FormatSettings().DecimalSeparator = QLatin1Char('.');
  }
  void TearDown() override { FormatSettings() = FSaved; }

 private:
  TFormatSettings FSaved;
};

TNVXDMSAngle FromDegrees(Extended X) {
  TNVXDMSAngle a;
  a.SetAsDegrees(X);
  return a;
}

// atDMS is the default, so a bare Parsed call reads text as degrees, minutes and seconds.
TNVXDMSAngle Parsed(const QString& Text, TNVXDMSAngleType Type = atDMS) {
  TNVXDMSAngle a;
  a.Parse(Text, Type);
  return a;
}

// Only the library's Exception type is caught. A call that throws nothing returns a marker text,
// so a missing error shows up as a mismatch.
QString MessageOf(const std::function<void()>& Fn) {
  try {
    Fn();
  } catch (const Exception& e) {
    return e.Message();
  }
  return QStringLiteral("(no error)");
}

TEST_F(DMSTest, WritesTheFourForms) {
  struct Case {
    Extended Degrees;
    const char* DMS;
    const char* DM;
    const char* Decimal;
    const char* Radians;
  } cases[] = {
      {12.5L, "12° 30' 0.0000\"", "12° 30.0000'", "12.5000°", "0.2182"},
      {-0.5L, "-0° 30' 0.0000\"", "-0° 30.0000'", "-0.5000°", "-0.0087"},
      {10.999999999L, "11° 0' 0.0000\"", "11° 0.0000'", "11.0000°", "0.1920"},
      {0, "0° 0' 0.0000\"", "0° 0.0000'", "0.0000°", "0.0000"},
      {12.504166666666666L, "12° 30' 15.0000\"", "12° 30.2500'", "12.5042°", "0.2182"},
      {-359.99999999L, "-360° 0' 0.0000\"", "-360° 0.0000'", "-360.0000°", "-6.2832"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.DMS);
    const TNVXDMSAngle a = FromDegrees(c.Degrees);
    EXPECT_EQ(a.ToString(atDMS), QString::fromUtf8(c.DMS));
    EXPECT_EQ(a.ToString(atDM), QString::fromUtf8(c.DM));
    EXPECT_EQ(a.ToString(atDegrees), QString::fromUtf8(c.Decimal));
    EXPECT_EQ(a.ToString(atRadians), QString::fromUtf8(c.Radians));
  }
  TNVXDMSAngle r;
  r.SetAsRadians(1);
  EXPECT_EQ(r.ToString(atDMS), QString::fromUtf8("57° 17' 44.8062\""));
  // A default-built angle is null and writes a marker. The second ToString argument blanks a zero
  // angle but not 1 degree.
  EXPECT_EQ(TNVXDMSAngle().ToString(atDMS), "<empty>");
  EXPECT_EQ(FromDegrees(0).ToString(atDM, true), "");
  EXPECT_EQ(FromDegrees(1).ToString(atDegrees, true), QString::fromUtf8("1.0000°"));
}

// The sign sits on the first non-zero component and the rest stay positive, so -0.5 degrees reads
// as 0 degrees and -30 minutes.
TEST_F(DMSTest, SignGoesOnTheFirstNonZeroComponent) {
  const TNVXDMSAngle half = FromDegrees(-0.5L);
  EXPECT_EQ(half.Degrees(), 0);
  EXPECT_EQ(half.Minutes(), -30);
  EXPECT_EQ(half.Seconds(), 0);
  EXPECT_EQ(half.Sign(), -1);
  EXPECT_EQ(half.AsDegrees(), -0.5L);
  EXPECT_EQ(half.AsMinutes(), -30);
  EXPECT_EQ(half.AsSeconds(), -1800);

  const TNVXDMSAngle a = TNVXDMSAngle::Create(-12, 30, 15);
  EXPECT_EQ(a.Degrees(), -12);
  EXPECT_EQ(a.Minutes(), 30);
  EXPECT_DOUBLE_EQ(a.Seconds(), 15);
  const TNVXDMSAngle s = TNVXDMSAngle::Create(0, 0, -2.5L);
  EXPECT_EQ(s.Sign(), -1);
  EXPECT_DOUBLE_EQ(s.Seconds(), -2.5);
  // Components beyond their unit carry upward.
  const TNVXDMSAngle c = TNVXDMSAngle::Create(1, 90, 75);
  // 75 seconds carry as 1 minute and 15 seconds; 91 minutes then carry as 1 degree and 31 minutes,
  // giving 2° 31' 15.
  EXPECT_EQ(c.Degrees(), 2);
  EXPECT_EQ(c.Minutes(), 31);
  EXPECT_DOUBLE_EQ(c.Seconds(), 15);
  const TNVXDMSAngle f = TNVXDMSAngle::Create(12.5L, 0, 0);
  EXPECT_EQ(f.Degrees(), 12);
  EXPECT_EQ(f.Minutes(), 30);
  // An angle built from 0 holds a value, zero with sign 0. A default one is null, which is not the
  // same as zero.
  EXPECT_TRUE(TNVXDMSAngle(0).IsZero());
  EXPECT_FALSE(TNVXDMSAngle().IsZero());
  EXPECT_EQ(TNVXDMSAngle(0).Sign(), 0);
  EXPECT_EQ(TNVXDMSAngle(7).AsDegrees(), 7);
}

// Setting one component keeps the others: minutes 30 on a fresh angle give 0.5 degrees, then
// degrees -12 give -12.5 because the sign moves to the degrees.
TEST_F(DMSTest, WritingComponents) {
  TNVXDMSAngle a;
  a.SetMinutes(30);
  EXPECT_EQ(a.AsDegrees(), 0.5L);
  a.SetDegrees(-12);
  EXPECT_EQ(a.AsDegrees(), -12.5L);
  a.SetSeconds(36);
  EXPECT_NEAR(double(a.AsDegrees()), -12.51, 1e-15);
  // -90 seconds become -1 minute and 30 seconds, with the sign again on the first non-zero part.
  a.SetAsSeconds(-90);
  EXPECT_EQ(a.Minutes(), -1);
  EXPECT_DOUBLE_EQ(a.Seconds(), 30);
  a.SetAsMinutes(90);
  EXPECT_EQ(a.Degrees(), 1);
  EXPECT_EQ(a.Minutes(), 30);
  // The same value within the tolerance keeps the components unchanged.
  TNVXDMSAngle b = TNVXDMSAngle::Create(12, 30, 15);
  b.SetAsDegrees(b.AsDegrees());
  EXPECT_EQ(b.Degrees(), 12);
  EXPECT_EQ(b.Minutes(), 30);
  EXPECT_EQ(b.Seconds(), 15);
  b.SetAsSeconds(b.AsSeconds());
  EXPECT_EQ(b.Seconds(), 15);
}

// Reading any value, component or comparison from a null angle throws 'Field is Null'. Only
// nullptr makes a null angle; any other pointer throws when the angle is built.
TEST_F(DMSTest, NullAnglesAndRange) {
  const QString isNull = QStringLiteral("Field is Null");
  const TNVXDMSAngle n = nullptr;
  EXPECT_TRUE(n.IsNull());
  EXPECT_EQ(MessageOf([&] { (void)n.AsDegrees(); }), isNull);
  EXPECT_EQ(MessageOf([&] { (void)n.AsRadians(); }), isNull);
  EXPECT_EQ(MessageOf([&] { (void)n.Degrees(); }), isNull);
  EXPECT_EQ(MessageOf([&] { (void)n.Seconds(); }), isNull);
  EXPECT_EQ(MessageOf([&] { (void)(n < TNVXDMSAngle(1)); }), isNull);
  int x = 0;
  EXPECT_EQ(MessageOf([&] {
              TNVXDMSAngle a = &x;
              (void)a;
            }),
            QStringLiteral("Pointer must be nil"));

  // Magnitudes too large to hold, infinities and overflowing radians throw with one message, and
  // NaN throws with its own. The check after them shows that a failed set leaves the old value in
  // place.
  const QString tooLarge = QStringLiteral("Angle Magnitude Too Large");
  TNVXDMSAngle a = TNVXDMSAngle(5);
  EXPECT_EQ(MessageOf([&] { a.SetAsDegrees(3e9L); }), tooLarge);
  EXPECT_EQ(MessageOf([&] { a.SetAsDegrees(-1e300L); }), tooLarge);
  EXPECT_EQ(MessageOf([&] { a.SetAsSeconds(std::numeric_limits<Extended>::infinity()); }),
            tooLarge);
  EXPECT_EQ(MessageOf([&] { a.SetAsRadians(1e4000L); }), tooLarge);
  EXPECT_EQ(MessageOf([&] { (void)TNVXDMSAngle::Create(3e9L, 0, 0); }), tooLarge);
  EXPECT_EQ(MessageOf([&] { a.SetAsDegrees(std::nanl("")); }), QStringLiteral("Invalid Angle"));
  EXPECT_EQ(a.AsDegrees(), 5);  // unchanged by the failures
  // The largest angle that fits still works, including its carry.
  a.SetAsDegrees(2147483647.5L);
  EXPECT_EQ(a.Degrees(), 2147483647);
  // The half degree carries into 30 minutes, not into the degrees.
  EXPECT_EQ(a.Minutes(), 30);
}

// Marks may be letters, words in any case or symbols, with or without blanks, and a single blank
// or tab also separates components. Text after the degree symbol counts as minutes. Text holding
// no number reads as zero, not null.
TEST_F(DMSTest, ReadsFreeText) {
  struct Case {
    const char* Text;
    Extended Degrees;
  } cases[] = {
      {"12d30m15s", 12.5041666666666667L},
      {"12 deg 30 min 15 sec", 12.5041666666666667L},
      {"12°30'15\"", 12.5041666666666667L},
      {"12 30 15", 12.5041666666666667L},
      {"12 DEGS 30 MINS 15 SECS", 12.5041666666666667L},
      {"12° 30' 15\"", 12.5041666666666667L},
      {"12 ° 30 ' 15 \"", 12.5041666666666667L},
      {"-12 30", -12.5L},
      {"0 -30", -0.5L},
      {"-12°30'", -12.5L},
      {"12  30", 1230.0L},  // two adjacent blanks are deleted, not a separator
      {"12 30  15", 12 + 3015.0L / 60},
      {"12\t30", 12.5L},
      {"-0 30", -0.5L},
      {"-0° 30' 0\"", -0.5L},  // the sign of a zero degree part counts
      {"-0°30'", -0.5L},
      {"0 -0 30", -30.0L / 3600},
      {"-0", 0},
      {"12°30", 12.5L},  // text after the degree symbol: minutes
      {"12°30'15", 12.5041666666666667L},
      {"12° 30 15", 12.5041666666666667L},
      {"12°30'", 12.5L},
      {"30'", 0.5L},
      {"90\"", 0.025L},
      {"12°15\"", 12.0041666666666667L},
      {"1,234.5", 1234.5L},
      {"12.5", 12.5L},
      {"1.5e1d", 15},
      {"", 0},
      {"   ", 0},
      {"abc", 0},
      {"°'\"", 0},
      {"12 30 15 45", 12.5L},  // the rest after the second blank is not a number
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    const TNVXDMSAngle a = Parsed(QString::fromUtf8(c.Text));
    ASSERT_FALSE(a.IsNull());
    EXPECT_NEAR(double(a.AsDegrees()), double(c.Degrees), 1e-12);
  }
  // In radians one unit reads as 180/pi degrees.
  const TNVXDMSAngle r = Parsed("1", atRadians);
  EXPECT_NEAR(double(r.AsDegrees()), 57.29577951308232, 1e-12);
  // Too large to hold: no value rather than a wrong one.
  EXPECT_TRUE(Parsed("1e20").IsNull());
  EXPECT_TRUE(Parsed("99999999999 0 0").IsNull());
  EXPECT_TRUE(Parsed("1e300", atRadians).IsNull());
}

// Custom symbols replace the defaults in writing and match in reading regardless of case. An empty
// symbol brings back the default, and a symbol that differs only in case leaves the stored one as
// it was. A failed parse makes the angle null but keeps its symbols.
TEST_F(DMSTest, OwnSymbolsAreWrittenAndRead) {
  TNVXDMSAngle a = TNVXDMSAngle::Create(12, 30, 15);
  a.SetDegreeSymbol("h");
  a.SetMinuteSymbol("k");
  a.SetSecondSymbol("q");
  EXPECT_EQ(a.ToString(atDMS), "12h 30k 15.0000q");
  a.Parse("1h 2k 3q", atDMS);
  EXPECT_EQ(a.Degrees(), 1);
  EXPECT_EQ(a.Minutes(), 2);
  EXPECT_DOUBLE_EQ(a.Seconds(), 3);
  a.Parse("2 H 3 K", atDMS);
  EXPECT_EQ(a.AsMinutes(), 123);
  a.SetDegreeSymbol("");
  EXPECT_EQ(a.DegreeSymbol(), Deg);
  a.SetMinuteSymbol("K");  // the same, ignoring case: unchanged
  EXPECT_EQ(a.MinuteSymbol(), "k");
  a.Parse("1e20", atDMS);
  EXPECT_TRUE(a.IsNull());
  EXPECT_EQ(a.SecondSymbol(), "q");
}

// A float formatter passed to ToString or Parse supplies the separators, places and zero options;
// its handler starts from a default record. Leading zeroes pad minutes and seconds to two digits
// but not degrees. A null formatter falls back to the process-wide settings and four places.
TEST_F(DMSTest, WritesAndReadsThroughAFloatFormatter) {
  TNVXFloatFormatter fmt;
  fmt.OnCustomFormatting = [](TNVXBaseDataFormatter*, TFormatSettings& s) {
    s = TFormatSettings();
    s.DecimalSeparator = QLatin1Char(',');
    s.ThousandSeparator = QLatin1Char('.');
  };
  fmt.SetDecimalPlaces(2);
  fmt.SetLeadingZeroes(true);
  const TNVXDMSAngle a = FromDegrees(12.0875L);  // 12° 5' 15"
  EXPECT_EQ(a.ToString(&fmt, atDMS), QString::fromUtf8("12° 05' 15,00\""));
  EXPECT_EQ(a.ToString(&fmt, atDM), QString::fromUtf8("12° 05,25'"));
  EXPECT_EQ(a.ToString(&fmt, atDegrees), QString::fromUtf8("12,09°"));
  fmt.SetTrimTrailingZeroes(true);
  fmt.SetLeadingZeroes(false);
  EXPECT_EQ(FromDegrees(-0.5L).ToString(&fmt, atDMS), QString::fromUtf8("-0° 30' 0\""));
  fmt.SetLeadingZeroes(true);
  EXPECT_EQ(FromDegrees(1.0L / 60).ToString(&fmt, atDMS), QString::fromUtf8("0° 01' 00\""));
  fmt.SetBlankWhenZero(true);
  EXPECT_EQ(FromDegrees(0).ToString(&fmt, atDMS), "");
  EXPECT_EQ(FromDegrees(12.5L).ToString(nullptr, atDegrees), QString::fromUtf8("12.5000°"));

  TNVXDMSAngle b;
  // Read through the formatter, '.' separates groups and ',' starts the places, so 1.012,5 is
  // 1012.5 degrees.
  b.Parse("1.012,5", &fmt, atDegrees);
  EXPECT_EQ(b.AsDegrees(), 1012.5L);
  b.Parse("12°30,5'", &fmt, atDMS);
  EXPECT_NEAR(double(b.AsDegrees()), 12 + 30.5 / 60, 1e-12);
}

// The fixed seed makes the junk repeatable. Each junk text is read in all four forms and written
// back, and the test only expects nothing to throw.
TEST_F(DMSTest, JunkTextNeverBreaksTheReader) {
  std::mt19937 gen(5);
  const char16_t alphabet[] = u"0123456789 -+.,eEdmsDMS'\"\u00B0\t\uFFFF\xD800";
  for (int i = 0; i < 3000; ++i) {
    QString junk;
    const int len = gen() % 24;
    for (int k = 0; k < len; ++k) junk += QChar(alphabet[gen() % (std::size(alphabet) - 1)]);
    for (TNVXDMSAngleType t : {atDMS, atDM, atDegrees, atRadians}) {
      const TNVXDMSAngle a = Parsed(junk, t);
      (void)a.ToString(atDMS);
      (void)a.ToString(atDM);
    }
  }
  // About a million nines, blanks or degree signs test very long input. Blanks alone and degree
  // signs alone read as zero, not null.
  const QString huge(1 << 20, QLatin1Char('9'));
  (void)Parsed(huge).ToString(atDMS);  // beyond every range: unreadable or too large
  EXPECT_TRUE(Parsed("1e4000").IsNull());
  EXPECT_FALSE(Parsed(QString(1 << 20, QLatin1Char(' '))).IsNull());
  EXPECT_FALSE(Parsed(QString(1 << 18, QChar(0x00B0))).IsNull());
}

// Comparison is by value in degrees and is strict, so an angle is not less than itself.
TEST_F(DMSTest, ComparesDegrees) {
  EXPECT_TRUE(FromDegrees(-1) < FromDegrees(0.5L));
  EXPECT_FALSE(FromDegrees(2) < FromDegrees(2));
}

}  // namespace

namespace {

// Text written in each form reads back through the default atDMS reader to within 1E-4 degrees.
// This includes atDegrees text, because the degree mark ends the degree part.
TEST_F(DMSTest, WrittenTextReadsBack) {
  for (const Extended Degrees :
       {-0.5L, -1.0L / 120, -0.25L / 3600, 12.5L, -12.5041666666666667L, 359.999L, -0.999L}) {
    for (const TNVXDMSAngleType Type : {atDMS, atDM, atDegrees}) {
      const QString Text = FromDegrees(Degrees).ToString(Type);
      SCOPED_TRACE(Text.toStdString());
      EXPECT_NEAR(double(Parsed(Text).AsDegrees()), double(Degrees), 1E-4);  // 4 places
    }
  }
}

}  // namespace
