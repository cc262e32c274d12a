#!/usr/bin/env bash
# Instruction counts (callgrind: the machine's load does not move them) beside wall times (which it
# does) for the default run, for the whole-house chase frame and for the same frame with an idle
# copy of the house beside it. Uses the Release build in build/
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

# The chase frame, and the same frame with an idle copy of the house beside the live one, in one
# profiler's run: only the measured steps are counted (the set-up between chases is not), each
# under its own function, chaseStep and idleCopyStep.
bench=("$BUILD_DIR/bench/bench_whole_house")
frames=(--benchmark_filter='^BM_WholeHouse(Doubled)?ChaseFrame/')
out=$(HEXHOUSE_CHASE_FRAMES="$FRAMES" "${bench[@]}" "${frames[@]}" 2> /dev/null)
line=$(grep '^BM_WholeHouseChaseFrame' <<< "$out")
idle=$(grep '^BM_WholeHouseDoubledChaseFrame' <<< "$out")
HEXHOUSE_CHASE_FRAMES="$FRAMES" valgrind --tool=callgrind --callgrind-out-file="$tmp/chase.out" \
  --collect-atstart=no --toggle-collect='*chaseStep*' --toggle-collect='*idleCopyStep*' \
  "${bench[@]}" "${frames[@]}" > /dev/null 2> "$tmp/chase.err"
step_in() {
  callgrind_annotate --inclusive=yes --threshold=100 "$1" 2> /dev/null |
    awk -v fn="::$2(" 'index($0, fn) && !n++ { gsub(",", "", $1); print $1 }'
}
step() { step_in "$tmp/chase.out" "$1"; }
live=$(step chaseStep)
both=$(step idleCopyStep)
# The libraries' own code in the same live frames (their shared objects' own instructions; what
# our build inlines from their headers counts as ours): a run that counts chaseStep alone.
HEXHOUSE_CHASE_FRAMES="$FRAMES" valgrind --tool=callgrind --callgrind-out-file="$tmp/live.out" \
  --collect-atstart=no --toggle-collect='*chaseStep*' \
  "${bench[@]}" --benchmark_filter='^BM_WholeHouseChaseFrame/' > /dev/null 2> "$tmp/live.err"
libs=$(callgrind_annotate --threshold=100 "$tmp/live.out" 2> /dev/null |
  awk '/^ *[0-9,]+ \(/ && /\/lib(Bullet|LinearMath|Detour|Recast)[^/]*\]$/ { v = $1; gsub(",", "", v); s += v }
       END { printf "%.0f", s }')
lived=$(step_in "$tmp/live.out" chaseStep)
awk -v live="$live" -v both="$both" -v n="$FRAMES" -v line="$line" -v idle="$idle" \
  -v libs="$libs" -v lived="$lived" 'BEGIN {
  split(line, f, " "); split(idle, g, " ");
  printf "chase frame (%d frames): %.0f K instructions a frame, %s %s wall a frame\n", n, live / n / 1e3, f[2], f[3];
  c = line; sub(/^.*iterations:[0-9]+ +[0-9.]+ [a-z]+ +[0-9.]+ [a-z]+ +[0-9]+ */, "", c);
  printf "  counters: %s\n", c;
  printf "  the libraries'"'"' own code in it (Bullet, Detour): %.0f K a frame; the frame is %.2f times that\n",
         libs / n / 1e3, lived / libs;
  printf "with an idle copy of the house: %.0f K instructions a frame, %s %s wall a frame\n", both / n / 1e3, g[2], g[3];
  printf "  the idle copy: %.0f K instructions a frame, %.2f of the live house'"'"'s frame\n",
         (both - live) / n / 1e3, (both - live) / live }'
echo "(wall times are the machine's and move with its load; the instruction counts do not)"
