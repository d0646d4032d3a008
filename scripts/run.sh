#!/usr/bin/env bash
# Builds and runs the game. Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target gravenook
exec build/default/gravenook "$@"
