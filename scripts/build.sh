#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR); BUILD_TYPE=RelWithDebInfo keeps debug info,
# which costs gigabytes of disk. TARGETS="hexhouse" builds only those targets (default: all).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
# A new build dir uses Ninja, which compiles every library's sources side by side rather than one
# library after another (a build dir made earlier keeps its own generator).
generator=()
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ] && command -v ninja > /dev/null; then generator=(-G Ninja); fi
cmake "${generator[@]}" -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" "$@"
targets=()
for target in ${TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$BUILD_DIR" -j"$(nproc)" "${targets[@]}"
