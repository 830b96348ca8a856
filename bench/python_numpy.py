#!/usr/bin/python3
"""Times numpy's own fft for the warm fallback rows of python_bench.

python_bench runs this script once and reports each numpy time beside its
own, so the difference is the cost of the exchange. Prints one JSON object:
size -> best seconds per call, on the samples python_bench sends
(sin(0.01 i) + 0.001 i).
"""
import json
import sys
import timeit

import numpy as np

times = {}
for n in (int(a) for a in sys.argv[1:]):
    i = np.arange(n, dtype=float)
    x = np.sin(0.01 * i) + 0.001 * i
    timer = timeit.Timer(lambda: np.fft.fft(x))
    loops, _ = timer.autorange()
    times[str(n)] = min(timer.repeat(repeat=5, number=loops)) / loops
print(json.dumps(times))
