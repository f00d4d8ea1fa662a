#!/usr/bin/env python3
"""Peer/Ours time ratios of paired benchmark cases.

Reads Google Benchmark JSON on standard input and prints, for every case measured both as
Ours/<case> and as Peer_<peer>/<case>, the time per sample of each side and how many times
faster ours is: CPU time per sample, or wall time for cases measured in real time (the
threaded ones), which keeps the ratio steady on a machine shared with other work. With
repetitions, the medians are compared.

  noise_bench --benchmark_format=json --benchmark_repetitions=5 | bench/ratios.py
"""

import json
import sys


def times(benchmarks):
    """Time per iteration in ns by name; medians where aggregates exist."""
    plain, medians = {}, {}
    for b in benchmarks:
        scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[b.get("time_unit", "ns")]
        name = b.get("run_name", b["name"])
        t = (b["real_time"] if "/real_time" in name else b["cpu_time"]) * scale
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                medians[name] = t
        else:
            plain.setdefault(name, t)
    plain.update(medians)
    return plain


def main():
    t = times(json.load(sys.stdin)["benchmarks"])
    rows = []
    for name, ours in t.items():
        if not name.startswith("Ours/"):
            continue
        case = name[len("Ours/"):]
        for other, peer in t.items():
            prefix, _, rest = other.partition("/")
            if prefix.startswith("Peer_") and rest == case:
                rows.append((case, prefix, ours, peer))
    for case, prefix, ours, peer in sorted(rows):
        print(f"{case:40} ours {ours:9.1f} ns  {prefix} {peer:9.1f} ns  x{peer / ours:5.2f}")
    return 0 if rows else 1


if __name__ == "__main__":
    sys.exit(main())
