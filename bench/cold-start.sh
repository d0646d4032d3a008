#!/usr/bin/env bash
# The cold start of the game beside the SDL floor: whole-process wall times of a headless run to
# the title's first frame (`gravenook --headless --frames 1`) and of a program that only starts
# SDL (gravenook_sdl_floor), run in turns so both see the same machine load, with the medians
# and their ratio; then what the system loader did for each (LD_DEBUG=statistics: its time and
# relocations) and how many shared libraries each loads.
#
#   bench/cold-start.sh [BUILD_DIR] [ROUNDS]     # default: build/release, 60 rounds
#
# The data folder is made by one run before the measured ones, with the title's version check
# off (timeServiceBase=none), so the measured runs start as a player's later starts do and send
# nothing. Builds the release preset first when BUILD_DIR is left out.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-}
rounds=${2:-60}
[[ $rounds =~ ^[1-9][0-9]*$ ]] || { echo "cold-start: ROUNDS must be a whole number of at least 1" >&2; exit 2; }
if [ -z "$build" ]; then
  build=build/release
  scripts/setup.sh
  cmake --preset release >/dev/null
  cmake --build --preset release -j "${JOBS:-$(nproc)}" --target gravenook gravenook_sdl_floor
fi
game=$build/gravenook
floor=$build/gravenook_sdl_floor
for program in "$game" "$floor"; do
  [ -x "$program" ] || { echo "cold-start: no $program (build the release preset)" >&2; exit 2; }
done

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
game_args=(--headless --frames 1 --assets "$build/assets" --data "$data")
"$game" "${game_args[@]}" --set timeServiceBase=none >/dev/null 2>&1

# Wall time of one run in microseconds, from bash's own clock around the run.
run_micros() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1
  local end=$EPOCHREALTIME
  echo $(((${end/./} - ${start/./})))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

game_times=() floor_times=()
for ((i = 0; i < rounds; i++)); do
  game_times+=("$(run_micros "$game" "${game_args[@]}")")
  floor_times+=("$(run_micros "$floor")")
done
game_median=$(printf '%s\n' "${game_times[@]}" | median)
floor_median=$(printf '%s\n' "${floor_times[@]}" | median)

echo "cold start, median of $rounds runs each, in turns:"
awk -v g="$game_median" -v f="$floor_median" 'BEGIN {
  printf "  headless start to the title'\''s first frame  %8.2f ms\n", g / 1000
  printf "  SDL floor (SDL alone, started)              %8.2f ms\n", f / 1000
  printf "  ratio                                       %8.2f x the floor\n", g / f
}'

loader() {
  LD_DEBUG=statistics "$@" 2>&1 >/dev/null |
    awk '/total startup time in dynamic loader/ { t = $(NF - 1) } /number of relocations:/ { r = $NF }
         END { printf "%s cycles in the loader, %s relocations", t, r }'
}
echo "system loader:"
echo "  game   $(loader "$game" "${game_args[@]}"), $(ldd "$game" | wc -l) shared libraries"
echo "  floor  $(loader "$floor"), $(ldd "$floor" | wc -l) shared libraries"
