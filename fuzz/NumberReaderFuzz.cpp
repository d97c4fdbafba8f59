// The lenient number readers: never a crash, never an overflow read as a
// number, and what the writers make of a value reads back to it.

#include <algorithm>
#include <cmath>
#include <limits>

#include "FuzzCommon.h"
#include "NVX.Formatters.Numeric.h"

namespace {

bool Near(long double A, long double B, long double Rel) {
  return A == B || std::fabs(A - B) <= std::fabs(A) * Rel;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  const TFormatSettings S = FuzzSettings(Data[0]);
  const QString Text = FuzzText(Data + 1, Size - 1);

  Extended V = 0;
  const bool Ok = TryTextToExtended(Text, S, V);
  FUZZ_CHECK(!Ok || std::isfinite(V), Text);
  FUZZ_CHECK(!(Ok && TextExceedsExtended(Text, S)), Text);
  if (Ok) {
    // Text -> value -> text -> value: the same value, and then the same text.
    const QString T1 = ExtendedToExpStr(V, 17, {}, S);
    Extended W = 0;
    FUZZ_CHECK(TryTextToExtended(T1, S, W), Text + " -> " + T1);
    // Below the normal range the spacing of the values is what counts.
    const long double Spacing = std::numeric_limits<long double>::denorm_min() * 2;
    FUZZ_CHECK(std::fabs(V - W) <= std::max(std::fabs(V) * 1E-17L, Spacing), Text + " -> " + T1);
    const QString T2 = ExtendedToExpStr(W, 17, {}, S);
    if (std::fabs(V) >= std::numeric_limits<long double>::min())
      FUZZ_CHECK(T2 == T1, T1 + " -> " + T2);
    // The fixed and grouped forms read as the same number.
    const QString Fixed = ExtendedToFixedStr(V, 18, {.TrimTrailingZeroes = true}, S);
    const QString Grouped = ExtendedToGroupedStr(
        V, 18, {.TrimTrailingZeroes = true, .BracketsForNegative = true, .ShowPlusSign = true}, S);
    Extended F = 0, G = 0;
    FUZZ_CHECK(TryTextToExtended(Fixed, S, F), Fixed);
    FUZZ_CHECK(TryTextToExtended(Grouped, S, G), Grouped);
    FUZZ_CHECK(F == G, Fixed + " / " + Grouped);
  }

  double D = 0;
  if (TryTextToDouble(Text, S, D)) {
    FUZZ_CHECK(std::isfinite(D), Text);
    const QString T1 = DoubleToExpStr(D, 14, {}, S);
    double E = 0;
    FUZZ_CHECK(TryTextToDouble(T1, S, E), Text + " -> " + T1);
    if (std::fabs(D) >= 5E-250) FUZZ_CHECK(Near(D, E, 1E-14L), Text + " -> " + T1);
  }
  // A leading marker counts once, with or without a blank after it.
  Extended A = 0, B = 0;
  const bool OkA = TryTextToExtended(QStringLiteral("--") + Text, S, A);
  const bool OkB = TryTextToExtended(QStringLiteral("- -") + Text, S, B);
  FUZZ_CHECK(OkA == OkB && A == B, Text);
  return 0;
}
