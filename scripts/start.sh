#!/usr/bin/env bash
# Builds the program (Release) and starts it in the current folder, where it keeps its files.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/deps.sh"
cmake -S "$here" -B "$here/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDIRIREZUD_TESTS=OFF \
  -DDIRIREZUD_BENCHMARKS=OFF >/dev/null
cmake --build "$here/build-release" --target dirirezud dirirezud-cli
exec "$here/build-release/app/dirirezud" "$@"
