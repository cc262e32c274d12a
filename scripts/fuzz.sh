#!/usr/bin/env bash
# libFuzzer runs of everything the game reads from outside (every fuzz/fuzz_*.cpp: scene and
# template files, assets.json, project.json, the settings file, input scripts), side by side. RUNS
# inputs a target, or SECONDS_EACH seconds, whichever comes first (CI uses a short run;
# `RUNS=2000000 SECONDS_EACH=0 bash scripts/fuzz.sh` is a long one). New corpus entries stay in
# build-asan/corpus-*; a crash leaves its input in build-asan/ as crash-*, to be kept under
# fuzz/regressions/<target>/ once fixed. The targets come from the instrumented build that the
# sanitizer suite shares (scripts/instrumented.sh, build-asan/): after scripts/sanitize.sh only the
# fuzz mains are left to build. JOBS (default: every core) sets the parallel compiles.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS="${RUNS:-20000}"
# The JSON targets load a whole scene an input: a time bound keeps CI's run short on any machine.
SECONDS_EACH="${SECONDS_EACH:-300}"
bash scripts/instrumented.sh fuzz_targets
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
targets=()
for src in fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
pids=()
for target in "${targets[@]}"; do
  name="${target#fuzz_}"
  mkdir -p "build-asan/corpus-$name"
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds=("../fuzz/corpus/$name")
  # JSON inputs are long enough to reach the loader's nesting limits (512 levels, 200 objects deep).
  case "$name" in
    settings|input_script) max_len=4096 ;;
    *) max_len=65536 ;;
  esac
  (cd build-asan && "./$target" -runs="$RUNS" -max_total_time="$SECONDS_EACH" -max_len="$max_len" -timeout=10 -print_final_stats=1 \
    "corpus-$name" "${seeds[@]}" > "fuzz-$name.log" 2>&1) &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  name="${targets[$i]#fuzz_}"
  status=0
  wait "${pids[$i]}" || status=$?
  echo "${targets[$i]}:"
  grep -E "^(#|stat::number_of_executed_units|==|SUMMARY)" "build-asan/fuzz-$name.log" | tail -n 4 || true
  if [ "$status" != 0 ]; then
    echo "${targets[$i]} failed ($status); its log:"
    tail -n 60 "build-asan/fuzz-$name.log"
    failed=1
  fi
done
exit "$failed"
