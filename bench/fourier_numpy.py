#!/usr/bin/python3
"""The Python side of fourier_bench.

fourier_bench runs this file as the setup of the Python it keeps beside it
(bench/BenchPython), then times np.fft.fft of each array in turns with its
own calls. The data is what the bench gives its side: sin(1:n) for each
length n.
"""
import numpy as np

LENGTHS = {"fft_2pow20": 1 << 20, "fft_prime_1000003": 1000003}

data = {name: np.sin(np.arange(1, n + 1, dtype=float)) for name, n in LENGTHS.items()}
