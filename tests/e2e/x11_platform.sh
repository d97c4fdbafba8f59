#!/usr/bin/env bash
# Runs the platform tests that need a real X11 display (the global hot key)
# under Xvfb on Qt's xcb platform. Usage: x11_platform.sh PATH/TO/test_app
set -uo pipefail
. "$(dirname "$0")/with_xvfb.sh"
tests=${1:?usage: $0 PATH/TO/test_app}
require_tools xvfb-run Xvfb xdotool
temp_home
QT_QPA_PLATFORM=xcb with_xvfb 1280x1024x24 "$tests" --gtest_filter='PlatformHotKey.*:PlatformTray.*:PlatformHelp.*'
