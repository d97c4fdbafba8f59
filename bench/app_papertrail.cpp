// Adding a line to a paper trail that already holds 100,000 lines: the list
// widget shown (offscreen), each new line selected and scrolled into view,
// the pending layout and paint done before the next line. The trail is
// filled with blank lines, so each new line also drops the first one, as on
// a freshly cleared trail; the number of lines stays the same.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <cstdlib>
#include <memory>

#include <QFile>
#include <QTemporaryDir>

#include "General.PaperJournal.h"
#include "Main.PaperTrail.h"

namespace {

QApplication& App() {
  static int Argc = 1;
  static char Name[] = "bench_app_papertrail";
  static char* Argv[] = {Name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Never destroyed: Qt must not be torn down after main has returned.
  static QApplication* const Instance = new QApplication(Argc, Argv);
  return *Instance;
}

void BM_AddPaperLine(benchmark::State& State) {
  App();
  const int Existing = static_cast<int>(State.range(0));
  auto List = std::make_unique<TPaperTrailList>();
  List->resize(300, 280);
  List->ClearLines(Existing);
  for (int I = 0; I < 12; ++I) List->AddLine(QStringLiteral("%1 +").arg(I));
  List->show();
  QCoreApplication::processEvents();
  int I = 0;
  for (auto _ : State) {
    List->AddLine(QStringLiteral("%1 =").arg(++I));
    QCoreApplication::processEvents();
  }
  State.counters["lines"] = List->Count();
}
BENCHMARK(BM_AddPaperLine)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// What the kept paper trail adds to a start: reading a full journal
// (100,000 lines) and putting its lines on a cleared, shown tape.
void BM_RestorePaperJournal(benchmark::State& State) {
  App();
  QTemporaryDir Dir;
  const QString File = Dir.path() + QStringLiteral("/papertrail.journal");
  {
    QFile Out(File);
    if (!Out.open(QIODevice::WriteOnly)) {
      State.SkipWithError("cannot write the journal");
      return;
    }
    QByteArray Data;
    for (int I = 0; I < State.range(0); ++I)
      Data += QByteArray::number(I * 1.25, 'f', 2) + (I % 2 ? " +\n" : " =\n");
    Out.write(Data);
  }
  auto List = std::make_unique<TPaperTrailList>();
  List->resize(300, 280);
  List->show();
  QCoreApplication::processEvents();
  for (auto _ : State) {
    TPaperJournal Journal(File);
    List->ClearLines(12);
    List->AddLines(Journal.Load());
    QCoreApplication::processEvents();
  }
  State.counters["lines"] = List->Count();
}
BENCHMARK(BM_RestorePaperJournal)->Arg(TPaperJournal::MaxLines)->Unit(benchmark::kMillisecond);

}  // namespace
