#!/usr/bin/env bash
# Builds the Debian package of Abacant with CPack and checks what it holds.
#
#   scripts/package.sh                      build Release in build/release, package into build/package
#   scripts/package.sh --no-build BUILD OUT package an existing build folder into OUT
#
# The package's dependencies are computed from the binaries (dpkg-shlibdeps).
# Install it with: sudo apt install ./build/package/abacant_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
out=build/package
if [ "${1:-}" = "--no-build" ]; then
  build=${2:?usage: $0 --no-build BUILD_DIR OUT_DIR}
  out=${3:?usage: $0 --no-build BUILD_DIR OUT_DIR}
else
  scripts/deps.sh
  scripts/configure.sh release
  # Only what the package holds; cpack itself builds nothing.
  cmake --build "$build" --target abacant abacant-cli abacant_data abacant_man
fi
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (scripts/deps.sh installs it)"
    exit 0
  fi
done

mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out"/abacant_*.deb
cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log"
  echo "FAILED: cpack"
  exit 1
}
rm -rf "$out/_CPack_Packages"
deb=$(ls "$out"/abacant_*.deb 2>/dev/null | head -1)
if [ -z "$deb" ]; then
  echo "FAILED: no package in $out"
  exit 1
fi

status=0
check() { # description, command...
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; status=1; fi
}
files=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
has() { grep -qxF "$1" <<<"$files"; }
field() { dpkg-deb -f "$deb" "$1"; }
id=org.abacant.Abacant

echo "package: $deb"
dpkg-deb -f "$deb" Package Version Architecture Section Maintainer Depends | sed 's/^/  /'
check "the package is named abacant" test "$(field Package)" = abacant
check "it has a maintainer" test -n "$(field Maintainer)"
check "its section is math" test "$(field Section)" = math
check "it has a description" test -n "$(field Description)"
check "its dependencies come from the binaries (libc6, Qt Widgets)" \
  grep -q 'libc6.*libqt6widgets6\|libqt6widgets6.*libc6' <<<"$(field Depends)"
check "it needs Qt's platform plugins" grep -q 'qt6-qpa-plugins' <<<"$(field Depends)"
for f in /usr/bin/abacant /usr/bin/abacant-cli \
  /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/icons/hicolor/48x48/apps/$id.png \
  /usr/share/man/man1/abacant.1.gz /usr/share/man/man1/abacant-cli.1.gz \
  /usr/share/abacant/Readme.txt /usr/share/abacant/whatsnew.txt /usr/share/abacant/help/index.html; do
  check "it holds $f" has "$f"
done
# The update check's network module, the printer module and the picture
# module, in the abacant folder of the library folder (/usr/lib, or a
# multiarch folder under it when built for /usr).
check "it holds libabacant-network.so in the abacant library folder" \
  grep -qx '/usr/lib/\([^/]*/\)\?abacant/libabacant-network\.so' <<<"$files"
check "it holds libabacant-print.so in the abacant library folder" \
  grep -qx '/usr/lib/\([^/]*/\)\?abacant/libabacant-print\.so' <<<"$files"
check "it holds libabacant-svg.so in the abacant library folder" \
  grep -qx '/usr/lib/\([^/]*/\)\?abacant/libabacant-svg\.so' <<<"$files"
check "nothing outside /usr" test -z "$(grep -v '^/usr\(/\|$\)' <<<"$files" | grep -v '^/$')"
exit $status
