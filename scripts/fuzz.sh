#!/usr/bin/env bash
# Runs every fuzz target long: bash scripts/fuzz.sh [runs-per-target] [build-dir]
# Failing inputs are written to <build-dir>/fuzz/failures; add each one to
# fuzz/corpus/<target>/ once it is mended, so CTest replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-1000000}"
build="${2:-build}"
export QT_QPA_PLATFORM=offscreen OPENBLAS_NUM_THREADS=1
status=0
for exe in "$build"/fuzz/fuzz_*; do
  name="${exe##*/fuzz_}"
  extra=(--runs "$runs")
  # Each symbolic input is a round trip to the interpreter: fewer, slower runs.
  [[ "$name" == symbolic ]] && extra=(--runs "$(( runs / 1000 + 1 ))" --timeout-ms 15000 --wall-timeout-ms 15000)
  "$exe" --corpus "fuzz/corpus/$name" "${extra[@]}" --seed "$RANDOM" \
         --out "$build/fuzz/failures" || status=1
done
exit $status
