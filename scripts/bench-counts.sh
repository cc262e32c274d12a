#!/usr/bin/env bash
# Instruction counts (callgrind: the machine's load does not move them) beside wall times (which it
# does) for the default run and for the whole-house chase frame. Uses the Release build in build/
# (or $BUILD_DIR) with the runner and bench_whole_house built; FRAMES chase frames are counted
# (default 1200, as the bench itself). Needs valgrind.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
FRAMES="${FRAMES:-1200}"
if ! command -v valgrind > /dev/null; then
  echo "bench-counts: valgrind is needed (apt-get install valgrind)" >&2
  exit 2
fi
for bin in "$BUILD_DIR/hexhouse" "$BUILD_DIR/bench/bench_whole_house"; do
  [ -x "$bin" ] || { echo "bench-counts: no $bin (build it first)" >&2; exit 2; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
instructions() { awk '/^summary:/ { print $2; exit }' "$1"; }

# The default run: what the runner plays with no arguments, to 120 s.
run=("$BUILD_DIR/hexhouse" --content content --stop 120)
wall=$("${run[@]}" 2>&1 > /dev/null | sed -n 's/^hexhouse: \(.*\) s wall$/\1/p')
valgrind --tool=callgrind --callgrind-out-file="$tmp/run.out" "${run[@]}" > /dev/null 2> "$tmp/run.err"
ir=$(instructions "$tmp/run.out")
awk -v ir="$ir" -v wall="$wall" 'BEGIN {
  printf "default run (120 s simulated): %.3f G instructions, %.3f s wall, %.0f times real time\n",
         ir / 1e9, wall, 120 / wall }'

# The chase frame: only the measured steps are counted (the set-up between chases is not).
bench=("$BUILD_DIR/bench/bench_whole_house" --benchmark_filter='^BM_WholeHouseChaseFrame')
line=$(HEXHOUSE_CHASE_FRAMES="$FRAMES" "${bench[@]}" 2> /dev/null | grep '^BM_WholeHouseChaseFrame')
HEXHOUSE_CHASE_FRAMES="$FRAMES" valgrind --tool=callgrind --callgrind-out-file="$tmp/chase.out" \
  --collect-atstart=no --toggle-collect='*chaseStep*' "${bench[@]}" > /dev/null 2> "$tmp/chase.err"
ir=$(instructions "$tmp/chase.out")
awk -v ir="$ir" -v n="$FRAMES" -v line="$line" 'BEGIN {
  split(line, f, " ");
  printf "chase frame (%d frames): %.0f K instructions a frame, %s %s wall a frame\n", n, ir / n / 1e3, f[2], f[3];
  c = line; sub(/^.*iterations:[0-9]+ +[0-9.]+ [a-z]+ +[0-9.]+ [a-z]+ +[0-9]+ */, "", c);
  printf "  counters: %s\n", c }'
echo "(wall times are the machine's and move with its load; the instruction counts do not)"
