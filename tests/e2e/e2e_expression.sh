#!/usr/bin/env bash
# End to end: starts the real program under Xvfb, keys 12+3+, opens the
# Expression dialog with Q, checks it is found by its title, types a new
# expression over the selected text and confirms it with Enter, then reads
# the paper trail back through Copy All (F4).
# Usage: e2e_expression.sh PATH/TO/abacant
set -uo pipefail
. "$(dirname "$0")/with_xvfb.sh"
program=${1:?usage: $0 PATH/TO/abacant}

require_tools xvfb-run Xvfb xdotool xclip
require_program "$program"
temp_home

# The part that runs inside the X server.
run_inside <<'INSIDE' || exit 1
fail() {
  echo "FAILED: $*"
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  exit 1
}
# A window manager, so that a dialog is activated like on a desktop.
wm=""
if command -v openbox >/dev/null 2>&1; then
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 0.5
fi
focus() {
  if [ -n "$wm" ]; then
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  else
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  fi
}
# The first visible window of the program with the given title.
find_window() {
  xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -1
}
start_program "$program" "$work"
focus "$window"
sleep 0.5
xdotool type --delay 60 '12+3+'
sleep 0.2
xdotool type --delay 60 'q'
dialog=""
for _ in $(seq 1 50); do
  dialog=$(find_window 'Expression Entry/Edit')
  [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || fail "the Expression dialog did not open on Q"
echo "$dialog" >"$work/dialog.txt"
focus "$dialog"
sleep 0.3
# The text is selected: typing replaces it.
xdotool type --delay 60 '2*(3+4)'
xdotool key Return
for _ in $(seq 1 50); do
  [ -z "$(find_window 'Expression Entry/Edit')" ] && break
  sleep 0.1
done
xdotool keyup Return
[ -z "$(find_window 'Expression Entry/Edit')" ] || fail "Enter did not close the dialog"
focus "$window"
sleep 0.3
copy_trail_and_quit "$work"
[ -n "$wm" ] && kill "$wm" 2>/dev/null
exit 0
INSIDE

read_trail "$work/trail.txt"
check "the dialog was found by its title" test -s "$work/dialog.txt"
check "the trail holds the edited expression" grep -qxF '2*(3+4)' <<<"$(sed 's/^[[:space:]]*//;s/[[:space:]]*$//' <<<"$lines")"
check "the trail ends with its value 14" grep -qE '(^|[^0-9.])14([^0-9.]|$)' <<<"$(tail -1 <<<"$lines")"
check "the evaluation's steps are not on the trail" test "$(grep -cE '(^|[^0-9.])7([^0-9.]|$)' <<<"$lines")" = 0
check "the program ended normally" grep -q 'exit status 0' "$work/exit.txt"
exit $status
