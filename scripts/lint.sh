#!/usr/bin/env bash
# Runs clang-tidy (the repo's .clang-tidy) over every source unit of a build configured for it in
# build-lint/ (no precompiled headers: clang cannot read gcc's); any finding fails. Only the
# configure step runs: the batched units are written then. JOBS bounds the parallel runs (default:
# every core). Installs clang-tidy when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v run-clang-tidy > /dev/null; then
  SUDO=""
  if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
  $SUDO apt-get install -y -q --no-install-recommends clang-tidy
fi
LINT_DIR="${LINT_DIR:-build-lint}"
cmake -G Ninja -S . -B "$LINT_DIR" -DCMAKE_BUILD_TYPE=Release -DHEXHOUSE_PCH=OFF -DHEXHOUSE_BENCH=OFF > /dev/null
status=0
run-clang-tidy -quiet -p "$LINT_DIR" -j "${JOBS:-$(nproc)}" > "$LINT_DIR/lint.txt" 2>&1 || status=$?
grep -E "(warning|error):" "$LINT_DIR/lint.txt" || true
[ "$status" = 0 ] && echo "lint: clean"
exit "$status"
