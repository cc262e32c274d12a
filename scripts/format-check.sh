#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what clang-format (the repo's .clang-format) makes
# of it, naming the file and line. `FIX=1` formats them instead. Installs clang-format when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format > /dev/null; then
  SUDO=""
  if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
  $SUDO apt-get install -y -q --no-install-recommends clang-format
fi
files() { find app bench engine fuzz game tests \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z; }
if [[ "${FIX:-0}" == 1 ]]; then
  files | xargs -0 -r -n 50 -P 4 clang-format -i
else
  files | xargs -0 -r -n 50 -P 4 clang-format --dry-run -Werror
fi
