#!/usr/bin/env bash
# Measures the calculator's start time, its memory after start and the cost
# of adding a paper trail line at 100,000 lines and of opening each tool
# dialog (bench_app_dialogs); measures a bare Qt 6 window
# (bench/floor/floor_window.cpp, the floor), galculator and SpeedCrunch
# (Debian's packages) the same way, side by side. Then measures the terminal
# front end against bc: 10,000 expression lines from standard input, and the
# start of `abacant-cli eval 1+1`.
#
#   scripts/measure.sh [RUNS]        (default 7 runs per program; medians)
#
# BUILD_DIR=build-x scripts/measure.sh measures an existing build instead of
# building build/release.
#
# Start time: from starting the process to the X server mapping its main
# window, as bench/floor/map_watch sees it (it listens for the map on the root
# window, so nothing polls and nothing rounds the time), the same way for
# every program; one unreported warm-up run each, then the programs take
# turns run by run. Memory: resident set (VmRSS) one second after the window
# appeared. All under one Xvfb server without a window manager.
#
# Terminal front end: wall time and CPU time (user + system, which a busy
# machine disturbs less) of each process, medians over interleaved rounds.
# The lines are compared with `bc -l` (fractions, like the calculator), the
# start with plain bc reading "1+1" and with a bare QtCore program
# (bench/floor/floor_cli.cpp), the price of loading Qt itself.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}

