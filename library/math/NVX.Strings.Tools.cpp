/*
 * Converts 32-bit unsigned values to and from hexadecimal and binary text, and tests or changes
 * single bits. Writers make upper-case hexadecimal digits, pad or cut them, and group them with
 * InsertEvery. Binary output expands those digits through HexToBinaryStr. Binary input is turned
 * into hexadecimal by BinaryToHexStr and then read by TryHexToFixedUInt. Each overload taking
 * TFormatSettings ignores it and forwards.
 */
#include "NVX.Strings.Tools.h"

#include <algorithm>
#include <limits>
#include <new>

namespace {

const QString Blank = QStringLiteral(" ");

// Gives 0 to 15 for a digit in either case, and -1 for any other character; TryHexToFixedUInt
// stops on -1 and HexToBinaryStr skips the character.
int HexDigitValue(QChar C) {
  const char16_t u = C.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  return -1;
}

// Bit patterns of the digit values 0 to 15, most significant bit first, indexed by the result of
// HexDigitValue.
const char* const Nibbles[16] = {"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
                                 "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};

// Trimmed, without any blank, upper case.
QString CompactUpper(const QString& Text) {
  // Only U+0020 blanks are removed inside the text, so an inner tab stays and later fails as a
  // digit.
  QString s = Text.trimmed();
  s.remove(QLatin1Char(' '));
  return s.toUpper();
}

// Gives 2 digits per group for egByte and 4 for egWord; any other grouping gives 0, which
// InsertEvery treats as no grouping.
int HexGroupSize(TNVXGrouping Grouping) {
  switch (Grouping) {
    case egByte:
      return 2;
    case egWord:
      return 4;
    default:
      return 0;
  }
}

QString HexDigits(FixedUInt Value) {
  return QString::number(Value, 16).toUpper();
}

}  // namespace

// The leftmost group takes the remainder so that all later groups are full: "ABCDEF" with N 4
// gives a first group of 6 % 4 = 2, so "AB CDEF". The reserve counts len / N separators, which is
// never fewer than are inserted.
QString InsertEvery(const QString& Text, int N, const QString& Separator) {
  const qsizetype len = Text.size();
  if (N <= 0 || N >= len) return Text;
  QString result;
  result.reserve(len + (len / N) * Separator.size());
  qsizetype first = len % N;
  if (first == 0) first = N;
  result += Text.left(first);
  for (qsizetype i = first; i < len; i += N) {
    result += Separator;
    result += Text.mid(i, N);
  }
  return result;
}

QString FixedUIntToHexStr(FixedUInt Value, bool BlankWhenZero, TNVXGrouping Grouping) {
  try {
    if (Value == 0 && BlankWhenZero) return QString();
    return InsertEvery(HexDigits(Value), HexGroupSize(Grouping), Blank);
  } catch (const std::bad_alloc&) {
    // Memory exhaustion still propagates; any other standard exception gives empty text.
    throw;
  } catch (const std::exception&) {
    return QString();
  }
}

QString FixedUIntToHexStr(FixedUInt Value, bool BlankWhenZero, TNVXGrouping Grouping,
                          const TFormatSettings&) {
  return FixedUIntToHexStr(Value, BlankWhenZero, Grouping);
}

QString FixedUIntToZeroHexStr(FixedUInt Value, int Length, bool BlankWhenZero,
                              TNVXGrouping Grouping) {
  try {
    // A width far beyond any 32-bit value only wastes memory.
    Length = std::clamp(Length, 0, MaxHexLength);
    // Zero with BlankWhenZero gives Length blanks and skips grouping. For example, 0x1A2B with
    // Length 6 becomes "001A2B", or "00 1A 2B" with egByte; with Length 2 it becomes "1A".
    if (Value == 0 && BlankWhenZero) return QString(Length, QLatin1Char(' '));
    QString digits = HexDigits(Value);
    if (digits.size() > Length)
      digits.truncate(Length);
    else
      digits = QString(Length - digits.size(), QLatin1Char('0')) + digits;
    return InsertEvery(digits, HexGroupSize(Grouping), Blank);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    return QString();
  }
}

QString FixedUIntToZeroHexStr(FixedUInt Value, int Length, bool BlankWhenZero,
                              TNVXGrouping Grouping, const TFormatSettings&) {
  return FixedUIntToZeroHexStr(Value, Length, BlankWhenZero, Grouping);
}

QString FixedUIntToBinaryStr(FixedUInt Value, bool BlankWhenZero, TNVXGrouping Grouping) {
  try {
    if (Value == 0 && BlankWhenZero) return QString();
    // Zero gives "0" here, because the leading-zero strip in HexToBinaryStr keeps the last bit of
    // "0000".
    const QString bits = HexToBinaryStr(HexDigits(Value), false);
    // Group sizes are counted in bits, so egByte groups nibbles and egWord groups bytes: 0x15
    // gives "10101", and "1 0101" with egByte.
    const int group = Grouping == egByte ? 4 : Grouping == egWord ? 8 : 0;
    return InsertEvery(bits, group, Blank);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    return QString();
  }
}

QString FixedUIntToBinaryStr(FixedUInt Value, bool BlankWhenZero, TNVXGrouping Grouping,
                             const TFormatSettings&) {
  return FixedUIntToBinaryStr(Value, BlankWhenZero, Grouping);
}

// The "0X" prefix is removed before a "$" is looked for, so "0x$FF" reads as 255. Reading stops at
// the first non-digit and keeps the value so far: "FG" gives 15 and false, and a lone "$" gives 0
// and false.
bool TryHexToFixedUInt(const QString& Text, FixedUInt& Value) {
  QString s = CompactUpper(Text);
  if (s.size() > 1 && s.startsWith(QLatin1String("0X"))) s.remove(0, 2);
  if (s.isEmpty()) {
    Value = 0;
    return false;
  }
  // The text is read as "$" followed by hexadecimal digits; a "$" already
  // there is that prefix.
  qsizetype i = s.startsWith(QLatin1Char('$')) ? 1 : 0;
  std::uint64_t acc = 0;
  bool ok = i < s.size();
  // Accumulation stops before passing the int64 maximum, so acc never wraps however many digits
  // follow.
  constexpr std::uint64_t limit = std::numeric_limits<std::int64_t>::max();
  for (; i < s.size(); ++i) {
    const int d = HexDigitValue(s[i]);
    if (d < 0 || acc > (limit - d) / 16) {
      ok = false;
      break;
    }
    acc = acc * 16 + d;
  }
  // Checked whether or not reading stopped early: "1FFFFFFFF" gives 4294967295 and false.
  if (acc > std::numeric_limits<FixedUInt>::max()) {
    Value = std::numeric_limits<FixedUInt>::max();
    return false;
  }
  Value = static_cast<FixedUInt>(acc);
  return ok;
}

bool TryHexToFixedUInt(const QString& Text, FixedUInt& Value, const TFormatSettings&) {
  return TryHexToFixedUInt(Text, Value);
}

FixedUInt HexToFixedUIntValue(const QString& Text) {
  FixedUInt value = 0;
  TryHexToFixedUInt(Text, value);
  return value;
}

FixedUInt HexToFixedUIntValue(const QString& Text, const TFormatSettings&) {
  return HexToFixedUIntValue(Text);
}

// Every "$" is removed wherever it stands, and characters that are not hexadecimal digits are
// skipped rather than ending the conversion.
QString HexToBinaryStr(const QString& Hex, bool PadFirstDigit) {
  try {
    QString s = CompactUpper(Hex);
    s.remove(QLatin1Char('$'));
    if (s.size() > 1 && s.startsWith(QLatin1String("0X"))) s.remove(0, 2);
    QString result;
    result.reserve(s.size() * 4);
    for (qsizetype i = 0; i < s.size(); ++i) {
      const int d = HexDigitValue(s[i]);
      if (d < 0) continue;
      const char* bits = Nibbles[d];
      if (i == 0 && !PadFirstDigit)
        while (bits[0] == '0' && bits[1] != '\0') ++bits;
      result += QLatin1String(bits);
    }
    return result;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    return QString();
  }
}

QString BinaryToHexStr(const QString& Binary) {
  try {
    QString s = Binary.trimmed();
    s.remove(QLatin1Char(' '));
    QString reversed;  // hexadecimal digits, rightmost first
    reversed.reserve(s.size() / 4 + 1);
    // Walks groups of four from the right end, so the leftmost group may be shorter: "1010011"
    // splits into "0011" and then "101", giving "3" and then "5", which are reversed to "53".
    for (qsizetype end = s.size(); end > 0; end -= 4) {
      const qsizetype start = std::max<qsizetype>(0, end - 4);
      int value = 0;
      bool binary = true;
      for (qsizetype i = start; i < end; ++i) {
        const char16_t c = s[i].unicode();
        if (c != u'0' && c != u'1') {
          binary = false;
          break;
        }
        value = value * 2 + (c - u'0');
      }
      if (binary) reversed += QLatin1Char("0123456789ABCDEF"[value]);
    }
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    return QString();
  }
}

bool TryBinaryToFixedUInt(const QString& Binary, FixedUInt& Value) {
  // Empty or wholly non-binary text gives empty hexadecimal text, so 0 and false; more than 32
  // bits clamp as in TryHexToFixedUInt.
  return TryHexToFixedUInt(BinaryToHexStr(Binary), Value);
}

FixedUInt BinaryToFixedUIntValue(const QString& Binary) {
  FixedUInt value = 0;
  TryBinaryToFixedUInt(Binary, value);
  return value;
}

bool IsBitSet(std::uint32_t Value, int Bit) {
  // Masking with 31 wraps the bit number, so -1 tests bit 31 and 32 tests bit 0, and the shift
  // never reaches the width of the type.
  return (Value >> (static_cast<unsigned>(Bit) & 31u)) & 1u;
}

void SetBit(std::uint32_t& Value, int Bit) {
  Value |= 1u << (static_cast<unsigned>(Bit) & 31u);
}

void ClearBit(std::uint32_t& Value, int Bit) {
  Value &= ~(1u << (static_cast<unsigned>(Bit) & 31u));
}
