# Sourced by the end-to-end scripts. with_xvfb SCREEN COMMAND... runs COMMAND
# under a fresh Xvfb server (SCREEN such as 1280x1024x24). xvfb-run picks a
# free display number, but two servers starting at the same moment can still
# pick the same one and one of them fails; the run is then tried again on
# another number. The command's own failures are never retried.
# The scripts that run inside the X server source this file too.
E2E_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/with_xvfb.sh
export E2E_LIB

with_xvfb() {
  local screen=$1
  shift
  local marker
  marker=$(mktemp -u)
  local rc=1
  for _ in 1 2 3 4 5; do
    # -noreset: the server stays up between one client and the next, so a
    # program started just after another ended never finds it resetting.
    xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 $screen -noreset" \
      bash -c 'touch "$0"; exec "$@"' "$marker" "$@"
    rc=$?
    if [ -e "$marker" ]; then
      rm -f "$marker"
      return $rc
    fi
    sleep 1
  done
  echo "Xvfb did not start" >&2
  return $rc
}

# run_inside: runs the script on standard input inside a 1280x1024 X server,
# after the lines every such script starts with (PROGRAM and WORK as its
# arguments, this file's functions); the caller has set program and work.
run_inside() {
  {
    printf '%s\n' '#!/usr/bin/env bash' 'set -uo pipefail' 'program=$1 work=$2' '. "$E2E_LIB"'
    cat
  } >"$work/inside.sh"
  chmod +x "$work/inside.sh"
  with_xvfb 1280x1024x24 "$work/inside.sh" "$program" "$work"
}

# require_tools TOOL...: ends the test as skipped when a tool is missing.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIPPED: $tool is not installed (scripts/deps.sh installs it)"
      exit 0
    fi
  done
}

# require_program PATH: ends the test as failed when PATH cannot be run.
require_program() {
  [ -x "$1" ] || { echo "FAILED: $1 is not an executable"; exit 1; }
}

# temp_home: sets work to a fresh folder, removed on exit, that holds HOME
# and the desktop's per-user folders, so a run never sees the user's own
# settings; the platform is the X server's, whatever the caller had set.
temp_home() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
  export XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
  export XDG_RUNTIME_DIR="$work/run"
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM
}

# check DESCRIPTION COMMAND...: runs the command, prints ok or FAILED, and
# leaves status at 1 once anything failed.
status=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; status=1; fi
}

# read_trail FILE: prints the paper trail copied to FILE and sets trail (the
# text without carriage returns) and lines (its non-blank lines).
read_trail() {
  trail=$(tr -d '\r' <"$1")
  echo "--- paper trail (Copy All) ---"
  grep -v '^$' <<<"$trail"
  echo "------------------------------"
  lines=$(grep -v '^[[:space:]]*$' <<<"$trail")
}

# Inside the X server. fail MESSAGE: says why the run failed, ends the
# program it started and exits; scripts with more to clean up (a window
# manager) define their own after sourcing this file.
fail() { echo "FAILED: $*"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; exit 1; }

# focus_and_type TEXT: gives the program's window the focus and types TEXT
# as keys, with pauses that let it settle first and take the keys after.
focus_and_type() {
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  sleep 0.5
  xdotool type --delay 60 "$1"
  sleep 0.3
}

# start_program PROGRAM WORK: starts the calculator with its output in
# WORK/program.log and waits for its window; sets pid and window. Uses fail.
start_program() {
  "$1" >"$2/program.log" 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 1 300); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended at start-up: $(cat "$2/program.log")"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window appeared"
}

# copy_trail_and_quit WORK: Copy All (F4) into WORK/trail.txt, then Ctrl+X
# and the program's exit status into WORK/exit.txt.
copy_trail_and_quit() {
  xdotool key --delay 60 F4
  sleep 0.5
  xclip -o -selection clipboard >"$1/trail.txt" 2>/dev/null || fail "nothing on the clipboard"
  xdotool key ctrl+x
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    fail "the window did not close on Ctrl+X"
  fi
  wait "$pid"
  echo "exit status $?" >"$1/exit.txt"
}
