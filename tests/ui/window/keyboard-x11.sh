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
. "$(dirname "$0")/x11-session.sh"

ini_has() {
  grep -qxF "$1" "$XDG_CONFIG_HOME/Tarnwick.ini" 2>/dev/null
}

"$GAME" >"$WORK/game.log" 2>&1 &
GAME_PID=$!

start_past_setup

# The first card of the game onto the middle square: the board's frame starts there.
xdotool key --delay 60 Right Tab Home space Tab
shot keyboard-frames

# The keys' help box from the Help menu, closed by Enter.
before=$(program_windows | wc -l)
xdotool key --clearmodifiers alt+h
wait_more_windows "$before"
xdotool key k
box=$(wait_window_re "^Tarnwick Keyboard\$")
shot keyboard-help
xdotool key Return
wait_gone "$box"

# The sound off from the Game menu: kept in a section of our own.
xdotool windowfocus "$main" 2>/dev/null || true
ini_has "Sound=0" && fail "the sound was off before it was switched"
before=$(program_windows | wc -l)
xdotool key --clearmodifiers alt+g
wait_more_windows "$before"
xdotool key u
for _ in $(seq 1 25); do ini_has "Sound=0" && break; sleep 0.2; done
ini_has "Sound=0" || fail "Sound=0 not stored: $(cat "$XDG_CONFIG_HOME/Tarnwick.ini" 2>/dev/null)"
ini_has "[Tarnwick]" || fail "no section of our own: $(cat "$XDG_CONFIG_HOME/Tarnwick.ini")"

# Exit from the Game menu ends the program.
before=$(program_windows | wc -l)
xdotool key --clearmodifiers alt+g
wait_more_windows "$before"
xdotool key x
for _ in $(seq 1 50); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$GAME_PID" 2>/dev/null; then fail "the program did not end after Exit"; fi
wait "$GAME_PID" || fail "the program ended with an error"
GAME_PID=""
ini_has "Sound=0" || fail "the sound switch did not survive the exit"
echo "keyboard cycle passed"
