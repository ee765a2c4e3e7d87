#!/usr/bin/env bash
# The real program's command line, with no display at all: --help and --version
# print and exit 0, a bad --deal or an unknown option is refused with exit
# status 2 and a reason on standard error, and none of them opens a window.
# Without a display (none named, or one that cannot be reached) the game says
# so in one line and exits 1 instead of aborting inside Qt.
#
#   command-line.sh <tarnwick binary> <version>
set -uo pipefail

GAME=$1
VERSION=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0

# Whether file $2 matches pattern $1; the pattern EMPTY wants nothing written.
matches() {
  if [ "$1" = EMPTY ]; then [ ! -s "$2" ]; else grep -Eq -- "$1" "$2"; fi
}

# expect <exit status> <pattern on stdout> <pattern on stderr> -- arguments...
# DISPLAY_NAME, when set, is the DISPLAY the program gets.
expect() {
  local status=$1 out=$2 err=$3
  shift 4
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${DISPLAY_NAME:+DISPLAY=$DISPLAY_NAME} HOME="$WORK" \
    XDG_RUNTIME_DIR="$WORK" timeout 20 "$GAME" "$@" >"$WORK/out" 2>"$WORK/err"
  local got=$?
  if [ "$got" -ne "$status" ] || ! matches "$out" "$WORK/out" || ! matches "$err" "$WORK/err"; then
    echo "FAIL: tarnwick $* -> exit $got (expected $status)"
    sed 's/^/  stdout: /' "$WORK/out"
    sed 's/^/  stderr: /' "$WORK/err"
    failures=$((failures + 1))
  else
    echo "ok: tarnwick $*"
  fi
}

expect 0 '^Usage: tarnwick \[options\]' EMPTY -- --help
expect 0 '--deal <N>' EMPTY -- -h
expect 0 "^Tarnwick Solitaire ${VERSION//./\\.}\$" EMPTY -- --version
expect 0 'v1\.0n' EMPTY -- --version
expect 2 EMPTY '^tarnwick: --deal 12abc: a deal number is written with the digits 0 to 9 only$' -- --deal 12abc
expect 2 EMPTY 'at most 18446744073709551615' -- --deal 18446744073709551616
expect 2 EMPTY '^tarnwick: --deal needs a deal number, 0 to 18446744073709551615$' -- --deal=
expect 2 EMPTY '^tarnwick: --deal needs a deal number' -- --deal
expect 2 EMPTY '^tarnwick: unknown option "--colour"$' -- --colour
expect 2 EMPTY 'tarnwick --help' -- stray
expect 2 EMPTY '^tarnwick: unexpected argument "extra"$' -- --deal 42 extra
expect 2 EMPTY '^tarnwick: unexpected argument "extra"$' -- -v extra
expect 1 EMPTY '^tarnwick: cannot open a display' --
expect 1 EMPTY '^tarnwick: cannot open a display' -- --deal 42
# One line, not Qt's paragraph.
DISPLAY_NAME=:4711 expect 1 EMPTY '^tarnwick: cannot open a display' --
[ "$(wc -l <"$WORK/err")" -eq 1 ] || { echo "FAIL: more than one line without a display"; failures=$((failures + 1)); }

# The usual help text on standard output, one line each for the options.
"$GAME" --help | grep -q -- '--version' || { echo "FAIL: --help does not list --version"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ]
