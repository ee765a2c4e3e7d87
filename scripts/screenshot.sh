#!/usr/bin/env bash
# Builds the game, runs it on a private X server and saves a picture of it.
#
#   scripts/screenshot.sh [picture.png]     default docs/screenshot.png
#
# SCALE=2 runs on a 2048 x 1536 screen with QT_SCALE_FACTOR=2 (a high-density
# check); FULL=1 keeps the whole screen instead of cutting out the window;
# WAIT is the seconds given to the game to come up; HOVER=x,y moves the mouse
# there (window coordinates) before the picture is taken. The X server takes
# display :99, or the next free one when another program holds it. Only the X server
# and the game started here are stopped afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."

OUT=${1:-docs/screenshot.png}
BUILD_DIR=${BUILD_DIR:-build-window}
SCALE=${SCALE:-1}
WAIT=${WAIT:-4}
DISPLAY_NUM=${DISPLAY_NUM:-}
HOVER=${HOVER:-}

if [ "$SCALE" = 2 ]; then SCREEN=2048x1536x24; else SCREEN=1024x768x24; fi

cmake -S . -B "$BUILD_DIR" >/dev/null
cmake --build "$BUILD_DIR" -j2 --target tarnwick >/dev/null

RUNTIME=$(mktemp -d)
chmod 700 "$RUNTIME"
SHOT=$(mktemp --suffix=.png)
XVFB_PID=""
GAME_PID=""
cleanup() {
  if [ -n "$GAME_PID" ]; then kill "$GAME_PID" 2>/dev/null || true; wait "$GAME_PID" 2>/dev/null || true; fi
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$RUNTIME" "$SHOT"
}
trap cleanup EXIT

if [ -z "$DISPLAY_NUM" ]; then
  DISPLAY_NUM=99
  while [ -e "/tmp/.X${DISPLAY_NUM}-lock" ] || [ -e "/tmp/.X11-unix/X${DISPLAY_NUM}" ]; do
    DISPLAY_NUM=$((DISPLAY_NUM + 1))
  done
fi
Xvfb ":$DISPLAY_NUM" -screen 0 "$SCREEN" -nolisten tcp -noreset >/dev/null 2>&1 &
XVFB_PID=$!
export DISPLAY=":$DISPLAY_NUM"
for _ in $(seq 1 50); do
  kill -0 "$XVFB_PID" 2>/dev/null || break
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
if ! kill -0 "$XVFB_PID" 2>/dev/null || ! xdpyinfo >/dev/null 2>&1; then
  echo "screenshot: the X server did not come up on :$DISPLAY_NUM" >&2
  exit 1
fi

env -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$RUNTIME" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$SCALE" \
  "$BUILD_DIR/tarnwick" >/dev/null 2>&1 &
GAME_PID=$!

WINDOW=""
for _ in $(seq 1 100); do
  WINDOW=$(xdotool search --onlyvisible --name 'TARNWICK' 2>/dev/null | head -n 1 || true)
  [ -n "$WINDOW" ] && break
  sleep 0.1
done
[ -n "$WINDOW" ] || { echo "screenshot: the game window did not appear" >&2; exit 1; }

eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
if [ -n "$HOVER" ]; then
  xdotool mousemove $((X + SCALE * ${HOVER%,*})) $((Y + SCALE * ${HOVER#*,}))
else
  # Park the pointer off the window so no hint or tooltip is showing.
  xdotool mousemove 1 1
fi
sleep "$WAIT"

import -window root "$SHOT"
mkdir -p "$(dirname "$OUT")"
if [ "${FULL:-0}" = 1 ]; then
  cp "$SHOT" "$OUT"
else
  /usr/bin/convert "$SHOT" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$OUT"
fi
echo "screenshot: $OUT (${WIDTH}x${HEIGHT} window at ${X},${Y})"
