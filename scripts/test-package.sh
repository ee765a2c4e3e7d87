#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh) and checks it as a player's
# machine would see it: lintian without errors, the desktop entry, the AppStream
# metadata and the manual pages valid, one version everywhere, then installs it
# with apt, finds every file where Debian's games layout puts it, starts the
# installed game on a private X server and sees it find a sound in its
# installed data folder, and removes it with apt, leaving none of its files.
#
# Installing needs root (or sudo). A tarnwick package installed before the test
# is left alone: the test stops instead. It removes what it installed, also
# when a check fails. TARNWICK_DEB=<file> checks a .deb built already.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
WORK=$(mktemp -d)
INSTALLED=0
failures=0

cleanup() {
  if [ "$INSTALLED" = 1 ]; then
    DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get remove -y -q tarnwick >/dev/null 2>&1 || true
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
ok() { echo "ok: $*"; }

# ---------------------------------------------------------------- the package
if [ -n "${TARNWICK_DEB:-}" ]; then
  DEB=$(realpath "$TARNWICK_DEB")
  bash scripts/setup.sh package
else
  # The debug symbols package is not checked here, so not made.
  DEB=$(DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-noautodbgsym} bash scripts/package.sh | tail -1)
fi
[ -f "$DEB" ] || { echo "FAIL: no package at $DEB"; exit 1; }
echo "package: $DEB"

