// Display conversions: the engine writes every result through the default
// formatter and reads its display back through the lenient reader.

#include <benchmark/benchmark.h>

#include <vector>

#include "NVX.Formatters.Numeric.h"

namespace {

// A default-constructed TFormatSettings, shared by all three benchmarks so that they write and
// read under the same settings.
TFormatSettings BenchSettings() {
  return TFormatSettings{};
}

// Built once, on the first call. The ten values range from zero, signs and whole numbers to tiny
// and huge exponents and a repeating fraction, so the mean covers inputs of very different size
// and form.
const std::vector<Extended>& Values() {
  static const std::vector<Extended> V = {
      0.0L,        1.0L,          -1234.5L,    3.14159265358979323846L,
      1E9L,        1000000001.0L, 0.00000001L, 123456789.123456789L,
      1.0L / 3.0L, -2.5E-300L};
  return V;
}

void BM_ExtendedToStrDefaultFormatter(benchmark::State& State) {
  TNVXFormatter F;
  SetupDefaultFormatter(F);
  F.FormatSettings().SetFormatSettings(BenchSettings());
  const auto& V = Values();
  std::size_t I = 0;
  for (auto _ : State) {
    benchmark::DoNotOptimize(F.ExtendedToStr(V[I]));
    // Each iteration takes the next of the ten values; the index wraps back to 0 after V[9].
    I = (I + 1) % V.size();
  }
  // One conversion per iteration, so the items-per-second figure is conversions per second.
  State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_ExtendedToStrDefaultFormatter);

void BM_ExtendedToFixedStr(benchmark::State& State) {
  const TFormatSettings S = BenchSettings();
  const auto& V = Values();
  std::size_t I = 0;
  for (auto _ : State) {
    // Trailing zeroes are trimmed; the other options keep their defaults through the designated
    // initializer.
    benchmark::DoNotOptimize(ExtendedToFixedStr(V[I], 10, {.TrimTrailingZeroes = true}, S));
    I = (I + 1) % V.size();
  }
  State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_ExtendedToFixedStr);

void BM_TextToExtended(benchmark::State& State) {
  const TFormatSettings S = BenchSettings();
  // The texts include thousands separators, a bracketed amount, exponent forms, a trailing point
  // and one text that is not a number, so the reader's mean time also covers its failing path.
  const std::vector<QString> Texts = {"0",    "1,234.5",   "(1,234.50)", "3.14159265358979324",
                                      "1E+9", "1.2346E-8", "-12.5",      "123,456,789.123457",
                                      "12.",  "abc"};
  std::size_t I = 0;
  for (auto _ : State) {
    benchmark::DoNotOptimize(TextToExtended(Texts[I], S));
    I = (I + 1) % Texts.size();
  }
  State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_TextToExtended);

}  // namespace
