#!/usr/bin/env bash
# Renders the program's icon (app/resources/abacant.svg) as the PNG sizes a
# desktop looks for, into data/icons/<size>x<size>/. Run it again after the
# picture changes and commit the result; the build only copies the files.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v rsvg-convert >/dev/null 2>&1; then
  echo "rsvg-convert is missing (Debian package librsvg2-bin; scripts/deps.sh installs it)" >&2
  exit 1
fi
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "data/icons/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" -o "data/icons/${size}x${size}/org.abacant.Abacant.png" \
    app/resources/abacant.svg
done
