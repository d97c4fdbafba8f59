// The floor for start time and memory: the least a Qt Widgets program does
// to put a window on the screen. scripts/measure.sh starts it the same way
// as the calculator and reports the ratios; ABACANT_TRACE_START=1 traces its
// few phases like the calculator's.
//
// With --keys the window also shows what any keypad window shows: a line of
// text, sixty push buttons and a spin box. That is not the floor the goals
// are set against; it tells how much of the calculator's distance to the
// floor is the price of drawing text and buttons at all.

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#include <cstring>

#include "General.StartTrace.h"

int main(int argc, char** argv) {
  StartTrace("main (libraries loaded)");
  QApplication App(argc, argv);
  StartTrace("application object (display)");
  QWidget Window;
  Window.resize(480, 360);
  if (argc > 1 && std::strcmp(argv[1], "--keys") == 0) {
    auto* Grid = new QGridLayout(&Window);
    Grid->addWidget(new QLabel(QStringLiteral("0.")), 0, 0, 1, 6);
    for (int I = 0; I < 60; ++I)
      Grid->addWidget(new QPushButton(QString::number(I)), 1 + I / 6, I % 6);
    Grid->addWidget(new QSpinBox, 11, 0);
    StartTrace("keys");
  }
  StartTraceFirstPaint(Window);
  Window.show();
  StartTrace("show");
  return App.exec();
}
