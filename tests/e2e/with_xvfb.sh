# Sourced by the end-to-end scripts. with_xvfb SCREEN COMMAND... runs COMMAND
# under a fresh Xvfb server (SCREEN such as 1280x1024x24). xvfb-run picks a
# free display number, but two servers starting at the same moment can still
# pick the same one and one of them fails; the run is then tried again on
# another number. The command's own failures are never retried.
with_xvfb() {
  local screen=$1
  shift
  local marker
  marker=$(mktemp -u)
  local rc=1
  for _ in 1 2 3 4 5; do
    xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 $screen" \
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
