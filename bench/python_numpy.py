#!/usr/bin/python3
"""Times numpy's and scipy's own calls for the warm rows of python_bench.

python_bench runs this script once and reports each time beside its own,
so the difference is the cost of the exchange. An argument n times numpy's
fft of n samples; "name:n" times the scipy call behind the Python-backed
built-in or command `name` on n samples. Prints one JSON object: argument ->
best seconds per call, on the samples python_bench sends
(sin(0.01 i) + 0.001 i).
"""
import json
import sys
import timeit

import numpy as np



def samples(n):
    i = np.arange(n, dtype=float)
    return np.sin(0.01 * i) + 0.001 * i


def scipy_call(name):
    import scipy.fft as sp_fft
    import scipy.signal as sp_signal

    def envelope(x):
        mean = np.mean(x)
        spread = np.abs(sp_signal.hilbert(x - mean))
        return mean + spread, mean - spread

    calls = {
        'dct': lambda x: sp_fft.dct(x, type=2, norm='ortho'),
        'idct': lambda x: sp_fft.idct(x, type=2, norm='ortho'),
        'dst': lambda x: sp_fft.dst(x, type=1) / 2.0,
        'idst': lambda x: sp_fft.dst(x, type=1) / (x.size + 1),
        'envelope': envelope,
        'periodogram': lambda x: sp_signal.periodogram(x, fs=2 * np.pi, window='boxcar',
                                                       nfft=1 << int(np.ceil(np.log2(x.size))),
                                                       detrend=False, scaling='density'),
    }
    return calls[name]


times = {}
for arg in sys.argv[1:]:
    name, _, size = arg.rpartition(':')
    x = samples(int(size))
    call = scipy_call(name) if name else np.fft.fft
    timer = timeit.Timer(lambda: call(x))
    loops, _ = timer.autorange()
    times[arg] = min(timer.repeat(repeat=5, number=loops)) / loops
print(json.dumps(times))
