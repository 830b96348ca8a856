#!/usr/bin/python3
"""Runs matrix_bench and times the same operations with numpy in this run.

Usage: /usr/bin/python3 bench/matrix_numpy.py [--threads N] [path/to/matrix_bench]
Prints, per operation and size, both times and the ratio Nuvrel / numpy.
--threads sets OPENBLAS_NUM_THREADS for both sides, so a busy machine
still compares like with like.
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
import scipy.linalg  # noqa: E402

SIZES = (100, 200, 500, 1000)


def default_binary():
    build = os.environ.get("NUVREL_BUILD_DIR",
                           os.path.join(os.path.dirname(__file__), "..", "build"))
    return os.path.join(build, "bench", "matrix_bench")


def test_matrix(n, seed):
    rng = np.random.default_rng(seed)
    return rng.standard_normal((n, n)) / np.sqrt(n) + 2.0 * np.eye(n)


def numpy_operations(n):
    a = test_matrix(n, 1)
    b = test_matrix(n, 2)
    rhs = np.random.default_rng(3).standard_normal((n, 1))
    spd = a.T @ a / n + np.eye(n)
    return {
        "MatMul": lambda: a @ b,
        "Solve": lambda: np.linalg.solve(a, rhs),
        "Inv": lambda: np.linalg.inv(a),
        "Det": lambda: np.linalg.det(a),
        "Eig": lambda: np.linalg.eig(a),
        "Svd": lambda: np.linalg.svd(a),
        "Qr": lambda: np.linalg.qr(a),
        "Chol": lambda: np.linalg.cholesky(spd),
        "Lu": lambda: scipy.linalg.lu(a),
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
        for op, fn in numpy_operations(n).items():
            if (op, n) not in ours:
                continue
            theirs = time_ms(fn)
            mine = ours[(op, n)]
            print(f"{op:<10}{n:>6}{mine:>12.3f}{theirs:>12.3f}{mine / theirs:>8.2f}")


if __name__ == "__main__":
    main()
