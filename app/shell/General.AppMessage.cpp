/*
 * Keeps one application-wide key hook inside an event filter made on first need and installed on
 * the application object. Setting a non-empty hook creates the filter, while clearing only empties
 * the stored function. The pause object saves the current hook, clears it and puts it back when
 * destroyed.
 */
#include "General.AppMessage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

namespace {

class THookFilter : public QObject {
 public:
  TAppMessageEvent Hook;

  bool eventFilter(QObject* Watched, QEvent* Event) override {
    // Only key presses aimed at widgets reach the hook, and its true result swallows the event.
    if (Event->type() == QEvent::KeyPress && Hook && Watched->isWidgetType())
      return Hook(static_cast<QKeyEvent*>(Event));
    return false;
  }
};

// Owned by the application object, so it goes with it.
THookFilter* Filter(bool Create) {
  // The QPointer empties itself when the application deletes the filter, so a later call can build
  // a new one.
  static QPointer<THookFilter> Instance;
  // With no application object nothing is created, and a hook set then is dropped.
  if (!Instance && Create && QCoreApplication::instance()) {
    Instance = new THookFilter;
    Instance->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(Instance);
  }
  return Instance;
}

const TAppMessageEvent& NoHook() {
  // A static empty function gives AppMessageHook something to return by reference when no filter
  // exists.
  static const TAppMessageEvent None;
  return None;
}

}  // namespace

void SetAppMessageHook(TAppMessageEvent Hook) {
  if (THookFilter* F = Filter(static_cast<bool>(Hook))) F->Hook = std::move(Hook);
}

void ClearAppMessageHook() {
  SetAppMessageHook(nullptr);
}

const TAppMessageEvent& AppMessageHook() {
  THookFilter* F = Filter(false);
  return F ? F->Hook : NoHook();
}

// The hook is copied before clearing, since AppMessageHook returns a reference to the stored one.
TAppMessageHookPause::TAppMessageHookPause() : FSaved(AppMessageHook()) {
  ClearAppMessageHook();
}

TAppMessageHookPause::~TAppMessageHookPause() {
  SetAppMessageHook(std::move(FSaved));
}
