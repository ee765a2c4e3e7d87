#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} -DTARNWICK_BENCH=OFF
cmake --build "$BUILD_DIR" -j "$(nproc)"
if [ -x "$BUILD_DIR/tarnwick" ]; then
  # The game looks for its sounds in the current directory first.
  cd resources/sounds 2>/dev/null || true
  exec "$OLDPWD/$BUILD_DIR/tarnwick" "$@"
elif [ -x "$BUILD_DIR/tarnwick-engine" ]; then
  echo "The window is not built yet; starting the headless engine (type 'new 1', then 'state'; 'quit' ends)."
  exec "$BUILD_DIR/tarnwick-engine"
else
  echo "Neither the window nor the engine is built yet; the rules core and its tests are: run scripts/test.sh."
fi
