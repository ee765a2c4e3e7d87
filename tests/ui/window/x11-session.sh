# Sourced by the scripts that drive the real program on a private X server:
# a private home and settings folder, an Xvfb of its own, and the steps that
# wait for a window by its caption. Expects GAME, SHOTS and WORK to be set.

export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/config XDG_DATA_HOME=$WORK/data XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$HOME/Pictures" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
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

# The X server picks a free display itself and writes its number to us. A busy
# machine may hold a key longer than the repeat delay: the server repeats after
# five seconds only.
exec 5<> <(:)
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset -ardelay 5000 >/dev/null 2>&1 &
XVFB_PID=$!
read -r -t 20 DISPLAY_NUM <&5 || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$DISPLAY_NUM

fail() {
  echo "FAIL: $*"
  if [ -n "$SHOTS" ]; then import -window root "$SHOTS/failure.png" 2>/dev/null || true; fi
  xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | sed 's/^/  window: /' || true
  exit 1
}

shot() {
  if [ -n "$SHOTS" ]; then import -window root "$SHOTS/$1.png"; fi
}

# Waits for a visible window with exactly this caption, gives it the keyboard
# (there is no window manager to do it) and prints its id.
wait_window() {
  wait_window_re "^$(printf '%s' "$1" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$"
}

# The same for a caption that matches a regular expression.
wait_window_re() {
  local pattern=$1 id=""
  for _ in $(seq 1 150); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | tail -1 || true)
    if [ -n "$id" ]; then
      xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
      echo "$id"
      return 0
    fi
    sleep 0.2
  done
  fail "no window matching \"$pattern\""
}

# The program's visible windows (menus that pop up included), one id a line.
program_windows() {
  xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null || true
}

# Waits until the program shows more windows than the `before` count: a menu
# opened by its accelerator.
wait_more_windows() {
  local before=$1
  for _ in $(seq 1 100); do
    [ "$(program_windows | wc -l)" -gt "$before" ] && return 0
    sleep 0.1
  done
  fail "no new window came up"
}

# Presses `key` in window `id` until the window closes: a button that is
# enabled only after a count-down.
press_until_gone() {
  local id=$1 key=$2
  for _ in $(seq 1 100); do
    xdotool windowfocus "$id" 2>/dev/null || true
    xdotool key --clearmodifiers "$key"
    for _ in 1 2 3; do
      xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable' || return 0
      sleep 0.1
    done
  done
  fail "window $id did not close on $key"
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

# Takes a freshly started game past the tutorial and the setup dialog's
# defaults; sets `main` to the game window's id once it is dealt (the caption
# names the game chosen).
start_past_setup() {
  local id
  id=$(wait_window_re "^How To Play Tarnwick Solitaire")
  xdotool key --clearmodifiers alt+c
  wait_gone "$id"
  id=$(wait_window_re "^Enter Game Information\$")
  xdotool key Return
  wait_gone "$id"
  main=$(wait_window_re "^TARNWICK: .*SCORING GAME\]\$")
}
