#!/usr/bin/env bash
# Measures the game's start from outside, against a bare Qt main window, on a
# private X server: the wall time from exec until the first top-level window is
# mapped (median of RUNS), and the memory once the window is up (anonymous and
# proportional set size), then prints a small table.
#
#   scripts/measure-startup.sh [game executable]     default build/tarnwick
#
# The stop watch (mapwait) and the reference window (bareqt) are not ours: they
# are built from REFERENCE_DIR (default ../shared/startup beside the checkout)
# into a temporary directory for this run only. The two programs run
# alternately in one session, each with a fresh HOME and XDG_CONFIG_HOME, so a
# busy machine slows both alike; the ratio of the medians is the figure to quote.
#
# RUNS (default 20) runs of each; SETTLE (default 1) seconds between the map and
# the memory reading; SCREEN (default 1280x1024x24); DISPLAY_NUM (default 96,
# or the next free one). LOADER=1 adds the dynamic loader's own figure (one
# extra run of each with LD_DEBUG=statistics). Only the X server and the
# programs started here are stopped afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."

GAME=$(realpath "${1:-build/tarnwick}")
REFERENCE_DIR=${REFERENCE_DIR:-$(realpath ..)/shared/startup}
RUNS=${RUNS:-20}
SETTLE=${SETTLE:-1}
SCREEN=${SCREEN:-1280x1024x24}
DISPLAY_NUM=${DISPLAY_NUM:-96}
LOADER=${LOADER:-0}

[ -x "$GAME" ] || { echo "no game executable at $GAME (build the tarnwick target first)" >&2; exit 2; }
for f in mapwait.c bareqt.cpp; do
  [ -f "$REFERENCE_DIR/$f" ] || { echo "missing $REFERENCE_DIR/$f (set REFERENCE_DIR)" >&2; exit 2; }
done

WORK=$(mktemp -d)
XVFB_PID=""
cleanup() {
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT

gcc -O2 -o "$WORK/mapwait" "$REFERENCE_DIR/mapwait.c" -lX11
# shellcheck disable=SC2046
g++ -O2 -fPIC -o "$WORK/bareqt" "$REFERENCE_DIR/bareqt.cpp" $(pkg-config --cflags --libs Qt6Widgets)

while [ -e "/tmp/.X11-unix/X$DISPLAY_NUM" ] || [ -e "/tmp/.X$DISPLAY_NUM-lock" ]; do
  DISPLAY_NUM=$((DISPLAY_NUM + 1))
done
Xvfb ":$DISPLAY_NUM" -screen 0 "$SCREEN" -nolisten tcp -noreset >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$DISPLAY_NUM" ] && break; sleep 0.1; done
export DISPLAY=":$DISPLAY_NUM"
export QT_QPA_PLATFORM=xcb

# One start of $2 under the stop watch, with a fresh home; appends its RESULT line to $1.
measure() {
  local out=$1 program=$2 home
  home=$(mktemp -d "$WORK/home.XXXXXX")
  mkdir -p "$home/.config" "$home/run"
  chmod 700 "$home/run"
  (cd "$home" && HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" \
     "$WORK/mapwait" "$SETTLE" - "$program" 2>/dev/null) | grep '^RESULT' >>"$out" || echo "RESULT failed" >>"$out"
  rm -rf "$home"
}

# A warm-up start of each fills the page cache and the font cache alike.
measure "$WORK/warmup" "$WORK/bareqt"
measure "$WORK/warmup" "$GAME"
for i in $(seq "$RUNS"); do
  if [ $((i % 2)) = 1 ]; then
    measure "$WORK/reference" "$WORK/bareqt"; measure "$WORK/game" "$GAME"
  else
    measure "$WORK/game" "$GAME"; measure "$WORK/reference" "$WORK/bareqt"
  fi
done

# CPU ms is the CPU time the process had used when its window was mapped, in
# the kernel's 10 ms steps: on a busy machine it says more than the wall time.
# median <file> <field>: the median of field=value over the RESULT lines (the
# lower middle one for an even count).
median() {
  sed -n "s/.* $2=\([0-9.]*\).*/\1/p" "$1" | sort -n | awk '{v[NR]=$1} END {if (NR) print v[int((NR+1)/2)]; else print "nan"}'
}
libraries() { ldd "$1" | grep -c '=>\|ld-linux' ; }
loader_ms() {
  # The dynamic loader's own count of its work before main.
  local log="$WORK/ld-$(basename "$1")"
  (cd "$WORK" && HOME="$WORK" timeout 20 "$WORK/mapwait" 0 - \
     env LD_DEBUG=statistics LD_DEBUG_OUTPUT="$log" "$1" >/dev/null 2>&1) || true
  sed -n 's/.*total startup time in dynamic loader: *//p' "$log".* 2>/dev/null | head -1
}

game_map=$(median "$WORK/game" map_s)
ref_map=$(median "$WORK/reference" map_s)
failed=$(cat "$WORK/game" "$WORK/reference" | grep -c failed || true)

printf '\nStart-up on %s (%s), %s runs each, alternating, memory %s s after the map\n' "$DISPLAY" "$SCREEN" "$RUNS" "$SETTLE"
printf '%-10s %8s %12s %11s %10s %10s %10s %10s\n' program "map ms" "CPU ms" libraries "anon MiB" "PSS MiB" "RSS MiB" threads
row() {
  local name=$1 file=$2 program=$3
  printf '%-10s %8.1f %12.0f %11s %10.1f %10.1f %10.1f %10s\n' "$name" \
    "$(awk -v s="$(median "$file" map_s)" 'BEGIN {print s * 1000}')" \
    "$(awk -v s="$(median "$file" cpu_at_map_s)" 'BEGIN {print s * 1000}')" "$(libraries "$program")" \
    "$(awk -v k="$(median "$file" rssanon_kb)" 'BEGIN {print k / 1024}')" \
    "$(awk -v k="$(median "$file" pss_kb)" 'BEGIN {print k / 1024}')" \
    "$(awk -v k="$(median "$file" rss_kb)" 'BEGIN {print k / 1024}')" \
    "$(median "$file" threads)"
}
row game "$WORK/game" "$GAME"
row reference "$WORK/reference" "$WORK/bareqt"
awk -v g="$game_map" -v r="$ref_map" 'BEGIN {printf "ratio game / reference (median map times): %.2f\n", g / r}'
[ "$failed" = 0 ] || echo "runs that never mapped a window: $failed"

if [ "$LOADER" = 1 ]; then
  echo "dynamic loader, game:      $(loader_ms "$GAME")"
  echo "dynamic loader, reference: $(loader_ms "$WORK/bareqt")"
fi