APP_ID=$(sed -n 's/^set(TARNWICK_APP_ID \([^ )]*\))$/\1/p' CMakeLists.txt)
CMAKE_VERSION=$(sed -n 's/^project(TarnwickSolitaire VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
CHANGELOG_VERSION=$(dpkg-parsechangelog -S Version)
DEB_VERSION=$(dpkg-deb -f "$DEB" Version)
[ -n "$APP_ID" ] || fail "no TARNWICK_APP_ID in CMakeLists.txt"

# ---------------------------------------------------------------- one version
# The package is native: its version is the program's, with no Debian revision.
if [ "$CMAKE_VERSION" = "$CHANGELOG_VERSION" ] && [ "$CHANGELOG_VERSION" = "$DEB_VERSION" ]; then
  ok "version $CMAKE_VERSION in CMakeLists.txt, debian/changelog and the package"
else
  fail "versions differ: CMakeLists.txt '$CMAKE_VERSION', debian/changelog '$CHANGELOG_VERSION', package '$DEB_VERSION'"
fi

# ---------------------------------------------------------------- lintian
# Errors fail; the warnings left are listed in the README with their reasons.
LINTIAN=(lintian)
[ "$(id -u)" -ne 0 ] || LINTIAN+=(--allow-root)
if "${LINTIAN[@]}" --fail-on error --display-level ">=warning" "$DEB" >"$WORK/lintian" 2>&1; then
  ok "lintian: no errors"
else
  fail "lintian reports errors"
fi
sed 's/^/  lintian: /' "$WORK/lintian"

# ---------------------------------------------------------------- the files, unpacked
TREE=$WORK/tree
dpkg-deb -x "$DEB" "$TREE"
DESKTOP=$TREE/usr/share/applications/$APP_ID.desktop
METAINFO=$TREE/usr/share/metainfo/$APP_ID.metainfo.xml
if desktop-file-validate "$DESKTOP" >"$WORK/desktop" 2>&1 && [ ! -s "$WORK/desktop" ]; then
  ok "desktop-file-validate $APP_ID.desktop"
else
  fail "desktop-file-validate: $(cat "$WORK/desktop")"
fi
grep -qx 'Categories=Game;CardGame;' "$DESKTOP" 2>/dev/null || fail "the desktop entry's categories are not Game;CardGame;"
if appstreamcli validate --no-net --strict "$METAINFO" >"$WORK/appstream" 2>&1; then
  ok "appstreamcli validate --no-net --strict $APP_ID.metainfo.xml"
else
  fail "appstreamcli validate: $(cat "$WORK/appstream")"
fi
grep -q "<release version=\"$CMAKE_VERSION\" date=\"[0-9-]*\"" "$METAINFO" 2>/dev/null ||
  fail "the metadata's release is not $CMAKE_VERSION with a date"
for page in tarnwick tarnwick-engine; do
  gz=$TREE/usr/share/man/man6/$page.6.gz
  if [ ! -f "$gz" ]; then
    fail "no compressed manual page $page(6)"
    continue
  fi
  if LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$gz" >"$WORK/man.out" 2>"$WORK/man.err" &&
    [ ! -s "$WORK/man.err" ] && grep -q "$CMAKE_VERSION" "$WORK/man.out"; then
    ok "man -l $page.6.gz renders cleanly, with version $CMAKE_VERSION"
  else
    fail "man -l $page.6.gz: $(cat "$WORK/man.err")"
  fi
done

# ---------------------------------------------------------------- installed with apt
if dpkg-query -W -f='${Status}' tarnwick 2>/dev/null | grep -q "installed"; then
  echo "FAIL: a tarnwick package is installed already; remove it first (this test installs and removes its own)"
  exit 1
fi
cp "$DEB" "$WORK/"
chmod 755 "$WORK"
chmod 644 "$WORK/$(basename "$DEB")"
INSTALLED=1
if DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -q "$WORK/$(basename "$DEB")" >"$WORK/apt" 2>&1; then
  ok "apt-get install ./$(basename "$DEB")"
else
  cat "$WORK/apt"
  fail "apt-get install"
  exit 1
fi

EXPECTED=(
  /usr/games/tarnwick
  /usr/games/tarnwick-engine
  /usr/share/games/tarnwick/sounds/{yourmove,score,5cards,whoops}.wav
  "/usr/share/applications/$APP_ID.desktop"
  "/usr/share/metainfo/$APP_ID.metainfo.xml"
  /usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/tarnwick.png
  /usr/share/man/man6/tarnwick.6.gz
  /usr/share/man/man6/tarnwick-engine.6.gz
  /usr/share/doc/tarnwick/copyright
)
for f in "${EXPECTED[@]}"; do
  [ -f "$f" ] || fail "not installed: $f"
done
ok "${#EXPECTED[@]} files where the games layout puts them"
stray=$(dpkg -L tarnwick | grep -E '^/usr/(bin|local|lib)/|^/(etc|opt|var)/' || true)
[ -z "$stray" ] || fail "installed outside the games layout: $stray"

# The game's first line is its version; a second line tells it from the
# edition named in the window's caption.
got=$(/usr/games/tarnwick --version 2>&1 | head -n 1) || true
[ "$got" = "Tarnwick Solitaire $DEB_VERSION" ] && ok "/usr/games/tarnwick --version: $got" ||
  fail "/usr/games/tarnwick --version printed '$got' first, not 'Tarnwick Solitaire $DEB_VERSION'"
got=$(/usr/games/tarnwick-engine --version 2>&1) || true
[ "$got" = "tarnwick-engine $DEB_VERSION" ] && ok "/usr/games/tarnwick-engine --version: $got" ||
  fail "/usr/games/tarnwick-engine --version printed '$got'"
printf 'new 42\nstate\nquit\n' | /usr/games/tarnwick-engine | grep -q '"game":"playing"' &&
  ok "the installed engine deals a game" || fail "the installed engine does not deal a game"

# ---------------------------------------------------------------- the installed game on X
# From an empty folder, so the sound can only come from the installed data
# folder; the sound log records the file the game found for each sound.
(
  GAME=/usr/games/tarnwick
  SHOTS=""
  WORK=$(mktemp -d)
  . "$ROOT/tests/ui/window/x11-session.sh"
  export TARNWICK_SOUND_LOG=$WORK/sounds.log
  mkdir "$WORK/empty"
  cd "$WORK/empty"
  "$GAME" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  id=$(wait_window_re "^How To Play Tarnwick Solitaire")
  xdotool key --clearmodifiers alt+c
  wait_gone "$id"
  id=$(wait_window_re "^Enter Game Information\$")
  xdotool key Return
  wait_gone "$id"
  wait_window_re "^TARNWICK: SOLITAIRE" >/dev/null
  want="yourmove.wav	/usr/share/games/tarnwick/sounds/yourmove.wav"
  for _ in $(seq 1 50); do grep -qxF "$want" "$TARNWICK_SOUND_LOG" 2>/dev/null && break; sleep 0.2; done
  grep -qxF "$want" "$TARNWICK_SOUND_LOG" 2>/dev/null ||
    fail "the installed game did not play yourmove.wav from its data folder: $(cat "$TARNWICK_SOUND_LOG" 2>/dev/null)"
  sed 's/^/  sound log: /' "$TARNWICK_SOUND_LOG"
  kill -0 "$GAME_PID" 2>/dev/null || fail "the installed game ended: $(cat "$WORK/game.log")"
) && ok "the installed game starts on X and plays its sound from /usr/share/games/tarnwick/sounds" ||
  fail "the installed game on X"

# ---------------------------------------------------------------- removed with apt
dpkg -L tarnwick | sort >"$WORK/files"
if DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get remove -y -q tarnwick >"$WORK/apt" 2>&1; then
  INSTALLED=0
  ok "apt-get remove tarnwick"
else
  cat "$WORK/apt"
  fail "apt-get remove"
fi
left=()
while IFS= read -r f; do
  # Folders shared with other packages stay; a file, or a folder of our own, must go.
  if [ -e "$f" ] && { [ ! -d "$f" ] || [[ $f == */tarnwick || $f == */tarnwick/* ]]; }; then
    left+=("$f")
  fi
done <"$WORK/files"
[ ${#left[@]} -eq 0 ] && ok "nothing of the package left after removal" || fail "left after removal: ${left[*]}"
dpkg-query -W -f='${Status}' tarnwick 2>/dev/null | grep -q "config-files" && fail "configuration files left"

if [ "$failures" -ne 0 ]; then
  echo "package test: $failures failure(s)"
  exit 1
fi
echo "package test passed"
