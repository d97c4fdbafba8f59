#pragma once
// The platform tests need a QApplication. The window tests' environment
// makes the program's own; when the platform tests are built without it,
// the first test makes a plain one that lasts to the end of the process and
// is never destroyed: tearing Qt down after main has returned crashes on X11.

#include <gtest/gtest.h>

#include <QApplication>

inline void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  static int Argc = 1;
  static char Name[] = "test_app";
  static char* Argv[] = {Name, nullptr};
  [[maybe_unused]] static QApplication* const App = new QApplication(Argc, Argv);
}

class PlatformAppTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
};
