#!/usr/bin/env bash
# Fresh machine to a full test run: install, build, run every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# The test programs and what they link; the runner and benchmarks are built on demand.
TARGETS=test_programs bash scripts/build.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j"$(nproc)"
