#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and those given
# as arguments (a script's own tools), only when some are missing.
set -euo pipefail
pkgs=(build-essential cmake ninja-build libgtest-dev libbenchmark-dev
      qt6-base-dev qt6-svg-dev libx11-dev libxcb1-dev xvfb xauth xdotool xclip openbox ccache
      desktop-file-utils appstream librsvg2-bin dpkg-dev file x11-utils "$@")
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
