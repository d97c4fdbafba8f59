// Tells scripts/measure.sh when each program's window appears on the screen,
// without polling: it listens on the root window of $DISPLAY and, for every
// top-level window the server maps, prints "PID MS": the process id the
// window names (_NET_WM_PID) and the wall clock in milliseconds since the
// epoch when the map reached this program. Menus, tool tips and other
// override-redirect windows are left out. Prints "ready" once it listens.
//
// Polling with xdotool looked for the window every 15 ms or so and started
// three processes each time, which both rounded the start times and took
// processor time from the program being measured.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

struct TFree {
  void operator()(void* P) const { std::free(P); }
};
template <class T>
using TReply = std::unique_ptr<T, TFree>;

double NowMs() {
  timespec T{};
  clock_gettime(CLOCK_REALTIME, &T);
  return static_cast<double>(T.tv_sec) * 1E3 + static_cast<double>(T.tv_nsec) / 1E6;
}

xcb_atom_t Atom(xcb_connection_t* C, const char* Name) {
  TReply<xcb_intern_atom_reply_t> R(xcb_intern_atom_reply(
      C, xcb_intern_atom(C, 0, static_cast<uint16_t>(std::strlen(Name)), Name), nullptr));
  return R ? R->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// 0 when the window does not name its process.
long WindowPid(xcb_connection_t* C, xcb_window_t Window, xcb_atom_t PidAtom) {
  TReply<xcb_get_property_reply_t> R(xcb_get_property_reply(
      C, xcb_get_property(C, 0, Window, PidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
  if (!R || R->format != 32 || xcb_get_property_value_length(R.get()) < 4) return 0;
  uint32_t Pid = 0;
  std::memcpy(&Pid, xcb_get_property_value(R.get()), sizeof Pid);
  return static_cast<long>(Pid);
}

}  // namespace

int main() {
  xcb_connection_t* C = xcb_connect(nullptr, nullptr);
  if (!C || xcb_connection_has_error(C)) {
    std::fputs("map_watch: cannot open the display\n", stderr);
    return 1;
  }
  const xcb_screen_t* Screen = xcb_setup_roots_iterator(xcb_get_setup(C)).data;
  const uint32_t Mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(C, Screen->root, XCB_CW_EVENT_MASK, &Mask);
  const xcb_atom_t PidAtom = Atom(C, "_NET_WM_PID");
  std::printf("ready\n");
  std::fflush(stdout);
  while (TReply<xcb_generic_event_t> Event{xcb_wait_for_event(C)}) {
    if ((Event->response_type & 0x7F) != XCB_MAP_NOTIFY) continue;
    const double When = NowMs();
    const auto* Map = reinterpret_cast<const xcb_map_notify_event_t*>(Event.get());
    if (Map->override_redirect) continue;
    std::printf("%ld %.3f\n", WindowPid(C, Map->window, PidAtom), When);
    std::fflush(stdout);
  }
  return 0;
}
