#!/usr/bin/env bash
# cmake --install into a temporary DESTDIR: every file of a desktop program
# is there, where the program looks for it, and the freedesktop validators
# accept the desktop entry and the metadata.
# Usage: install_tree.sh BUILD_DIR
set -uo pipefail
build=${1:?usage: $0 BUILD_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
check() { # description, command...
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; status=1; fi
}

if ! DESTDIR="$work/dest" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAILED: cmake --install"
  exit 1
fi
root=$work/dest/usr
id=org.abacant.Abacant
for f in bin/abacant bin/abacant-cli share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/man/man1/abacant.1.gz \
  share/man/man1/abacant-cli.1.gz share/abacant/Readme.txt share/abacant/whatsnew.txt \
  share/abacant/help/index.html share/abacant/help/100050.html; do
  check "installed: $f" test -s "$root/$f"
done
for size in 16 22 24 32 48 64 128 256; do
  png=$root/share/icons/hicolor/${size}x${size}/apps/$id.png
  check "a ${size}x${size} PNG icon" grep -q "${size} x ${size}" <<<"$(file "$png" 2>/dev/null)"
done
# The update check's network half is a module the program loads from its
# library folder; the program itself does not need the network library.
module=$(find "$root/lib" -path '*/abacant/libabacant-network.so' 2>/dev/null | head -1)
check "the network module is installed in the library folder" test -s "$module"
check "the program does not load the network library at start" \
  bash -c '! readelf -d "$1" | grep -q "libQt6Network"' _ "$root/bin/abacant"
check "the network module links the network library" \
  bash -c 'readelf -d "$1" | grep -q "libQt6Network"' _ "$module"
# Likewise the printer half of printing and the print support library.
printer=$(find "$root/lib" -path '*/abacant/libabacant-print.so' 2>/dev/null | head -1)
check "the printer module is installed in the library folder" test -s "$printer"
check "the program does not load the print support library at start" \
  bash -c '! readelf -d "$1" | grep -q "libQt6PrintSupport"' _ "$root/bin/abacant"
check "the printer module links the print support library" \
  bash -c 'readelf -d "$1" | grep -q "libQt6PrintSupport"' _ "$printer"
# Likewise the SVG drawing of pictures not yet kept and the SVG library.
pictures=$(find "$root/lib" -path '*/abacant/libabacant-svg.so' 2>/dev/null | head -1)
check "the picture module is installed in the library folder" test -s "$pictures"
check "the program does not load the SVG library at start" \
  bash -c '! readelf -d "$1" | grep -q "libQt6Svg"' _ "$root/bin/abacant"
check "the picture module links the SVG library" \
  bash -c 'readelf -d "$1" | grep -q "libQt6Svg"' _ "$pictures"
# The program looks for its files in share/abacant beside its bin folder.
check "the help is found from the installed program" test -f "$root/bin/../share/abacant/help/index.html"

desktop=$root/share/applications/$id.desktop
check "Exec runs abacant" grep -qx 'Exec=abacant' "$desktop"
check "Icon names the installed icon" grep -qx "Icon=$id" "$desktop"
check "Categories has Utility and Calculator" grep -qE '^Categories=(.*;)?Utility;(.*;)?Calculator;' "$desktop"
check "Keywords are given" grep -qE '^Keywords=.+' "$desktop"
check "StartupWMClass is the window's class" grep -qx 'StartupWMClass=Abacant' "$desktop"

version=$("$root/bin/abacant" --version | awk '{print $2}')
check "abacant --version answers without a display" test -n "$version"
check "abacant-cli has the same version" test "$("$root/bin/abacant-cli" --version)" = "abacant-cli $version"
meta=$root/share/metainfo/$id.metainfo.xml
check "the metadata lists this release" grep -q "<release version=\"$version\"" "$meta"
for tag in summary description screenshot content_rating launchable; do
  check "the metadata has <$tag>" grep -q "<$tag" "$meta"
done
for page in abacant abacant-cli; do
  check "$page.1.gz is a whole gzip file" gzip -t "$root/share/man/man1/$page.1.gz"
  check "$page.1 names the version" grep -q "$version" <(gzip -dc "$root/share/man/man1/$page.1.gz")
done
check "the manual of abacant-cli lists every command" \
  bash -c 'for c in keys eval fraction hex dms stats date time between; do
             gzip -dc "$0" | grep -q "^\.BI* $c\b" || { echo "missing $c"; exit 1; }; done' \
  "$root/share/man/man1/abacant-cli.1.gz"

if command -v desktop-file-validate >/dev/null 2>&1; then
  check "desktop-file-validate accepts the entry" desktop-file-validate "$desktop"
else
  echo "SKIPPED: desktop-file-validate is not installed (scripts/deps.sh installs it)"
fi
if command -v appstreamcli >/dev/null 2>&1; then
  check "appstreamcli accepts the metadata" appstreamcli validate --no-net "$meta"
else
  echo "SKIPPED: appstreamcli is not installed (scripts/deps.sh installs it)"
fi
if command -v man >/dev/null 2>&1; then
  for page in abacant abacant-cli; do
    check "man reads $page.1 without warnings" \
      test -z "$(MANWIDTH=80 man --warnings -l "$root/share/man/man1/$page.1.gz" 2>&1 >/dev/null)"
  done
fi

# Another prefix: nothing is tied to /usr.
if DESTDIR="$work/opt" cmake --install "$build" --prefix /opt/abacant >/dev/null 2>&1; then
  check "--prefix /opt/abacant installs there" test -x "$work/opt/opt/abacant/bin/abacant" \
    -a -f "$work/opt/opt/abacant/share/abacant/help/index.html"
else
  check "cmake --install --prefix /opt/abacant" false
fi
exit $status
