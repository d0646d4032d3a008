#!/usr/bin/env bash
# Builds the release preset, runs the benchmarks of the speed table in one go on this machine and
# writes the table into README.md, between its two bench-table marker lines: each measure, its
# figure, its baseline from the same run, the ratio and the goal, and whether the goal holds.
#
#   scripts/bench-table.sh
#
# REPS=N repetitions of each benchmark, whose medians are taken (default 9); CPUS=LIST runs the
# measured programs pinned to those CPUs with taskset (for example CPUS=2,3 on a shared
# machine); JOBS=N the build's parallel jobs (default: every core). The Google Benchmark JSON
# and the cold start's report are kept in build/release/bench-table/.
set -euo pipefail
cd "$(dirname "$0")/.."

reps=${REPS:-9}
jobs=${JOBS:-$(nproc)}
cpus=${CPUS:-}
[[ $reps =~ ^[1-9][0-9]*$ ]] || { echo "bench-table: REPS must be a whole number of at least 1 (got '$reps')" >&2; exit 2; }
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "bench-table: JOBS must be a whole number of at least 1 (got '$jobs')" >&2; exit 2; }
[[ -z $cpus || $cpus =~ ^[0-9]+([,-][0-9]+)*$ ]] || { echo "bench-table: CPUS must be a CPU list like 2,3 or 4-7 (got '$cpus')" >&2; exit 2; }

readonly readme=README.md begin_marker='<!-- bench-table: begin -->' end_marker='<!-- bench-table: end -->'
for marker in "$begin_marker" "$end_marker"; do
  [ "$(grep -cxF "$marker" "$readme")" -eq 1 ] || { echo "bench-table: $readme needs the line '$marker' once" >&2; exit 2; }
done

scripts/setup.sh jq time
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target gravenook gravenook_bench gravenook_sdl_floor

readonly build=build/release out=build/release/bench-table
mkdir -p "$out"
pinned=()
[ -n "$cpus" ] && pinned=(taskset -c "$cpus")
load_before=$(cut -d' ' -f1 /proc/loadavg)
started=$SECONDS

# The timed benchmarks. Those of the shop and of the stage screens are picked by their names, so
# a refresh or a build added there comes into the table without a change here.
readonly timed='^(BM_BattleFrameWithPools|BM_OneMinuteOfAWave|BM_SqliteWriteAndFlush250|BM_SqliteWrite250InOneTransaction|BM_MenuHitTestAmong100Items|BM_SoftwareRendererDemoFrame|BM_PlainSdlCopiesOfTheDemoSprites|BM_OnlineRestoreOfAFullRecord|BM_OneFlushedStoreWrite|BM_Shop[A-Za-z]*(Build|Refresh)|BM_(TimeAttack|Tower)[A-Za-z]*Build)(/|$)'
# The repetitions of all of them interleaved in a random order, so a figure and its baseline see
# the same changes of the machine's load.
echo "== benchmarks, $reps repetitions each"
"${pinned[@]}" "$build/gravenook_bench" --benchmark_filter="$timed" --benchmark_repetitions="$reps" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true --benchmark_min_time=0.5 \
  --benchmark_out="$out/timed.json" --benchmark_out_format=json
# The soak on its own: its peak resident size is the whole process's.
echo "== soak"
"${pinned[@]}" "$build/gravenook_bench" --benchmark_filter='^BM_SoakOfBattlesInALoop(/|$)' \
  --benchmark_out="$out/soak.json" --benchmark_out_format=json
echo "== cold start"
"${pinned[@]}" bench/cold-start.sh "$build" | tee "$out/cold-start.txt"

# The resident size of a process that only starts SDL, the soak's floor: median of a few runs.
floor_kb=$(for _ in 1 2 3 4 5; do
  "${pinned[@]}" /usr/bin/time -f %M "$build/gravenook_sdl_floor" 2>&1 >/dev/null | tail -1
done | sort -n | sed -n 3p)
load_after=$(cut -d' ' -f1 /proc/loadavg)

