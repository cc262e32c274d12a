#!/usr/bin/env bash
# Configures and builds the one instrumented build into build-asan/: clang with AddressSanitizer
# (leak checking at run time) and UndefinedBehaviorSanitizer, the libraries also with libFuzzer's
# coverage. The sanitizer suite (scripts/sanitize.sh) and the fuzz targets (scripts/fuzz.sh) both
# run from it, so that CI builds it once. Arguments are the targets to build; JOBS (default: every
# core) the parallel compiles. Line tables only and shared libraries keep it to about 1.5 GB of
# disk. Installs clang and its sanitizer runtimes when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
apt_needed=""
command -v clang++ > /dev/null || apt_needed="clang"
[ -n "$(ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a 2> /dev/null)" ] || apt_needed="$apt_needed libclang-rt-14-dev"
if [ -n "$apt_needed" ]; then
  SUDO=""
  if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
  # On its own on a fresh machine the package lists may not be there yet.
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends clang libclang-rt-14-dev
fi
BUILD_DIR=build-asan
generator=()
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ] && command -v ninja > /dev/null; then generator=(-G Ninja); fi
CC=clang CXX=clang++ cmake "${generator[@]}" -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Debug -DHEXHOUSE_SANITIZE=ON -DHEXHOUSE_FUZZ=ON \
  -DHEXHOUSE_SHARED=ON -DHEXHOUSE_BENCH=OFF -DCMAKE_CXX_FLAGS="-O1" -DCMAKE_CXX_FLAGS_DEBUG="-g1"
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}" "${targets[@]}"
