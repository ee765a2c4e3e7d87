#!/usr/bin/env bash
# Builds the Debian package tarnwick_<version>_<arch>.deb into build-deb/
# (PACKAGE_DIR picks another folder) from the files of this working tree,
# offline, with the build dependencies installed first. The game and its
# engine alone are built, on every core; ccache is used when it is there.
# Prints the .deb's path as its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh package >&2
PACKAGE_DIR=$(realpath -m "${PACKAGE_DIR:-build-deb}")
VERSION=$(dpkg-parsechangelog -S Version)
ARCH=$(dpkg-architecture -q DEB_HOST_ARCH)

# dpkg-buildpackage writes beside the source folder, so the source is copied
# into a folder of its own: tracked and new files as they are now, no build
# trees.
SOURCE="$PACKAGE_DIR/tarnwick-$VERSION"
rm -rf "$PACKAGE_DIR"
mkdir -p "$SOURCE"
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
  [ -e "$f" ] && printf '%s\0' "$f"
done | xargs -0 cp --parents -t "$SOURCE"

if command -v ccache >/dev/null && [ -d /usr/lib/ccache ]; then
  export PATH=/usr/lib/ccache:$PATH
fi
(cd "$SOURCE" && dpkg-buildpackage -us -uc -b -j"$(nproc)") >&2
echo "$PACKAGE_DIR/tarnwick_${VERSION}_${ARCH}.deb"
