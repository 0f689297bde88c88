#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (the fuzz targets too, when clang can build them).
set -euo pipefail
cd "$(dirname "$0")/.."
start=$(date +%s)
bash scripts/install-deps.sh
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
(cd "$BUILD_DIR" && ctest --output-on-failure -j "$JOBS" -LE fuzz)
if [ -f fuzz/CMakeLists.txt ]; then
  bash scripts/fuzz.sh
fi
end=$(date +%s)
echo "Build and tests took $((end - start)) s."
