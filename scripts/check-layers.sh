#!/usr/bin/env bash
# Fails when an include crosses a layer the wrong way:
#  - the engine (src/platform/) includes nothing of the game or the program, and outside the
#    desktop host (src/platform/host/) nothing of the host either;
#  - the game includes nothing of the desktop host or the program (src/platform/host/, src/app/);
#  - the program (src/app/) includes no screen folder: it reaches the game through the shell;
#  - the data tables may include the shell, never the other way round;
#  - the grants (src/grants/) sit between the shell and the screens: they may include the shell,
#    the data tables and the engine, every screen may include them, and neither the shell nor
#    the data tables include them;
#  - screens meet only through the screen registry: no screen folder includes another screen
#    folder, and only shell/ScreenRegistry.cpp includes a screen of another folder, the title's
#    or the prologue's header, or the loading scene;
#  - no include cycle: no file of src/ reaches itself again through the quoted includes.
# Prints each offending include as FILE:LINE: TEXT, and the files of each cycle, and exits 1;
# exits 0 when there is none.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0

# forbid WHAT PATTERN FILE...: every include of the files matching PATTERN is an offence.
forbid() {
  local what=$1 pattern=$2
  shift 2
  [ $# -gt 0 ] || return 0
  local found
  # Quoted or angled, and through any ../ the include climbs.
  found=$(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](\.\.?/)*($pattern)" "$@" || true)
  if [ -n "$found" ]; then
    echo "check-layers: $what:" >&2
    echo "$found" >&2
    status=1
  fi
}

# files FOLDER...: the C++ sources and headers below the folders.
files() {
  find "$@" -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort
}

game_folders='shell|data|grants|battle|lobby|results|shop|stages'
screen_folders=(battle lobby results shop stages)
screens=$(IFS='|'; echo "${screen_folders[*]}")

mapfile -t engine < <(files src/platform)
forbid "the engine includes a game or program header" "($game_folders|app)/" "${engine[@]}"
mapfile -t engine_core < <(files src/platform | grep -v '^src/platform/host/')
forbid "the engine includes a header of the desktop host (only platform/host/ does)" \
  "platform/host/" "${engine_core[@]}"

mapfile -t game < <(files src/shell src/data src/grants "${screen_folders[@]/#/src/}")
forbid "the game includes a header of the desktop host or the program" "(platform/host|app)/" "${game[@]}"

mapfile -t app < <(files src/app)
forbid "the program includes a screen (it reaches the game through the shell)" "($screens)/" "${app[@]}"

mapfile -t shell_only < <(files src/shell)
forbid "the shell includes a data table (the data tables include the shell, not the other way)" \
  "data/" "${shell_only[@]}"

mapfile -t below_grants < <(files src/shell src/data)
forbid "the shell or the data tables include the grants (the screens do)" "grants/" "${below_grants[@]}"

for screen in "${screen_folders[@]}"; do
  others=$(printf '%s\n' "${screen_folders[@]}" | grep -vx "$screen" | paste -sd '|')
  mapfile -t own < <(files "src/$screen")
  forbid "a screen includes another screen's folder (switch with goTo, shell/ScreenRegistry.h)" \
    "($others)/" "${own[@]}"
done

# The shell's own screens and the loading scene: only the registry and their own files.
mapfile -t outside < <(files src/shell src/data src/grants "${screen_folders[@]/#/src/}" |
  grep -vE '^src/shell/(ScreenRegistry\.cpp|Logo[A-Za-z]*\.cpp|StoryScene\.cpp)$')
forbid "a header of the title, the prologue or the loading scene is included outside the registry" \
  'shell/(Logo|StoryScene|LoadingScene)\.h"' "${outside[@]}"
mapfile -t shell < <(files src/shell src/data src/grants | grep -vx 'src/shell/ScreenRegistry.cpp')
forbid "the shell, the data tables or the grants include a screen (only shell/ScreenRegistry.cpp does)" \
  "($screens)/" "${shell[@]}"

# Every quoted include that names a file of src/ is an edge; tsort names the files of each loop
# it has to break.
mapfile -t sources < <(files src)
edges=$(grep -HoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "${sources[@]}" |
  sed -E 's|^([^:]+):.*"([^"]+)"$|\1 src/\2|' |
  while read -r from to; do if [ -f "$to" ]; then echo "$from $to"; fi; done)
if ! loops=$(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null); then
  echo "check-layers: an include cycle (each file includes the next, the last the first):" >&2
  echo "$loops" | sed -E 's/^tsort: -: input contains a loop:$/  a loop:/; s/^tsort: /    /' >&2
  status=1
fi

if [ $status -eq 0 ]; then echo "check-layers: every include runs the right way, and none comes round"; fi
exit $status
