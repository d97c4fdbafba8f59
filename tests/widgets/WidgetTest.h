#pragma once
// The edits under test: an application object on the offscreen platform
// whose event dispatch reports an escaping error instead of ending the
// program, and a window to put the controls in.

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>
#include <memory>

#include "NVX.Formatters.h"

// The message of the last error that escaped an event handler.
QString& LastEventError();

class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A shown window with two places to move the focus between.
  QWidget& Window() { return *FWindow; }
  QWidget* Other() const { return FOther; }
  // Types text at the widget one character at a time.
  static void Type(QWidget* Widget, const QString& Text);
  // Gives the widget the focus and selects its text, as Tab would.
  static void Enter(QWidget* Widget);
  // Moves the focus away (the control is left).
  void Leave();

  std::unique_ptr<QWidget> FWindow;
  QWidget* FOther = nullptr;
};
