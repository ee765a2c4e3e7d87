#!/usr/bin/env bash
# The real program on a private X server, with a state folder of its own: a
# swap played by keys is kept at once, so a kill -9 loses nothing; the next
# start asks "Resume your unfinished game?" before the tutorial and the setup,
# and Resume goes on with the same game (its next turn is written after the
# first one). An ordinary Exit keeps the game too; New Game at the question
# gives it up; a SIGTERM writes the game in progress before the program ends.
#
#   resume-x11.sh <tarnwick binary> [folder for screenshots]
set -euo pipefail

GAME=$1
SHOTS=${2:-}
WORK=$(mktemp -d)
. "$(dirname "$0")/x11-session.sh"
export XDG_STATE_HOME=$WORK/state
SAVED=$XDG_STATE_HOME/tarnwick/saved-game

start_game() {
  "$GAME" "$@" >>"$WORK/game.log" 2>&1 &
  GAME_PID=$!
}

# Waits until the saved game holds `turns` turns.
wait_turns() {
  local turns=$1
  for _ in $(seq 1 50); do
    grep -qx "turns $turns" "$SAVED" 2>/dev/null && return 0
    sleep 0.2
  done
  fail "the saved game does not hold $turns turns: $(cat "$SAVED" 2>/dev/null || echo none)"
}

# A swap by keys: the first rack card marked with D, then OK.
swap_by_keys() {
  xdotool windowfocus "$main" 2>/dev/null || true
  xdotool key --delay 80 Home d
  xdotool key --clearmodifiers alt+o
}

wait_exit() {
  for _ in $(seq 1 50); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.2; done
  if kill -0 "$GAME_PID" 2>/dev/null; then fail "the program did not end after $1"; fi
  wait "$GAME_PID" || fail "the program ended with an error after $1"
  GAME_PID=""
}

journal_of() {
  sed -n 's/^journal //p' "$1"
}

# 1. A swap, kept at once; then the program is killed outright.
start_game --deal 42
start_past_setup
swap_by_keys
wait_turns 1
cp "$SAVED" "$WORK/after-one-turn"
kill -9 "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
GAME_PID=""

# 2. The next start asks first; Resume (Enter, the default) skips the
# tutorial and the setup and deals nothing new.
start_game
question=$(wait_window "Tarnwick")
shot resume-question
xdotool key Return
wait_gone "$question"
main=$(wait_window_re "^TARNWICK: .*SCORING GAME\]\$")
if xdotool search --onlyvisible --name "^How To Play|^Enter Game Information" >/dev/null 2>&1; then
  fail "the tutorial or the setup came up after Resume"
fi
shot resumed
grep -qx "deal $(sed -n 's/^deal //p' "$WORK/after-one-turn")" "$SAVED" || fail "another deal is kept"

# The game goes on from the turn it was left at: the next swap is its second
# turn, and its journal begins with the first one as it was.
swap_by_keys
wait_turns 2
first=$(journal_of "$WORK/after-one-turn")
now=$(journal_of "$SAVED")
prefix=${first%']}'}
case $now in "$prefix,"*) ;; *) fail "the resumed game's journal does not go on from the kept one: $now" ;; esac

# 3. Exit asks whether to abandon; Yes ends the program and the game is kept.
before=$(program_windows | wc -l)
xdotool key --clearmodifiers alt+g
wait_more_windows "$before"
xdotool key x
question=$(wait_window "Tarnwick")
xdotool key --clearmodifiers alt+y
wait_exit Exit
wait_turns 2

# 4. The next start offers it again; New Game gives it up and the start goes on as before.
start_game
question=$(wait_window "Tarnwick")
xdotool key --clearmodifiers alt+n
wait_gone "$question"
[ -e "$SAVED" ] && fail "the game given up is still kept"
start_past_setup

# 5. SIGTERM: the game in progress is written before the program ends.
swap_by_keys
wait_turns 1
rm -f "$SAVED"
kill -TERM "$GAME_PID"
wait_exit SIGTERM
wait_turns 1
[ -z "$(ls "$XDG_STATE_HOME/tarnwick" | grep -v '^saved-game$' || true)" ] || fail "left behind: $(ls "$XDG_STATE_HOME/tarnwick")"
echo "resume passed"
