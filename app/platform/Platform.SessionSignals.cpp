#include "Platform.SessionSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>

namespace {

constexpr std::array<int, 3> Signals = {SIGTERM, SIGINT, SIGHUP};

// A signal handler may do almost nothing: it only writes a byte into a pipe
// whose other end the event loop watches. The write end must be reachable
// from the handler, hence this one file-level descriptor.
volatile sig_atomic_t WriteEnd = -1;

extern "C" void OnSignal(int) {
  const int Saved = errno;
  const int Fd = WriteEnd;
  if (Fd >= 0) {
    const char Byte = 1;
    [[maybe_unused]] const auto Written = ::write(Fd, &Byte, 1);
  }
  errno = Saved;
}

}  // namespace

struct TSessionSignals::TImpl {
  int Pipe[2] = {-1, -1};
  std::array<struct sigaction, Signals.size()> Previous{};
  std::unique_ptr<QSocketNotifier> Notifier;
  bool Installed = false;
};

TSessionSignals::TSessionSignals() : FImpl(std::make_unique<TImpl>()) {
  TImpl& I = *FImpl;
  // Non-blocking both ways: a full pipe drops the byte (one is enough) and
  // the reader empties it without waiting.
  if (::pipe2(I.Pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  WriteEnd = I.Pipe[1];
  I.Notifier = std::make_unique<QSocketNotifier>(I.Pipe[0], QSocketNotifier::Read);
  QObject::connect(I.Notifier.get(), &QSocketNotifier::activated, [this] {
    char Buffer[64];
    while (::read(FImpl->Pipe[0], Buffer, sizeof Buffer) > 0) {
    }
    if (OnSessionEnd) OnSessionEnd();
  });
  struct sigaction Action {};
  Action.sa_handler = OnSignal;
  sigemptyset(&Action.sa_mask);
  Action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < Signals.size(); ++i) sigaction(Signals[i], &Action, &I.Previous[i]);
  I.Installed = true;
}

TSessionSignals::~TSessionSignals() {
  TImpl& I = *FImpl;
  if (I.Installed)
    for (std::size_t i = 0; i < Signals.size(); ++i) sigaction(Signals[i], &I.Previous[i], nullptr);
  if (WriteEnd == I.Pipe[1]) WriteEnd = -1;
  I.Notifier.reset();
  for (int Fd : I.Pipe)
    if (Fd >= 0) ::close(Fd);
}

bool TSessionSignals::Active() const {
  return FImpl->Installed;
}
