#!/usr/bin/env python3
"""Fails when a source file includes one from a layer above its own, or when the folders'
includes run in a circle. Layers, lowest first: the logic folders, forms/, ui/."""
import re
import sys
from pathlib import Path

src = Path(sys.argv[1])
LAYER = {"forms": 2, "ui": 3}  # every other folder of src/ is logic
include = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]*"', re.M)
folders = {p.name for p in src.iterdir() if p.is_dir()}

faults, edges, scanned = [], {}, 0
for path in sorted(src.rglob("*")):
    if path.suffix not in (".h", ".cpp", ".in") or not path.is_file():
        continue
    here = path.relative_to(src).parts[0]
    for target in include.findall(path.read_text(encoding="utf-8")):
        if target not in folders:
            continue  # a generated or system header
        scanned += 1
        if LAYER.get(target, 1) > LAYER.get(here, 1):
            faults.append(f"{path.relative_to(src)} includes {target}/, a layer above its own")
        if target != here:
            edges.setdefault(here, set()).add(target)

# A circle among the folders: a folder reached again while its own includes are followed.
state = {}
def visit(folder, trail):
    state[folder] = "open"
    for nxt in sorted(edges.get(folder, ())):
        if state.get(nxt) == "open":
            faults.append("circle: " + " -> ".join(trail[trail.index(nxt):] + [nxt]))
        elif nxt not in state:
            visit(nxt, trail + [nxt])
    state[folder] = "done"
for f in sorted(edges):
    if f not in state:
        visit(f, [f])

if scanned == 0:
    faults.append(f"no include between the folders of {src} was found: wrong folder?")
for f in faults:
    print(f)
sys.exit(1 if faults else 0)
