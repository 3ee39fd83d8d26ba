#!/usr/bin/env bash
# Start-up against the floors, and the companion against its floor, in one run on this machine.
# Window: ../shared/bench/startup.py starts the program and the floors in turn under one Xvfb with
# a private session bus and times each with paintwait from the X server's events (MapNotify, then
# its damage settled), with its peak RSS (VmHWM). The goal is the calendar's "painted" time against
# the least window that draws the same faces (floor --faces): the line facesfloor, column A/this
# (the median over rounds of the calendar's time over the floor's), repeated last with the RSS.
# Companion: whole-process time and peak RSS (GNU time) of `month` and `day --json` in turns with
# clifloor, the least QtCore command, and ncal for the record; in an empty folder and in one with
# the data files.
# Usage: bench/startup.sh [runs]   (Debian's xvfb, dbus, libxcb-damage0-dev and ncal are needed)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-31}"
shared="$here/../shared/bench"
rel="$here/build-release"
floor="$here/build-floor"
cmake -S "$here" -B "$rel" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDIRIREZUD_TESTS=OFF \
  -DDIRIREZUD_BENCHMARKS=OFF >/dev/null
cmake --build "$rel" --target dirirezud dirirezud-cli >/dev/null
cmake -S "$shared" -B "$floor" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$floor" >/dev/null

folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cd "$folder"
"$rel/app/dirirezud-cli" day 2026-12-22 >/dev/null  # nothing to create: the companion only reads
echo "== window against the floors (A = the calendar)"
python3 "$shared/startup.py" -n "$runs" -w "$floor/paintwait" -o "$folder/startup.json" \
  'Zerize Dirirezud' "$rel/app/dirirezud" \
  facesfloor "$floor/floor --faces" textfloor "$floor/floor --text" widgetsfloor "$floor/floor --widgets"
python3 - "$folder/startup.json" <<'PY'
import json, sys
rows = {r["name"]: r for r in json.load(open(sys.argv[1]))}
f = rows["facesfloor"]
print(f"start to painted: calendar/facesfloor {f['paint']['ratio']:.3f} (goal <= 1.05), "
      f"peak RSS calendar-facesfloor {f['rss']['diff']:+.1f} MiB (goal <= +2)")
PY
echo "== companion against clifloor (goal this/clifloor <= 1.10), in an empty folder (no place stored:"
echo "   the desktop's zone is looked up as at a first start)"
mkdir "$folder/empty" && cd "$folder/empty"
python3 "$here/bench/companion_against.py" "$runs" "$rel/app/dirirezud-cli" "$floor/clifloor"
echo "== the same in a folder holding the three files as the window leaves them (the default place)"
mkdir "$folder/files" && cd "$folder/files"
printf '\x35\x00\x35\x1b\x22\x02\xff\xff' > Calendar.ini
truncate -s 128 Calendar.ini
truncate -s $((366 * 128)) Constprz.dat
truncate -s $((12 * 2426)) Varprz.dat
python3 "$here/bench/companion_against.py" "$runs" "$rel/app/dirirezud-cli" "$floor/clifloor"
