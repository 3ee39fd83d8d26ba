#!/usr/bin/env bash
# What `cmake --install` and `cpack -G DEB` put on a machine, checked the way a desktop and
# Debian's tools see it. Usage: install_test.sh files|launcher|deb BUILD_DIR SOURCE_DIR WORK_DIR
set -uo pipefail
what="$1" build="$2" source="$3" work="$4"
cmake="${CMAKE:-cmake}" cpack="${CPACK:-cpack}"
CONFIGURED_DATA="${CONFIGURED_DATA:-/usr/local/share/dirirezud}"
PRINT_FROM_BIN="${PRINT_FROM_BIN:-../lib/dirirezud/plugins/libdirirezud-print.so}"
id=io.github.dirirezud.Dirirezud
failures=0
pass() { echo "ok - $*"; }
fail() { echo "not ok - $*"; failures=$((failures + 1)); }
check() { local name="$1"; shift; if "$@"; then pass "$name"; else fail "$name"; fi; }

rm -rf "$work" && mkdir -p "$work" || exit 1
cd "$work" || exit 1

install_to() {   # install_to PREFIX [DESTDIR]
  DESTDIR="${2:-}" "$cmake" --install "$build" --prefix "$1" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; echo "not ok - cmake --install --prefix $1"; exit 1; }
}

desktop_key() { sed -n "s/^$2=//p" "$1" | head -n1; }

