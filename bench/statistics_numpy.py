#!/usr/bin/python3
"""Times the statistics operations of statistics_bench with numpy.

statistics_bench runs this script once and reports each numpy time beside
its own. Prints one JSON object: operation name -> best seconds per call on
the same 1 x 10^6 data (uniform in [0, 1), seed 7).
"""
import json
import sys
import timeit

import numpy as np

N = int(sys.argv[1]) if len(sys.argv) > 1 else 1_000_000
x = np.random.default_rng(7).random(N)

operations = {
    "sum": lambda: np.sum(x),
    "mean": lambda: np.mean(x),
    "std": lambda: np.std(x, ddof=1),
    "sort": lambda: np.sort(x),
    "cumsum": lambda: np.cumsum(x),
}

times = {}
for name, op in operations.items():
    timer = timeit.Timer(op)
    loops, _ = timer.autorange()
    times[name] = min(timer.repeat(repeat=5, number=loops)) / loops
print(json.dumps(times))
