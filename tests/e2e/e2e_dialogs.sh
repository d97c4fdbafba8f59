#!/usr/bin/env bash
# End to end: the tool dialogs from the keyboard in the real program under
# Xvfb and openbox. Types 0.75, opens Fractions with F then I and confirms
# with Enter; opens Hexadecimal with F then H and cancels with Esc; opens the
# angle dialog with Alt+D, types 12 30 15 and confirms; opens the print
# dialog with Ctrl+P (from the printer module, loaded then) and cancels it.
# The dialogs are found by their titles. The paper trail is read back through Copy All (F4).
# Usage: e2e_dialogs.sh PATH/TO/abacant
set -uo pipefail
. "$(dirname "$0")/with_xvfb.sh"
program=${1:?usage: $0 PATH/TO/abacant}

require_tools xvfb-run Xvfb xdotool xclip openbox
require_program "$program"
temp_home

# The part that runs inside the X server.
run_inside <<'INSIDE' || exit 1
openbox >/dev/null 2>&1 &
wm=$!
fail() {
  echo "FAILED: $*"
  xdotool keyup alt 2>/dev/null
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  kill "$wm" 2>/dev/null
  exit 1
}
# Waits for a visible window of the program with this exact title.
wait_title() {
  local found=""
  for _ in $(seq 1 100); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}
wait_gone() {
  for _ in $(seq 1 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
sleep 0.5
start_program "$program" "$work"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep 0.5

# Fractions: F then I, Enter.
xdotool type --delay 60 '0.75'
xdotool key --delay 100 f i
dialog=$(wait_title 'Fractions Entry/Edit') || fail "the Fractions dialog did not open"
sleep 0.3
xdotool key Return
wait_gone 'Fractions Entry/Edit' || fail "Enter did not close the Fractions dialog"
sleep 0.3

# Hexadecimal: F then H, Esc.
xdotool key --delay 100 f h
dialog=$(wait_title 'Hexadecimal Entry') || fail "the Hexadecimal dialog did not open"
sleep 0.3
xdotool key Escape
wait_gone 'Hexadecimal Entry' || fail "Esc did not close the Hexadecimal dialog"
sleep 0.3

# Angles: Alt+D, type into the first field (its text is selected), Enter.
xdotool key alt+d
xdotool keyup alt
dialog=$(wait_title 'Degree / Minute / Second Entry') || fail "the DMS dialog did not open"
sleep 0.3
xdotool type --delay 60 '12 30 15'
xdotool key Return
wait_gone 'Degree / Minute / Second Entry' || fail "Enter did not close the DMS dialog"
sleep 0.3

# Printing: the print support library waits for the first Print (Ctrl+P),
# which opens the system's print dialog from the printer module; Esc.
grep -q libQt6PrintSupport "/proc/$pid/maps" && echo yes >"$work/print-at-start.txt"
xdotool key ctrl+p
xdotool keyup ctrl
dialog=$(wait_title 'Print Paper Trail') || fail "the print dialog did not open: $(cat "$work/program.log")"
sleep 0.3
xdotool key Escape
wait_gone 'Print Paper Trail' || fail "Esc did not close the print dialog"
grep -q libabacant-print "/proc/$pid/maps" && echo yes >"$work/print-module.txt"
sleep 0.3

copy_trail_and_quit "$work"
kill "$wm" 2>/dev/null
INSIDE

read_trail "$work/trail.txt"
check "Transfer wrote the fraction line" grep -qF 'Fraction: 3/4' <<<"$trail"
check "Esc wrote no hexadecimal line" bash -c '! grep -qF "Hex:" <<<"$0"' "$trail"
check "the typed angle reached the trail" grep -qF "DMS: 12° 30' 15" <<<"$trail"
check "the angle was entered in degrees" grep -qE '12\.504' <<<"$trail"
check "the print support library was not loaded at start" test ! -e "$work/print-at-start.txt"
check "Ctrl+P loaded the printer module and opened the print dialog" test -e "$work/print-module.txt"
check "the program ended normally" grep -q 'exit status 0' "$work/exit.txt"
exit $status
