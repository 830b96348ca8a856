#!/usr/bin/python3
"""Runs linalg_bench and times numpy/scipy on the same operations in this run.

Usage: /usr/bin/python3 bench/linalg_numpy.py [--threads N] [path/to/linalg_bench]
Prints, per operation and size, both times and the ratio Nuvrel / numpy.
The numpy side computes what the built-in computes: all factors of lu, qr
and svd (the built-in fills every output), the upper Cholesky factor, the
matrix exponential and a square solve.
"""
import json
import os
import subprocess
import sys
import timeit

if "--threads" in sys.argv:
    _i = sys.argv.index("--threads")
    os.environ["OPENBLAS_NUM_THREADS"] = sys.argv[_i + 1]
    del sys.argv[_i:_i + 2]

import numpy as np  # noqa: E402  (after the thread setting on purpose)
import scipy.linalg as sl  # noqa: E402

SIZES = (200, 1000)


def default_binary():
    build = os.environ.get("NUVREL_BUILD_DIR",
                           os.path.join(os.path.dirname(__file__), "..", "build"))
    return os.path.join(build, "bench", "linalg_bench")


def operations(n):
    rng = np.random.default_rng(1)
    a = rng.standard_normal((n, n)) / np.sqrt(n) + 2.0 * np.eye(n)
    s = a.T @ a
    b = np.random.default_rng(3).standard_normal((n, 1))
    e = a / n
    return {
        "Lu": lambda: sl.lu(a),
        "Qr": lambda: np.linalg.qr(a, mode="complete"),
        "Svd": lambda: np.linalg.svd(a),
        "Chol": lambda: np.linalg.cholesky(s).T,
        "Expm": lambda: sl.expm(e),
        "Mldivide": lambda: np.linalg.solve(a, b),
    }


def time_ms(fn, budget=0.5):
    fn()  # warm-up
    timer = timeit.Timer(fn)
    number, elapsed = timer.autorange()
    repeats = max(3, int(budget / max(elapsed, 1e-9)))
    best = min(timer.repeat(repeat=min(repeats, 10), number=number))
    return 1000.0 * best / number


def nuvrel_times(binary):
    out = subprocess.run([binary, "--benchmark_format=json"], check=True,
                         capture_output=True, text=True).stdout
    times = {}
    for entry in json.loads(out)["benchmarks"]:
        name, size = entry["name"].split("/")[:2]
        unit = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[entry["time_unit"]]
        times[(name.removeprefix("BM_"), int(size))] = entry["real_time"] * unit
    return times


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else default_binary()
    ours = nuvrel_times(binary)
    print(f"OpenBLAS threads: {os.environ.get('OPENBLAS_NUM_THREADS', 'default')}")
    print(f"{'operation':<10}{'n':>6}{'Nuvrel ms':>12}{'numpy ms':>12}{'ratio':>8}")
    for n in SIZES:
        for op, fn in operations(n).items():
            if (op, n) not in ours:
                continue
            theirs = time_ms(fn)
            mine = ours[(op, n)]
            print(f"{op:<10}{n:>6}{mine:>12.3f}{theirs:>12.3f}{mine / theirs:>8.2f}")


if __name__ == "__main__":
    main()
