#pragma once
// The application's message hook: one handler that sees every key press of
// the application before any window does. The main window's handler makes
// Enter click Equals; a dialog suspends it while it is open.

#include <functional>

class QKeyEvent;

// Returns true when it handled the key (the key then goes no further).
using TAppMessageEvent = std::function<bool(QKeyEvent* Key)>;

void SetAppMessageHook(TAppMessageEvent Hook);
void ClearAppMessageHook();
const TAppMessageEvent& AppMessageHook();

// Clears the hook for its lifetime and puts back what was there before.
class TAppMessageHookPause {
 public:
  TAppMessageHookPause();
  ~TAppMessageHookPause();
  TAppMessageHookPause(const TAppMessageHookPause&) = delete;
  TAppMessageHookPause& operator=(const TAppMessageHookPause&) = delete;

 private:
  TAppMessageEvent FSaved;
};
