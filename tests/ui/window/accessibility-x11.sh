#!/usr/bin/env bash
# The real program as a screen reader meets it: on a private X server and a
# private D-Bus session with the AT-SPI bus, the window's accessible tree is
# read through pyatspi before and after a move played by keys alone: the rack
# cards, the squares a card went to, the score and what the window announced,
# a refused drop's reason, and which square has the keyboard.
#
#   accessibility-x11.sh <tarnwick binary> [folder for the trees read]
#
# Skips (77) where AT-SPI (at-spi2-core, python3-pyatspi, dbus-daemon) is not
# installed; scripts/setup.sh test installs it.
set -euo pipefail

GAME=$1
OUT=${2:-}
HERE=$(cd "$(dirname "$0")" && pwd)
LAUNCHER=/usr/libexec/at-spi-bus-launcher

if [ -z "${TARNWICK_A11Y_BUS:-}" ]; then
  if ! command -v dbus-run-session >/dev/null 2>&1 || [ ! -x "$LAUNCHER" ] ||
    ! /usr/bin/python3 -c 'import pyatspi' >/dev/null 2>&1; then
    echo "skipped: AT-SPI is not installed (at-spi2-core, python3-pyatspi, dbus-daemon)"
    exit 77
  fi
  # A session bus of our own, gone with this script: no reader or desktop of
  # the machine sees the program, and it sees none of theirs.
  TARNWICK_A11Y_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

SHOTS=""
WORK=$(mktemp -d)
. "$HERE/x11-session.sh"

LAUNCHER_PID=""
LISTENER_PID=""
a11y_cleanup() {
  for pid in $LISTENER_PID $LAUNCHER_PID; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  cleanup
}
trap a11y_cleanup EXIT

"$LAUNCHER" --launch-immediately >"$WORK/launcher.log" 2>&1 &
LAUNCHER_PID=$!

# What a reader hears, as it happens: the keyboard moving, names changing, the alert appearing.
EVENTS=$WORK/events.txt
/usr/bin/python3 "$HERE/accessible-events.py" >"$EVENTS" 2>>"$WORK/pyatspi.log" &
LISTENER_PID=$!
for _ in $(seq 1 50); do grep -q listening "$EVENTS" && break; sleep 0.2; done
grep -q listening "$EVENTS" || fail "the AT-SPI event listener did not start: $(cat "$WORK/pyatspi.log")"

tree() {
  /usr/bin/python3 "$HERE/accessible-tree.py" 2>>"$WORK/pyatspi.log"
}

# Waits until an event line holds `text` (fixed string).
expect_event() {
  local text=$1 what=$2
  for _ in $(seq 1 50); do
    grep -qF -- "$text" "$EVENTS" && return 0
    sleep 0.1
  done
  {
    echo "--- the events heard:"
    cat "$EVENTS"
    fail "$what: no event with \"$text\""
  } >&2
}

# Waits until the tree holds a line with `text` (fixed string) and prints it.
# One reading of the whole tree takes about a second.
expect_line() {
  local text=$1 what=$2 found=""
  for _ in $(seq 1 20); do
    found=$(tree | grep -F -- "$text" || true)
    if [ -n "$found" ]; then
      printf '%s\n' "$found"
      return 0
    fi
    sleep 0.2
  done
  {
    echo "--- the tree as read:"
    tree || true
    fail "$what: no \"$text\" in the accessible tree"
  } >&2
}

save_tree() {
  if [ -n "$OUT" ]; then tree >"$OUT/$1.txt" || true; fi
}

# Deal 42 gives a rack of three Queens: a pair is played with two keys.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$GAME" --deal 42 >"$WORK/game.log" 2>&1 &
GAME_PID=$!

start_past_setup

# Before any move: the board as a table, the rack's cards, the figures.
expect_line '[table] "Board" -- 11 columns, A to K' "the board" >/dev/null
expect_line '[table cell] "F6, empty, START HERE, allowed"' "the middle square" >/dev/null
expect_line '[table cell] "B2, empty, premium Ace of Diamonds times 3"' "a premium square" >/dev/null
expect_line '[list item] "Card 1: Queen of Diamonds"' "the first rack card" >/dev/null
expect_line '[list item] "Card 2: Queen of Spades"' "the second rack card" >/dev/null
expect_line '[label] "Score: 150"' "the score" >/dev/null
expect_line '[label] "Cards in the deck: 45"' "the deck" >/dev/null
expect_line '[push button] "Sort, highest card first"' "a sort bar" >/dev/null
save_tree before

# The Queen of Diamonds onto the middle square by keys: the board's frame
# has the keyboard there, and the square names its card.
xdotool windowfocus "$main" 2>/dev/null || true
xdotool key --delay 80 Tab Home space
expect_line '[table cell] "F6, Queen of Diamonds, this move" FOCUSED SELECTED' "the square after the drop" >/dev/null
# The emptied slot is hidden, so a reader skips it; the card next to it is the one to play.
expect_line '[list item] "Card 2: Queen of Spades" SELECTED' "the rack's frame on the next card" >/dev/null
tree | grep -qF '"Card 1: Queen of Diamonds"' && fail "the played card is still in the rack"
expect_line '[table cell] "G6, empty, allowed"' "the square beside it" >/dev/null
expect_event $'object:state-changed:focused\t1\ttable cell\tF6, ' "the keyboard on the middle square"
expect_event $'object:property-change:accessible-name\t0\ttable cell\tF6, Queen of Diamonds, this move' \
  "the dropped card's square renamed"

# The Queen of Spades beside it, and OK: the pair is scored and said.
xdotool key --delay 80 Right space
expect_line '[table cell] "G6, Queen of Spades, this move"' "the second card" >/dev/null
xdotool key --clearmodifiers alt+o
expect_line '[table cell] "G6, Queen of Spades"' "the committed move" >/dev/null
score=$(expect_line '[label] "Score: ' "the score after the move")
case $score in *'"Score: 150"'*) fail "the score did not change: $score" ;; esac
expect_line '[label] "Cards in the deck: 43"' "the deck after the refill" >/dev/null
alert=$(expect_line '[alert] "' "the announcement")
case $alert in *"Score: "*) ;; *) fail "the score was not announced: $alert" ;; esac
expect_event $'object:state-changed:focused\t1\ttable cell\tG6, ' "the keyboard on the next square"
save_tree after-move

# A refused drop: its reason is in the status bar and announced.
xdotool key --delay 80 Home space
expect_line '[label] "That square is taken"' "the refusal in the status bar" >/dev/null
expect_line '[alert] "That square is taken' "the refusal announced" >/dev/null
expect_event $'object:state-changed:showing\t1\talert\tThat square is taken' "the refusal's alert shown"
save_tree after-refusal
if [ -n "$OUT" ]; then cp "$EVENTS" "$OUT/events.txt"; fi
echo "accessibility passed"
