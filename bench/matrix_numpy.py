#!/usr/bin/python3
"""Runs matrix_bench and times the same operations with numpy in this run.

Usage: /usr/bin/python3 bench/matrix_numpy.py [--threads N] [path/to/matrix_bench]
Prints, per operation and size, both times and the ratio Nuvrel / numpy.
--threads sets OPENBLAS_NUM_THREADS for both sides, so a busy machine
still compares like with like.
"""
import numpy_compare

numpy_compare.take_threads_option()

import numpy as np  # noqa: E402  (after the thread setting on purpose)
import scipy.linalg  # noqa: E402

SIZES = (100, 200, 500, 1000)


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


def main():
    numpy_compare.compare("matrix_bench", SIZES, numpy_operations)


if __name__ == "__main__":
    main()
