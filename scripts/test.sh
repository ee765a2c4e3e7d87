#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# Extra arguments go to CMake (for example -DTARNWICK_ASAN=ON); BUILD_DIR picks the build folder.
# Then the short fuzz runs (scripts/fuzz.sh), unless TARNWICK_SKIP_FUZZ=1.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} -DTARNWICK_TESTS=ON "$@"
cmake --build "$BUILD_DIR" -j "$(nproc)"
mkdir -p "$BUILD_DIR/runtime"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$PWD/$BUILD_DIR/runtime}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
chmod 700 "$XDG_RUNTIME_DIR"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" --timeout 900
if [ "${TARNWICK_SKIP_FUZZ:-0}" != 1 ]; then
  bash scripts/fuzz.sh
fi
