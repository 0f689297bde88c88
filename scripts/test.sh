#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (the fuzz targets too, when clang can build them).
# The tests build into their own folder (build-test/) without debug information and with unity
# builds: that is most of the time and the disk a build takes, and it leaves the developer's
# build/ as scripts/build.sh made it. At the end it prints the wall time of each phase.
set -euo pipefail
cd "$(dirname "$0")/.."
export BUILD_DIR=${BUILD_DIR:-build-test}
JOBS=${JOBS:-$(nproc)}
export JOBS

phases=()
phase() {  # phase <name> <command...>: runs the command and keeps its wall time
  local name=$1 t0 rc=0
  shift
  t0=$(date +%s)
  "$@" || rc=$?
  phases+=("$(printf '%-22s %5d s' "$name" $(( $(date +%s) - t0 )))")
  return $rc
}
report() {
  local rc=$?
  echo "Wall time by phase:"
  for p in "${phases[@]}"; do echo "  $p"; done
  echo "  $(printf '%-22s %5d s' total $(( $(date +%s) - start )))"
  if [ -d "$BUILD_DIR" ]; then echo "  build folder $BUILD_DIR: $(du -sh "$BUILD_DIR" | cut -f1)"; fi
  exit $rc
}
start=$(date +%s)
trap report EXIT

phase install bash scripts/install-deps.sh
phase "configure and build" env DEBUG_INFO=none UNITY=ON bash scripts/build.sh
phase tests bash -c 'cd "$BUILD_DIR" && ctest --output-on-failure -j "$JOBS" -LE fuzz'
if [ -f fuzz/CMakeLists.txt ]; then
  phase "fuzz build" bash scripts/fuzz.sh build
  phase "fuzz runs" bash scripts/fuzz.sh run
fi
