#!/usr/bin/env bash
# Installs what building and running the game needs, builds the game and its
# engine alone (no tests), and starts it. scripts/test.sh builds everything.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh play
BUILD_DIR=${BUILD_DIR:-build-play}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} -DTARNWICK_TESTS=OFF
cmake --build "$BUILD_DIR" -j "$(nproc)" --target tarnwick tarnwick-engine
# The game finds its sounds beside itself, in the build tree.
exec "$BUILD_DIR/tarnwick" "$@"