# The median of a benchmark (its lone run when it ran once) whose run name is NAME, or NAME and
# its arguments: the real time in microseconds, or COUNTER's value. Empty when it did not run.
figure() {
  local file=$1 name=$2 counter=${3:-}
  jq -r --arg name "$name" --arg counter "$counter" '
    def micros: .real_time * ({"ns": 0.001, "us": 1, "ms": 1000, "s": 1000000}[.time_unit]);
    [.benchmarks[] | select(.run_name == $name or (.run_name | startswith($name + "/")))
                   | select((.error_occurred // false) | not)
                   | select(.run_type == "iteration" or .aggregate_name == "median")]
    | (map(select(.aggregate_name == "median")) | first) // first
    | if . == null then empty elif $counter == "" then micros else .[$counter] // empty end' "$file"
}
timed() { figure "$out/timed.json" "$@"; }
# The spread of a timed benchmark's repetitions: the coefficient of variation of its real time,
# in percent. Empty when it ran once.
spread() {
  jq -r --arg name "$1" '[.benchmarks[] | select(.run_name == $name or (.run_name | startswith($name + "/")))
                                       | select(.aggregate_name == "cv")] | first
                         | if . == null then empty else .real_time * 100 end' "$out/timed.json"
}
soak() { figure "$out/soak.json" BM_SoakOfBattlesInALoop "$1"; }
cold() { awk -v what="$1" 'index($0, what) { print $(NF - 1) * 1000 }' "$out/cold-start.txt"; }
# The names of the timed benchmarks that ran and match PATTERN, sorted.
names() { jq -r '.benchmarks[].run_name | sub("/.*"; "")' "$out/timed.json" | sort -u | grep -E "$1" || true; }

# A figure in its unit: time (microseconds), rate (game seconds per wall second), memory (kB).
show() {
  local kind=$1 value=$2
  [ -n "$value" ] || { echo "—"; return; }
  awk -v k="$kind" -v v="$value" 'BEGIN {
    if (k == "rate") printf "%.0f game s/s", v
    else if (k == "memory") printf "%.1f MB", v / 1024
    else if (v >= 1000000) printf "%.2f s", v / 1000000
    else if (v >= 1000) printf "%.2f ms", v / 1000
    else if (v >= 10) printf "%.1f µs", v
    else printf "%.2f µs", v
  }'
}
# Whether VALUE is at most (or, with >=, at least) LIMIT: yes, no or "—" when not measured.
holds() {
  local value=$1 op=$2 limit=$3
  [ -n "$value" ] || { echo "—"; return; }
  awk -v v="$value" -v op="$op" -v l="$limit" 'BEGIN { ok = (op == ">=") ? v >= l : v <= l; print ok ? "yes" : "**no**" }'
}
ratio() {
  if [ -n "$1" ] && [ -n "$2" ]; then awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.6g", a / b }'; fi
}
# A ratio as the table shows it: whole from 10 up, two decimals from 0.1, else its first two
# digits (the share of a frame a small cost takes).
show_ratio() {
  [ -n "$1" ] || { echo "—"; return; }
  awk -v r="$1" 'BEGIN {
    if (r >= 10) { printf "%.0f×", r; exit }
    if (r >= 0.1 || r <= 0) { printf "%.2f×", r; exit }
    places = 1
    while (r * 10 ^ places < 10) places++
    printf "%.*f×", places, r
  }'
}
# Two goals of one measure: yes when both hold, "—" when either was not measured.
both() {
  if [ "$1" = yes ] && [ "$2" = yes ]; then echo yes; elif [ "$1" = "—" ] || [ "$2" = "—" ]; then echo "—"; else echo "**no**"; fi
}
# A camel-cased benchmark name as words: BM_ShopServantTabRefresh -> "Shop servant tab refresh".
words() { sed -E 's/^BM_//; s/([a-z0-9])([A-Z])/\1 \L\2/g' <<<"$1"; }

rows=()
# " ±N %" after a figure whose repetitions spread by N percent, nothing without a spread.
show_spread() { [ -z "$1" ] || awk -v s="$1" 'BEGIN { printf " ±%.0f %%", s }'; }
# row MEASURE KIND FIGURE BASELINE BASELINE_NAME GOAL HOLDS [FIGURE_SPREAD [BASELINE_SPREAD]]
row() {
  rows+=("| $1 | $(show "$2" "$3")$(show_spread "${8:-}") | $(show "$2" "$4")$(show_spread "${9:-}") ($5) \
| $(show_ratio "$(ratio "$3" "$4")") | $6 | $7 |")
}
readonly frame_us=16666.67

empty=$(timed BM_BattleFrameWithPools/0)
for fill in "1 41 monsters and 100 shots live" "2 41 monsters live" "3 100 shots live"; do
  value=$(timed "BM_BattleFrameWithPools/${fill%% *}")
  if [ "${fill%% *}" = 1 ]; then goal="≤ 30 µs" ok=$(holds "$value" "<=" 30); else goal="—" ok="—"; fi
  row "Battle frame, ${fill#* }" time "$value" "$empty" "pools empty" "$goal" "$ok" \
    "$(spread "BM_BattleFrameWithPools/${fill%% *}")" "$(spread BM_BattleFrameWithPools/0)"
