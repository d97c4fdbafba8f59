// The value tools: descriptive statistics over a list, fractions, angles and
// hexadecimal text.

#include <benchmark/benchmark.h>

#include <random>

#include "NVX.Math.DMS.h"
#include "NVX.Math.DescStats.h"
#include "NVX.Math.Fractions.h"
#include "NVX.Strings.Tools.h"

namespace {

// One full computation (collect, sort, two passes) over N random values.
void BM_DescStatsCompute(benchmark::State& State) {
  // Filled once, outside the timed loop. The fixed seed 1 gives the same values on every run.
  TNVXDescStats stats;
  std::mt19937 gen(1);
  std::uniform_real_distribution<double> dist(-1000, 1000);
  for (int i = 0; i < State.range(0); ++i) stats.Add(Extended(dist(gen)));
  for (auto _ : State) {
    // The statistics type flips on every iteration, so no two consecutive Kurtosis calls are asked
    // for under the same type.
    stats.SetStatsType(stats.StatsType() == stSample ? stPopulation : stSample);
    benchmark::DoNotOptimize(stats.Kurtosis());
  }
  State.SetComplexityN(State.range(0));
}
// The default multiplier of 8 gives sizes 8, 64, 512, 4096, 32768 and 65536, over which
// Complexity() fits the growth.
BENCHMARK(BM_DescStatsCompute)->Range(8, 1 << 16)->Complexity();

void BM_FractionFromFloat(benchmark::State& State) {
  Extended x = 0.1L;
  for (auto _ : State) {
    TNVXFraction f;
    f.SetAsFloat(x);
    benchmark::DoNotOptimize(f.ToString(ftMixedFraction));
    x += 0.001L;
    // x runs from 0.1 upward in steps of 0.001 and starts over past 1000. That makes about a
    // million different inputs before any repeats.
    if (x > 1000) x = 0.1L;
  }
}
BENCHMARK(BM_FractionFromFloat);

void BM_DMSParse(benchmark::State& State) {
  const QString text = QStringLiteral("12 deg 30 min 15.5 sec");
  for (auto _ : State) {
    TNVXDMSAngle a;
    a.Parse(text, atDMS);
    benchmark::DoNotOptimize(a.ToString(atDMS));
  }
}
BENCHMARK(BM_DMSParse);

void BM_HexRoundTrip(benchmark::State& State) {
  FixedUInt v = 0x9E3779B9u;
  for (auto _ : State) {
    const QString s = FixedUIntToZeroHexStr(v, 8, false, egByte);
    // Each result becomes the next input, so every iteration converts a new value and no iteration
    // can be computed ahead of the previous one.
    benchmark::DoNotOptimize(v = HexToFixedUIntValue(s) * 2654435761u + 1);
  }
}
BENCHMARK(BM_HexRoundTrip);

}  // namespace