scripts/deps.sh galculator speedcrunch bc python3
build=${BUILD_DIR:-build/release}
if [ -z "${BUILD_DIR:-}" ]; then
  scripts/configure.sh release
  cmake --build build/release --target abacant bench_app_papertrail bench_app_dialogs abacant-cli \
    floor_window floor_cli map_watch
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
# Runs inside Xvfb: prints "name start_ms rss_kb cpu_ms paint_ms" per run
# (cpu_ms: the process CPU time at its first paint, from the start-up trace;
# paint_ms: the wall time from launch to the end of the first paint, from the
# trace's real-time clock; "nan" for programs without a trace).
set -uo pipefail
runs=$1 work=$2 watch=$3
shift 3
# The watcher prints "PID MS" for every window mapped; reading its lines
# blocks, so waiting for a window takes no processor time.
mkfifo "$work/maps"
"$watch" >"$work/maps" &
watcher=$!
exec 3<"$work/maps"
read -r -u 3 ready
trap 'kill $watcher 2>/dev/null' EXIT
# Run 0 warms the file cache and is not reported; the programs take turns,
# so none profits from libraries another one has just loaded.
for run in $(seq 0 "$runs"); do
  for entry in "$@"; do
    name=${entry%%=*} cmd=${entry#*=}
    # Each program keeps its home from one run to the next, as on a desktop:
    # run 0 (the warm-up) writes its settings and caches, the runs measured
    # start as a user's calculator starts every day.
    home="$work/home-$name"
    mkdir -p "$home/run" && chmod 700 "$home/run"
    start_ns=$(date +%s%N)
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
      XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" ABACANT_TRACE_START=1 \
      $cmd >"$home/output.log" 2>&1 &
    pid=$!
    shown=""
    # Windows of earlier runs (or other windows) name other processes.
    deadline=$((SECONDS + 30))
    while [ -z "$shown" ] && [ "$SECONDS" -lt "$deadline" ]; do
      if read -r -t 1 -u 3 window_pid map_ms; then
        [ "$window_pid" = "$pid" ] && shown=$map_ms
      elif [ $? -le 128 ]; then
        echo "map_watch stopped; no start can be timed" >&2
        kill "$pid" 2>/dev/null
        exit 1
      else
        kill -0 "$pid" 2>/dev/null || break
      fi
    done
    if [ -z "$shown" ]; then
      wait "$pid" 2>/dev/null
      echo "$name: run $run ended or showed no window within 30 s (status $?):" >&2
      tail -5 "$home/output.log" >&2
      kill "$pid" 2>/dev/null
      continue
    fi
    sleep 1
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    cpu=$(sed -n 's/^abacant start: first paint shown .* cpu *\([0-9.]*\) ms.*/\1/p' "$home/output.log")
    begins=$(sed -n 's/^abacant start: trace begins at \([0-9.]*\) ms.*/\1/p' "$home/output.log")
    wall=$(sed -n 's/^abacant start: first paint shown .* wall *\([0-9.]*\) ms.*/\1/p' "$home/output.log")
    paint=$(awk -v b="$begins" -v w="$wall" -v s="$start_ns" \
      'BEGIN {if (b == "" || w == "") print "nan"; else printf "%.1f", b + w - s / 1e6}')
    start=$(awk -v m="$shown" -v s="$start_ns" 'BEGIN {printf "%.1f", m - s / 1e6}')
    [ "$run" -gt 0 ] && echo "$name $start $rss ${cpu:-nan} $paint"
  done
done
exit 0
INSIDE
chmod +x "$work/inside.sh"

echo "Measuring $runs runs of each program under Xvfb..."
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$work/inside.sh" "$runs" "$work" \
  "$PWD/$build/bench/map_watch" \
  "abacant=$PWD/$build/app/abacant" "floor=$PWD/$build/bench/floor_window" \
  "floor-keys=$PWD/$build/bench/floor_window --keys" \
  "galculator=/usr/bin/galculator" \
  "speedcrunch=/usr/bin/speedcrunch" >"$work/results.txt"

median() { sort -n | awk '{a[NR]=$1} END {if (NR == 0) print "nan"; else if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
echo
printf '%-12s %10s %12s %14s %14s %6s\n' program "start ms" "memory MiB" "cpu to paint" "wall to paint" runs
declare -A start mem cpu paint
for name in abacant floor floor-keys galculator speedcrunch; do
  start[$name]=$(awk -v n="$name" '$1 == n {print $2}' "$work/results.txt" | median)
  mem[$name]=$(awk -v n="$name" '$1 == n {print $3}' "$work/results.txt" | median)
  cpu[$name]=$(awk -v n="$name" '$1 == n && $4 != "nan" {print $4}' "$work/results.txt" | median)
  paint[$name]=$(awk -v n="$name" '$1 == n && $5 != "nan" && $5 != "" {print $5}' "$work/results.txt" | median)
  count=$(awk -v n="$name" '$1 == n' "$work/results.txt" | wc -l)
  printf '%-12s %10s %12s %14s %14s %6s\n' "$name" "${start[$name]}" \
    "$(awk -v k="${mem[$name]}" 'BEGIN {printf "%.1f", k / 1024}')" "${cpu[$name]}" "${paint[$name]}" "$count"
done
echo
awk -v a="${start[abacant]}" -v b="${start[floor]}" -v ma="${mem[abacant]}" -v mb="${mem[floor]}" \
  'BEGIN {printf "abacant / %-11s start %.2f   memory %.2f   (goals: at most 1.50 and 1.25)\n", "floor", a / b, ma / mb}'
awk -v a="${cpu[abacant]}" -v b="${cpu[floor]}" \
  'BEGIN {printf "abacant / %-11s CPU time to the first paint %.2f (steadier on a busy machine)\n", "floor", a / b}'
awk -v a="${paint[abacant]}" -v b="${paint[floor]}" \
  'BEGIN {printf "abacant / %-11s wall time to the end of the first paint %.2f (from the traces, without polling)\n", "floor", a / b}'
# Context, not a goal: the floor window with a label, sixty buttons and a
# spin box, what drawing text and keys costs any Qt program.
awk -v a="${start[abacant]}" -v b="${start[floor-keys]}" -v ma="${mem[abacant]}" -v mb="${mem[floor-keys]}" \
  -v fa="${start[floor-keys]}" -v fb="${start[floor]}" -v fma="${mem[floor-keys]}" -v fmb="${mem[floor]}" \
  'BEGIN {printf "abacant / %-11s start %.2f   memory %.2f   (floor-keys / floor: %.2f and %.2f)\n", "floor-keys", a / b, ma / mb, fa / fb, fma / fmb}'
for other in galculator speedcrunch; do
  awk -v a="${start[abacant]}" -v b="${start[$other]}" -v ma="${mem[abacant]}" -v mb="${mem[$other]}" \
    -v o="$other" 'BEGIN {printf "abacant / %-11s start %.2f   memory %.2f\n", o, a / b, ma / mb}'
done

echo
echo "Adding a line to the paper trail (median of 5 repetitions):"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_app_papertrail" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E 'median|Benchmark|---|ERROR'
echo
echo "Opening each tool dialog, from its command to its first paint (median of 3 repetitions;"
echo "first_ms: the first opening in the process; goal: at most 50 ms):"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_app_dialogs" --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E 'median|Benchmark|---|ERROR'

# --- The terminal front end against bc ----------------------------------------
cat >"$work/timer.py" <<'TIMER'
# timer.py ROUNDS WARMUP NAME=STDIN=COMMAND...: runs the commands in turn,
# round after round, output to /dev/null; prints "name wall_ms cpu_ms runs"
# with the medians.
import os, shlex, statistics, sys, time
rounds, warmup = int(sys.argv[1]), int(sys.argv[2])
entries = [a.split("=", 2) for a in sys.argv[3:]]
wall = {e[0]: [] for e in entries}
cpu = {e[0]: [] for e in entries}
out = os.open(os.devnull, os.O_WRONLY)
for r in range(warmup + rounds):
    for name, stdin, cmd in entries:
        argv = shlex.split(cmd)
        fd = os.open(stdin or os.devnull, os.O_RDONLY)
        t0 = time.perf_counter_ns()
        pid = os.posix_spawn(argv[0], argv, os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, fd, 0),
                                           (os.POSIX_SPAWN_DUP2, out, 1)])
        _, status, usage = os.wait4(pid, 0)
        t1 = time.perf_counter_ns()
        os.close(fd)
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"{name} failed: {cmd}")
        if r >= warmup:
            wall[name].append((t1 - t0) / 1e6)
            cpu[name].append((usage.ru_utime + usage.ru_stime) * 1e3)
