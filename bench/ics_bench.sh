#!/usr/bin/env bash
# The iCalendar export of every year 1..3000 with everything in it: time and size.
# Usage: bench/ics_bench.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build-cli-release}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDIRIREZUD_TESTS=OFF -DDIRIREZUD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target dirirezud-cli >/dev/null
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cd "$folder"
# Whole process, written to a file of the folder; peak RSS from GNU time.
start=$(date +%s%N)
/usr/bin/time -f %M -o rss.txt "$build/app/dirirezud-cli" ics 1 --to 3000 --feasts --fasts --saints --holidays --moon -o all.ics
end=$(date +%s%N)
awk -v ns=$((end - start)) -v b="$(stat -c %s all.ics)" -v e="$(grep -c '^BEGIN:VEVENT' all.ics)" -v kb="$(cat rss.txt)" \
  'BEGIN { printf "ics 1 --to 3000, every kind: %.2f s, %.1f MB, %d events, peak RSS %.1f MiB\n", ns / 1e9, b / 1e6, e, kb / 1024 }'
