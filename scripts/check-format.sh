#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it with
# the project's .clang-format, and names those files with the differences.
#   scripts/check-format.sh          check
#   scripts/check-format.sh --fix    rewrite the files in place instead
# CLANG_FORMAT picks the program (default clang-format-14, as in Debian 12).
set -euo pipefail
cd "$(dirname "$0")/.."

CLANG_FORMAT=${CLANG_FORMAT:-clang-format-14}
if ! command -v "$CLANG_FORMAT" >/dev/null 2>&1; then
  echo "check-format: $CLANG_FORMAT not found (scripts/setup.sh installs it)"
  exit 1
fi

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  "$CLANG_FORMAT" -i --style=file "${files[@]}"
  exit 0
fi

unformatted=0
changed_lines=0
for file in "${files[@]}"; do
  if ! difference=$("$CLANG_FORMAT" --style=file "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" -); then
    unformatted=$((unformatted + 1))
    changed_lines=$((changed_lines + $(grep -c '^-[^-]\|^-$' <<<"$difference" || true)))
    printf '%s\n' "$difference"
  fi
done
if [ "$unformatted" -gt 0 ]; then
  echo "check-format: $unformatted of ${#files[@]} files not formatted ($changed_lines lines differ);" \
    "scripts/check-format.sh --fix formats them"
  exit 1
fi
echo "check-format: all ${#files[@]} files formatted"
