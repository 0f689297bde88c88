#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (the fuzz targets too, when clang can build them).
# The tests build in build/, the run command's folder, with its configuration (scripts/build.sh:
# clang when installed, no debug information, unity builds, the test programs' own code and the
# form libraries at -O0): after the tests the run command has nothing left to build. The build
# also compiles every library header on its own (HORTANA_KONTROLA_HLAVICEK). At the end it
# prints the wall time of each phase.
set -euo pipefail
cd "$(dirname "$0")/.."
export BUILD_DIR=${BUILD_DIR:-build}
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
stop_tree() {  # stop_tree <pid>: ends the process and everything it started
  local children child
  children=$(pgrep -P "$1" || true)
  kill "$1" 2>/dev/null || true
  for child in $children; do stop_tree "$child"; done
}
report() {
  local rc=$?
  if [ -n "$fuzz_pid" ]; then stop_tree "$fuzz_pid"; fi
  echo "Wall time by phase:"
  for p in "${phases[@]}"; do echo "  $p"; done
  echo "  $(printf '%-22s %5d s' total $(( $(date +%s) - start )))"
  if [ -d "$BUILD_DIR" ]; then echo "  build folder $BUILD_DIR: $(du -sh "$BUILD_DIR" | cut -f1)"; fi
  exit $rc
}
start=$(date +%s)
fuzz_pid=""
trap report EXIT

phase install bash scripts/install-deps.sh
# The fuzz build needs nothing of the test build, so it runs beside the test build and the
# tests at idle priority: it gets only the cores they leave (while the precompiled header and
# moc hold up the build, the links, the tests that run alone or wait for a window), and what is
# left of it runs at full speed once the tests are done. It stays in this script's session:
# the kernel shares the cores fairly between sessions, whatever their priorities. Its output
# follows the tests'.
fuzz_log=""
if [ -f fuzz/CMakeLists.txt ]; then
  fuzz_log=$(mktemp)
  idle=(chrt --idle 0)
  if ! chrt --idle 0 true 2>/dev/null; then idle=(nice -n 19); fi
  bash -c 't0=$(date +%s); rc=0; "$@" bash scripts/fuzz.sh build || rc=$?
    echo "$(( $(date +%s) - t0 ))" >"$0.time"; exit $rc' "$fuzz_log" "${idle[@]}" >"$fuzz_log" 2>&1 &
  fuzz_pid=$!
fi
phase "configure and build" bash scripts/build.sh -DHORTANA_KONTROLA_HLAVICEK=ON
# A failing test does not stop the fuzz targets: one run shows every failure and every phase.
failed=0
phase tests bash -c 'cd "$BUILD_DIR" && ctest --output-on-failure -j "$JOBS" -LE fuzz' || failed=1
if [ -n "$fuzz_pid" ]; then
  rc=0
  phase "fuzz build, rest" wait "$fuzz_pid" || rc=$?
  fuzz_pid=""
  cat "$fuzz_log"
  phases+=("$(printf '%-22s %5d s  (its whole run, begun with the build)' "  fuzz build in all" \
    "$(cat "$fuzz_log.time" 2>/dev/null || echo 0)")")
  rm -f "$fuzz_log" "$fuzz_log.time"
  if [ $rc != 0 ]; then exit $rc; fi
  phase "fuzz runs" bash scripts/fuzz.sh run || failed=1
fi
exit $failed
