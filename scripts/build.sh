#!/usr/bin/env bash
# Configures and builds everything into build/ (or $BUILD_DIR); BUILD_TYPE=RelWithDebInfo keeps
# debug info, which costs gigabytes of disk.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" "$@"
cmake --build "$BUILD_DIR" -j"$(nproc)"