done
for mode in "0 main mode" "1 time attack, map 1" "101 tower, floor 1"; do
  value=$(timed "BM_OneMinuteOfAWave/${mode%% *}" game_s_per_wall_s)
  row "A minute of a wave, ${mode#* }, game seconds per wall second" rate "$value" 1 "real time" "≥ 2000" \
    "$(holds "$value" ">=" 2000)" "$(spread "BM_OneMinuteOfAWave/${mode%% *}")"
done
value=$(cold "headless start") base=$(cold "SDL floor") r=$(ratio "$value" "$base")
row "Cold start, headless, to the title's first frame" time "$value" "$base" "a process that only starts SDL" \
  "≤ 2.5×" "$(holds "$r" "<=" 2.5)"
value=$(timed BM_SqliteWriteAndFlush250) base=$(timed BM_SqliteWrite250InOneTransaction) r=$(ratio "$value" "$base")
row "250 store writes, each flushed" time "$value" "$base" "in one transaction" "≤ 5× and ≤ 25 ms" \
  "$(both "$(holds "$r" "<=" 5)" "$(holds "$value" "<=" 25000)")" \
  "$(spread BM_SqliteWriteAndFlush250)" "$(spread BM_SqliteWrite250InOneTransaction)"
value=$(timed BM_MenuHitTestAmong100Items)
row "Menu hit test among 100 items" time "$value" "$frame_us" "one frame" "≤ 2 µs" "$(holds "$value" "<=" 2)" \
  "$(spread BM_MenuHitTestAmong100Items)"
value=$(timed BM_SoftwareRendererDemoFrame) base=$(timed BM_PlainSdlCopiesOfTheDemoSprites) r=$(ratio "$value" "$base")
row "Software-rendered frame, 200 sprites and 50 labels" time "$value" "$base" "plain SDL copies of the sprites" \
  "≤ 1.3×" "$(holds "$r" "<=" 1.3)" "$(spread BM_SoftwareRendererDemoFrame)" "$(spread BM_PlainSdlCopiesOfTheDemoSprites)"
value=$(timed BM_OnlineRestoreOfAFullRecord)
row "Online restore of a full record" time "$value" "$(timed BM_OneFlushedStoreWrite)" "one flushed store write" \
  "≤ 5 ms" "$(holds "$value" "<=" 5000)" "$(spread BM_OnlineRestoreOfAFullRecord)" "$(spread BM_OneFlushedStoreWrite)"
while read -r name; do
  [ -n "$name" ] || continue
  value=$(timed "$name")
  case $name in
    *Refresh) goal="≤ 1 ms" ok=$(holds "$value" "<=" 1000) ;;
    *) goal="within one frame" ok=$(holds "$value" "<=" "$frame_us") ;;
  esac
  row "$(words "$name")" time "$value" "$frame_us" "one frame" "$goal" "$ok" "$(spread "$name")"
done < <(names '^BM_Shop'; names '^BM_(TimeAttack|Tower)')
battles=$(soak battles)
for at in "1_4 a quarter" "2_4 half" "3_4 three quarters" "4_4 the end"; do
  row "Soak${battles:+ of $battles battles}, peak resident size at ${at#* }" memory "$(soak "peak_kb_at_${at%% *}")" \
    "$floor_kb" "a process that only starts SDL" "—" "—"
done
value=$(soak peak_kb_at_4_4) base=$(soak peak_kb_at_1_4) r=$(ratio "$value" "$base")
row "Soak, peak resident size at the end beside a quarter" memory "$value" "$base" "at a quarter" \
  "flat: ≤ 1.05×" "$(holds "$r" "<=" 1.05)"

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
hours=$(soak hours_played)
caption="Measured $(date -u '+%Y-%m-%d %H:%M UTC') on a shared machine ($cpu, $(nproc) CPUs, load average $load_before at the start and $load_after at the end${cpus:+, the programs pinned to CPUs $cpus}), medians of $reps repetitions run interleaved (± their coefficient of variation); the soak is one run${hours:+ of $hours hours of play}."
table=$(
  echo "$caption"
  echo
  echo "| measure | figure | baseline | ratio | goal | holds |"
  echo "| --- | --- | --- | --- | --- | --- |"
  printf '%s\n' "${rows[@]}"
)
TABLE=$table awk -v begin="$begin_marker" -v end="$end_marker" '
  $0 == begin { print; print ENVIRON["TABLE"]; skipping = 1; next }
  $0 == end { skipping = 0 }
  !skipping' "$readme" >"$out/README.md"
mv "$out/README.md" "$readme"
echo "== the table, written into $readme ($((SECONDS - started)) s of measuring)"
echo "$table"
