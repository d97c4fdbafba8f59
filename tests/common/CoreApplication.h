#pragma once
// A QCoreApplication for test programs that need one (the program's folder,
// an event loop) but have no window; made once, on first use.

#include <QCoreApplication>

inline void EnsureCoreApplication() {
  if (QCoreApplication::instance()) return;
  static int Argc = 1;
  static char Name[] = "abacant-test";
  static char* Argv[] = {Name, nullptr};
  [[maybe_unused]] static QCoreApplication* const App = new QCoreApplication(Argc, Argv);
}
