#!/usr/bin/env bash
# Installs what is missing, builds the program and its data (not the test programs), and starts
# Hortana on the bundled sample data folder. Arguments go to the program (--help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
TARGETS="hortana hortana_data" bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
DATA="$PWD/$BUILD_DIR/sample-data"
mkdir -p "$DATA"
exec "$BUILD_DIR/hortana" -D "$DATA" "$@"
