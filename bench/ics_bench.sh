#!/usr/bin/env bash
# The iCalendar export of every year 1..3000, whole process: `ics 1 --to 3000` to standard
# output redirected into a file, and with every kind (--feasts --fasts --saints --holidays
# --moon) written with -o, which puts the file on the disk before it takes the name, so its
# time includes the kernel's writing and syncing about 930 MB. Wall, user and system seconds
# and peak RSS from GNU time, for each run. With --against OLD_CLI the old binary runs in
# alternating turns with the new one, so that both see the same load of a shared machine.
# Usage: bench/ics_bench.sh [build-dir] [--against OLD_CLI] [--runs N]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-cli-release" against="" runs=1
while [ $# -gt 0 ]; do
  case "$1" in
    --against) against="$(realpath "$2")"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    *) build="$(realpath -m "$1")"; shift ;;
  esac
done
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDIRIREZUD_TESTS=OFF -DDIRIREZUD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target dirirezud-cli >/dev/null
clis=("$build/app/dirirezud-cli") names=(new)
[ -n "$against" ] && clis=("$against" "${clis[@]}") names=(old new)
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cd "$folder"
run() {  # what, which binary, where its standard output goes, the command...
  local what="$1" name="$2" out="$3"
  shift 3
  /usr/bin/time -f "%e %U %S %M" -o time.txt "$@" > "$out"
  read -r wall user sys kb < time.txt
  printf '%-5s %-3s %6.2f s wall  %5.2f user  %5.2f sys  %5.1f MiB peak RSS\n' \
    "$what" "$name" "$wall" "$user" "$sys" "$(awk -v k="$kb" 'BEGIN { print k / 1024 }')"
}
for ((i = 1; i <= runs; i++)); do
  for k in "${!clis[@]}"; do
    run plain "${names[k]}" plain.ics "${clis[k]}" ics 1 --to 3000
    rm -f plain.ics
    run every "${names[k]}" /dev/null "${clis[k]}" ics 1 --to 3000 --feasts --fasts --saints --holidays --moon -o all.ics
    if [ "$i" = 1 ] && [ "${names[k]}" = new ]; then
      echo "      every kind: $(awk -v b="$(stat -c %s all.ics)" 'BEGIN { printf "%.1f MB", b / 1e6 }'), $(grep -c '^BEGIN:VEVENT' all.ics) events"
    fi
    rm -f all.ics
  done
done
