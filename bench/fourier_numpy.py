#!/usr/bin/python3
"""Times the transforms of fourier_bench with numpy.

fourier_bench runs this script once and reports each numpy time beside its
own. Prints one JSON object: operation name -> best seconds per call on the
same data (sin(1:n) for each length n).
"""
import json
import timeit

import numpy as np

LENGTHS = {"fft_2pow20": 1 << 20, "fft_prime_1000003": 1000003}

times = {}
for name, n in LENGTHS.items():
    x = np.sin(np.arange(1, n + 1, dtype=float))
    timer = timeit.Timer(lambda: np.fft.fft(x))
    loops, _ = timer.autorange()
    times[name] = min(timer.repeat(repeat=5, number=loops)) / loops
print(json.dumps(times))
