#!/usr/bin/env bash
# End to end: the options window and the update check of the real program
# under Xvfb and a window manager. A local web server stands in for the web
# site (ABACANT_UPDATE_URL). F10 opens "Abacant Options", Esc leaves it open,
# Enter closes it; "Check for Updates" in the Info menu fetches the version
# file, tells the result and records the check.
# Usage: e2e_options.sh PATH/TO/abacant
set -uo pipefail
. "$(dirname "$0")/with_xvfb.sh"
program=${1:?usage: $0 PATH/TO/abacant}

require_tools xvfb-run Xvfb xdotool openbox python3
require_program "$program"
temp_home
mkdir -p "$work/site/abacant"
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY all_proxy ALL_PROXY
printf 'Abacant v10.3\r\n' >"$work/site/abacant/abacantver.txt"

# The part that runs inside the X server.
cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -uo pipefail
program=$1 work=$2
fail() { echo "FAILED: $*"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }
# Waits for a visible window of the program whose title is exactly $1.
wait_title() {
  for _ in $(seq 1 100); do
    found=$(xdotool search --onlyvisible --pid "$pid" --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}
# Waits until no visible window titled exactly $1 is left.
wait_gone() {
  for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
# Makes window $1 the active one and waits (at most 3 s) until it is.
focus_on() {
  xdotool windowactivate "$1" 2>/dev/null || xdotool windowfocus "$1" 2>/dev/null
  for _ in $(seq 1 30); do
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
# Waits for one more visible window of the program than $1 (a menu opening).
wait_more_windows() {
  for _ in $(seq 1 50); do
    [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -gt "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
openbox >/dev/null 2>&1 &
sleep 0.5
(cd "$work/site" && exec python3 -m http.server 0 --bind 127.0.0.1) >"$work/http.log" 2>&1 &
server=$!
port=""
for _ in $(seq 1 100); do
  port=$(sed -n 's/.*127\.0\.0\.1 port \([0-9]*\).*/\1/p' "$work/http.log" | head -1)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || fail "the local web server did not start: $(cat "$work/http.log")"
ABACANT_UPDATE_URL="http://127.0.0.1:$port/abacant/abacantver.txt" \
  "$program" >"$work/program.log" 2>&1 &
pid=$!
main=$(wait_title Abacant) || fail "no main window appeared: $(cat "$work/program.log")"
focus_on "$main"
sleep 0.5

xdotool key F10
options=$(wait_title "Abacant Options") || fail "F10 opened no window titled Abacant Options"
echo "ok: F10 opens Abacant Options"
focus_on "$options"
xdotool key Escape
sleep 0.5
xdotool search --onlyvisible --name '^Abacant Options$' >/dev/null || fail "Esc closed the options"
echo "ok: Esc leaves the options open"
for attempt in 1 2 3; do
  [ "$attempt" -gt 1 ] && focus_on "$options"
  xdotool key Return
  xdotool keyup Return
  wait_gone "Abacant Options" && break
done
wait_gone "Abacant Options" || fail "Enter did not close the options"
echo "ok: Enter (Done) closes them"

focus_on "$main"
before=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)
xdotool key alt+i
# The next letter must reach the menu, not the calculator.
wait_more_windows "$before" || sleep 1
sleep 0.2
xdotool key c
box=$(wait_title "Abacant- Information") || fail "Check for Updates told nothing: $(cat "$work/program.log")"
echo "ok: Check for Updates tells its result"
# On a busy machine the focus can reach the box after the key did: the key
# is given again while the box stays.
focus_on "$box"
for attempt in 1 2 3; do
  [ "$attempt" -gt 1 ] && focus_on "$box"
  xdotool key Return
  xdotool keyup Return
  wait_gone "Abacant- Information" && break
done
wait_gone "Abacant- Information" || fail "Enter did not close the information box"
# Ctrl+X closes the calculator; on a busy machine the focus may still be on
# its way back from the closed box, so the key is given again if needed.
focus_on "$main"
for attempt in 1 2 3; do
  [ "$attempt" -gt 1 ] && focus_on "$main"
  xdotool key ctrl+x
  xdotool keyup ctrl x 2>/dev/null
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null || break
done
kill -0 "$pid" 2>/dev/null && fail "the window did not close on Ctrl+X"
kill "$server" 2>/dev/null
exit 0
INSIDE
chmod +x "$work/inside.sh"

with_xvfb 1280x1024x24 "$work/inside.sh" "$program" "$work" || exit 1

check "the web server was asked for the version file" \
  grep -q 'GET /abacant/abacantver.txt HTTP/1.1" 200' "$work/http.log"
kept=$(find "$HOME" -name abacantver.txt | head -1)
check "the version file is kept in the data folder" test -n "$kept"
[ -n "$kept" ] && check "it holds the version text" grep -q 'Abacant v10.3' "$kept"
prefs=$(find "$HOME" -name '*-calc.cfg' | head -1)
check "the check is recorded as Last Update" grep -q "^Last Update=$(date +%Y%m%d)" "$prefs"
exit $status
