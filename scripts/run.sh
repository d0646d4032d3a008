#!/usr/bin/env bash
# Builds and runs the game: in a window when a display is there, else headless. Arguments are
# passed to the program as they stand; the script adds only what the user left out:
#   - without --assets, the generated stand-in assets (build/default/assets);
#   - without a display and without --headless, --headless;
#   - headless without --frames, --frames 240, and then, without any --screenshot, a screenshot
#     of the last frame in build/default/screenshot.png.
# JOBS=N sets the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "run: JOBS must be a whole number of at least 1 (got '$jobs')" >&2; exit 2; }
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" --target gravenook

readonly default_frames=240 default_shot=build/default/screenshot.png
has() {
  local wanted=$1 arg
  shift
  for arg in "$@"; do [ "$arg" = "$wanted" ] && return 0; done
  return 1
}

args=("$@")
has --assets "$@" || args+=(--assets build/default/assets)
if ! has --headless "$@" && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  args+=(--headless)
  echo "run: no display; running headless"
fi
if has --headless "${args[@]}" && ! has --frames "$@"; then
  args+=(--frames "$default_frames")
  if ! has --screenshot "$@"; then
    args+=(--screenshot "$default_shot" --at "$default_frames")
    echo "run: $default_frames frames, screenshot of the last in $default_shot"
  fi
fi
exec build/default/gravenook "${args[@]}"
