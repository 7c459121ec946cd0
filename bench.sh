#!/usr/bin/env bash
# Installs what is needed, builds every benchmark in bench/ (optimised, in
# build-bench/) and runs them; arguments go to the benchmark program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --bench
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOS_BENCH=ON >/dev/null
cmake --build build-bench --target pos-bench
./build-bench/pos-bench "$@"
