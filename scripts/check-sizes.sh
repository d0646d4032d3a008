#!/usr/bin/env bash
# Fails when a tracked C++ source or header is longer than 800 lines: a screen keeps one header
# and splits its code into files by concern long before that, so a reader finds a behaviour by
# the file's name. Prints each such file with its length.
set -euo pipefail
cd "$(dirname "$0")/.."

limit=800
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t sources < <(find src tests bench -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
fi
long=$(wc -l -- "${sources[@]}" | awk -v limit="$limit" '$2 != "total" && $1 > limit { print "  " $2 ": " $1 " lines" }')
if [ -n "$long" ]; then
  echo "check-sizes: files above $limit lines (split them by concern):" >&2
  echo "$long" >&2
  exit 1
fi
echo "check-sizes: ${#sources[@]} files, none above $limit lines"
