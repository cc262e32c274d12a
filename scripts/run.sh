#!/usr/bin/env bash
# Fresh machine to a running game: install, build, play the bundled content headless.
# Extra arguments go to hexhouse (see ./build/hexhouse --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Only the runner and what it links: the tests and benchmarks are not needed to play.
TARGETS=hexhouse bash scripts/build.sh > /dev/null
# No settings file: each run starts from a fresh one and plays the same main road.
exec ./build/hexhouse --content content "$@"
