#!/usr/bin/env bash
# Runs atspi_focus_test.py under an X server and a session bus of its own; skips (77) where
# the tools are missing.
set -u
here="$(cd "$(dirname "$0")" && pwd)"
for tool in xvfb-run dbus-run-session xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "skipped: no at-spi-bus-launcher"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: no pyatspi"; exit 77; }
exec timeout 60 xvfb-run -a -s "-screen 0 800x800x24" dbus-run-session -- /usr/bin/python3 "$here/atspi_focus_test.py" "$1"
