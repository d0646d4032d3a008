#!/usr/bin/env bash
# Runs the fuzz targets as libFuzzer programs under AddressSanitizer and
# UndefinedBehaviorSanitizer: a million cases each (RUNS=N for another count), every target or
# only those named (json, skeleton, ...). New inputs the fuzzer finds go to
# build/fuzz/tests/fuzz/corpus/NAME; the committed seeds are not touched.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang libclang-rt-14-dev
cmake --preset fuzz -DGRAVENOOK_FUZZ_RUNS="${RUNS:-1000000}" >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
if [ $# -eq 0 ]; then
  ctest --preset fuzz -j "$(nproc)"
else
  ctest --preset fuzz -j "$(nproc)" -R "^fuzz_($(IFS='|'; echo "$*"))\$"
fi
