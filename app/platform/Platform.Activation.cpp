#include "Platform.Activation.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>

// The build defines ABACANT_X11_HOTKEY wherever it links xcb.
#ifdef ABACANT_X11_HOTKEY
#include <xcb/xcb.h>
#endif

#ifdef ABACANT_X11_HOTKEY

namespace {

// Under other platforms Qt may still hand out an X11 interface with null
// pointers: ask for the platform first.
xcb_connection_t* XcbConnection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !qGuiApp) return nullptr;
  auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return X11 ? X11->connection() : nullptr;
}

xcb_window_t RootWindow(xcb_connection_t* Connection) {
  const xcb_screen_iterator_t Screens = xcb_setup_roots_iterator(xcb_get_setup(Connection));
  return Screens.rem > 0 ? Screens.data->root : 0;
}

xcb_atom_t Atom(xcb_connection_t* Connection, const char* Name) {
  xcb_intern_atom_reply_t* Reply = xcb_intern_atom_reply(
      Connection, xcb_intern_atom(Connection, 0, static_cast<uint16_t>(std::strlen(Name)), Name),
      nullptr);
  const xcb_atom_t Result = Reply ? Reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(Reply);
  return Result;
}

}  // namespace

void RequestDesktopActivation(QWidget& Window) {
  xcb_connection_t* Connection = XcbConnection();
  if (!Connection || !Window.isWindow() || !Window.windowHandle()) return;
  const xcb_window_t Root = RootWindow(Connection);
  const xcb_atom_t ActiveWindow = Atom(Connection, "_NET_ACTIVE_WINDOW");
  if (!Root || ActiveWindow == XCB_ATOM_NONE) return;
  xcb_client_message_event_t Event{};
  Event.response_type = XCB_CLIENT_MESSAGE;
  Event.format = 32;
  Event.window = static_cast<xcb_window_t>(Window.winId());
  Event.type = ActiveWindow;
  Event.data.data32[0] = 2;  // on the user's behalf, as a task bar asks
  Event.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(Connection, 0, Root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&Event));
  xcb_flush(Connection);
}

void EndStartupFeedback(const QByteArray& StartupId) {
  xcb_connection_t* Connection = XcbConnection();
  if (!Connection || StartupId.isEmpty()) return;
  const xcb_window_t Root = RootWindow(Connection);
  const xcb_atom_t Begin = Atom(Connection, "_NET_STARTUP_INFO_BEGIN");
  const xcb_atom_t More = Atom(Connection, "_NET_STARTUP_INFO");
  if (!Root || Begin == XCB_ATOM_NONE || More == XCB_ATOM_NONE) return;
  // The message goes in pieces of 20 bytes, the first marked as the
  // beginning, the text ending with its zero byte; the window that sends it
  // is any window of the sender's.
  const xcb_window_t Sender = xcb_generate_id(Connection);
  xcb_create_window(Connection, XCB_COPY_FROM_PARENT, Sender, Root, -100, -100, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  QByteArray Message = "remove: ID=" + StartupId;
  Message.append('\0');
  for (qsizetype At = 0; At < Message.size(); At += 20) {
    xcb_client_message_event_t Event{};
    Event.response_type = XCB_CLIENT_MESSAGE;
    Event.format = 8;
    Event.window = Sender;
    Event.type = At == 0 ? Begin : More;
    std::memcpy(Event.data.data8, Message.constData() + At,
                static_cast<std::size_t>(std::min<qsizetype>(20, Message.size() - At)));
    xcb_send_event(Connection, 0, Root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                   reinterpret_cast<const char*>(&Event));
  }
  xcb_destroy_window(Connection, Sender);
  xcb_flush(Connection);
}

#else

void RequestDesktopActivation(QWidget&) {}
void EndStartupFeedback(const QByteArray&) {}

#endif
