#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in a second build folder (build-fuzz/) and runs
# the tests labelled "fuzz" there: each target gets its run of random input (fuzz/<name>.cmake
# says how long) and fails on a crash, a sanitizer report or an input that hangs.
# "fuzz.sh build" only builds, "fuzz.sh run" only runs what was built; no argument does both.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
JOBS=${JOBS:-$(nproc)}
what=${1:-all}

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ is not installed, so the fuzz targets are NOT built or run (install clang and libclang-rt-14-dev)."
  exit 0
fi
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf '#include <cstdint>\n#include <cstddef>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }\n' >"$probe/p.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" >"$probe/log" 2>&1; then
  echo "fuzz.sh: clang++ cannot build libFuzzer programs on this machine, so the fuzz targets are NOT built or run:"
  sed 's/^/  /' "$probe/log" | head -5
  exit 0
fi

if [ "$what" != run ]; then
  # File and line in a sanitizer's stack trace need no more debug information than line
  # tables; unity builds as in the test command.
  # -O1, as libFuzzer's own instructions build: the sanitized libraries compile in about two
  # thirds of the time -O2 takes, which the two-core test run needs, and run nearly as fast.
  cmake -S . -B "$BUILD_DIR" -G Ninja -DHORTANA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" -DHORTANA_DEBUG_INFO=lines -DCMAKE_UNITY_BUILD="${UNITY:-ON}" -DHORTANA_UNITY_BATCH=16 >/dev/null
  cmake --build "$BUILD_DIR" --target fuzz_all -j "$JOBS"
fi
if [ "$what" != build ]; then
  # Undefined behaviour ends a run like a crash does.
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  (cd "$BUILD_DIR" && ctest -L fuzz --output-on-failure -j "$JOBS")
fi
