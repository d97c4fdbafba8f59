// Cost of a text lookup (direct hit and English fallback) and of filling a
// dictionary, which happens once per process or per calculator engine.

#include <benchmark/benchmark.h>

#include "NVX.Resources.Colors.h"
#include "NVX.Resources.Globals.h"
#include "NVX.Resources.Math.h"

static void BM_MathTextEnglish(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(GetMathText(emtDivideByZero));
}
BENCHMARK(BM_MathTextEnglish);

static void BM_MathTextFallback(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(GetMathTextIn(elSwedish, emtInvalidValue));
}
BENCHMARK(BM_MathTextFallback);

static void BM_FillGlobalDictionary(benchmark::State& state) {
  for (auto _ : state) {
    TNVXGlobalStrings dict;
    benchmark::DoNotOptimize(&dict);
  }
}
BENCHMARK(BM_FillGlobalDictionary);

static void BM_FillColourDictionary(benchmark::State& state) {
  for (auto _ : state) {
    TNVXColorNames dict;
    benchmark::DoNotOptimize(&dict);
  }
}
BENCHMARK(BM_FillColourDictionary);
