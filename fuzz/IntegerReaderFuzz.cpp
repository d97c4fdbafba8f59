// The integer, hexadecimal and binary readers: no crash, and written values
// read back.

#include <cstring>

#include "FuzzCommon.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.Strings.Tools.h"

// Reads the text after the flag byte as a decimal 64-bit integer, as hexadecimal and as binary,
// under the separators the flag byte picks. Values the writers produce must read back unchanged.
// With at least five bytes, the bytes after the flag byte also fill a FixedUInt, which is written
// in each grouping, zero-padded and in binary, and read back exactly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  const TFormatSettings S = FuzzSettings(Data[0]);
  const QString Text = FuzzText(Data + 1, Size - 1);

  std::int64_t I = 0;
  if (TryTextToInt64(Text, S, I)) {
    std::int64_t J = 0;
    // QString::number writes plain digits with no grouping, so the reader must accept them under
    // all three settings.
    FUZZ_CHECK(TryTextToInt64(QString::number(I), S, J) && J == I, Text);
  }
  std::int32_t K = 0;
  // The result is not checked; the 32-bit reader only has to survive the text.
  TryTextToInt(Text, S, K);

  FixedUInt U = 0;
  if (TryHexToFixedUInt(Text, U, S)) {
    FixedUInt V = 0;
    const QString Hex = FixedUIntToHexStr(U, false, egNone, S);
    FUZZ_CHECK(TryHexToFixedUInt(Hex, V, S) && V == U, Text + " -> " + Hex);
  }
  FixedUInt B = 0;
  TryBinaryToFixedUInt(Text, B);
  (void)HexToBinaryStr(Text, Data[0] & 1);
  (void)BinaryToHexStr(Text);

  // Any 32-bit value written in every grouping reads back.
  if (Size >= 5) {
    FixedUInt X = 0;
    std::memcpy(&X, Data + 1, sizeof X);
    for (const TNVXGrouping G : {egNone, egByte, egWord, egDWord}) {
      const QString Hex = FixedUIntToHexStr(X, false, G, S);
      FixedUInt Y = 0;
      FUZZ_CHECK(TryHexToFixedUInt(Hex, Y, S) && Y == X, Hex);
      // Leading zeros up to eight digits must not change the value read.
      const QString Zero = FixedUIntToZeroHexStr(X, 8, false, G, S);
      FUZZ_CHECK(TryHexToFixedUInt(Zero, Y, S) && Y == X, Zero);
    }
    const QString Bin = FixedUIntToBinaryStr(X, false, egNone, S);
    FixedUInt Y = 0;
    FUZZ_CHECK(TryBinaryToFixedUInt(Bin, Y) && Y == X, Bin);
  }
  return 0;
}
