#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format (Debian's, with the repository's
# .clang-format) makes of it. Prints clang-format's report of each difference.
set -euo pipefail
cd "$(dirname "$0")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t sources < <(find src tests bench -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
fi
if clang-format --dry-run -Werror "${sources[@]}"; then
  echo "check-format: ${#sources[@]} files formatted"
else
  echo "check-format: run clang-format -i on the files above" >&2
  exit 1
fi
