#!/usr/bin/env bash
# Builds and runs the benchmarks (all, or those named: scripts/bench.sh streams dxf). Each runs
# on a virtual X server of its own (scripts/xvfb.sh), where the 3D cases get Mesa's OpenGL
# (without a screen they are skipped with a line saying so). Arguments after "--" go to every
# benchmark; BENCH_PREFIX runs each under a command first (BENCH_PREFIX="taskset -c 2").
# A benchmark that ends with an error stops the script with its status.
set -euo pipefail
cd "$(dirname "$0")/.."
TARGETS="all benchmarks" bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
nazvy=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do nazvy+=("$1"); shift; done
[ $# -gt 0 ] && shift
if [ ${#nazvy[@]} -eq 0 ]; then mapfile -t nazvy < <(cd "$BUILD_DIR/bench" && ls bench_* | sed 's/^bench_//'); fi
# In the build's bench folder, where what a benchmark writes without a folder of its own stays.
koren=$PWD
cd "$BUILD_DIR/bench"
for b in "${nazvy[@]}"; do
  echo "=== bench_$b"
  ${BENCH_PREFIX:-} bash "$koren/scripts/xvfb.sh" -a "./bench_$b" "$@"
done
