#pragma once
// Unsigned 32-bit values as hexadecimal and binary text, and single bits of a
// 32-bit set. Nothing here throws: writers give empty text on failure,
// readers report false with a clamped or partial value.

#include <QString>
#include <cstdint>

#include "NVX.Formatters.h"
#include "NVX.Globals.h"

using FixedUInt = std::uint32_t;

// Text with Separator inserted after every N characters counted from the
// right; unchanged unless 0 < N < length.
QString InsertEvery(const QString& Text, int N, const QString& Separator);

// Hexadecimal digits without leading zeros, upper case, grouped.
QString FixedUIntToHexStr(FixedUInt Value, bool BlankWhenZero, TNVXGrouping Grouping);
QString FixedUIntToHexStr(FixedUInt Value, bool BlankWhenZero, TNVXGrouping Grouping,
                          const TFormatSettings& Settings);
// Exactly Length digits: padded with "0" on the left, or the leftmost Length
// digits when the value needs more. Zero with BlankWhenZero gives Length
// blanks. Length is taken in the range 0 to MaxHexLength.
constexpr int MaxHexLength = 256;
QString FixedUIntToZeroHexStr(FixedUInt Value, int Length, bool BlankWhenZero,
                              TNVXGrouping Grouping);
QString FixedUIntToZeroHexStr(FixedUInt Value, int Length, bool BlankWhenZero,
                              TNVXGrouping Grouping, const TFormatSettings& Settings);
// Binary digits without leading zeros, grouped.
QString FixedUIntToBinaryStr(FixedUInt Value, bool BlankWhenZero, TNVXGrouping Grouping);
QString FixedUIntToBinaryStr(FixedUInt Value, bool BlankWhenZero, TNVXGrouping Grouping,
                             const TFormatSettings& Settings);

// Reads hexadecimal text ("ff", "$FF", "0xFF", "F F"). Reading stops at the
// first character that is not a digit, keeping what was read (false); above
// the 32-bit range gives 4294967295 (false); empty text gives 0 (false).
bool TryHexToFixedUInt(const QString& Text, FixedUInt& Value);
bool TryHexToFixedUInt(const QString& Text, FixedUInt& Value, const TFormatSettings& Settings);
FixedUInt HexToFixedUIntValue(const QString& Text);
FixedUInt HexToFixedUIntValue(const QString& Text, const TFormatSettings& Settings);

// Each hexadecimal digit as four binary digits; without PadFirstDigit the
// first digit has no leading zeros.
QString HexToBinaryStr(const QString& Hex, bool PadFirstDigit);
// Binary digits in groups of four from the right, each group one
// hexadecimal digit; a group that is not binary is dropped.
QString BinaryToHexStr(const QString& Binary);
bool TryBinaryToFixedUInt(const QString& Binary, FixedUInt& Value);
FixedUInt BinaryToFixedUIntValue(const QString& Binary);

// Bit numbers are taken modulo 32.
bool IsBitSet(std::uint32_t Value, int Bit);
void SetBit(std::uint32_t& Value, int Bit);
void ClearBit(std::uint32_t& Value, int Bit);
