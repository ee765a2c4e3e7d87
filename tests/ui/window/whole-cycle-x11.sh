#!/usr/bin/env bash
# Drives the real program on a private X server as a first-time player would:
# tutorial -> setup -> a pass refused with its rule dialog -> the game ended
# from the "Cards Left" header -> results with a saved screenshot -> the next
# setup -> QUIT. Keys only, except the header double-click that ends the game.
#
#   whole-cycle-x11.sh <tarnwick binary> [folder for screenshots]
#
# Every step waits for the window it expects by its caption and fails with a
# picture of the screen when it does not come.
set -euo pipefail

GAME=$1
SHOTS=${2:-}
WORK=$(mktemp -d)
. "$(dirname "$0")/x11-session.sh"

"$GAME" >"$WORK/game.log" 2>&1 &
GAME_PID=$!

# 1. The tutorial at the first start of a run; Continue by its accelerator.
id=$(wait_window "How To Play Tarnwick Solitaire...")
shot 1-tutorial
xdotool key --clearmodifiers alt+c
wait_gone "$id"

# 2. The setup dialog: a name typed over the suggested one, START by Enter.
id=$(wait_window "Enter Game Information")
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "Cycle Tester"
shot 2-setup
xdotool key Return
wait_gone "$id"

# 3. The game: PASS with cards in the deck is refused with the knocking rules.
# The caption names the game chosen once the game is dealt.
main=$(wait_window_re "^TARNWICK: .*SCORING GAME\]\$")
shot 3-game
xdotool key --clearmodifiers alt+p
rule=$(wait_window "Tarnwick Knocking rules")
shot 4-rule
xdotool key Return
wait_gone "$rule"

# 4. The game ended from the "Cards Left" header of the player panel.
xdotool windowfocus "$main" 2>/dev/null || true
eval "$(xdotool getwindowgeometry --shell "$main")"
# The "Cards Left" header: 192, 16 (78 x 17) in the player box, which sits at
# 8, 12 in the game information box at 498, 0 below the menu bar.
MENU_HEIGHT=${MENU_HEIGHT:-$(( $(xwininfo -id "$main" | awk '/Height:/ {print $2}') - 554 ))}
xdotool mousemove --window "$main" $((498 + 8 + 192 + 39)) $((MENU_HEIGHT + 12 + 16 + 8)) click --repeat 2 --delay 80 1
res=$(wait_window "Tarnwick Game Results")
shot 5-results

# 5. The screenshot saved through the save dialog, a path typed in full.
xdotool key --clearmodifiers alt+s
save=$(wait_window "Save a Tarnwick Board Screenshot")
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$WORK/cycle-board.jpg"
xdotool key Return
wait_gone "$save"
for _ in $(seq 1 50); do [ -s "$WORK/cycle-board.jpg" ] && break; sleep 0.2; done
[ -s "$WORK/cycle-board.jpg" ] || fail "no screenshot written"
identify "$WORK/cycle-board.jpg" | grep -q ' JPEG ' || fail "screenshot is not a JPEG"
if [ -n "$SHOTS" ]; then cp "$WORK/cycle-board.jpg" "$SHOTS/6-board.jpg"; fi

# 6. OK (enabled once the count-down of 300 ms a card is over), and the next
# game's setup comes up; QUIT ends the program.
press_until_gone "$res" alt+o
id=$(wait_window "Enter Game Information")
shot 7-next-setup
xdotool key --clearmodifiers alt+q
for _ in $(seq 1 50); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$GAME_PID" 2>/dev/null; then fail "the program did not end after QUIT"; fi
wait "$GAME_PID" || fail "the program ended with an error"
GAME_PID=""

# The name typed survives in the settings file.
ini=$(ls "$XDG_CONFIG_HOME"/Tarnwick.ini 2>/dev/null || true)
[ -n "$ini" ] || fail "no settings file written"
grep -q '^Name=Cycle Tester' "$ini" || fail "name not stored: $(cat "$ini")"
# The finished game is in the statistics, under that name.
stats=$XDG_DATA_HOME/tarnwick/statistics.json
grep -q '"name": "Cycle Tester"' "$stats" 2>/dev/null || fail "game not recorded in $stats"
echo "whole cycle passed"
