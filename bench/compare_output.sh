#!/usr/bin/env bash
# The companion's output against another build's, byte for byte, over a table of commands in
# two folders: one with empty holiday files and one with holidays, red days and a place. The
# iCalendar stamp (the time of the export) is left out of the comparison.
# Usage: bench/compare_output.sh OLD_CLI NEW_CLI [--long]   (--long adds every day and every
# year of 1..3000 in both styles; prints the commands whose output differs, exit 1 if any)
set -uo pipefail
old="$(realpath "$1")" new="$(realpath "$2")" long="${3:-}"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
mkdir "$root/empty" "$root/holidays"
python3 - "$root/holidays" <<'PY'
import struct, sys, os
d = sys.argv[1]
def text(s): b = s.encode("cp1251"); return struct.pack("<H", len(b)) + b
const = bytearray(366 * 128)
for n, red, t in ((1, -1, "Новый год"), (60, 0, "Високосный день"), (68, -1, "Международный женский день"),
                  (146, 0, "День города\r\nи второй строкой"), (366, 0, "Канун")):
    rec = struct.pack("<hh", n, red) + text(t)
    const[(n - 1) * 128:(n - 1) * 128 + len(rec)] = rec
var = bytearray(12 * 2426)
for m, items in ((5, ((4, 7, "День города"), (5, 1, "Последний понедельник"))), (2, ((1, 3, "Первая среда"),))):
    rec = struct.pack("<h", m) + b"".join(bytes((w, wd)) + text(t) for w, wd, t in items)
    var[(m - 1) * 2426:(m - 1) * 2426 + len(rec)] = rec
open(os.path.join(d, "Constprz.dat"), "wb").write(const)
open(os.path.join(d, "Varprz.dat"), "wb").write(var)
PY
printf '\x35\x00\x35\x1b\x22\x02\xff\xff' > "$root/holidays/Calendar.ini" && truncate -s 128 "$root/holidays/Calendar.ini"
commands=(
  "day 2002-03-08 --json" "day 2002-03-08" "day 2002-05-26 --json" "day 1900-02-29 --julian --json"
  "day 2026-12-22 --json" "day 1-01-01 --json" "day 3000-12-31 --julian --json"
  "day 1999-12-25 --to 2001-03-05 --json" "day 1899-12-01 --to 1901-03-31 --julian --json"
  "day 1-01-01 --to 5-12-31 --json" "day 96-01-01 --to 104-12-31 --julian --json" "day 2002-02-20 --to 2002-06-01"
  "month 2026 12" "month 2026 12 --json" "month 1 1 --to 30-12 --json" "month 1582 1 --to 1584-12 --julian --json"
  "month 2002 1 --to 2003 12" "year 1 --to 3000 --json" "year 2002 --grid" "year 1899 --to 1901 --grid --julian"
  "today --json" "sun 2026 --json" "search день --year 2002 --holidays" "search пост --year 2002 --json"
  "ics 2002 --feasts --fasts --saints --holidays --moon" "ics 1 --to 40 --feasts --holidays"
  "ics 1899 --to 1901 --fasts --moon --saints"
  # The place given on the command line instead of Calendar.ini's.
  "day 2026-06-21 --lat 69:00 --lon 33:05 --zone 3 --json" "sun 2026 --lat -33:52 --lon 151:12 --zone 10 --summer on"
  "sun 2026 --tz Europe/Moscow" "day 2026-06-21 --tz America/New_York" "day 2026-06-21 --zone -5 --summer off"
  "month 2026 6 --lat 78:13 --lon 15:38 --zone 1 --json"
  # Help, and what is refused.
  "--help" "--version" "day --help" "" "frobnicate" "day" "day 32.13.2026" "month 13 13" "month 5 3" "year 3001"
  "sun abc" "day 2026-12-25 --lat 91:00" "day 2026-12-25 --tz Nowhere/City" "day 2026-12-25 --summer maybe"
  "ics 2026 --to 2025" "search" "search zzzzzz --year 2026" "day 2026-12-25 --bogus" "ics 2026 -o /nonexistent/dir/out.ics"
  # More places, and each refusal's message, the export's too.
  "day 2002-06-22 --lat 69:00 --lon 33:05 --zone 3 --summer on --json" "sun 2002 --all --lon -74:00 --zone -5"
  "month 2026 6 --tz Asia/Tokyo --json" "today --tz Europe/Moscow" "day 25.12.2026 --zone +3 --summer off"
  "month декабрь 2026 --no-color" "year 2002 --json" "search день --year 2002 --holidays --json" "search -- --help"
  "help" "help month" "-h" "month 2026 -h" "week" "--json" "day 2002-02-30" "day 1900-02-29" "day 2002-1-2 -x"
  "day 2002-1-2 --json --json" "day 2002-1-2 --json=yes" "day 2002-1-1 --feasts" "day 2002-1-1 -o out" "day 2002-1-1 --to"
  "day 2002-1-2 --to 2002-1-1" "day 2002-1-2 2002-1-3" "day 25-12" "month 5 12" "month дкбр 2002" "month декабрь январь"
  "year -5" "year two" "sun 2002 --julian" "today 2002-1-1" "today --zone 25" "today --lon 180:01" "year 2002 --grid --json"
  "day 2002-1-1 --tz Europe/Moscow --zone 3" "search пост --year 3001" "search пост --to 2002"
  "ics" "ics 0" "ics 3001" "ics -5" "ics two" "ics 0025 --to 0010" "ics 2026 --weeks" "ics 2026 -o" "ics 2026 --to"
  "ics 2026 --to 3001" "ics 2026 2027" "ics 2026 --json" "ics 2026 --to=2027" "ics 2026 --"
  "ics --feasts --feasts 2002 --to 2002 --to 2002 --julian" "ics +2002 --moon" "ics 2002 --holidays --fasting"
)
if [ "$long" = --long ]; then
  commands+=("day 1-01-01 --to 3000-12-31 --json" "day 1-01-01 --to 3000-12-31 --julian --json"
             "ics 1 --to 3000 --feasts --fasts --saints --holidays --moon" "month 1 1 --to 3000-12 --json")
fi
status=0
for folder in empty holidays; do
  cd "$root/$folder"
  for c in "${commands[@]}"; do
    # shellcheck disable=SC2086
    a=$("$old" $c 2>&1 | sed '/^DTSTAMP:/d' | md5sum; echo "${PIPESTATUS[0]}")
    # shellcheck disable=SC2086
    b=$("$new" $c 2>&1 | sed '/^DTSTAMP:/d' | md5sum; echo "${PIPESTATUS[0]}")
    if [ "$a" != "$b" ]; then echo "DIFFERS in $folder: $c"; status=1; fi
  done
done
[ $status = 0 ] && echo "same output: ${#commands[@]} commands in 2 folders"
exit $status
