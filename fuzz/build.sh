#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ (next to this folder): one
# program per *Fuzz.cpp, named after it in lower case ("NumberReaderFuzz.cpp"
# gives build-fuzz/numberreader-fuzz). fuzz/run.sh runs them all for a
# bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
# libFuzzer comes with clang; installed like the build's own packages.
if ! command -v clang++ >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang
fi
out=build-fuzz
mkdir -p "$out/obj"
flags=(-std=c++20 -O1 -g -fPIC -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
       -ftrapping-math -DABACANT_MODULE_DIR='"../lib/abacant"' $(pkg-config --cflags Qt6Core))
folders=(library/{classes,resources,formatters,math,calendar,calculator,controls} app/shell)
for d in "${folders[@]}"; do flags+=(-I"$d"); done
objs=()
for d in "${folders[@]}"; do
  for src in "$d"/*.cpp; do
    # The shell's window units and the network module need more of Qt than
    # QtCore; the readers under test live in the window-free rest.
    case "$(basename "$src")" in
      General.AppStart.cpp | General.AppMessage.cpp | General.Application.cpp | General.Colours.cpp | \
        General.Dlg.*.cpp | *.Network.cpp) continue ;;
    esac
    obj="$out/obj/$(basename "$src" .cpp).o"
    # Rebuilt when the source or any header of the library is newer.
    if [ ! -f "$obj" ] || [ -n "$(find "$src" library app/shell -name '*.h' -newer "$obj" -print -quit)" ] ||
       [ "$src" -nt "$obj" ]; then
      clang++ "${flags[@]}" -c "$src" -o "$obj"
    fi
    objs+=("$obj")
  done
done
for target in fuzz/*Fuzz.cpp; do
  name=$(basename "$target" Fuzz.cpp | tr '[:upper:]' '[:lower:]')-fuzz
  clang++ "${flags[@]}" -Ifuzz -fsanitize=fuzzer "$target" "${objs[@]}" \
    $(pkg-config --libs Qt6Core) -o "$out/$name"
  echo "built $out/$name"
done
