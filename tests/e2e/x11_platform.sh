#!/usr/bin/env bash
# Runs the platform tests that need a real X11 display (the global hot key)
# under Xvfb on Qt's xcb platform. Usage: x11_platform.sh PATH/TO/test_app
set -uo pipefail
. "$(dirname "$0")/with_xvfb.sh"
tests=${1:?usage: $0 PATH/TO/test_app}
for tool in xvfb-run Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (scripts/deps.sh installs it)"
    exit 0
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=xcb with_xvfb 1280x1024x24 "$tests" --gtest_filter='PlatformHotKey.*:PlatformTray.*:PlatformHelp.*'
