#pragma once
// The signals that end a desktop session on this platform (SIGTERM,
// SIGINT, SIGHUP) turned into a call on the user-interface thread, so that
// the program can save its state and quit as it does when the session ends,
// instead of being killed with unsaved memory, history and preferences.

#include <functional>
#include <memory>

class TSessionSignals {
 public:
  // Installs the handlers; only one object may exist at a time.
  TSessionSignals();
  // Puts the handlers back that were there before.
  ~TSessionSignals();
  TSessionSignals(const TSessionSignals&) = delete;
  TSessionSignals& operator=(const TSessionSignals&) = delete;

  // Whether the handlers are installed (false when the pipe could not be made).
  bool Active() const;

  // Called on the event loop once for each burst of signals.
  std::function<void()> OnSessionEnd;

  struct TImpl;

 private:
  std::unique_ptr<TImpl> FImpl;
};
