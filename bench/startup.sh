#!/usr/bin/env bash
# Start-up against the floors, and the companion against ncal, on this machine.
# Window: ../shared/bench/startup.py times start to mapped and reads the peak RSS, alternating
# the program with the least window that shows text (and, for the record, an empty window).
# Companion: whole-process time of paired runs against `ncal`, median ratio.
# Usage: bench/startup.sh [runs]   (Debian's xvfb, xdotool, dbus and ncal are needed)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-31}"
shared="$here/../shared/bench"
rel="$here/build-release"
cmake -S "$here" -B "$rel" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDIRIREZUD_TESTS=OFF \
  -DDIRIREZUD_BENCHMARKS=OFF >/dev/null
cmake --build "$rel" --target dirirezud dirirezud-cli >/dev/null
cmake -S "$shared" -B "$here/build-floor" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build-floor" >/dev/null

folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cd "$folder"
"$rel/app/dirirezud-cli" day 2026-12-22 >/dev/null  # nothing to create: the companion only reads
echo "== window against the text floor"
python3 "$shared/startup.py" -n "$runs" 'Zerize Dirirezud' "$rel/app/dirirezud" textfloor "$here/build-floor/floor --text"
echo "== window against the empty floor"
python3 "$shared/startup.py" -n "$runs" 'Zerize Dirirezud' "$rel/app/dirirezud" '^floor$' "$here/build-floor/floor"
echo "== companion against ncal"
python3 "$here/bench/against_ncal.py" "$runs" "$rel/app/dirirezud-cli"
