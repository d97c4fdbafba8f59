#!/usr/bin/env bash
# End to end: the paper trail survives a crash. Starts the real program
# under Xvfb with a temporary HOME, types 12+3=, kills it without warning
# (SIGKILL: no saving at exit), starts it again, types 7*6=, and reads the
# tape through Copy All: the lines of the killed run come back above the new
# ones, and the kept tape is readable by its owner only. Also: the first
# start draws the key pictures through the picture module and keeps them,
# and the second does not load the SVG library.
# Usage: e2e_kept_trail.sh PATH/TO/abacant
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
# The first start draws the key pictures with the picture module.
grep -q libabacant-svg "/proc/$pid/maps" && echo yes >"$work/svg-first.txt"
kill -KILL "$pid"
wait "$pid" 2>/dev/null
start_program "$program" "$work"
focus_and_type '7*6='
# The next one finds them drawn and never loads the SVG library.
grep -q libQt6Svg "/proc/$pid/maps" && echo yes >"$work/svg-again.txt"
copy_trail_and_quit "$work"
INSIDE

read_trail "$work/trail.txt"
result_line() { grep -nE "(^|[^0-9.])$1([^0-9.]|\$)" <<<"$lines" | tail -1 | cut -d: -f1; }
first=$(result_line 15)
second=$(result_line 42)
check "the killed run's result 15 came back" test -n "$first"
check "the new result 42 is on the tape" test -n "$second"
check "the kept lines stand above the new ones" test "${first:-0}" -lt "${second:-0}"
journal=$(find "$HOME" -name 'papertrail.journal' | head -1)
check "the kept tape is a file in the data folder" test -n "$journal"
if [ -n "$journal" ]; then
  check "the kept tape is readable by its owner only" test "$(stat -c %a "$journal")" = 600
fi
check "the first start drew the key pictures with the picture module" test -e "$work/svg-first.txt"
check "the drawn pictures were kept" test -n "$(find "$HOME" -path '*/pictures/*' -name '*.argb' -size +1k | head -1)"
check "the second start did not load the SVG library" test ! -e "$work/svg-again.txt"
exit $status
