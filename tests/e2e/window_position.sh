#!/usr/bin/env bash
# The main window's place under a window manager that draws a frame
# (openbox on Xvfb): the saved position comes back unchanged over several
# restarts, a position with the title bar off the screen is brought back
# onto it, the window offers no maximising, and on a small screen a first
# start is centred within the available area.
# Usage: window_position.sh PATH/TO/abacant
set -uo pipefail
. "$(dirname "$0")/with_xvfb.sh"
program=${1:?usage: $0 PATH/TO/abacant}
require_tools xvfb-run Xvfb xdotool xprop xwininfo openbox
require_program "$program"
temp_home
prefs="$XDG_CONFIG_HOME/Abacants/$(id -un)-calc.cfg"

cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
# Runs inside one X server: starts openbox, then the cases given.
set -uo pipefail
program=$1 work=$2 prefs=$3
shift 3
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 1 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

write_prefs() {  # write_prefs LEFT TOP (no arguments: a first start)
  mkdir -p "$(dirname "$prefs")"
  rm -f "$prefs"
  [ $# -eq 2 ] && printf '[Defaults]\nInitial=0\nPaper Visible=1\nWindow Left=%s\nWindow Top=%s\n' "$1" "$2" >"$prefs"
}
saved() { sed -n "s/^$1=//p" "$prefs" | tr -d '\r'; }

# start: runs the program until its window has settled; sets pid, window,
# x, y (the content's corner) and the frame extents fl, fr, ft, fb.
start() {
  "$program" >"$work/program.log" 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 1 300); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { fail "no window appeared: $(cat "$work/program.log")"; return 1; }
  # The frame may come a while after the window (a busy machine): wait for
  # it, then give the program a moment to place the window again.
  for _ in $(seq 1 100); do
    xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= [0-9]' && break
    sleep 0.1
  done
  sleep 1.5
  x=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
  w=$(xwininfo -id "$window" | sed -n 's/.*Width: *//p')
  h=$(xwininfo -id "$window" | sed -n 's/.*Height: *//p')
  fl=0 fr=0 ft=0 fb=0
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
  [ -n "$extents" ] && read -r fl fr ft fb <<<"$extents"
}
stop() {
  xdotool windowfocus "$window" 2>/dev/null
  xdotool key --clearmodifiers ctrl+x 2>/dev/null
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    fail "the window did not close on Ctrl+X"
  fi
  wait "$pid" 2>/dev/null
  xdotool keyup ctrl x 2>/dev/null
}

for case in "$@"; do
  case $case in
    restarts)
      write_prefs 300 289
      for run in 1 2 3; do
        start || break
        [ "$x,$y" = "300,289" ] || fail "run $run: the window's content is at $x,$y, not 300,289"
        stop
        [ "$(saved 'Window Left'),$(saved 'Window Top')" = "300,289" ] ||
          fail "run $run saved $(saved 'Window Left'),$(saved 'Window Top') instead of 300,289"
      done
      ;;
    offscreen)
      write_prefs -40 -100
      start || continue
      [ "${ft:-0}" -gt 0 ] || fail "openbox drew no frame"
      [ $((y - ft)) -ge 0 ] && [ $((x - fl)) -ge 0 ] ||
        fail "the frame starts at $((x - fl)),$((y - ft)): the title bar is off the screen"
      stop
      ;;
    nomaximise)
      write_prefs 100 100
      start || continue
      actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
      grep -q MAXIMIZE <<<"$actions" && fail "the window can be maximised: $actions"
      grep -q MINIMIZE <<<"$actions" || fail "the window cannot be minimised: $actions"
      grep -q CLOSE <<<"$actions" || fail "the window cannot be closed: $actions"
      stop
      ;;
    centred)
      write_prefs
      start || continue
      read -r sw sh < <(xdpyinfo | sed -n 's/.*dimensions: *\([0-9]*\)x\([0-9]*\).*/\1 \2/p')
      left=$((x - fl)) top=$((y - ft)) right=$((x + w + fr)) bottom=$((y + h + fb))
      [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le "$sw" ] && [ "$bottom" -le "$sh" ] ||
        fail "the window ($left,$top)-($right,$bottom) is not within the ${sw}x${sh} screen"
      dx=$(((left + right) - sw)) dy=$(((top + bottom) - sh))
      [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
        fail "the window ($left,$top)-($right,$bottom) is not centred on the ${sw}x${sh} screen"
      stop
      ;;
  esac
done
kill "$wm" 2>/dev/null
exit $((failures > 0))
INSIDE
chmod +x "$work/inside.sh"

status=0
with_xvfb 1280x1024x24 "$work/inside.sh" "$program" "$work" "$prefs" \
  restarts offscreen nomaximise || status=1
with_xvfb 800x480x24 "$work/inside.sh" "$program" "$work" "$prefs" centred ||
  status=1
[ $status -eq 0 ] && echo "PASSED"
exit $status
