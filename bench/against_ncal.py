#!/usr/bin/python3
"""Whole-process time of companion commands against `ncal` for the same month, run in pairs
(A B A B ...) so that the machine's load falls on both alike; prints the median ratio."""
import statistics, subprocess, sys, time

def seconds(cmd):
    t0 = time.perf_counter()
    subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return time.perf_counter() - t0

def main():
    runs, cli = int(sys.argv[1]), sys.argv[2]
    ncal = ["ncal", "12", "2026"]
    for args in (["month", "2026", "12"], ["day", "2026-12-22", "--json"]):
        pairs = []
        for _ in range(3):
            seconds([cli] + args), seconds(ncal)
        for _ in range(max(runs, 51)):
            a = seconds([cli] + args)
            b = seconds(ncal)
            pairs.append((a, b))
        ratio = statistics.median(a / b for a, b in pairs)
        print(f"{' '.join(args):28s} {statistics.median(a for a, _ in pairs) * 1e3:7.2f} ms  "
              f"ncal {statistics.median(b for _, b in pairs) * 1e3:6.2f} ms  ratio {ratio:.2f}")

main()
