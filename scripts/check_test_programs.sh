#!/usr/bin/env bash
# Fails when a build folder would run stale or incomplete tests:
#  - every folder of tests/ that holds test sources must have its test
#    program (tests/test_<folder>) in the build folder;
#  - no test program may be older than anything it is built from (its
#    objects with their sources and headers, the libraries it links), as the
#    build tool records them.
#
#   scripts/check_test_programs.sh BUILD_DIR [SOURCE_DIR]
set -euo pipefail
build=${1:?usage: scripts/check_test_programs.sh BUILD_DIR [SOURCE_DIR]}
source_dir=${2:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$build"
status=0
for dir in "$source_dir"/tests/*/; do
  folder=$(basename "$dir")
  compgen -G "$dir*.cpp" >/dev/null || continue
  program="tests/test_$folder"
  if [ ! -x "$program" ]; then
    echo "check_test_programs: missing test program $build/$program" >&2
    status=1
    continue
  fi
  # What the program is made of: its direct inputs, explicit and implicit.
  # Order-only inputs (a program a test runs, say) are built before it but
  # do not make it stale.
  inputs=$(ninja -t query "$program" |
    awk '/^  input:/ {f = 1; next} /^  outputs:/ {f = 0} f && $1 != "||" {print ($1 == "|") ? $2 : $1}')
  objects=$(grep '\.o$' <<<"$inputs" || true)
  headers=""
  [ -n "$objects" ] && headers=$(xargs ninja -t deps <<<"$objects" | sed -n 's/^    //p')
  # Names that are no files (phony steps) are skipped.
  newer=$(printf '%s\n%s\n' "$inputs" "$headers" | sort -u |
    while IFS= read -r f; do [ -n "$f" ] && [ -e "$f" ] && printf '%s\0' "$f"; done |
    xargs -0 -r sh -c 'find "$@" -maxdepth 0 -newer "$0"' "$program" | head -5)
  if [ -n "$newer" ]; then
    echo "check_test_programs: $build/$program is older than:" >&2
    sed 's/^/  /' <<<"$newer" >&2
    status=1
  fi
done
exit $status
