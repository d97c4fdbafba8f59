// Cost of the calculator engine: one typical key, and the evaluation of
// expression texts of growing length (the time should grow linearly).

#include <benchmark/benchmark.h>

#include <memory>

#include "NVX.Calculator.Engine.h"
#include "NVX.Formatters.Numeric.h"

namespace {

struct TBenchEngine {
  explicit TBenchEngine(bool WithFormatter = true) {
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    FormatSettings().ThousandSeparator = QLatin1Char(',');
    TFormatSettings S = Formatter.FormatSettingsRecord();
    S.DecimalSeparator = QLatin1Char('.');
    S.ThousandSeparator = QLatin1Char(',');
    Formatter.FormatSettings().SetFormatSettings(S);
    SetupDefaultFormatter(Formatter);
    if (WithFormatter) E.SetFormatter(&Formatter.FloatFormatter());
    const auto Empty = [](TNVXBaseClass*) {};
    E.OnDisplayChange = Empty;
    E.OnHistoryChange = Empty;
    E.OnClearToggles = Empty;
    E.OnSetToggles = Empty;
    E.OnError = Empty;
    E.OnMemoryChange = Empty;
  }
  ~TBenchEngine() { E.SetFormatter(nullptr); }
  TNVXFormatter Formatter;
  TNVXCalcEngine E;
};

// One round is 7 keys: 1 2 + 3 4 = and an All Clear now and then so that
// the line list does not grow without bound.
void BM_TypicalKeys(benchmark::State& State) {
  TBenchEngine B(State.range(0) != 0);
  int Round = 0;
  for (auto _ : State) {
    B.E.InputDigit(1);
    B.E.InputDigit(2);
    B.E.DoAdd();
    B.E.InputDigit(3);
    B.E.InputDigit(4);
    B.E.DoEquals();
    if (++Round % 1000 == 0) B.E.AllClear();
  }
  State.counters["keys"] =
      benchmark::Counter(6.0 * static_cast<double>(State.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Argument 1: the default formatter; 0: no formatter (plain fixed text).
BENCHMARK(BM_TypicalKeys)->Arg(1)->Arg(0);

void BM_InputDigit(benchmark::State& State) {
  TBenchEngine B;
  int N = 0;
  for (auto _ : State) {
    B.E.InputDigit(7);
    if (++N % 12 == 0) B.E.ClearDisplay();
  }
}
BENCHMARK(BM_InputDigit);

void BM_DoAdd(benchmark::State& State) {
  TBenchEngine B;
  int N = 0;
  for (auto _ : State) {
    State.PauseTiming();
    B.E.InputDigit(5);
    if (++N % 1000 == 0) B.E.AllClear();
    State.ResumeTiming();
    B.E.DoAdd();
  }
}
BENCHMARK(BM_DoAdd);

void BM_DoEquals(benchmark::State& State) {
  TBenchEngine B;
  int N = 0;
  for (auto _ : State) {
    State.PauseTiming();
    B.E.InputDigit(5);
    B.E.DoAdd();
    B.E.InputDigit(6);
    if (++N % 1000 == 0) B.E.AllClear();
    State.ResumeTiming();
    B.E.DoEquals();
  }
}
BENCHMARK(BM_DoEquals);

// An expression of about Length characters: numbers, the four operators,
// brackets, a function and a power.
QString Expression(qsizetype Length) {
  QString S;
  const QString Piece = QStringLiteral("12.5*(3-1)/2+sqrt(16)-2^3+");
  while (S.size() + Piece.size() < Length) S += Piece;
  return S + QStringLiteral("1");
}

void BM_EvaluateStr(benchmark::State& State) {
  TBenchEngine B;
  const QString Text = Expression(State.range(0));
  for (auto _ : State) benchmark::DoNotOptimize(B.E.EvaluateStr(Text));
  State.SetComplexityN(State.range(0));
  State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations()) * State.range(0));
}
BENCHMARK(BM_EvaluateStr)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
