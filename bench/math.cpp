/*
 * Times single calls of the floating-point helpers: comparison, floor, powers, rounding, tangent
 * and the gamma functions. Each loop passes its input through DoNotOptimize first, which the
 * compiler must treat as read and possibly changed. The call therefore cannot be computed once and
 * reused across iterations. Its result also goes through DoNotOptimize, so the call is not dropped
 * as unused.
 */
#include <benchmark/benchmark.h>

#include "NVX.Math.Hyperbolics.h"
#include "NVX.Math.Special.h"
#include "NVX.Math.Tools.h"

namespace {

void BM_SameFloat(benchmark::State& State) {
  // The two inputs differ only by 1E-18, so the comparison works on nearly equal values rather
  // than on identical ones.
  Extended A = 1, B = 1 + 1E-18L;
  for (auto _ : State) {
    benchmark::DoNotOptimize(A);
    benchmark::DoNotOptimize(SameFloat(A, B, NVXEpsExtended, false));
  }
}
BENCHMARK(BM_SameFloat);

void BM_FloorFloat(benchmark::State& State) {
  Extended X = 2.99999999999999999999L;
  for (auto _ : State) {
    benchmark::DoNotOptimize(X);
    benchmark::DoNotOptimize(FloorFloat(X));
  }
}
BENCHMARK(BM_FloorFloat);

void BM_PowerFloatIntegral(benchmark::State& State) {
  // A whole exponent, as against the fractional 2.5 below, so the two benchmarks time PowerFloat
  // on both kinds of exponent.
  Extended X = 1.0001L, Y = 1000;
  for (auto _ : State) {
    benchmark::DoNotOptimize(X);
    benchmark::DoNotOptimize(PowerFloat(X, Y));
  }
}
BENCHMARK(BM_PowerFloatIntegral);

void BM_PowerFloatReal(benchmark::State& State) {
  Extended X = 10, Y = 2.5L;
  for (auto _ : State) {
    benchmark::DoNotOptimize(X);
    benchmark::DoNotOptimize(PowerFloat(X, Y));
  }
}
BENCHMARK(BM_PowerFloatReal);

void BM_RoundToDecimals(benchmark::State& State) {
  Extended X = 1234.5678L;
  for (auto _ : State) {
    benchmark::DoNotOptimize(X);
    benchmark::DoNotOptimize(RoundToDecimals(X, 2));
  }
}
BENCHMARK(BM_RoundToDecimals);

void BM_TanFloat(benchmark::State& State) {
  Extended X = 1.2L;
  for (auto _ : State) {
    benchmark::DoNotOptimize(X);
    benchmark::DoNotOptimize(TanFloat(X));
  }
}
BENCHMARK(BM_TanFloat);

void BM_Gamma(benchmark::State& State) {
  // Half-integers stay off gamma's poles at zero and the negative integers. The arguments 3, 150,
  // -20 and -1000 become 3.5, 150.5, -19.5 and -999.5.
  double X = static_cast<double>(State.range(0)) + 0.5;
  for (auto _ : State) {
    benchmark::DoNotOptimize(X);
    benchmark::DoNotOptimize(Gamma(X));
  }
}
BENCHMARK(BM_Gamma)->Arg(3)->Arg(150)->Arg(-20)->Arg(-1000);

void BM_LnGamma(benchmark::State& State) {
  double X = 7.25;
  for (auto _ : State) {
    benchmark::DoNotOptimize(X);
    benchmark::DoNotOptimize(LnGamma(X));
  }
}
BENCHMARK(BM_LnGamma);

}  // namespace
