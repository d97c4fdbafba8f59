#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/build.sh) and runs each for a bounded time,
# starting from the seed corpus in fuzz/corpus/<target>/. New inputs go to
# build-fuzz/corpus/<target>/, never into the repository; a failing input is
# saved as build-fuzz/<target>-crash-* and the script exits non-zero.
#
#   fuzz/run.sh [SECONDS_PER_TARGET]    (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
fuzz/build.sh
status=0
for program in build-fuzz/*-fuzz; do
  name=$(basename "$program" -fuzz)
  work=build-fuzz/corpus/$name
  mkdir -p "$work"
  seeds=fuzz/corpus/$name
  [ -d "$seeds" ] || seeds=
  echo "== $name (${seconds}s)"
  if ! "$program" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="build-fuzz/$name-" -print_final_stats=0 "$work" $seeds \
       > "build-fuzz/$name.log" 2>&1; then
    echo "FAILED: $name (see build-fuzz/$name.log)"
    tail -20 "build-fuzz/$name.log"
    status=1
  fi
done
exit $status
