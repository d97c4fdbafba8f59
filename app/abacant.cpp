// Abacant: a scientific calculator with a paper trail.

#include "General.AppStart.h"

int main(int argc, char** argv) {
  return TAppStartup().Run(argc, argv);
}