png_size() {     # width x height from the PNG header
  local w h
  w=$(od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
  h=$(od -An -tu1 -j20 -N4 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
  echo "${w}x${h}"
}

man_renders_clean() {   # no warning from man, groff or the encoding step, and the page's heading
  local page="$1" heading="$2" out err
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$work/man.err") || return 1
  err=$(cat "$work/man.err")
  [ -z "$err" ] || { echo "$err"; return 1; }
  grep -q "$heading" <<<"$out"
}

# Waits until the started window program has made its three files in $1 (and still runs).
wait_for_files() {
  local dir="$1" pid="$2" i
  for i in $(seq 1 300); do
    if [ -f "$dir/Calendar.ini" ] && [ -f "$dir/Constprz.dat" ] && [ -f "$dir/Varprz.dat" ]; then
      kill -0 "$pid" 2>/dev/null && return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

stop() { kill "$1" 2>/dev/null; wait "$1" 2>/dev/null; true; }

no_files_in() { ! ls "$1"/Calendar.ini "$1"/Constprz.dat "$1"/Varprz.dat >/dev/null 2>&1; }

# Starts a command in folder $1 with the environment given before it, offscreen.
start_in() {
  local dir="$1"; shift
  (cd "$dir" && exec env QT_QPA_PLATFORM=offscreen "$@" >"$work/program.log" 2>&1) &
  started=$!
}

case "$what" in
files)
  p="$work/prefix"
  install_to "$p"
  for f in bin/dirirezud bin/dirirezud-cli libexec/dirirezud/dirirezud-start; do
    check "$f is installed and executable" test -x "$p/$f"
  done
  for f in share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
           share/icons/hicolor/scalable/apps/$id.svg \
           share/man/ru/man1/dirirezud.1.gz share/man/ru/man1/dirirezud-cli.1.gz \
           share/man/man1/dirirezud.1.gz share/man/man1/dirirezud-cli.1.gz \
           share/doc/dirirezud/copyright share/doc/dirirezud/changelog.gz; do
    check "$f is installed" test -s "$p/$f"
  done
  for s in 16 22 24 32 48 64 128 256; do
    png="$p/share/icons/hicolor/${s}x${s}/apps/$id.png"
    check "the ${s}x${s} icon is a PNG of that size" test "$(png_size "$png" 2>/dev/null)" = "${s}x${s}"
  done
  for page in src/help/Help/about.htm src/help/about.htm; do
    if [ -f "$source/$page" ]; then
      check "the help page is installed" cmp -s "$source/$page" "$p/share/dirirezud/Help/about.htm"
      break
    fi
  done

  # Installed anywhere (and packaged for /usr), the programs must find their data relative to
  # themselves: a data folder fixed when building names the wrong place.
  for f in bin/dirirezud bin/dirirezud-cli; do
    check "$f does not name the data folder of the build's own prefix" \
      bash -c '! grep -qaF "$0" "$1"' "$CONFIGURED_DATA" "$p/$f"
  done

  # The print library, loaded on the first print from where the program's own file says.
  check "the print library is installed where the program looks for it" test -s "$p/bin/$PRINT_FROM_BIN"
  check "the window program names that place relative to itself" grep -qaF "$PRINT_FROM_BIN" "$p/bin/dirirezud"
  check "the window program does not link Qt's print support" \
    bash -c '! readelf -d "$0" | grep -q "libQt6PrintSupport"' "$p/bin/dirirezud"
  check "every library the print library needs is found" \
    bash -c 'ldd "$0" >/dev/null && ! ldd "$0" | grep -q "not found"' "$p/bin/$PRINT_FROM_BIN"

  desktop="$p/share/applications/$id.desktop"
  check "desktop-file-validate accepts the menu entry" desktop-file-validate "$desktop"
  check "the menu entry starts the installed launcher" \
    test "$(desktop_key "$desktop" Exec)" = "$p/libexec/dirirezud/dirirezud-start"
  check "the menu entry's icon is the application id" test "$(desktop_key "$desktop" Icon)" = "$id"
  check "the menu entry is in Office and Calendar" \
    test "$(desktop_key "$desktop" Categories)" = "Office;Calendar;Qt;"
  for key in 'Name\[ru\]' 'Comment\[ru\]' 'Keywords\[ru\]' Name Comment Keywords; do
    check "the menu entry has $key" test -n "$(desktop_key "$desktop" "$key")"
  done

  meta="$p/share/metainfo/$id.metainfo.xml"
  check "appstreamcli validates the metadata" appstreamcli validate --no-net "$meta"
  check "the metadata is named by the application id" grep -q "<id>$id</id>" "$meta"
  check "the metadata launches the menu entry" \
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta"

  check "dirirezud(1) in Russian renders without warnings" \
    man_renders_clean "$p/share/man/ru/man1/dirirezud.1.gz" "ИМЯ"
  check "dirirezud-cli(1) in Russian renders without warnings" \
    man_renders_clean "$p/share/man/ru/man1/dirirezud-cli.1.gz" "КОД ВОЗВРАТА"
  check "dirirezud(1) in English renders without warnings" \
    man_renders_clean "$p/share/man/man1/dirirezud.1.gz" "NAME"
  check "dirirezud-cli(1) in English renders without warnings" \
    man_renders_clean "$p/share/man/man1/dirirezud-cli.1.gz" "EXIT STATUS"
  check "dirirezud(1) names the installed launcher" \
    bash -c "zcat '$p/share/man/ru/man1/dirirezud.1.gz' | sed 's/\\\\://g' | grep -qF '$p/libexec/dirirezud/dirirezud-start'"
  check "dirirezud(1) names the installed print library" \
    bash -c "zcat '$p/share/man/ru/man1/dirirezud.1.gz' | sed 's/\\\\://g' | grep -qF '$(cd "$p/bin/$(dirname "$PRINT_FROM_BIN")" && pwd)/$(basename "$PRINT_FROM_BIN")'"

  # The companion's manual pages keep up with its own help: every command and option it lists.
  help=$("$p/bin/dirirezud-cli" --help)
  ru=$(zcat "$p/share/man/ru/man1/dirirezud-cli.1.gz" | sed 's/\\-/-/g')
  en=$(zcat "$p/share/man/man1/dirirezud-cli.1.gz" | sed 's/\\-/-/g')
  for cmd in $(grep -o 'dirirezud-cli [a-z]*' <<<"$help" | awk '{print $2}' | sort -u); do
    check "the manual pages document the command $cmd" \
      bash -c 'grep -q "^\.B dirirezud-cli $0\$" <<<"$1" && grep -q "^\.B dirirezud-cli $0\$" <<<"$2"' \
      "$cmd" "$ru" "$en"
  done
  for opt in $(grep -o -- '--[a-z]*' <<<"$help" | sort -u); do
    check "the manual pages document the option $opt" \
      bash -c 'grep -q -- "$0" <<<"$1" && grep -q -- "$0" <<<"$2"' "$opt" "$ru" "$en"
  done

  # DESTDIR stages the files, while what they name is the final prefix.
  install_to /opt/dirirezud-test "$work/dest"
  staged="$work/dest/opt/dirirezud-test"
  check "DESTDIR is honoured" test -x "$staged/bin/dirirezud"
  check "nothing is written to the prefix itself under DESTDIR" test ! -e /opt/dirirezud-test
  check "the staged menu entry names the final launcher path" \
    test "$(desktop_key "$staged/share/applications/$id.desktop" Exec)" = \
         "/opt/dirirezud-test/libexec/dirirezud/dirirezud-start"
  check "the staged launcher still runs the program beside it" \
    grep -q '"\$here/../../bin/dirirezud"' "$staged/libexec/dirirezud/dirirezud-start"

  # A prefix with a blank: the menu entry quotes the launcher's path, and stays valid.
  install_to "$work/with blank"
  spaced="$work/with blank/share/applications/$id.desktop"
  check "a prefix with a blank gives a valid menu entry" desktop-file-validate "$spaced"
  check "and its Exec quotes the launcher's path" \
    test "$(desktop_key "$spaced" Exec)" = "\"$work/with blank/libexec/dirirezud/dirirezud-start\""
  ;;

launcher)
  p="$work/prefix"
  install_to "$p"
  exec_line=$(desktop_key "$p/share/applications/$id.desktop" Exec)
  mkdir -p home start xdg

  # From the menu, with no XDG_DATA_HOME: the files go to ~/.local/share/dirirezud.
  start_in start env -u XDG_DATA_HOME HOME="$work/home" $exec_line
  if wait_for_files "$work/home/.local/share/dirirezud" "$started"; then
    pass "from the menu the files are made in ~/.local/share/dirirezud"
  else
    fail "from the menu the files are made in ~/.local/share/dirirezud"; cat "$work/program.log"
  fi
  stop "$started"
  check "from the menu no file is left in the folder it was started from" no_files_in start

  # XDG_DATA_HOME, when set and absolute, is where the data folder goes.
  start_in start env HOME="$work/home2" XDG_DATA_HOME="$work/xdg" $exec_line
  check "from the menu the files follow XDG_DATA_HOME" wait_for_files "$work/xdg/dirirezud" "$started"
  stop "$started"
  check "with XDG_DATA_HOME nothing goes to HOME" test ! -e "$work/home2"

  # A relative XDG_DATA_HOME is ignored, as the base directory rules say.
  start_in start env HOME="$work/home3" XDG_DATA_HOME=relative $exec_line
  check "a relative XDG_DATA_HOME is ignored" \
    wait_for_files "$work/home3/.local/share/dirirezud" "$started"
  stop "$started"
  check "a relative XDG_DATA_HOME makes no folder" test ! -e start/relative
  check "after all menu starts the starting folder is still empty" no_files_in start

  # A data folder that cannot be made: the launcher says so and does not start the program.
  touch "$work/blocker"
  (cd start && env -u XDG_DATA_HOME HOME="$work/blocker" $exec_line >"$work/blocked.log" 2>&1)
  rc=$?
  check "a data folder that cannot be made is an error" test "$rc" -ne 0
  check "and the launcher says which folder" grep -q "blocker/.local/share/dirirezud" "$work/blocked.log"
  check "and nothing is written to the starting folder" no_files_in start

  # From a shell the program keeps its files in the current folder, as always.
  mkdir -p shell
  start_in shell env -u XDG_DATA_HOME HOME="$work/home4" "$p/bin/dirirezud"
  check "from a shell the files are made in the current folder" wait_for_files shell "$started"
  stop "$started"
  check "from a shell no data folder is made" test ! -e "$work/home4/.local/share/dirirezud"
  ;;

deb)
  (cd "$build" && "$cpack" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; echo "not ok - cpack -G DEB"; exit 1; }
  deb=$(ls "$work"/out/dirirezud_*.deb 2>/dev/null | head -n1)
  check "cpack made a .deb" test -f "$deb"
  [ -f "$deb" ] || exit 1
  check "the package is named dirirezud" test "$(dpkg-deb -f "$deb" Package)" = dirirezud
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "# Depends: $depends"
  for pkg in libqt6core6 libqt6gui6 libqt6widgets6 libc6 libstdc++6 fonts-liberation2 qt6-translations-l10n; do
    check "Depends names $pkg" bash -c 'tr -d " " <<<"$1" | tr "," "\n" | sed "s/(.*//" | grep -qxF "$0"' \
      "$pkg" "$depends"
  done
  check "the Qt libraries in Depends carry versions" grep -qE 'libqt6core6 \(>= 6\.' <<<"$depends"

  contents=$(dpkg-deb -c "$deb")
  for f in usr/bin/dirirezud usr/bin/dirirezud-cli usr/libexec/dirirezud/dirirezud-start \
           usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
           usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/icons/hicolor/48x48/apps/$id.png \
           usr/share/man/ru/man1/dirirezud.1.gz usr/share/man/ru/man1/dirirezud-cli.1.gz \
           usr/share/doc/dirirezud/copyright usr/share/doc/dirirezud/changelog.gz; do
    check "the package holds /$f" grep -qE " \./$f\$" <<<"$contents"
  done
  check "every file in the package belongs to root" \
    bash -c '! awk "{print \$2}" <<<"$0" | grep -qv "^root/root$"' "$contents"

  dpkg-deb -x "$deb" "$work/root"
  check "the packaged menu entry starts /usr/libexec/dirirezud/dirirezud-start" \
    test "$(desktop_key "$work/root/usr/share/applications/$id.desktop" Exec)" = \
         /usr/libexec/dirirezud/dirirezud-start
  check "the packaged programs are stripped" \
    bash -c '! file "$0"/usr/bin/* | grep -q "not stripped"' "$work/root"
  check "the package holds the print library where the packaged program looks for it" \
    test -s "$work/root/usr/bin/$PRINT_FROM_BIN"
  check "and it is stripped" bash -c '! file -L "$0" | grep -q "not stripped"' "$work/root/usr/bin/$PRINT_FROM_BIN"
  check "Depends names libqt6printsupport6, which only the print library links" \
    bash -c 'tr -d " " <<<"$0" | tr "," "\n" | sed "s/(.*//" | grep -qxF libqt6printsupport6' "$depends"

  lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
  rc=$?
  grep -v 'root privileges' "$work/lintian.log" | sed 's/^/# /'
  check "lintian reports no errors" test "$rc" -eq 0
  ;;
*)
  echo "unknown test: $what" >&2; exit 2 ;;
esac

echo "$what: $failures failed"
[ "$failures" -eq 0 ]
