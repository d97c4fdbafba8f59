// The floor for start time and memory: the least a Qt Widgets program does
// to put a window on the screen. scripts/measure.sh starts it the same way
// as the calculator and reports the ratios; ABACANT_TRACE_START=1 traces its
// few phases like the calculator's.

#include <QApplication>
#include <QWidget>

#include "General.StartTrace.h"

int main(int argc, char** argv) {
  StartTrace("main (libraries loaded)");
  QApplication App(argc, argv);
  StartTrace("application object (display)");
  QWidget Window;
  Window.resize(480, 360);
  StartTraceFirstPaint(Window);
  Window.show();
  StartTrace("show");
  return App.exec();
}
