"""What the *_numpy.py comparisons share: the thread setting, numpy timing,
reading a Google Benchmark binary's times and the side-by-side table.

Import it before numpy: take_threads_option() must run first so that
OPENBLAS_NUM_THREADS reaches both sides.
"""
import json
import os
import subprocess
import sys
import timeit


def take_threads_option():
    """Removes --threads N from sys.argv and applies it to OpenBLAS."""
    if "--threads" in sys.argv:
        i = sys.argv.index("--threads")
        os.environ["OPENBLAS_NUM_THREADS"] = sys.argv[i + 1]
        del sys.argv[i:i + 2]


def default_binary(name):
    build = os.environ.get("NUVREL_BUILD_DIR",
                           os.path.join(os.path.dirname(__file__), "..", "build"))
    return os.path.join(build, "bench", name)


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


def compare(binary_name, sizes, operations):
    """Prints both times and the ratio Nuvrel / numpy per operation and size."""
    binary = sys.argv[1] if len(sys.argv) > 1 else default_binary(binary_name)
    ours = nuvrel_times(binary)
    print(f"OpenBLAS threads: {os.environ.get('OPENBLAS_NUM_THREADS', 'default')}")
    print(f"{'operation':<10}{'n':>6}{'Nuvrel ms':>12}{'numpy ms':>12}{'ratio':>8}")
    for n in sizes:
        for op, fn in operations(n).items():
            if (op, n) not in ours:
                continue
            theirs = time_ms(fn)
            mine = ours[(op, n)]
            print(f"{op:<10}{n:>6}{mine:>12.3f}{theirs:>12.3f}{mine / theirs:>8.2f}")
