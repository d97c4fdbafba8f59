#include "Platform.FontWarmUp.h"

#include <dlfcn.h>

#include <system_error>

TFontWarmUp::TFontWarmUp() {
  // The toolkit's GUI library brings fontconfig in; it is looked up rather
  // than linked, so a toolkit built without it starts as before.
  using TFcInit = int (*)();
  const auto Init = reinterpret_cast<TFcInit>(dlsym(RTLD_DEFAULT, "FcInit"));
  if (!Init) return;
  try {
    FThread = std::thread([Init] { Init(); });
  } catch (const std::system_error&) {
    // No thread to spare: the fonts are read when first needed, as always.
  }
}

TFontWarmUp::~TFontWarmUp() {
  Finish();
}

void TFontWarmUp::Finish() {
  if (FThread.joinable()) FThread.join();
}
