#!/usr/bin/env bash
# Measures the calculator's start time, its memory after start and the cost
# of adding a paper trail line at 100,000 lines; measures galculator and
# SpeedCrunch (Debian's packages) the same way, side by side.
#
#   scripts/measure.sh [RUNS]        (default 7 runs per program; medians)
#
# BUILD_DIR=build-x scripts/measure.sh measures an existing build instead of
# building build/release.
#
# Start time: from starting the process to its main window being mapped and
# visible (polled every 10 ms with xdotool, the same way for every program),
# each run with a fresh temporary HOME so no program starts from a warm
# configuration; one unreported warm-up run each, then the programs take
# turns run by run. Memory: resident set (VmRSS) one second after the window
# appeared. All under one Xvfb server without a window manager.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}

scripts/deps.sh
need=()
for p in galculator speedcrunch xvfb xdotool; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if ((${#need[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
build=${BUILD_DIR:-build/release}
if [ -z "${BUILD_DIR:-}" ]; then
  scripts/configure.sh release
  cmake --build build/release --target abacant bench_app_papertrail
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
# Runs inside Xvfb: prints "name start_ms rss_kb" per run.
set -uo pipefail
runs=$1 work=$2
shift 2
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# Run 0 warms the file cache and is not reported; the programs take turns,
# so none profits from libraries another one has just loaded.
for run in $(seq 0 "$runs"); do
  for entry in "$@"; do
    name=${entry%%=*} cmd=${entry#*=}
    home="$work/home-$name-$run"
    mkdir -p "$home/run" && chmod 700 "$home/run"
    start=$(now_ms)
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
      XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" $cmd >"$home/output.log" 2>&1 &
    pid=$!
    shown=""
    while [ $(($(now_ms) - start)) -lt 30000 ]; do
      if [ -n "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)" ]; then
        shown=$(now_ms)
        break
      fi
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.01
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
    [ "$run" -gt 0 ] && echo "$name $((shown - start)) $rss"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
done
exit 0
INSIDE
chmod +x "$work/inside.sh"

echo "Measuring $runs runs of each program under Xvfb..."
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/inside.sh" "$runs" "$work" \
  "abacant=$PWD/$build/app/abacant" "galculator=/usr/bin/galculator" \
  "speedcrunch=/usr/bin/speedcrunch" >"$work/results.txt"

median() { sort -n | awk '{a[NR]=$1} END {if (NR == 0) print "nan"; else if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
echo
printf '%-12s %10s %12s %6s\n' program "start ms" "memory MiB" runs
declare -A start mem
for name in abacant galculator speedcrunch; do
  start[$name]=$(awk -v n="$name" '$1 == n {print $2}' "$work/results.txt" | median)
  mem[$name]=$(awk -v n="$name" '$1 == n {print $3}' "$work/results.txt" | median)
  count=$(awk -v n="$name" '$1 == n' "$work/results.txt" | wc -l)
  printf '%-12s %10s %12s %6s\n' "$name" "${start[$name]}" \
    "$(awk -v k="${mem[$name]}" 'BEGIN {printf "%.1f", k / 1024}')" "$count"
done
echo
for other in galculator speedcrunch; do
  awk -v a="${start[abacant]}" -v b="${start[$other]}" -v ma="${mem[abacant]}" -v mb="${mem[$other]}" \
    -v o="$other" 'BEGIN {printf "abacant / %-11s start %.2f   memory %.2f\n", o, a / b, ma / mb}'
done

echo
echo "Adding a line to the paper trail (median of 5 repetitions):"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_app_papertrail" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E 'median|Benchmark|---'
