#!/usr/bin/env bash
# --help, --version and a bad option for both programs. The window program
# runs without any display here: had it tried to open a window, Qt would
# have aborted instead of answering.
# Usage: command_line.sh PATH/TO/abacant PATH/TO/abacant-cli VERSION
set -uo pipefail
abacant=${1:?usage: $0 ABACANT ABACANT_CLI VERSION}
cli=${2:?usage: $0 ABACANT ABACANT_CLI VERSION}
version=${3:?usage: $0 ABACANT ABACANT_CLI VERSION}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export HOME="$work" XDG_CONFIG_HOME="$work/.config" XDG_RUNTIME_DIR="$work/run"

status=0
check() { # description, command...
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; status=1; fi
}
run() { # program args... -> $out, $err, $rc
  timeout 20 "$@" >"$work/out" 2>"$work/err"
  rc=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

for opt in --help -h; do
  run "$abacant" "$opt"
  check "abacant $opt: status 0" test $rc -eq 0
  check "abacant $opt: the usage on standard output" grep -q '^Usage: abacant' <<<"$out"
  check "abacant $opt: lists --version" grep -q -- '--version' <<<"$out"
  check "abacant $opt: nothing on standard error" test -z "$err"
done
run "$abacant" --version
check "abacant --version: status 0 and 'abacant $version'" test $rc -eq 0 -a "$out" = "abacant $version"
run "$abacant" --help-all
check "abacant --help-all lists Qt's options" grep -q -- '-platform' <<<"$out"
for bad in --bogus -x --help=yes stray; do
  run "$abacant" "$bad"
  check "abacant $bad: status 2" test $rc -eq 2
  check "abacant $bad: the mistake and the usage on standard error" \
    grep -q '^Usage: abacant' <<<"$err"
  check "abacant $bad: nothing on standard output" test -z "$out"
done
check "abacant --bogus names the option" grep -q "bogus" <<<"$(timeout 20 "$abacant" --bogus 2>&1)"
check "no window program left a lock or a socket" test -z "$(find "$work" -name '*.lock' -o -name '*.socket')"

for opt in --help -h; do
  run "$cli" "$opt"
  check "abacant-cli $opt: status 0" test $rc -eq 0
  for command in keys eval fraction hex dms stats date time between; do
    grep -q "abacant-cli .*$command" <<<"$out" || { check "abacant-cli $opt names $command" false; }
  done
  check "abacant-cli $opt: exit statuses" grep -q 'Exit status' <<<"$out"
done
run "$cli" --version
check "abacant-cli --version: 'abacant-cli $version'" test $rc -eq 0 -a "$out" = "abacant-cli $version"
run "$cli" --bogus keys 2
check "abacant-cli --bogus: status 2, one line that points to --help" \
  test $rc -eq 2 -a -z "$out" -a "$(wc -l <<<"$err")" -eq 1
check "abacant-cli --bogus: names the option and --help" grep -q -- '--bogus.*--help' <<<"$err"
exit $status
