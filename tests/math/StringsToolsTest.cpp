/*
 * Tests for free functions that write values up to 0xFFFFFFFF as hexadecimal or binary text,
 * optionally blank for zero and grouped by byte, word or double word, and for the readers that
 * parse such text back. The readers accept "$" and "0x" prefixes and embedded blanks; on bad input
 * they return false yet still store a partial or saturated value, which the tests check. Written
 * text is compared with literals and also read back over random values. Bit helpers,
 * TNVXIntegerFormatter and the TNVXFormatter component, which use the same hex and binary
 * operations, are tested at the end.
 */
#include <gtest/gtest.h>

#include <QString>
#include <random>

#include "NVX.Strings.Tools.h"

namespace {

// One expected row: Blank makes a zero write as empty text, and Grouping picks where blanks go in
// both the hex and the binary output.
struct HexWriteCase {
  FixedUInt Value;
  bool Blank;
  TNVXGrouping Grouping;
  const char* Hex;
  const char* Binary;
};

// Groups are counted from the right: byte grouping puts blanks every 2 hex digits and every 4
// bits, word grouping every 4 hex digits and every 8 bits, so 0x10000 becomes "1 0000".
TEST(StringsToolsTest, WritesHexAndBinaryWithGrouping) {
  const HexWriteCase cases[] = {
      {0, false, egNone, "0", "0"},
      {0, true, egNone, "", ""},
      {0, true, egByte, "", ""},
      {10, false, egNone, "A", "1010"},
      {255, false, egByte, "FF", "1111 1111"},
      {255, false, egWord, "FF", "11111111"},
      {0xABCDEF, false, egByte, "AB CD EF", "1010 1011 1100 1101 1110 1111"},
      {0xABCDEF, false, egWord, "AB CDEF", "10101011 11001101 11101111"},
      {0xABCDEF, false, egDWord, "ABCDEF", "101010111100110111101111"},
      {0xFFFFFFFFu, false, egNone, "FFFFFFFF", "11111111111111111111111111111111"},
      {0x10000, false, egWord, "1 0000", "1 00000000 00000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Value);
    EXPECT_EQ(FixedUIntToHexStr(c.Value, c.Blank, c.Grouping), QString(c.Hex));
    EXPECT_EQ(FixedUIntToBinaryStr(c.Value, c.Blank, c.Grouping), QString(c.Binary));
    // The settings record never changes the result.
    TFormatSettings odd;
    odd.ThousandSeparator = QLatin1Char(' ');
    EXPECT_EQ(FixedUIntToHexStr(c.Value, c.Blank, c.Grouping, odd), QString(c.Hex));
  }
}

// The width pads with leading zeros or keeps the leftmost digits, as 0x12345678 at width 4 gives
// "1234"; a blank zero becomes that many spaces, and a width of zero or below gives empty text.
TEST(StringsToolsTest, ZeroPaddedHexCutsOrPads) {
  EXPECT_EQ(FixedUIntToZeroHexStr(255, 8, false, egNone), "000000FF");
  EXPECT_EQ(FixedUIntToZeroHexStr(0, 8, false, egNone), "00000000");
  EXPECT_EQ(FixedUIntToZeroHexStr(0, 8, true, egNone), "        ");
  EXPECT_EQ(FixedUIntToZeroHexStr(0x12345678, 4, false, egNone), "1234");
  EXPECT_EQ(FixedUIntToZeroHexStr(0x12345678, 8, false, egByte), "12 34 56 78");
  EXPECT_EQ(FixedUIntToZeroHexStr(0xFF, 8, false, egWord), "0000 00FF");
  EXPECT_EQ(FixedUIntToZeroHexStr(0xFF, 0, false, egNone), "");
  EXPECT_EQ(FixedUIntToZeroHexStr(0xFF, -5, false, egNone), "");
  // An absurd width is limited instead of exhausting memory.
  EXPECT_EQ(FixedUIntToZeroHexStr(1, 2147483647, false, egNone).size(), MaxHexLength);
}

// Groups are counted from the right, so "12345" in twos is "1 23 45"; a count of zero or below, or
// one not shorter than the text, leaves it unchanged.
TEST(StringsToolsTest, InsertEveryCountsFromTheRight) {
  EXPECT_EQ(InsertEvery("12345", 2, " "), "1 23 45");
  EXPECT_EQ(InsertEvery("123456", 3, ","), "123,456");
  EXPECT_EQ(InsertEvery("1234", 4, " "), "1234");
  EXPECT_EQ(InsertEvery("1234", 0, " "), "1234");
  EXPECT_EQ(InsertEvery("1234", -1, " "), "1234");
  EXPECT_EQ(InsertEvery("", 2, " "), "");
  EXPECT_EQ(InsertEvery("12345", 1, "--"), "1--2--3--4--5");
}

struct HexReadCase {
  const char* Text;
  FixedUInt Value;
  bool Ok;
};

// The value starts at 12345 so each case shows what the reader stores even on failure: the digits
// read before a bad character ("FG" gives 15), 0xFFFFFFFF on overflow, or 0 when nothing is read.
TEST(StringsToolsTest, ReadsHexLeniently) {
  const HexReadCase cases[] = {
      {"ff", 255, true},
      {"$FF", 255, true},
      {"0xFF", 255, true},
      {"0x1a", 26, true},
      {"F F", 255, true},
      {"  ab cd  ", 0xABCD, true},
      {"FFFFFFFF", 0xFFFFFFFFu, true},
      {"0", 0, true},
      {"FG", 15, false},
      {"123456789", 0xFFFFFFFFu, false},
      {"FFFFFFFFFFFFFFFFFFFFFFFFFFFF", 0xFFFFFFFFu, false},
      {"-1", 0, false},
      {"", 0, false},
      {"   ", 0, false},
      {"$", 0, false},
      {"0x", 0, false},
      {"0X", 0, false},
      {"x", 0, false},
      {"$$1", 0, false},
      {"\xc3\xa9", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    FixedUInt value = 12345;
    EXPECT_EQ(TryHexToFixedUInt(QString::fromUtf8(c.Text), value), c.Ok);
    EXPECT_EQ(value, c.Value);
    EXPECT_EQ(HexToFixedUIntValue(QString::fromUtf8(c.Text)), c.Value);
  }
}

// With true each hex digit becomes exactly 4 bits ("05" gives "00000101"); with false leading
// zeros are dropped; the G in "1G1" is skipped and both 1s are used.
TEST(StringsToolsTest, ConvertsBetweenHexAndBinaryText) {
  EXPECT_EQ(HexToBinaryStr("A5", true), "10100101");
  EXPECT_EQ(HexToBinaryStr("15", false), "10101");
  EXPECT_EQ(HexToBinaryStr("05", true), "00000101");
  EXPECT_EQ(HexToBinaryStr("0", false), "0");
  EXPECT_EQ(HexToBinaryStr(" $0xf f ", false), "11111111");
  EXPECT_EQ(HexToBinaryStr("1G1", true), "00010001");
  EXPECT_EQ(HexToBinaryStr("", false), "");
  EXPECT_EQ(BinaryToHexStr("101"), "5");
  EXPECT_EQ(BinaryToHexStr("1 0000 0000"), "100");
  EXPECT_EQ(BinaryToHexStr("11111111"), "FF");
  EXPECT_EQ(BinaryToHexStr("1012 0001"), "1");
  EXPECT_EQ(BinaryToHexStr(""), "");

  FixedUInt value = 0;
  EXPECT_TRUE(TryBinaryToFixedUInt("1 0000 0000", value));
  EXPECT_EQ(value, 256u);
  EXPECT_FALSE(TryBinaryToFixedUInt("", value));
  EXPECT_EQ(value, 0u);
  // Forty 1 bits exceed the range, so the value saturates at 0xFFFFFFFF.
  EXPECT_EQ(BinaryToFixedUIntValue(QString(40, QLatin1Char('1'))), 0xFFFFFFFFu);
}

// Seed 42 makes the 2000 random values repeatable; each is written in every grouping and read back
// unchanged.
TEST(StringsToolsTest, WrittenTextReadsBack) {
  std::mt19937 gen(42);
  for (int i = 0; i < 2000; ++i) {
    const FixedUInt v = gen();
    for (TNVXGrouping g : {egNone, egByte, egWord, egDWord}) {
      EXPECT_EQ(HexToFixedUIntValue(FixedUIntToHexStr(v, false, g)), v);
      EXPECT_EQ(HexToFixedUIntValue(FixedUIntToZeroHexStr(v, 8, false, g)), v);
      EXPECT_EQ(BinaryToFixedUIntValue(FixedUIntToBinaryStr(v, false, g)), v);
    }
  }
}

// Bit indexes are taken modulo 32: 33 and 65 name bit 1, and 255 names bit 31.
TEST(StringsToolsTest, BitsAreTakenModulo32) {
  std::uint32_t v = 0;
  SetBit(v, 33);
  EXPECT_EQ(v, 2u);
  EXPECT_TRUE(IsBitSet(v, 1));
  EXPECT_TRUE(IsBitSet(v, 65));
  EXPECT_FALSE(IsBitSet(v, 0));
  SetBit(v, 31);
  EXPECT_EQ(v, 0x80000002u);
  ClearBit(v, 255);
  EXPECT_EQ(v, 2u);
  ClearBit(v, 1);
  EXPECT_EQ(v, 0u);
}

// Random characters below U+3000 check only that the readers return; a run of 2^20 'F' fails and
// saturates, yet still converts to 4 bits per digit, and 2^20 binary digits give one hex digit per
// 4 bits, 2^18.
TEST(StringsToolsTest, JunkTextNeverBreaksTheReaders) {
  std::mt19937 gen(7);
  for (int i = 0; i < 300; ++i) {
    QString junk;
    const int len = gen() % 64;
    for (int k = 0; k < len; ++k) junk += QChar(char16_t(gen() % 0x3000));
    FixedUInt value = 0;
    TryHexToFixedUInt(junk, value);
    (void)HexToBinaryStr(junk, i % 2 == 0);
    (void)BinaryToHexStr(junk);
    TryBinaryToFixedUInt(junk, value);
  }
  const QString huge(1 << 20, QLatin1Char('F'));
  FixedUInt value = 0;
  EXPECT_FALSE(TryHexToFixedUInt(huge, value));
  EXPECT_EQ(value, 0xFFFFFFFFu);
  EXPECT_EQ(HexToBinaryStr(huge, true).size(), 4 << 20);
  EXPECT_EQ(BinaryToHexStr(QString(1 << 20, QLatin1Char('1'))).size(), 1 << 18);
}

}  // namespace

#include "NVX.Formatters.Numeric.h"

namespace {

// A new formatter uses no grouping and writes zero as "0"; once grouping and blank-zero are set
// its results match the free functions with the same arguments.
TEST(StringsToolsTest, IntegerFormatterUsesItsBlankAndGrouping) {
  TNVXIntegerFormatter fmt;
  EXPECT_EQ(fmt.FixedUIntToHex(0), "0");
  EXPECT_EQ(fmt.FixedUIntToZeroHex(255, 8), "000000FF");
  EXPECT_EQ(fmt.FixedUIntToBinary(10), "1010");
  EXPECT_EQ(fmt.HexToFixedUInt("0x1a"), 26u);
  EXPECT_EQ(fmt.HexToFixedUInt("FG"), 15u);
  fmt.SetGrouping(egByte);
  fmt.SetBlankWhenZero(true);
  EXPECT_EQ(fmt.FixedUIntToHex(0xABCDEF), "AB CD EF");
  EXPECT_EQ(fmt.FixedUIntToHex(0), "");
  EXPECT_EQ(fmt.FixedUIntToZeroHex(0, 4), "    ");
  EXPECT_EQ(fmt.FixedUIntToZeroHex(0xFF, 4), "00 FF");
  EXPECT_EQ(fmt.FixedUIntToBinary(255), "1111 1111");
  EXPECT_EQ(fmt.HexToFixedUInt("AB CD EF"), 0xABCDEFu);
}

// The grouping set on IntegerSettings is also used by the component's own hex and binary methods.
TEST(StringsToolsTest, SectionAndComponentForwardTheHexOperations) {
  TNVXFormatter component;
  component.IntegerSettings().SetGrouping(egWord);
  EXPECT_EQ(component.FixedUIntToHex(0xABCDEF), "AB CDEF");
  EXPECT_EQ(component.IntegerSettings().FixedUIntToZeroHex(0xFF, 8), "0000 00FF");
  EXPECT_EQ(component.FixedUIntToBinary(0x1FF), "1 11111111");
  EXPECT_EQ(component.HexToFixedUInt("0000 00FF"), 255u);
  EXPECT_EQ(component.IntegerSettings().HexToFixedUInt("$10"), 16u);
  EXPECT_EQ(component.FixedUIntToZeroHex(1, 2), "01");
  EXPECT_EQ(component.IntegerSettings().FixedUIntToHex(1), "1");
  EXPECT_EQ(component.IntegerSettings().FixedUIntToBinary(2), "10");
}

}  // namespace
