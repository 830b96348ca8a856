#!/usr/bin/env bash
# Runs the built-in argument fuzzer long, in chunks, and keeps going after a
# finding: bash scripts/fuzz_builtins.sh [calls] [build-dir] [chunk] [first-seed]
# Each chunk draws its own seed (first-seed, first-seed + 1, ...: two runs
# side by side take seed ranges apart); a crash, hang or memory finding ends its
# chunk and is written to <build-dir>/fuzz/failures/builtin_args-*. Mend it,
# then copy the input into fuzz/corpus/builtin_args/ so CTest replays it.
# Run it niced beside other work: nice -n 19 bash scripts/fuzz_builtins.sh
set -uo pipefail
cd "$(dirname "$0")/.."
calls="${1:-1000000}"
build="${2:-build}"
chunk="${3:-20000}"
export QT_QPA_PLATFORM=offscreen OPENBLAS_NUM_THREADS=1
# Absolute: the fuzzer works in a folder of its own.
mkdir -p "$build/fuzz/failures"
out=$(cd "$build/fuzz/failures" && pwd)
done_calls=0
findings=0
seed="${4:-1}"
while (( done_calls < calls )); do
  log=$("$build/fuzz/fuzz_builtin_args" --corpus fuzz/corpus/builtin_args --runs "$chunk" \
        --seed "$seed" --out "$out/seed-$seed" 2>&1)
  status=$?
  ran=$(sed -n 's/^fuzz builtin_args: \([0-9]*\) inputs.*/\1/p' <<<"$log")
  if (( status != 0 )); then
    findings=$((findings + 1))
    echo "seed $seed: status $status"
    grep '^fuzz:' <<<"$log"
  fi
  done_calls=$((done_calls + ${ran:-0}))
  echo "calls so far: $done_calls, findings: $findings"
  seed=$((seed + 1))
done
(( findings == 0 ))
