#!/usr/bin/env bash
# Installs what is missing, builds, and starts Hortana on the bundled sample data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
DATA="$PWD/$BUILD_DIR/sample-data"
mkdir -p "$DATA"
exec "$BUILD_DIR/hortana" -D "$DATA" "$@"
