#!/usr/bin/env bash
# Runs the fuzz targets as libFuzzer programs under AddressSanitizer and
# UndefinedBehaviorSanitizer: a million cases each (RUNS=N for another count), every target or
# only those named (json, skeleton, ...). New inputs the fuzzer finds go to
# build/fuzz/tests/fuzz/corpus/NAME; the committed seeds are not touched. JOBS=N sets the
# parallel jobs of the build and the runs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang libclang-rt-14-dev
jobs=${JOBS:-$(nproc)}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "fuzz: JOBS must be a whole number of at least 1 (got '$jobs')" >&2; exit 2; }
cmake --preset fuzz -DGRAVENOOK_FUZZ_RUNS="${RUNS:-1000000}" >/dev/null
cmake --build --preset fuzz -j "$jobs"
if [ $# -eq 0 ]; then
  ctest --preset fuzz -j "$jobs"
else
  ctest --preset fuzz -j "$jobs" -R "^fuzz_($(IFS='|'; echo "$*"))\$"
fi
