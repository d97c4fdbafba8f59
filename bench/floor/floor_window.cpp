// The floor for start time and memory: the least a Qt Widgets program does
// to put a window of the calculator's size on the screen. scripts/measure.sh
// starts it the same way as the calculator and reports the ratios.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QWidget Window;
  Window.resize(480, 360);
  Window.show();
  return App.exec();
}
