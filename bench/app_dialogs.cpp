// Opening each tool dialog: from the key or menu command of the main window
// (shown offscreen, restored as at a start) to the dialog's first paint,
// that is to the end of the first paint pass over the dialog. The dialog is
// then cancelled, outside the measured time.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>

#include "General.Application.h"
#include "General.DM.h"
#include "General.DS.h"
#include "General.Preferences.h"
#include "Main.h"

namespace {

// The CPU time of this thread, which a busy machine disturbs less than the
// wall time.
double CpuMs() {
  timespec T{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
  return static_cast<double>(T.tv_sec) * 1e3 + static_cast<double>(T.tv_nsec) / 1e6;
}

// The home and configuration folders point at a temporary place before Qt
// reads them.
QTemporaryDir& Home() {
  static QTemporaryDir Dir;
  return Dir;
}

QApplication& App() {
  static int Argc = 1;
  static char Name[] = "bench_app_dialogs";
  static char* Argv[] = {Name, nullptr};
  static QApplication* const Instance = [] {
    const QByteArray Path = Home().path().toUtf8();
    setenv("HOME", Path.constData(), 1);
    setenv("XDG_CONFIG_HOME", (Path + "/.config").constData(), 1);
    setenv("XDG_DATA_HOME", (Path + "/.local/share").constData(), 1);
    setenv("XDG_CACHE_HOME", (Path + "/.cache").constData(), 1);
    setenv("XDG_RUNTIME_DIR", Path.constData(), 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Never destroyed: Qt must not be torn down after main has returned.
    return new TAbacantApplication(Argc, Argv);
  }();
  return *Instance;
}

// The window of one simulated user, as the window tests start it.
struct TWindow {
  std::unique_ptr<TGeneralDM> DM;
  std::unique_ptr<TMainForm> Form;

  TWindow() {
    App();
    const QString Root = Home().path();
    QDir().mkpath(Root + QStringLiteral("/app"));
    Preferences() = TPreferences();
    DM = std::make_unique<TGeneralDM>(TGeneralDMEnvironment{Root + QStringLiteral("/app/"),
                                                            Root + QStringLiteral("/config/"),
                                                            QStringLiteral("bench")});
    Form = std::make_unique<TMainForm>(*DM);
    Form->show();
    while (!Form->FirstActivationDone()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
  }
  ~TWindow() {
    Form->close();
    Form.reset();
    DM->Close();
    DM.reset();
    GeneralData().CustomConstants.clear();
  }
};

// Watches for the first paint of a dialog window; once the paint pass is
// over, takes the time and cancels the dialog.
class TFirstPaint : public QObject {
 public:
  TFirstPaint(QWidget* Main, QElapsedTimer& Clock) : FMain(Main), FClock(Clock) {
    qApp->installEventFilter(this);
  }
  ~TFirstPaint() override { qApp->removeEventFilter(this); }
  qint64 ElapsedNs() const { return FElapsed; }
  double CpuAtPaintMs() const { return FCpu; }
  QByteArray Painted() const { return FPainted; }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (FElapsed >= 0 || FSeen || Event->type() != QEvent::Paint || !Watched->isWidgetType())
      return false;
    QWidget* Window = static_cast<QWidget*>(Watched)->window();
    if (Window == FMain) return false;
    FSeen = true;
    FPainted = QByteArray(Window->metaObject()->className()) + ' ' + Window->objectName().toUtf8() +
               ' ' + Window->windowTitle().toUtf8();
    QPointer<QWidget> Dialog(Window);
    // Queued: runs after the whole pass has painted the dialog.
    QTimer::singleShot(0, this, [this, Dialog] {
      FElapsed = FClock.nsecsElapsed();
      FCpu = CpuMs();
      if (auto* Box = qobject_cast<QDialog*>(Dialog.data()))
        Box->reject();
      else if (Dialog)
        Dialog->close();
    });
    return false;
  }

 private:
  QWidget* FMain;
  QElapsedTimer& FClock;
  bool FSeen = false;
  qint64 FElapsed = -1;
  double FCpu = 0;
  QByteArray FPainted;
};

void OpenDialog(benchmark::State& State, const char* Command) {
  TWindow W;
  TMainForm& Form = *W.Form;
  const QString Name = QString::fromLatin1(Command);
  // The window makes a drop-down when it is first opened: the user has
  // opened it before choosing an entry.
  Form.FnsPM();
  Form.InfoPM();
  Form.ConstantsPM();
  QAction* Item = Form.findChild<QAction*>(Name);
  QAbstractButton* Key = Item ? nullptr : Form.findChild<QAbstractButton*>(Name);
  if (!Item && !Key) {
    State.SkipWithError("no such command");
    return;
  }
  double Cpu = 0, FirstMs = -1;
  for (auto _ : State) {
    QElapsedTimer Clock;
    TFirstPaint Watch(&Form, Clock);
    const double CpuStart = CpuMs();
    Clock.start();
    if (Item)
      Item->trigger();
    else
      Key->click();
    if (Watch.ElapsedNs() < 0) {
      State.SkipWithError("the dialog was never painted");
      return;
    }
    State.SetIterationTime(static_cast<double>(Watch.ElapsedNs()) / 1e9);
    Cpu += Watch.CpuAtPaintMs() - CpuStart;
    // The first opening also builds what the process shares between them.
    if (FirstMs < 0) FirstMs = static_cast<double>(Watch.ElapsedNs()) / 1e6;
    if (std::getenv("BENCH_SHOW_DIALOG")) std::fprintf(stderr, "%s\n", Watch.Painted().constData());
    // The main window's repaint after the dialog is not part of opening it.
    QCoreApplication::processEvents();
  }
  State.counters["first_ms"] = FirstMs;
  State.counters["cpu_ms"] = benchmark::Counter(Cpu, benchmark::Counter::kAvgIterations);
}

#define DIALOG_BENCHMARK(Dialog, Command)         \
  void BM_Open##Dialog(benchmark::State& State) { \
    OpenDialog(State, Command);                   \
  }                                               \
  BENCHMARK(BM_Open##Dialog)->UseManualTime()->Unit(benchmark::kMillisecond)

DIALOG_BENCHMARK(Fractions, "FractionsItem");
DIALOG_BENCHMARK(Hexadecimal, "HexadecimalItem");
DIALOG_BENCHMARK(DMS, "DMSBtn");
DIALOG_BENCHMARK(Round, "RoundItem");
DIALOG_BENCHMARK(DescStats, "DescStatsItem");
DIALOG_BENCHMARK(TimeBetween, "TimeBetweenItem");
DIALOG_BENCHMARK(Expression, "ExpressionBtn");
DIALOG_BENCHMARK(CustomConstants, "Configure1");
DIALOG_BENCHMARK(Comments, "PaperCommentsBtn");
DIALOG_BENCHMARK(About, "About1");
DIALOG_BENCHMARK(Options, "OptionsBtn");

}  // namespace
