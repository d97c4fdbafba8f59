#pragma once
// The notification-area icon.

#include <QString>
#include <functional>
#include <memory>

class QMenu;

class TTrayIcon {
 public:
  TTrayIcon();
  ~TTrayIcon();
  TTrayIcon(const TTrayIcon&) = delete;
  TTrayIcon& operator=(const TTrayIcon&) = delete;

  // Whether the desktop has a notification area at all. Without one the
  // program must never hide itself there, as it could not be brought back.
  static bool Available();

  // Shows or removes the icon; it never becomes active without a
  // notification area.
  void SetActive(bool Value);
  bool Active() const;
  // Whether closing may hide the program in the notification area: only
  // while the icon is shown and the area still exists.
  bool CanHideProgram() const;
  void SetHint(const QString& Hint);
  // The icon's context menu; not owned.
  void SetMenu(QMenu* Menu);

  // A double click on the icon.
  std::function<void()> OnRestore;

  struct TImpl;

 private:
  std::unique_ptr<TImpl> FImpl;
};
