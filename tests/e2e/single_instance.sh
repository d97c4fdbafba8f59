#!/usr/bin/env bash
# One calculator per user and display, between real processes under Xvfb
# and openbox: a second start brings the running window back from minimised
# and ends with status 0; after a crash (kill -9) the socket and the lock
# left behind do not block the next start; a normal end leaves no lock.
# Also checks the window's class and icon that desktops group it by, and that
# a start which hands over ends the launcher's startup feedback.
# Usage: single_instance.sh PATH/TO/abacant
set -uo pipefail
. "$(dirname "$0")/with_xvfb.sh"
program=${1:?usage: $0 PATH/TO/abacant}

require_tools xvfb-run Xvfb xdotool openbox
require_program "$program"
temp_home

cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -uo pipefail
program=$1 work=$2
status=0
pids=()
check() { # description, command...
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; status=1; fi
}
cleanup() { for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done; }
trap cleanup EXIT
visible_window() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1; }
wait_window() { # pid -> prints the window id once it is visible
  local w=""
  for _ in $(seq 1 300); do
    w=$(visible_window "$1")
    [ -n "$w" ] && break
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  echo "$w"
}
wait_exit() { # pid seconds -> the exit status, or 124 when it still runs
  for _ in $(seq 1 $(($2 * 10))); do
    kill -0 "$1" 2>/dev/null || { wait "$1"; return $?; }
    sleep 0.1
  done
  return 124
}
start() { "$program" >>"$work/program.log" 2>&1 & pids+=($!); }

openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

start
first=$!
window=$(wait_window "$first")
check "the first start shows its window" test -n "$window"
[ -n "$window" ] || exit 1
if command -v xprop >/dev/null 2>&1; then
  check "the window class is Abacant, as the desktop entry says" \
    grep -q '"abacant", "Abacant"' <<<"$(xprop -id "$window" WM_CLASS)"
  check "the window carries an icon" grep -q 'Icon' <<<"$(xprop -id "$window" _NET_WM_ICON | head -c 200)"
fi

xdotool windowminimize --sync "$window" 2>/dev/null || xdotool windowminimize "$window"
for _ in $(seq 1 50); do [ -z "$(visible_window "$first")" ] && break; sleep 0.1; done
check "the window is minimised" test -z "$(visible_window "$first")"

# Started from a launcher with startup feedback, which must end although the
# second process never shows a window.
if command -v xev >/dev/null 2>&1; then
  xev -root -event property >"$work/xev.log" 2>&1 &
  xev=$!
  sleep 0.3
fi
DESKTOP_STARTUP_ID=abacant-test_TIME0 "$program" >>"$work/program.log" 2>&1 &
second=$!
pids+=($second)
wait_exit "$second" 10
check "a second start ends at once with status 0" test $? -eq 0
if [ -n "${xev:-}" ]; then
  sleep 0.3
  kill "$xev" 2>/dev/null
  check "it ended the launcher's startup feedback" grep -q '_NET_STARTUP_INFO_BEGIN' "$work/xev.log"
fi
back=""
for _ in $(seq 1 50); do back=$(visible_window "$first"); [ -n "$back" ] && break; sleep 0.1; done
check "the running window came back from minimised" test -n "$back"
active=""
for _ in $(seq 1 30); do active=$(xdotool getactivewindow 2>/dev/null); [ "$active" = "$back" ] && break; sleep 0.1; done
check "and it is the active window" test "$active" = "$back"
check "the first program still runs" kill -0 "$first"

# A crash leaves the socket and the lock behind.
kill -9 "$first"
wait "$first" 2>/dev/null
check "the crash left a socket" test -n "$(find "$XDG_RUNTIME_DIR" -name 'abacant-*.socket')"
check "the crash left a lock" test -n "$(find "$HOME/.config" -name '*-calc.cfg.lock')"
start
third=$!
window=$(wait_window "$third")
check "a start after the crash shows its window" test -n "$window"
start
fourth=$!
wait_exit "$fourth" 10
check "and a start after that ends with status 0" test $? -eq 0
check "leaving one program running" kill -0 "$third"

if [ -n "$window" ]; then
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  sleep 0.3
  xdotool key ctrl+x
  wait_exit "$third" 10
  check "the program ends normally on Ctrl+X" test $? -eq 0
  xdotool keyup ctrl x 2>/dev/null
  check "a normal end leaves no lock" test -z "$(find "$HOME/.config" -name '*-calc.cfg.lock')"
fi
exit $status
INSIDE
chmod +x "$work/inside.sh"

# A random first display number: other test runs on the machine may be
# choosing one at the same moment.
with_xvfb 1280x1024x24 "$work/inside.sh" "$program" "$work"
status=$?
if [ $status -ne 0 ] && [ -s "$work/program.log" ]; then
  echo "--- program output ---"
  cat "$work/program.log"
fi
exit $status
