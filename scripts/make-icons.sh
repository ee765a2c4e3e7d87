#!/usr/bin/env bash
# Draws the application icon at every size the desktop looks for into
# resources/icons/hicolor/<n>x<n>/apps/tarnwick.png, from the same drawing code
# the program has (TLogoArt::IconImage). The pictures are committed and built
# into the program; run this after changing the drawing.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" >/dev/null
cmake --build "$BUILD_DIR" -j2 --target tarnwick_icons >/dev/null
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/tarnwick_icons" resources/icons
git status --short resources/icons
