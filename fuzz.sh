#!/usr/bin/env bash
# Runs the fuzz targets of fuzz/ (built with the sanitizers in build-asan/):
#
#   ./fuzz.sh [SECONDS] [TARGET...]   each target SECONDS long (default 60),
#                                     all targets unless some are named
#
# Each target starts from its seeds in fuzz/corpus/TARGET/ and keeps what it
# finds in build-asan/fuzz-work/TARGET/. A crash, a hang (one input running
# over 60 s), an uncaught exception or a sanitizer report stops the target
# and leaves the input as build-asan/fuzz-work/TARGET-crash-* (or -timeout-,
# -leak-); the script then fails. At the end it prints the executions run
# per target. FUZZ_JOBS=N runs N targets at a time (default 1).
set -euo pipefail
cd "$(dirname "$0")"
seconds=60
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
jobs=${FUZZ_JOBS:-1}

if [ ! -f build-asan/CMakeCache.txt ]; then
  scripts/install-deps.sh --tests
  CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPOS_SANITIZE=ON -DPOS_FUZZ=ON >/dev/null
fi
source scripts/sanitizer-env.sh
cmake --build build-asan --target fuzz_targets >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/*.cpp; do
    name=$(basename "$f" .cpp)
    [ "$name" = fuzz_support ] || targets+=("$name")
  done
fi

work=build-asan/fuzz-work
mkdir -p "$work"
# The targets write their files in a fresh folder per input: memory is
# faster than the disk, and they sync every write.
[ -d /dev/shm ] && export TMPDIR=/dev/shm

# An input runs in tens of milliseconds at most; the hang limit is far above
# that, so that a slow but correct run (on a machine busy with other builds)
# never reaches it, and costs nothing while no input hangs.
run_one() {
  local t=$1 rc=0
  mkdir -p "$work/$t"
  "build-asan/fuzz/fuzz_$t" "$work/$t" "fuzz/corpus/$t" -max_total_time="$seconds" -timeout=60 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$work/$t-" >"$work/$t.log" 2>&1 || rc=$?
  echo "$rc" >"$work/$t.rc"
}

for t in "${targets[@]}"; do
  [ -x "build-asan/fuzz/fuzz_$t" ] || { echo "fuzz.sh: no target $t" >&2; exit 2; }
  rm -f "$work/$t.rc"
done
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$t" &
done
wait
failed=()
for t in "${targets[@]}"; do
  [ "$(cat "$work/$t.rc" 2>/dev/null)" = 0 ] || failed+=("$t")
done

total=0
printf '%-20s %14s %10s\n' target executions exec/s
for t in "${targets[@]}"; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t.log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/$t.log" | tail -1)
  printf '%-20s %14s %10s\n' "$t" "${runs:-?}" "${rate:-?}"
  total=$((total + ${runs:-0}))
done
printf '%-20s %14s\n' total "$total"
echo "fuzz: $((${#targets[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"

if [ ${#failed[@]} -gt 0 ]; then
  for t in "${failed[@]}"; do
    echo "=== fuzz_$t failed; the end of $work/$t.log:" >&2
    tail -40 "$work/$t.log" >&2
  done
  exit 1
fi
