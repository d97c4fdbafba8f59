#pragma once
// Reads the system's font configuration on a second thread while the
// application connects to the display: the first text a window measures
// otherwise waits for it (a few milliseconds of every start).

#include <thread>

class TFontWarmUp {
 public:
  // Starts the reading where the font configuration library is loaded;
  // does nothing where it is not.
  TFontWarmUp();
  ~TFontWarmUp();
  TFontWarmUp(const TFontWarmUp&) = delete;
  TFontWarmUp& operator=(const TFontWarmUp&) = delete;

  // Waits for the reading to end. Called before the first widget, so that
  // the reading never runs alongside the toolkit's own use of the fonts.
  void Finish();

 private:
  std::thread FThread;
};
