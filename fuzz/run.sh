#!/usr/bin/env bash
# Builds every fuzz target (clang, libFuzzer, address and undefined-behaviour sanitizers) and
# runs each for a bounded time, starting from its seed corpus in fuzz/corpus/<target>.
# Fails on any finding; the input that found it is left in build-fuzz/artifacts.
#   fuzz/run.sh [seconds per target]      (default: $FUZZ_SECONDS, else 60)
#   fuzz/run.sh --build                   build only
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${FUZZ_SECONDS:-60}"
build_only=0
case "${1:-}" in
  --build) build_only=1 ;;
  "") ;;
  *) seconds="$1" ;;
esac

"$here/scripts/deps.sh" --tests
out="$here/build-fuzz"
mkdir -p "$out/obj" "$out/artifacts"
read -r -a qt <<<"$(pkg-config --cflags Qt6Core)"
read -r -a qtlibs <<<"$(pkg-config --libs Qt6Core icu-i18n icu-uc)"
cxx=(clang++ -std=c++20 -g -O1 -fno-omit-frame-pointer -fPIC -Wall -Wextra
     -fsanitize=address,undefined -fno-sanitize-recover=undefined
     -I"$here/src" -I"$here/app" "${qt[@]}")
# What the build gives the sources besides: the version header it writes from the project.
version="$(sed -n 's/^project(dirirezud VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")"
mkdir -p "$out/generated/core"
sed "s/@PROJECT_VERSION@/${version:-0}/" "$here/src/core/version.h.in" >"$out/generated/core/version.h.new"
cmp -s "$out/generated/core/version.h.new" "$out/generated/core/version.h" 2>/dev/null ||
  mv "$out/generated/core/version.h.new" "$out/generated/core/version.h"
rm -f "$out/generated/core/version.h.new"
cxx+=(-I"$out/generated")
# CI sets DIRIREZUD_WERROR=ON: a warning fails the build there.
[ "${DIRIREZUD_WERROR:-OFF}" = ON ] && cxx+=(-Werror)

# The readers and parsers under test, with what they need of the program's logic (a link
# error names a function whose file is to be added here).
sources=("$here"/src/core/*.cpp "$here/src/holidays/holiday_records.cpp" "$here/src/church/church_week.cpp" "$here/src/church/pascha.cpp" "$here/app/cli/args.cpp"
         "$here/app/cli/place.cpp" "$here/app/cli/readings.cpp" "$here/app/cli/json_writer.cpp" "$here/app/cli/text_writer.cpp")
objects=()
pids=()
for src in "${sources[@]}"; do
  obj="$out/obj/$(basename "$(dirname "$src")")_$(basename "$src" .cpp).o"
  objects+=("$obj")
  if [ ! -e "$obj" ] || [ "$src" -nt "$obj" ] || [ -n "$(find "$here/src" "$here/app/cli" -name '*.h' -newer "$obj" -print -quit)" ]; then
    "${cxx[@]}" -fsanitize=fuzzer-no-link -c "$src" -o "$obj" & pids+=($!)
  fi
done
for p in "${pids[@]}"; do wait "$p"; done

targets=()
for f in "$here"/fuzz/*_fuzz.cpp; do
  name="$(basename "$f" _fuzz.cpp)"
  targets+=("$name")
  "${cxx[@]}" -fsanitize=fuzzer "$f" "${objects[@]}" "${qtlibs[@]}" -o "$out/$name"
done
((build_only)) && exit 0

failed=()
summary=()
for name in "${targets[@]}"; do
  # New inputs go to a corpus of the build, never into the seeds of the repository.
  work="$out/corpus/$name"
  mkdir -p "$work"
  log="$out/$name.log"
  echo "fuzz: $name for ${seconds}s"
  if "$out/$name" -max_total_time="$seconds" -max_len=4096 -timeout=20 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$out/artifacts/$name-" \
      "$work" "$here/fuzz/corpus/$name" >"$log" 2>&1; then
    :
  else
    failed+=("$name")
    tail -n 60 "$log"
  fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  summary+=("$(printf '%-16s %12s executions' "$name" "${runs:-?}")")
done
printf '%s\n' "${summary[@]}"
if ((${#failed[@]})); then
  echo "fuzz: findings in ${failed[*]} (inputs in $out/artifacts)" >&2
  exit 1
fi
