// The fraction reader: no crash, and a fraction's text (mixed or improper,
// plain or through a formatter with plus signs and grouping) reads back to
// the same value.

#include <cmath>
#include <limits>

#include "FuzzCommon.h"
#include "NVX.Formatters.Numeric.h"
#include "NVX.Math.Fractions.h"

namespace {

void CheckReadsBack(const TNVXFraction& F, const TNVXIntegerFormatter* Fmt, const QString& Input) {
  if (F.IsNull() || F.Denominator() == 0) return;
  const Extended V = F.AsFloat();
  // A whole part, numerator or denominator at the edge of the 32-bit range
  // has no text that fits (its magnitude is beyond it).
  constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
  if (!(std::fabs(V) < 2147483647.0L) || F.Numerator() == Min || F.Denominator() == Min) return;
  for (const TNVXFractionType Type : {ftMixedFraction, ftImproperFraction}) {
    const QString Text = F.ToString(Fmt, Type);
    const TNVXFraction G = TNVXFraction::Parse(Text, Fmt);
    FUZZ_CHECK(!G.IsNull() && G.Denominator() != 0 && G.AsFloat() == V, Input + " -> " + Text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  const std::uint8_t Flags = Data[0];
  FormatSettings() = FuzzSettings(Flags);
  const QString Text = FuzzText(Data + 1, Size - 1);

  const TNVXFraction Plain = TNVXFraction::Parse(Text);
  CheckReadsBack(Plain, nullptr, Text);

  TNVXIntegerFormatter Fmt;
  Fmt.SetShowPlusSign(Flags & 4);
  Fmt.SetShowThousands(Flags & 8);
  const TFormatSettings S = FuzzSettings(Flags >> 4);
  Fmt.OnCustomFormatting = [S](TNVXBaseDataFormatter*, TFormatSettings& Out) { Out = S; };
  const TNVXFraction WithFormatter = TNVXFraction::Parse(Text, &Fmt);
  CheckReadsBack(WithFormatter, &Fmt, Text);
  CheckReadsBack(Plain, &Fmt, Text);
  return 0;
}
