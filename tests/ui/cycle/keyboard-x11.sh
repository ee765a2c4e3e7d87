#!/usr/bin/env bash
# The real program on a private X server, by keys alone: the tutorial and the
# setup, the first card of a game put on the middle square with Tab, Home and
# Space, the keys' help box from the Help menu, the sound switched off from
# the Game menu and kept in the settings file, and Exit.
#
#   keyboard-x11.sh <tarnwick binary> [folder for screenshots]
#
# The whole game by keys, with the game read to choose them, is
# window_keyboard_game_x11_test; this one proves the real program's menus and
# settings file.
set -euo pipefail

GAME=$1
SHOTS=${2:-}
WORK=$(mktemp -d)
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/config XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8

XVFB_PID=""
GAME_PID=""
cleanup() {
  if [ -n "$GAME_PID" ]; then kill "$GAME_PID" 2>/dev/null || true; wait "$GAME_PID" 2>/dev/null || true; fi
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT

exec 5<> <(:)
# A busy machine may hold a key longer than the repeat delay: the server repeats after five seconds only.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset -ardelay 5000 >/dev/null 2>&1 &
XVFB_PID=$!
read -r -t 20 DISPLAY_NUM <&5 || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$DISPLAY_NUM

fail() {
  echo "FAIL: $*"
  if [ -n "$SHOTS" ]; then import -window root "$SHOTS/keyboard-failure.png" 2>/dev/null || true; fi
  xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | sed 's/^/  window: /' || true
  exit 1
}

shot() {
  if [ -n "$SHOTS" ]; then import -window root "$SHOTS/$1.png"; fi
}

wait_window_re() {
  local pattern=$1 id=""
  for _ in $(seq 1 150); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | tail -1 || true)
    if [ -n "$id" ]; then
      xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
      sleep 0.3
      echo "$id"
      return 0
    fi
    sleep 0.2
  done
  fail "no window matching \"$pattern\""
}

wait_gone() {
  local id=$1
  for _ in $(seq 1 100); do
    xdotool getwindowname "$id" >/dev/null 2>&1 || return 0
    xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.2
  done
  fail "window $id did not close"
}

ini_has() {
  grep -qxF "$1" "$XDG_CONFIG_HOME/Tarnwick.ini" 2>/dev/null
}

"$GAME" >"$WORK/game.log" 2>&1 &
GAME_PID=$!

id=$(wait_window_re "^How To Play Tarnwick Solitaire")
xdotool key --clearmodifiers alt+c
wait_gone "$id"
id=$(wait_window_re "^Enter Game Information\$")
xdotool key Return
wait_gone "$id"

# The first card of the game onto the middle square: the board's frame starts there.
main=$(wait_window_re "^Tarnwick")
sleep 1
xdotool key --delay 60 Right Tab Home space Tab
sleep 0.5
shot keyboard-frames

# The keys' help box from the Help menu, closed by Enter.
xdotool key --clearmodifiers alt+h
sleep 0.5
xdotool key k
box=$(wait_window_re "^Tarnwick Keyboard\$")
shot keyboard-help
xdotool key Return
wait_gone "$box"

# The sound off from the Game menu: kept in a section of our own.
xdotool windowfocus "$main" 2>/dev/null || true
ini_has "Sound=0" && fail "the sound was off before it was switched"
xdotool key --clearmodifiers alt+g
sleep 0.5
xdotool key u
for _ in $(seq 1 25); do ini_has "Sound=0" && break; sleep 0.2; done
ini_has "Sound=0" || fail "Sound=0 not stored: $(cat "$XDG_CONFIG_HOME/Tarnwick.ini" 2>/dev/null)"
ini_has "[Tarnwick]" || fail "no section of our own: $(cat "$XDG_CONFIG_HOME/Tarnwick.ini")"

# Exit from the Game menu ends the program.
xdotool key --clearmodifiers alt+g
sleep 0.5
xdotool key x
for _ in $(seq 1 50); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$GAME_PID" 2>/dev/null; then fail "the program did not end after Exit"; fi
wait "$GAME_PID" || fail "the program ended with an error"
GAME_PID=""
ini_has "Sound=0" || fail "the sound switch did not survive the exit"
echo "keyboard cycle passed"
