// libFuzzer target: EvaluateStr on arbitrary bytes, with and without a
// formatter, in both function modes. Built by fuzz/build.sh.

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "NVX.Calculator.Engine.h"
#include "NVX.Formatters.Numeric.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  // One formatter for the whole run, set up with fixed separators.
  static TNVXFormatter* const Formatter = [] {
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    FormatSettings().ThousandSeparator = QLatin1Char(',');
    auto* F = new TNVXFormatter();
    SetupDefaultFormatter(*F);
    return F;
  }();
  const std::uint8_t Flags = Size > 0 ? Data[0] : 0;
  const QString Text =
      QString::fromUtf8(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
  TNVXCalcEngine E;
  if (Flags & 1) E.SetFormatter(&Formatter->FloatFormatter());
  E.SetPrefixFunctions(Flags & 2);
  E.SetPrecedence(Flags & 4);
  E.SetBinaryPercent(Flags & 8);
  E.SetIgnoreError(Flags & 16);
  E.SetOperatorSameLine(Flags & 32);
  E.SetAngleMode(static_cast<TNVXAngleMode>((Flags >> 6) % 3));
  E.SetVariable(1, 1E4000L);
  const Extended R = E.EvaluateStr(Text);
  if (!std::isfinite(R)) std::abort();
  // The result must also survive being used further.
  E.DoAdd();
  E.DoEquals();
  if (!std::isfinite(E.AsFloat())) std::abort();
  E.SetFormatter(nullptr);
  return 0;
}
