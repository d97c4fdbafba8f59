// The floor for the terminal front end's start: a program that loads QtCore,
// makes one text and prints it. What this costs above bc is the price of the
// shared Qt library itself.

#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
  const QString Text = QString::fromLocal8Bit(argv[argc - 1]);
  std::puts(Text.toUtf8().constData());
  return 0;
}
