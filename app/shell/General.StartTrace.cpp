#include "General.StartTrace.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <sys/resource.h>

namespace {

double Ms(clockid_t Clock) {
  timespec T{};
  clock_gettime(Clock, &T);
  return static_cast<double>(T.tv_sec) * 1E3 + static_cast<double>(T.tv_nsec) / 1E6;
}

struct TTrace {
  bool On = false;
  double Begin = 0;
  double Previous = 0;
};

TTrace& Trace() {
  static TTrace T = [] {
    TTrace R;
    const char* Value = std::getenv("ABACANT_TRACE_START");
    R.On = Value && *Value && *Value != '0';
    if (R.On) {
      R.Begin = Ms(CLOCK_MONOTONIC);
      R.Previous = R.Begin;
      // The wall clock at the first mark lets a caller that noted the
      // moment it started the process tell how long loading took.
      std::fprintf(stderr, "abacant start: trace begins at %.3f ms (realtime)\n",
                   Ms(CLOCK_REALTIME));
    }
    return R;
  }();
  return T;
}

long Faults() {
  rusage U{};
  getrusage(RUSAGE_SELF, &U);
  return U.ru_minflt + U.ru_majflt;
}

double ResidentMiB() {
  long Pages = 0, Resident = 0;
  if (FILE* F = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(F, "%ld %ld", &Pages, &Resident) != 2) Resident = 0;
    std::fclose(F);
  }
  return static_cast<double>(Resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// Watches the window for its first paint.
class TPaintWatch : public QObject {
 public:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() != QEvent::Paint) return false;
    Watched->removeEventFilter(this);
    StartTrace("first paint begins");
    QTimer::singleShot(0, this, [this] {
      StartTrace("first paint shown");
      deleteLater();
    });
    return false;
  }
};

}  // namespace

void StartTrace(const char* Phase) {
  TTrace& T = Trace();
  if (!T.On) return;
  const double Now = Ms(CLOCK_MONOTONIC);
  std::fprintf(
      stderr,
      "abacant start: %-34s +%7.2f ms  wall %8.2f ms  cpu %8.2f ms  rss %6.1f MiB  faults %ld\n",
      Phase, Now - T.Previous, Now - T.Begin, Ms(CLOCK_PROCESS_CPUTIME_ID), ResidentMiB(),
      Faults());
  T.Previous = Now;
}

void StartTraceFirstPaint(QObject& Window) {
  if (!Trace().On) return;
  auto* Watch = new TPaintWatch;
  // Owned by the window, so it goes when the window does even unpainted.
  Watch->setParent(&Window);
  Window.installEventFilter(Watch);
}
