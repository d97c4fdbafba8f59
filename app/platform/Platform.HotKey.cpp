/*
 * Takes one system-wide key combination on the X server and turns its presses into OnActivated
 * calls. TGlobalHotKey hands the work to TImpl, which is also a native event filter. Grab asks X
 * for the key under all four Caps Lock and Num Lock combinations and installs the filter only when
 * all four were taken. nativeEventFilter matches key presses against the grabbed code and
 * modifiers, and Release ungrabs them. SetKey releases first, so at most one grab exists; without
 * ABACANT_X11_HOTKEY no key is ever taken.
 */
#include "Platform.HotKey.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <array>
#include <cstdlib>

#ifdef ABACANT_X11_HOTKEY
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>
#endif

struct TGlobalHotKey::TImpl : public QAbstractNativeEventFilter {
  explicit TImpl(TGlobalHotKey& Owner) : Owner(Owner) {}
  ~TImpl() override { Release(); }

  bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;
  bool Grab(int ShowCalcKey);
  void Release();

  TGlobalHotKey& Owner;
  // Queued calls of OnActivated die with this object.
  QObject Context;
  // Set by SetKey from Grab's result, not by Grab itself; Release and the filter check it, so
  // after a failed grab there is nothing to release or match.
  bool Active = false;
#ifdef ABACANT_X11_HOTKEY
  xcb_connection_t* Connection = nullptr;
  xcb_window_t Root = 0;
  xcb_keycode_t GrabbedCode = 0;
  // The key's own modifier mask (Ctrl+Alt, Ctrl, or Ctrl+Shift), without the lock bits.
  uint16_t Modifiers = 0;
  // The key must also work with Caps Lock and Num Lock on, which X reports
  // as modifiers of their own.
  static constexpr std::array<uint16_t, 4> LockVariants = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                                           XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
#endif
};

#ifdef ABACANT_X11_HOTKEY

bool TGlobalHotKey::TImpl::Grab(int ShowCalcKey) {
  // Only a session on Qt's xcb platform has an X connection to grab the key on.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  auto* App = qGuiApp;
  if (!App) return false;
  auto* X11 = App->nativeInterface<QNativeInterface::QX11Application>();
  if (!X11) return false;
  Display* XDisplay = X11->display();
  xcb_connection_t* XConnection = X11->connection();
  if (!XDisplay || !XConnection) return false;

  // Value 0 and any value outside 1 to 3 keep Ctrl+Alt+M.
  KeySym Sym = XK_m;
  uint16_t Mods = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;  // Ctrl+Alt
  switch (ShowCalcKey) {
    case 1:
      Sym = XK_c;
      break;
    case 2:
      Sym = XK_F12;
      Mods = XCB_MOD_MASK_CONTROL;
      break;
    case 3:
      Sym = XK_F12;
      Mods = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT;
      break;
    default:
      break;
  }
  const KeyCode Code = XKeysymToKeycode(XDisplay, Sym);
  // No key of the current keyboard map gives the symbol.
  if (Code == 0) return false;
  const xcb_window_t RootWindow = DefaultRootWindow(XDisplay);

  // Checked requests: a key held by another program comes back as an error
  // here instead of reaching Qt's error output.
  size_t Grabbed = 0;
  for (const uint16_t Lock : LockVariants) {
    const xcb_void_cookie_t Cookie = xcb_grab_key_checked(
        XConnection, 1, RootWindow, Mods | Lock, Code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_generic_error_t* Error = xcb_request_check(XConnection, Cookie);
    if (Error) {
      std::free(Error);
      // The first refused variant ends the loop, so the variants taken are exactly the first
      // Grabbed entries of LockVariants.
      break;
    }
    ++Grabbed;
  }
  // A partial grab would make the key work only in some lock states, so the variants taken are
  // given back and the whole grab fails.
  if (Grabbed < LockVariants.size()) {
    for (size_t I = 0; I < Grabbed; ++I)
      xcb_ungrab_key(XConnection, Code, RootWindow, Mods | LockVariants[I]);
    xcb_flush(XConnection);
    return false;
  }
  Connection = XConnection;
  Root = RootWindow;
  GrabbedCode = Code;
  Modifiers = Mods;
  // Active is still false here; events are matched only once SetKey has stored Grab's true result.
  QCoreApplication::instance()->installNativeEventFilter(this);
  return true;
}

void TGlobalHotKey::TImpl::Release() {
  if (!Active) return;
  Active = false;
  auto* App = QCoreApplication::instance();
  // Without the application the connection is gone, and the grab with it.
  if (!App) {
    Connection = nullptr;
    return;
  }
  // The filter goes first, so no key press reaches this object while the key is being ungrabbed.
  App->removeNativeEventFilter(this);
  if (Connection) {
    // All four variants are ungrabbed, since Grab only succeeds after taking all four.
    for (const uint16_t Lock : LockVariants)
      xcb_ungrab_key(Connection, GrabbedCode, Root, Modifiers | Lock);
    xcb_flush(Connection);
  }
  Connection = nullptr;
}

bool TGlobalHotKey::TImpl::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) {
  // Qt's xcb platform passes each X event under the type name xcb_generic_event_t.
  if (!Active || !Message || EventType != "xcb_generic_event_t") return false;
  const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
  // The top bit of response_type marks an event sent by another client; masking it off lets such
  // key presses match too.
  if ((Event->response_type & 0x7f) != XCB_KEY_PRESS) return false;
  const auto* Key = static_cast<const xcb_key_press_event_t*>(Message);
  // Lock bits are left out of the comparison: Ctrl+Alt+M with Caps Lock on gives Control, Mod1 and
  // Lock, which masks to Control and Mod1 and equals Modifiers.
  constexpr uint16_t Relevant = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
  if (Key->detail != GrabbedCode || (Key->state & Relevant) != Modifiers) return false;
  // Leave the native event first; the handler may show and raise windows.
  QTimer::singleShot(0, &Context, [this] {
    if (Owner.OnActivated) Owner.OnActivated();
  });
  // Returning true keeps Qt from delivering this key press to any window.
  return true;
}

#else

// Without X11 support every grab fails, so SetKey always returns false.
bool TGlobalHotKey::TImpl::Grab(int) {
  return false;
}

void TGlobalHotKey::TImpl::Release() {
  Active = false;
}

bool TGlobalHotKey::TImpl::nativeEventFilter(const QByteArray&, void*, qintptr*) {
  return false;
}

#endif

TGlobalHotKey::TGlobalHotKey() : FImpl(std::make_unique<TImpl>(*this)) {}

TGlobalHotKey::~TGlobalHotKey() = default;

bool TGlobalHotKey::SetKey(int ShowCalcKey) {
  Clear();
  // Clear runs first, so a failed grab leaves no key at all rather than the previous one.
  FImpl->Active = FImpl->Grab(ShowCalcKey);
  return FImpl->Active;
}

void TGlobalHotKey::Clear() {
  FImpl->Release();
}

bool TGlobalHotKey::Active() const {
  return FImpl->Active;
}
