#!/usr/bin/env bash
# Configures one build folder with every option given, so that a value left
# in its cache by an earlier command can never change what is built:
#
#   scripts/configure.sh release   # build/release: program, tests, benchmarks
#   scripts/configure.sh asan      # build/asan: program and tests with sanitizers
#
# ./run, ./test and the scripts all configure through here.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:?usage: scripts/configure.sh release|asan}
case "$kind" in
  release) opts=(-DABACANT_SANITIZE=OFF -DABACANT_BUILD_BENCH=ON) ;;
  asan) opts=(-DABACANT_SANITIZE=ON -DABACANT_BUILD_BENCH=OFF) ;;
  *) echo "scripts/configure.sh: unknown build kind '$kind'" >&2; exit 2 ;;
esac
cmake -S . -B "build/$kind" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DABACANT_BUILD_APP=ON -DABACANT_BUILD_TESTS=ON "${opts[@]}" >/dev/null
