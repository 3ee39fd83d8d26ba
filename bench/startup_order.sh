#!/usr/bin/env bash
# Writes the lists of the functions start-up runs, which the linker places first (see
# cmake/startup_order.cmake): cmake/startup_order.txt from the window's runs to its first paint
# (callgrind dumps when FrmMain::firstPainted returns), in an empty folder and then with the
# files the first start leaves; cmake/startup_order_cli.txt from the companion's common
# commands. Rerun after large changes to start-up code; a stale list only costs memory.
# Usage: bench/startup_order.sh [-d DISPLAY]   (valgrind, xvfb and dbus-daemon are needed)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
disp=97
if [ "${1:-}" = "-d" ]; then disp="$2"; fi
rel="$here/build-release"
cmake -S "$here" -B "$rel" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDIRIREZUD_TESTS=OFF \
  -DDIRIREZUD_BENCHMARKS=OFF >/dev/null
cmake --build "$rel" --target dirirezud dirirezud-cli >/dev/null

folder="$(mktemp -d)"
xpid="" bus=""
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  [ -n "$bus" ] && kill "$bus" 2>/dev/null
  rm -rf "$folder"
}
trap cleanup EXIT
Xvfb ":$disp" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
{ read -r address; read -r bus; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DISPLAY=":$disp" DBUS_SESSION_BUS_ADDRESS="$address"
unset QT_QPA_PLATFORM
sleep 1
grind=(valgrind --tool=callgrind --demangle=no)

mkdir "$folder/run" && cd "$folder/run"
for i in 1 2; do
  "${grind[@]}" --dump-after=_ZN7FrmMain12firstPaintedEv --callgrind-out-file="$folder/win$i" \
    "$rel/app/dirirezud" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 600); do [ -s "$folder/win$i.1" ] && break; sleep 0.1; done
  sleep 0.5  # the dump is written in pieces
  kill "$pid"; wait "$pid" || true
  [ -s "$folder/win$i.1" ] || { echo "no profile of the window's start-up" >&2; exit 1; }
done
n=0
for args in "month 2026 12" "day 2026-12-22" "day 2026-12-22 --json" "year 2026"; do
  n=$((n + 1))
  # shellcheck disable=SC2086
  "${grind[@]}" --callgrind-out-file="$folder/cli$n" "$rel/app/dirirezud-cli" $args >/dev/null 2>&1 || true
done

# The functions of our own program in the profiles, as the sections -ffunction-sections gives
# them: constructors and destructors are profiled under their complete-object names (C1, D1),
# which alias the base-object ones (C2, D2) that name the sections.
sections() {
  python3 - "$@" <<'PY'
import re, sys
obj, files = sys.argv[1], sys.argv[2:]
names = set()
for f in files:
    ids, ob = {}, None
    for line in open(f, errors="replace"):
        m = re.match(r"(c?ob|c?fn)=(?:\((\d+)\))?\s*(.*)", line.rstrip("\n"))
        if not m:
            continue
        kind, i, name = m.groups()
        key = (kind.lstrip("c"), i)
        if i and name:
            ids[key] = name
        name = ids.get(key, name) if i else name
        if kind == "ob":
            ob = name
        elif kind == "fn" and ob and ob.endswith(obj):
            names.add(name)
out = set()
for n in names:
    if n.startswith(("0x", "(")):
        continue
    prefix = ".text.startup." if n.startswith("_GLOBAL__sub_I_") or n == "main" else ".text."
    out.add(prefix + n)
    m = re.match(r"(.*[^CD])([CD])1(E.*)", n)
    if m:
        out.add(prefix + m.group(1) + m.group(2) + "2" + m.group(3))
print("\n".join(sorted(out)))
PY
}
sections /app/dirirezud "$folder"/win?.1 >"$here/cmake/startup_order.txt"
sections /app/dirirezud-cli "$folder"/cli? >"$here/cmake/startup_order_cli.txt"
wc -l "$here/cmake/startup_order.txt" "$here/cmake/startup_order_cli.txt"
