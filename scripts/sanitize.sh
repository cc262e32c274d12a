#!/usr/bin/env bash
# The test suite under AddressSanitizer (leak checking on) and UndefinedBehaviorSanitizer; any
# report fails the run. Line tables only and shared libraries keep the build to a few hundred
# megabytes.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build-asan
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Debug -DHEXHOUSE_SANITIZE=ON -DHEXHOUSE_SHARED=ON \
  -DHEXHOUSE_BENCH=OFF -DCMAKE_CXX_FLAGS="-O1" -DCMAKE_CXX_FLAGS_DEBUG="-g1"
cmake --build "$BUILD_DIR" -j"$(nproc)" --target test_programs
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)"
