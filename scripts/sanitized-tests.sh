#!/usr/bin/env bash
# Builds the program, its tests and the fuzz targets a second time, in
# build-asan/, with clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# then runs every unit test and scenario, and each fuzz target over its
# seeds, under them. Any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
source scripts/sanitizer-env.sh
CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPOS_SANITIZE=ON -DPOS_FUZZ=ON >/dev/null
cmake --build build-asan
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
