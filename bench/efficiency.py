#!/usr/bin/env python3
"""Parallel efficiency of the tiled renderer, from render_bench's JSON on standard input.

For every case and thread count N, with R(N) the best rate seen over the repetitions:
  linear    R_tiled(N) / (N R_tiled(1))                    1.0 is linear scaling
  machine   R_independent(N) / (N R_independent(1))        what N lone renders reach at once
  renderer  linear / machine                               the renderer's own loss
The best of the repetitions is used because interference from other work only ever slows a run.

  render_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \\
    --benchmark_format=json | bench/efficiency.py
"""

import json
import re
import sys


def best_rates(benchmarks):
    """Best Msamples/s by (kind, case, threads) over the plain (non-aggregate) runs."""
    rates = {}
    for b in benchmarks:
        if b.get("run_type") == "aggregate" or "Msamples/s" not in b:
            continue
        m = re.match(r"(Tiled|Independent)/(.+)/threads:(\d+)", b.get("run_name", b["name"]))
        if not m:
            continue
        key = (m.group(1), m.group(2), int(m.group(3)))
        rates[key] = max(rates.get(key, 0.0), b["Msamples/s"])
    return rates


def main():
    rates = best_rates(json.load(sys.stdin)["benchmarks"])
    cases = sorted({case for kind, case, _ in rates if kind == "Tiled"})
    print(f"{'case':28} {'threads':>7} {'Msamples/s':>11} {'linear':>7} {'machine':>8} {'renderer':>9}")
    rows = 0
    for case in cases:
        one = rates.get(("Tiled", case, 1))
        if not one:
            continue
        for n in sorted(t for kind, c, t in rates if kind == "Tiled" and c == case):
            tiled = rates[("Tiled", case, n)]
            linear = tiled / (n * one)
            alone, together = rates.get(("Independent", case, 1)), rates.get(("Independent", case, n))
            if alone and together:
                machine = together / (n * alone)
                shown = f"{machine:8.3f} {linear / machine:9.3f}"
            else:
                shown = f"{'-':>8} {'-':>9}"
            print(f"{case:28} {n:7} {tiled:11.2f} {linear:7.3f} {shown}")
            rows += 1
    return 0 if rows else 1


if __name__ == "__main__":
    sys.exit(main())
