#include "Platform.Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterResources() {
  Q_INIT_RESOURCE(pictures);
}

void InitPlatformResources() {
  static const bool Done = (RegisterResources(), true);
  (void)Done;
}
