#!/usr/bin/env bash
# Checks the formatting, the layers' includes and the files' lengths, then builds everything with
# warnings as errors and runs every test: once in the normal build, once under the sanitizers.
# Both runs share one local backend (scripts/backend.sh), started and checked before the tests
# and stopped after them, also when a step fails. JOBS=N sets the parallel jobs of the builds and
# the test runs (default: every core). Each part ends with the seconds it took.
set -euo pipefail
cd "$(dirname "$0")/.."
part_started=$SECONDS
took() {
  echo "-- $1: $((SECONDS - part_started)) s"
  part_started=$SECONDS
}
scripts/setup.sh
took "set-up"
echo "== format"
scripts/check-format.sh
took "format"
echo "== layers"
scripts/check-layers.sh
took "layers"
echo "== sizes"
scripts/check-sizes.sh
took "sizes"
jobs=${JOBS:-$(nproc)}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "test: JOBS must be a whole number of at least 1 (got '$jobs')" >&2; exit 2; }

# A backend someone started by hand is used as it is and left running.
if scripts/backend.sh status >/dev/null 2>&1; then
  echo "== the backend is already up; it stays up"
else
  trap 'scripts/backend.sh down' EXIT
  trap 'exit 130' INT TERM
  scripts/backend.sh up
fi
scripts/backend.sh check
GRAVENOOK_BACKEND_FILE=$(scripts/backend.sh file)
export GRAVENOOK_BACKEND_FILE
took "backend"

for preset in default asan; do
  echo "== $preset build"
  cmake --preset "$preset" -DGRAVENOOK_WERROR=ON >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  took "$preset build"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
  took "$preset tests"
done
