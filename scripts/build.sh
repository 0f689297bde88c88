#!/usr/bin/env bash
# Configures and builds into build/ (Ninja, RelWithDebInfo, ccache when present).
# DEBUG_INFO (full, lines, none) and UNITY (ON/OFF) are given on every call, so a folder
# configured by the test command and then built by hand gets what this call asks for.
# Further arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHORTANA_DEBUG_INFO="${DEBUG_INFO:-full}" -DCMAKE_UNITY_BUILD="${UNITY:-OFF}" "$@" >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS"
