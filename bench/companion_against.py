#!/usr/bin/python3
"""Whole-process time and peak RSS of companion commands against the floors, run in turns
(A F N A F N ...) so that the machine's load falls on all alike. F is the least QtCore command
(clifloor), N is `ncal` for the same month, for the record. Prints the median times, the median
over turns of A/F and A/N, and the peak RSS from GNU time in separate runs (a child of this
script would carry the script's own high-water mark over its exec).  Usage: companion_against.py RUNS CLI CLIFLOOR"""
import statistics, subprocess, sys, time

def run(cmd):
    t0 = time.perf_counter()
    subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return time.perf_counter() - t0

def rss(cmd):
    r = subprocess.run(["/usr/bin/time", "-f", "%M"] + cmd, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, text=True, check=False)
    return int(r.stderr.split()[-1]) / 1024.0

def main():
    runs, cli, floor = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    ncal = ["ncal", "12", "2026"]
    for args in (["month", "2026", "12"], ["day", "2026-12-22", "--json"]):
        cmds = ([cli] + args, [floor], ncal)
        for _ in range(3):
            for c in cmds: run(c)
        turns = [[run(c) for c in cmds] for _ in range(max(runs, 51))]
        med = lambda k: statistics.median(t[k] for t in turns)
        rf = statistics.median(t[0] / t[1] for t in turns)
        rn = statistics.median(t[0] / t[2] for t in turns)
        mem = [statistics.median(rss(c) for _ in range(5)) for c in cmds[:2]]
        print(f"{' '.join(args):20s} {med(0) * 1e3:6.2f} ms {mem[0]:5.1f} MiB | "
              f"clifloor {med(1) * 1e3:6.2f} ms {mem[1]:5.1f} MiB | ncal {med(2) * 1e3:5.2f} ms | "
              f"this/clifloor {rf:.3f}  this/ncal {rn:.2f}")

main()
