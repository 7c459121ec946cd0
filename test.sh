#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test: the unit
# tests and scenarios, then the same again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, then every fuzz target for a few seconds. The
# benchmark program is built too, so that ./bench.sh cannot break unseen, but
# not run; once optimised, where any warning is an error.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --tests
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOS_BENCH=ON >/dev/null
cmake --build build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
# The benchmark program as ./bench.sh builds it, optimised, where any
# warning is an error: some are seen only by the optimiser.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOS_BENCH=ON -DPOS_WERROR=ON >/dev/null
cmake --build build-release --target pos-bench
scripts/sanitized-tests.sh
FUZZ_JOBS=4 ./fuzz.sh 5
