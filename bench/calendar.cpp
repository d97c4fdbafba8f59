// Date and time text: the readers run on every exit of a date or time edit,
// the writers on every display of one.

#include <benchmark/benchmark.h>

#include <QStringList>

#include "NVX.Calendar.Convert.h"
#include "NVX.Calendar.HMS.h"
#include "NVX.Calendar.YMD.h"

namespace {

// Settings that differ from a default TFormatSettings only in ShortDateFormat, which is set to
// day, month, year; each benchmark below builds its own copy once, outside the timed loop.
TFormatSettings DayFirst() {
  TFormatSettings s;
  s.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
  return s;
}

// A fixed clock rather than the real one, so that relative texts such as "today" and "+7" are read
// against the same moment on every run, and each pass costs the same on any day.
const TNVXFixedClock Clock(44265.4375);  // 10 March 2021, 10:30

void BM_TextToDate(benchmark::State& State) {
  const TFormatSettings s = DayFirst();
  const TNVXDateStrings w = TNVXDateStrings::Defaults();
  const QStringList texts = {"3/4/21",   "Saturday, 3 April 2021", "today", "+7",
                             "03042021", "1 December 2021 AD",     "15",    "31/2/2021"};
  // Each iteration parses the next text, and the index wraps with the modulo: with 8 texts,
  // iteration 9 takes texts[0] again. The time is therefore the mean over the whole mix.
  qsizetype i = 0;
  for (auto _ : State) {
    benchmark::DoNotOptimize(TextToDate(texts[i], s, w, yiCutOff, Clock));
    i = (i + 1) % texts.size();
  }
}
BENCHMARK(BM_TextToDate);

void BM_TextToTime(benchmark::State& State) {
  const TFormatSettings s = DayFirst();
  const TNVXTimeStrings w = TNVXTimeStrings::Defaults();
  const QStringList texts = {"15:00", "3 pm", "1500", "10:20:30.25", "+2", "noon", "25:00"};
  qsizetype i = 0;
  for (auto _ : State) {
    benchmark::DoNotOptimize(TextToTime(texts[i], s, w, false, Clock));
    i = (i + 1) % texts.size();
  }
}
BENCHMARK(BM_TextToTime);

void BM_DateAndTimeToText(benchmark::State& State) {
  const TFormatSettings s = DayFirst();
  const TNVXDateStrings dw = TNVXDateStrings::Defaults();
  const TNVXTimeStrings tw = TNVXTimeStrings::Defaults();
  // The value is in days, so each step of 1.001 moves on by one day and 86.4 seconds. Every call
  // then formats a different date and time of day.
  double value = 44265.4375;
  for (auto _ : State) {
    benchmark::DoNotOptimize(DateToText(value, s, dw, false, true, Clock));
    benchmark::DoNotOptimize(TimeToText(value, s, tw, false, true, tdAMPM, tlHourMinSec));
    value += 1.001;
  }
}
BENCHMARK(BM_DateAndTimeToText);

// A long junk text must cost time in proportion to its length only.
void BM_TextToDateJunk(benchmark::State& State) {
  const TFormatSettings s = DayFirst();
  const TNVXDateStrings w = TNVXDateStrings::Defaults();
  // Two characters per repeat, so an even range gives exactly that many characters: 64 makes 32
  // repeats of "bc".
  const QString junk = QString("bc").repeated(State.range(0) / 2);
  for (auto _ : State) benchmark::DoNotOptimize(TextToDate(junk, s, w, yiCutOff, Clock));
  State.SetComplexityN(State.range(0));
}
// The arguments are 64, 512, 4096 and 32768. Complexity() fits a growth curve over their times,
// which is where a cost above linear would show.
BENCHMARK(BM_TextToDateJunk)->RangeMultiplier(8)->Range(64, 32768)->Complexity();

}  // namespace
