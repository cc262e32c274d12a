#!/usr/bin/env bash
# The whole test suite under AddressSanitizer (leak checking on) and UndefinedBehaviorSanitizer,
# in the instrumented build that the fuzz targets share (scripts/instrumented.sh, build-asan/);
# any report fails the run. JOBS (default: every core) sets the parallel compiles and tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instrumented.sh test_programs
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# The bot's play tests ask where a seeded game ends up, which rests on the Release build's floating
# point; the instrumented code plays other games. Its memory is still checked by the bot's replay test.
ctest --test-dir build-asan --output-on-failure -j"${JOBS:-$(nproc)}" -E '^BotPlay\.'
