#pragma once
// The system-wide key that brings the calculator to the front.

#include <functional>
#include <memory>

class TGlobalHotKey {
 public:
  TGlobalHotKey();
  ~TGlobalHotKey();
  TGlobalHotKey(const TGlobalHotKey&) = delete;
  TGlobalHotKey& operator=(const TGlobalHotKey&) = delete;

  // Takes the key of a "Show Calc Key" value (0 Ctrl+Alt+M, 1 Ctrl+Alt+C,
  // 2 Ctrl+F12, 3 Shift+Ctrl+F12; others act as 0), giving up the previous
  // one. False when the platform has no hot keys or another program holds
  // the key; nothing fails then.
  bool SetKey(int ShowCalcKey);
  // Gives the key up.
  void Clear();
  bool Active() const;

  // Called on the user-interface thread when the key is pressed.
  std::function<void()> OnActivated;

  struct TImpl;

 private:
  std::unique_ptr<TImpl> FImpl;
};
