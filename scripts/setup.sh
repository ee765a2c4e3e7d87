#!/usr/bin/env bash
# Installs the Debian packages the project needs. Safe to run again: packages
# already installed are skipped, and the package lists are refreshed only when
# something is missing.
#
#   setup.sh [play] [test] [package]
#
# play     building and running the game (scripts/play.sh)
# test     play, and the tests, fuzzing and format check (scripts/test.sh; the default)
# package  play, and building and checking the Debian package (scripts/package.sh,
#          scripts/test-package.sh)
set -euo pipefail

# The sound libraries are opened with dlopen when the first sound is due, so
# nothing links them and no build dependency brings them in: without them the
# game is silent.
PLAY=(
  build-essential cmake
  qt6-base-dev libjpeg-dev nlohmann-json3-dev
  fonts-liberation2 fonts-dejavu-core
  libpulse0 libasound2
)
TEST=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick x11-utils
  at-spi2-core python3-pyatspi dbus-daemon
  clang-14 libclang-rt-14-dev clang-format-14
)
# The package build, its checks (lintian, the desktop entry, the metadata, the
# manual pages), and the installed game started on its own X server.
PACKAGE=(
  debhelper dpkg-dev fakeroot
  lintian desktop-file-utils appstream man-db
  xvfb xdotool x11-utils
)

[ $# -eq 0 ] && set -- test
PACKAGES=("${PLAY[@]}")
for set in "$@"; do
  case $set in
    play) ;;
    test) PACKAGES+=("${TEST[@]}") ;;
    package) PACKAGES+=("${PACKAGE[@]}") ;;
    *) echo "setup: unknown package set '$set' (play, test, package)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present ($*)"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
else
  SUDO=(sudo)
fi

# The same package may be in two sets.
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
