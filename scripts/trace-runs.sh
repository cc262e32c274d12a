#!/usr/bin/env bash
# Plays the default run and every route script into one folder, a file each (the trace on stdout),
# so that two builds can be compared with `diff -r`: a cut meant to leave behaviour alone leaves
# every byte of these alone. Usage: scripts/trace-runs.sh OUT_DIR [RUNNER] (default build/hexhouse).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:?usage: trace-runs.sh OUT_DIR [RUNNER]}"
runner="${2:-build/hexhouse}"
[ -x "$runner" ] || { echo "trace-runs: no $runner" >&2; exit 2; }
mkdir -p "$out"
settings="$(mktemp -d)"
trap 'rm -rf "$settings"' EXIT
declare -A kinds=(
  [nointro]='introOnOff=1'
  [practice]='DifficultyData=4\nintroOnOff=1'
  [practice-noghost]='DifficultyData=4\nintroOnOff=1\nduskmaidOnOff=1'
  [normal]='DifficultyData=1\nhexinagrampsboth=1\nintroOnOff=1'
  [easy]='DifficultyData=0\nhexinagrampsboth=1\nintroOnOff=1'
  [layout3]='DifficultyData=4\nintroOnOff=1\nrandomNR=2'
  [layout5]='DifficultyData=4\nintroOnOff=1\nrandomNR=4'
  [layout6]='DifficultyData=4\nintroOnOff=1\nrandomNR=5'
)
# name, settings kind, stop, extra options (the script is content/scripts/<name>.txt)
routes=(
  "gate practice-noghost 130" "train practice 105" "train-layout3 layout3 106"
  "train-layout5 layout5 106" "train-layout6 layout6 106" "car normal 100" "cradle practice 80"
  "areas practice-noghost 170 --filter area,position,show" "open-safe practice 45"
  "dot-code practice 45" "remote-door practice 45" "gallery practice 72" "guillotine practice 50"
  "pedestals practice 130" "generator easy 70" "ladder nointro 0" "shotgun nointro 0" "walk nointro 40"
  "light-fire practice 0" "pickup-key practice 0"
)
one() {
  local name=$1 kind=$2 stop=$3
  shift 3
  local file="$settings/$name.txt"
  printf "${kinds[$kind]}\n" > "$file"
  local args=(--scene Scene --script "content/scripts/$name.txt" --settings "$file")
  [ "$stop" != 0 ] && args+=(--stop "$stop")
  "$runner" --content content "${args[@]}" "$@" > "$out/$name.trace" 2> /dev/null || echo "exit $?" >> "$out/$name.trace"
}
"$runner" --content content --stop 120 > "$out/default.trace" 2> /dev/null || echo "exit $?" >> "$out/default.trace"
pids=()
for r in "${routes[@]}"; do
  # shellcheck disable=SC2086
  one $r &
  pids+=($!)
  if [ ${#pids[@]} -ge 3 ]; then wait "${pids[0]}"; pids=("${pids[@]:1}"); fi
done
wait
