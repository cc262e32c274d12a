#!/usr/bin/env bash
# The player bot over many seeds side by side: scripts/play-bot.sh [SEEDS] [MINUTES]
#   SEEDS    how many seeds (1..N), or a range FIRST-LAST; default 8
#   MINUTES  simulated minutes a seed plays; default 10
# JOBS (default 3) runs at once; BUILD_DIR (default build) holds hexbot and hexhouse, built here
# when missing; OUT (default $BUILD_DIR/bot) keeps each run's script and traces. Prints a table of
# the runs, the simulated hours, each broken promise with its replay command, and what a whole game
# took; exits 1 when a promise broke.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds="${1:-8}"
minutes="${2:-10}"
jobs="${JOBS:-3}"
build="${BUILD_DIR:-build}"
out="${OUT:-$build/bot}"
if [[ "$seeds" == *-* ]]; then first="${seeds%-*}" last="${seeds#*-}"; else first=1 last="$seeds"; fi
if ! [[ "$first" =~ ^[0-9]+$ && "$last" =~ ^[0-9]+$ && "$first" -le "$last" ]]; then
  echo "play-bot: SEEDS is a count or a range FIRST-LAST, got \"$seeds\"" >&2
  exit 2
fi
if [[ ! -x "$build/hexbot" || ! -x "$build/hexhouse" ]]; then
  [[ -f "$build/CMakeCache.txt" ]] || cmake -G Ninja -S . -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
  cmake --build "$build" -j "$jobs" --target hexbot hexhouse > /dev/null
fi
mkdir -p "$out"
results="$out/results.txt"
: > "$results"
seq "$first" "$last" | xargs -P "$jobs" -I{} sh -c \
  '"$0" --seed {} --minutes "$1" --out "$2" --runner "$3" > "$2/seed-{}.result" 2>&1; true' "$build/hexbot" "$minutes" "$out" "$build/hexhouse"
for s in $(seq "$first" "$last"); do cat "$out/seed-$s.result" >> "$results"; done
awk '
  /^seed [0-9]+:/ {
    runs++; seed = $2; sub(":", "", seed)
    sim += $3; wall += $7; games += $12
    status = ($0 ~ / held;/) ? "held" : "broken"
    if (status == "broken") { broken++; line = $0; sub(/^.*broken /, "", line); what[broken] = "seed " seed ": " line }
    printf "%-8s %10.1f s %9.1f s  %-6s %s\n", seed, $3, $7, status, ($0 ~ / held;/) ? "" : $16
    next
  }
  /^  replay: / { replay[broken] = $0; next }
  /^/ { other[++odd] = $0 }
  BEGIN { printf "%-8s %12s %11s  %s\n", "seed", "simulated", "wall", "result" }
  END {
    printf "\nruns: %d, simulated: %.2f h, wall: %.1f s, promises broken: %d\n", runs, sim / 3600, wall, broken
    for (i = 1; i <= broken; i++) { print "  " what[i]; print "  " replay[i] }
    for (i = 1; i <= odd; i++) print "  (unreadable) " other[i]
    if (games > 0)
      printf "a whole game (menu to its game over, escape or leave): %.0f s simulated, %.1f s wall on average (%d games)\n", sim / games, wall / games, games
    else
      printf "no game played to its end; %.1f s wall a simulated hour\n", (sim > 0 ? wall * 3600 / sim : 0)
    exit (broken > 0 || odd > 0) ? 1 : 0
  }' "$results"