for name, _, _ in entries:
    print(name, f"{statistics.median(wall[name]):.2f}", f"{statistics.median(cpu[name]):.2f}",
          len(wall[name]))
TIMER
# 10,000 lines of the four basic operations, powers and brackets, which bc
# and the calculator both read.
awk 'BEGIN {
  for (i = 1; i <= 10000; i++) {
    a = i % 97 + 1; b = i % 13 + 2; c = i % 7 + 1
    if (i % 4 == 0) print a "+" b "*" c
    else if (i % 4 == 1) print "(" a "-" b ")/" c
    else if (i % 4 == 2) print a "*" b "-" c "^2"
    else print a "/" b "+" c "*" (i % 31)
  }
}' >"$work/lines.txt"
echo "1+1" >"$work/one.txt"
cli="$PWD/$build/cli/abacant-cli"
bc=$(command -v bc)

echo
echo "Terminal front end: 10,000 lines from standard input ($((runs + 1)) rounds, medians):"
python3 "$work/timer.py" "$((runs + 1))" 1 "bc-l=$work/lines.txt=$bc -l" \
  "abacant-cli=$work/lines.txt=$cli" >"$work/lines-results.txt"
echo "Terminal front end: start, abacant-cli eval 1+1 (50 rounds, medians):"
python3 "$work/timer.py" 50 5 "bc=$work/one.txt=$bc" "qtcore-floor==$PWD/$build/bench/floor_cli 2" \
  "abacant-cli==$cli eval 1+1" >"$work/start-results.txt"
echo
printf '%-14s %10s %10s\n' program "wall ms" "cpu ms"
cat "$work/lines-results.txt" "$work/start-results.txt" | awk '{printf "%-14s %10s %10s\n", $1, $2, $3}'
echo
ratio() { # file a b label [goal]
  awk -v a="$2" -v b="$3" -v l="$4" -v g="${5:-}" '
    $1 == a {wa = $2; ca = $3} $1 == b {wb = $2; cb = $3}
    END {
      printf "%-38s wall %.2f   cpu %.2f", l, wa / wb, ca / cb
      print g == "" ? "" : "   (goal: at most " g ")"
    }' "$1"
}
ratio "$work/lines-results.txt" abacant-cli bc-l "abacant-cli / bc -l, 10,000 lines" 1.5
ratio "$work/start-results.txt" abacant-cli bc "abacant-cli eval 1+1 / bc 1+1" 2
ratio "$work/start-results.txt" qtcore-floor bc "QtCore floor / bc 1+1"
ratio "$work/start-results.txt" abacant-cli qtcore-floor "abacant-cli eval 1+1 / QtCore floor"
