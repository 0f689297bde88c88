#!/usr/bin/env bash
# Configures and builds into build/ (Ninja, ccache when present). The run command and the test
# command share this folder and this configuration, so that running the program after the
# tests (or the other way round) rebuilds nothing:
# - clang++ when installed (CXX chooses another compiler on the folder's first configure): it
#   compiles this code in about half the time g++ takes; the code builds with g++ alike;
# - no debug information (DEBUG_INFO=full|lines gives it), unity builds (UNITY=OFF: one unit
#   per file), the test programs' own code and the form libraries at -O0 while the model
#   libraries and those that paint keep -O2 (-DHORTANA_FORM_CXX_FLAGS= gives the forms -O2).
# TARGETS names what to build (default: everything); further arguments go to CMake's configure
# step.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ] && [ -z "${CXX:-}" ] && command -v clang++ >/dev/null 2>&1; then
  export CXX=clang++
fi
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHORTANA_DEBUG_INFO="${DEBUG_INFO:-none}" -DCMAKE_UNITY_BUILD="${UNITY:-ON}" -DHORTANA_UNITY_BATCH=16 \
  -DHORTANA_TEST_CXX_FLAGS=-O0 -DHORTANA_FORM_CXX_FLAGS=-O0 "$@" >/dev/null
targets=()
for t in ${TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$BUILD_DIR" -j "$JOBS" "${targets[@]}"
