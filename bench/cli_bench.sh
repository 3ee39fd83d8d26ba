#!/usr/bin/env bash
# Whole-process wall time of the companion in a Release build: each command is started
# again and again in a folder holding the three files, and the mean time of one run printed;
# then long ranges once each, with the output's size and the process's peak RSS (GNU time),
# which stays flat however long the range. Usage: bench/cli_bench.sh [build-dir] [runs]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath -m "${1:-$here/build-cli-release}")"  # the script changes folder below
runs="${2:-200}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDIRIREZUD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target dirirezud-cli >/dev/null
cli="$build/app/dirirezud-cli"

folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cd "$folder"
# Full-size files as the window leaves them (empty holidays, the default place).
printf '\x35\x00\x35\x1b\x22\x02\xff\xff' > Calendar.ini
truncate -s 128 Calendar.ini
truncate -s $((366 * 128)) Constprz.dat
truncate -s $((12 * 2426)) Varprz.dat

now() { date +%s%N; }

# Mean milliseconds of one run of the command, over $runs runs.
mean() {
    local start end
    "$cli" "$@" >/dev/null
    start=$(now)
    for ((i = 0; i < runs; i++)); do "$cli" "$@" >/dev/null; done
    end=$(now)
    awk -v ns=$((end - start)) -v n="$runs" 'BEGIN { printf "%8.2f ms", ns / n / 1e6 }'
}

# Seconds, output size and peak RSS of one long run.
once() {
    local start end bytes
    start=$(now)
    bytes=$(/usr/bin/time -f %M -o rss.txt "$cli" "$@" | wc -c)
    end=$(now)
    awk -v ns=$((end - start)) -v b="$bytes" -v kb="$(cat rss.txt)" \
      'BEGIN { printf "%8.2f s  %10.1f MB  peak RSS %5.1f MiB", ns / 1e9, b / 1e6, kb / 1024 }'
}

printf '%-52s %s\n' "day 2027-03-15" "$(mean day 2027-03-15)"
printf '%-52s %s\n' "day 2027-03-15 --json" "$(mean day 2027-03-15 --json)"
printf '%-52s %s\n' "day 1900-02-29 --julian --json" "$(mean day 1900-02-29 --julian --json)"
printf '%-52s %s\n' "month 2027 3" "$(mean month 2027 3)"
printf '%-52s %s\n' "month 2027 3 --json" "$(mean month 2027 3 --json)"
printf '%-52s %s\n' "day 2027-01-01 --to 2027-12-31 --json" "$(once day 2027-01-01 --to 2027-12-31 --json)"
printf '%-52s %s\n' "month 1 1 --to 3000-12 --json" "$(once month 1 1 --to 3000-12 --json)"
printf '%-52s %s\n' "year 1 --to 3000 --json" "$(once year 1 --to 3000 --json)"
printf '%-52s %s\n' "day 1-1-1 --to 3000-12-31 --json" "$(once day 1-1-1 --to 3000-12-31 --json)"
