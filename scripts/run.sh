#!/usr/bin/env bash
# Builds and runs the game: in a window when a display is there, else a short headless run that
# writes a screenshot. Arguments are passed to the program; without --assets the generated
# stand-in assets are used.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target gravenook

args=("$@")
case " ${args[*]-} " in
  *" --assets "*) ;;
  *) args+=(--assets build/default/assets) ;;
esac
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  case " ${args[*]} " in
    *" --headless "*) ;;
    *) args+=(--headless --frames 240 --screenshot build/default/screenshot.png --at 240)
       echo "run: no display; running headless, screenshot in build/default/screenshot.png" ;;
  esac
fi
exec build/default/gravenook "${args[@]}"
