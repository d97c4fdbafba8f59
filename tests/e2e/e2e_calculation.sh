#!/usr/bin/env bash
# End to end: starts the real program under Xvfb with a temporary HOME, types
# 12+3= with xdotool, reads the paper trail back through Copy All (F4),
# closes the window with Ctrl+X and checks the preference file it wrote.
# Usage: e2e_calculation.sh PATH/TO/abacant
set -uo pipefail
. "$(dirname "$0")/with_xvfb.sh"
program=${1:?usage: $0 PATH/TO/abacant}

require_tools xvfb-run Xvfb xdotool xclip
require_program "$program"
temp_home

# The part that runs inside the X server.
run_inside <<'INSIDE' || exit 1
start_program "$program" "$work"
focus_and_type '12+3='
copy_trail_and_quit "$work"
INSIDE

read_trail "$work/trail.txt"
check "the trail holds the entry 12" grep -qE '(^|[^0-9.])12([^0-9.]|$)' <<<"$lines"
check "the trail holds the operator +" grep -qF '+' <<<"$lines"
check "the trail holds the entry 3" grep -qE '(^|[^0-9.])3([^0-9.]|$)' <<<"$lines"
check "the trail ends with the result 15" grep -qE '(^|[^0-9.])15([^0-9.]|$)' <<<"$(tail -1 <<<"$lines")"
no_cr() { ! grep -q $'\r' "$1"; }
check "Copy All ends each line with a plain line feed" no_cr "$work/trail.txt"
check "the program ended normally" grep -q 'exit status 0' "$work/exit.txt"

prefs=$(find "$HOME" -name '*-calc.cfg' | head -1)
check "the preference file was written" test -n "$prefs"
if [ -n "$prefs" ]; then
  echo "preference file: ${prefs#"$HOME"/}"
  check "it has the section Defaults" grep -q '^\[Defaults\]' "$prefs"
  check "Initial is written as 0" grep -q '^Initial=0' "$prefs"
  check "the result history holds 15" grep -qE '^History 0=15$' "$prefs"
  check "the window position is remembered" grep -q '^Window Left=' "$prefs"
fi
exit $status
