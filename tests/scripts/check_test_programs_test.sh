#!/usr/bin/env bash
# The check that ./test runs before ctest: it must fail on a missing test
# program and on one older than its sources, and pass on a fresh build.
set -uo pipefail
check=${1:?usage: check_test_programs_test.sh CHECK_SCRIPT}
command -v ninja >/dev/null || { echo "ninja missing: skipped"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$work/src build=$work/build
mkdir -p "$src/tests/alpha" "$src/tests/beta" "$src/tests/notes" "$build/tests"
touch "$src/tests/alpha/a.cpp" "$src/tests/beta/b.cpp" "$src/tests/notes/readme.txt"
# A stand-in build: each test program is "built" from its folder's source.
cat >"$build/build.ninja" <<NINJA
rule make
  command = printf '#!/bin/sh\n' > \$out && chmod +x \$out
build tests/test_alpha: make $src/tests/alpha/a.cpp
build tests/test_beta: make $src/tests/beta/b.cpp || tool
build tool: make $src/tool.cpp
NINJA
touch "$src/tool.cpp"
failures=0
expect() {  # expect PASS|FAIL description
  local want=$1 what=$2 got=PASS
  "$check" "$build" "$src" >"$work/out" 2>&1 || got=FAIL
  if [ "$got" != "$want" ]; then
    echo "FAILED: $what: expected $want, got $got"; cat "$work/out"; failures=$((failures + 1))
  fi
}
expect FAIL "nothing built yet"
ninja -C "$build" >/dev/null
expect PASS "every program built and fresh"
sleep 1.1
touch "$src/tests/beta/b.cpp"
expect FAIL "a source newer than its program"
ninja -C "$build" >/dev/null
sleep 1.1
touch "$src/tool.cpp"
ninja -C "$build" >/dev/null
expect PASS "a program a test only runs rebuilt (order-only)"
rm "$build/tests/test_alpha"
expect FAIL "a program removed"
ninja -C "$build" >/dev/null
mkdir -p "$src/tests/gamma" && touch "$src/tests/gamma/g.cpp"
expect FAIL "a test folder without a program"
exit $failures
