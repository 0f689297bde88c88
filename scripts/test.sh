#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (the fuzz targets too, when clang can build them).
# The tests build into their own folder (build-test/) without debug information, with unity
# builds and with the test programs' own code at -O1 (the libraries keep -O2): full debug
# information and one unit per file were most of the time and the disk a build took. The
# developer's build/ stays as scripts/build.sh makes it. At the end it prints the wall time of
# each phase.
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
phase "configure and build" env DEBUG_INFO=none UNITY=ON bash scripts/build.sh \
  -DHORTANA_UNITY_BATCH=16 -DHORTANA_TEST_CXX_FLAGS=-O1
# A failing test does not stop the fuzz targets: one run shows every failure and every phase.
failed=0
phase tests bash -c 'cd "$BUILD_DIR" && ctest --output-on-failure -j "$JOBS" -LE fuzz' || failed=1
if [ -f fuzz/CMakeLists.txt ]; then
  phase "fuzz build" bash scripts/fuzz.sh build
  phase "fuzz runs" bash scripts/fuzz.sh run || failed=1
fi
exit $failed
