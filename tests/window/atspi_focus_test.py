#!/usr/bin/python3
"""The focused day cell as a screen reader sees it: over AT-SPI, on an X display and a
session bus of its own (run by atspi_focus_test.sh)."""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

app_path = sys.argv[1]
quiet = dict(stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], **quiet)
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", ASAN_OPTIONS="detect_leaks=0")
env.pop("QT_QPA_PLATFORM", None)
folder = tempfile.TemporaryDirectory()
time.sleep(0.5)
app = subprocess.Popen([app_path], cwd=folder.name, env=env, **quiet)


def focused():
    desk = pyatspi.Registry.getDesktop(0)
    for i in range(desk.childCount):
        a = desk.getChildAtIndex(i)
        if a is None or a.name != "dirirezud":
            continue
        found = pyatspi.findDescendant(a, lambda o: o.getState().contains(pyatspi.STATE_FOCUSED))
        if found is not None:
            return found
    return None


heard = []


def on_focus(event):
    try:
        heard.append((event.source.getRoleName(), event.source.name))
    except Exception:
        heard.append(None)


def keys(*names):
    for k in names:
        subprocess.run(["xdotool", "key", k], check=True)
        time.sleep(0.3)
    end = time.time() + 0.5
    while time.time() < end:
        pyatspi.Registry.pumpQueuedEvents()
        time.sleep(0.02)


failures = []
try:
    win = subprocess.run(["xdotool", "search", "--sync", "--name", "Zerize Dirirezud"],
                         capture_output=True, text=True, timeout=20, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", win], check=True, timeout=10)
    time.sleep(0.5)
    pyatspi.Registry.registerEventListener(on_focus, "focus:")
    keys("Tab", "Tab", "Tab")
    cell = focused()
    day = re.compile(r"^(\d+) [а-я]+ \d+ года, [а-я]+")
    if cell is None:
        failures.append("nothing reports the focus")
    else:
        first = cell.name
        m = day.match(cell.description)
        if not first.isdigit() or not m or m.group(1) != first:
            failures.append("focused: %r %r" % (cell.name, cell.description))
        # The reader is told of the cell itself, last.
        if not heard or heard[-1] != ("label", first):
            failures.append("focus events on Tab: %r" % heard)
        keys("Down")
        cell = focused()
        expected = {str(int(first) + 1), "1"}
        if cell is None or cell.name not in expected or not cell.description.startswith(cell.name + " "):
            failures.append("after Down: %r" % (None if cell is None else (cell.name, cell.description)))
        elif not heard or heard[-1] != ("label", cell.name):
            failures.append("focus events on Down: %r" % heard)
finally:
    app.terminate()
    app.wait(10)
    bus.terminate()
    bus.wait(10)
for f in failures:
    print(f)
sys.exit(1 if failures else 0)
