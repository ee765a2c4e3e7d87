#!/usr/bin/env bash
# Runs one test on a private X server:
#   x11-test.sh <test program> [arguments]            under xvfb-run
#   x11-test.sh --own-display <test script> [args]    the script starts its own Xvfb
# A missing X tool fails the test, as in CI. On a machine without Xvfb,
# TARNWICK_ALLOW_X11_SKIP=1 turns that into a skip (exit code 77) instead.
set -euo pipefail

own_display=0
if [ "${1:-}" = --own-display ]; then
  own_display=1
  shift
fi

tools=(Xvfb xdotool)
if [ "$own_display" = 1 ]; then
  tools+=(xwininfo import)
else
  tools+=(xvfb-run)
fi
missing=()
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "${TARNWICK_ALLOW_X11_SKIP:-0}" = 1 ]; then
    echo "skipped: ${missing[*]} not installed"
    exit 77
  fi
  echo "FAIL: this test needs ${missing[*]} (scripts/setup.sh installs them;" \
    "TARNWICK_ALLOW_X11_SKIP=1 skips it on a machine without them)"
  exit 1
fi

if [ "$own_display" = 1 ]; then
  exec "$@"
fi
# A busy machine may hold a key down past the server's repeat delay, and a
# repeated key would act twice: the server repeats only after five seconds.
exec xvfb-run -a -s "-screen 0 ${TARNWICK_XVFB_SCREEN:-1024x768x24} -nolisten tcp -ardelay 5000" "$@"
