#!/usr/bin/env bash
# Builds the EvaluateStr fuzz target with clang's libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer into build-fuzz/ (next to this folder).
# Run: build-fuzz/evaluatestr-fuzz -max_total_time=60 -max_len=4096
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-fuzz
mkdir -p "$out/obj"
flags=(-std=c++20 -O1 -g -fPIC -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
       -ftrapping-math $(pkg-config --cflags Qt6Core))
for d in classes resources formatters math calendar calculator; do flags+=(-Ilibrary/$d); done
objs=()
for src in library/{classes,resources,formatters,math,calendar,calculator}/*.cpp; do
  obj="$out/obj/$(basename "$src" .cpp).o"
  if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ]; then clang++ "${flags[@]}" -c "$src" -o "$obj"; fi
  objs+=("$obj")
done
clang++ "${flags[@]}" -fsanitize=fuzzer fuzz/EvaluateStrFuzz.cpp "${objs[@]}" $(pkg-config --libs Qt6Core) \
  -o "$out/evaluatestr-fuzz"
echo "built $out/evaluatestr-fuzz"
