#!/usr/bin/env bash
# Builds everything and runs every test through ctest. With --sanitize: an address and
# undefined-behaviour sanitizer build of its own.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/deps.sh" --tests
dir="$here/build"
opts=()
if [ "${1:-}" = "--sanitize" ]; then
  dir="$here/build-asan"
  opts=(-DCMAKE_BUILD_TYPE=Debug -DDIRIREZUD_SANITIZE=ON -DDIRIREZUD_BENCHMARKS=OFF)
fi
# CI sets DIRIREZUD_WERROR=ON: a warning fails the build there.
opts+=(-DDIRIREZUD_WERROR="${DIRIREZUD_WERROR:-OFF}")
cmake -S "$here" -B "$dir" -G Ninja "${opts[@]}" >/dev/null
cmake --build "$dir"
export QT_QPA_PLATFORM=offscreen
cd "$dir" && ctest --output-on-failure -j"$(nproc)"
