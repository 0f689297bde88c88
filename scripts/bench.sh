#!/usr/bin/env bash
# Builds and runs the benchmarks (all, or those named: scripts/bench.sh streams dxf).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
if [ $# -eq 0 ]; then set -- $(cd "$BUILD_DIR/bench" && ls bench_* | sed 's/^bench_//'); fi
for b in "$@"; do "$BUILD_DIR/bench/bench_$b"; done
