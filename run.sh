#!/usr/bin/env bash
# Installs what is needed, builds, and starts the point of sale. Its data
# (settings, tax table, the data folder, print-outs) lives in run-data/.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target pos
mkdir -p run-data
POS_HOME="$PWD/run-data" exec ./build/pos "$@"
