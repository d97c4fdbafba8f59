#pragma once
// The application object and the program's default error display: an error
// that escapes a handler is shown in the warning box and the program goes
// on. No exception may cross Qt's event loop, so every handler runs inside
// Guard and the application object catches whatever still gets through.

#include <QApplication>
#include <utility>

class TAbacantApplication : public QApplication {
  Q_OBJECT
 public:
  TAbacantApplication(int& Argc, char** Argv);
  bool notify(QObject* Receiver, QEvent* Event) override;
};

// Shows the error being handled; call it only inside a catch block.
void ShowCurrentException() noexcept;

// Runs Fn; an escaping error goes to the default error display.
template <class F>
void Guard(F&& Fn) noexcept {
  try {
    std::forward<F>(Fn)();
  } catch (...) {
    ShowCurrentException();
  }
}
