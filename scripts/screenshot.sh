#!/usr/bin/env bash
# Takes docs/screenshot.png: starts the calculator under Xvfb with a
# temporary HOME, types a calculation and photographs the main window.
# Usage: scripts/screenshot.sh [PATH/TO/abacant]   (default: the Release build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
program=${1:-build/release/app/abacant}
scripts/deps.sh imagemagick
if [ ! -x "$program" ]; then
  scripts/configure.sh release
  cmake --build build/release --target abacant
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
mkdir -p docs

cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -euo pipefail
program=$1 out=$2
"$program" >/dev/null 2>&1 &
pid=$!
window=""
for _ in $(seq 1 300); do
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window appeared" >&2; kill "$pid"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.5
# A calculation with brackets, precedence and a function on the tape.
xdotool type --delay 80 '(12.5+7.5)*3='
xdotool type --delay 80 'r144+8='
sleep 0.8
# The mouse away from the keys, so no key is drawn hot.
xdotool mousemove 1200 1000
sleep 0.3
/usr/bin/import -window "$window" "$out"
xdotool key ctrl+x
wait "$pid" || true
INSIDE
chmod +x "$work/inside.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/inside.sh" "$root/$program" "$root/docs/screenshot.png"
echo "docs/screenshot.png: $(/usr/bin/identify -format '%wx%h' docs/screenshot.png)"
