#!/usr/bin/python3
"""Runs linalg_bench and times numpy/scipy on the same operations in this run.

Usage: /usr/bin/python3 bench/linalg_numpy.py [--threads N] [path/to/linalg_bench]
Prints, per operation and size, both times and the ratio Nuvrel / numpy.
The numpy side computes what the built-in computes: all factors of lu, qr
and svd (the built-in fills every output), the upper Cholesky factor, the
matrix exponential and a square solve.
"""
import numpy_compare

numpy_compare.take_threads_option()

import numpy as np  # noqa: E402  (after the thread setting on purpose)
import scipy.linalg as sl  # noqa: E402

SIZES = (200, 1000)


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


def main():
    numpy_compare.compare("linalg_bench", SIZES, operations)


if __name__ == "__main__":
    main()
