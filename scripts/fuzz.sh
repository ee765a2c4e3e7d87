#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in their own build folder, then runs each one on
# its seed corpus (tests/fuzz/<target>/, which also keeps every input that once
# found a fault) for FUZZ_SECONDS seconds (default 20). Fails on any crash,
# hang, leak or sanitizer report; the input that caused it is left in
# $FUZZ_BUILD_DIR/artifacts/. New inputs the fuzzer finds go to
# $FUZZ_BUILD_DIR/corpus/<target>/, never into the source tree.
#   scripts/fuzz.sh                            the short run the tests use
#   FUZZ_SECONDS=3600 scripts/fuzz.sh          a long run of every target
#   FUZZ_SECONDS=3600 scripts/fuzz.sh fuzz_engine   a long run of one
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-20}
# One input running longer than this many seconds is a hang; a long run on a
# busy machine may need more, as the hint search under ASan starves.
TIMEOUT=${FUZZ_TIMEOUT:-10}
TARGETS=("$@")
if [ ${#TARGETS[@]} -eq 0 ]; then
  TARGETS=(fuzz_engine fuzz_game_actions fuzz_journal fuzz_move_export fuzz_profile fuzz_tutorial)
fi

CLANGXX=${FUZZ_CLANGXX:-clang++-14}

cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$CLANGXX" \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" \
  -DTARNWICK_FUZZ=ON -DTARNWICK_ASAN=ON -DTARNWICK_UBSAN=ON -DTARNWICK_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)" --target "${TARGETS[@]}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$BUILD_DIR/artifacts"
status=0
for target in "${TARGETS[@]}"; do
  corpus="$BUILD_DIR/corpus/$target"
  mkdir -p "$corpus"
  echo "fuzz: $target for ${SECONDS_EACH} s"
  # -rss_limit_mb and -malloc_limit_mb: an input must not make the program hold much memory.
  if ! "$BUILD_DIR/$target" -max_total_time="$SECONDS_EACH" -timeout="$TIMEOUT" \
      -rss_limit_mb=1536 -malloc_limit_mb=256 -print_final_stats=1 \
      -artifact_prefix="$BUILD_DIR/artifacts/$target-" \
      "$corpus" "tests/fuzz/$target" >"$BUILD_DIR/$target.log" 2>&1; then
    echo "fuzz: $target FAILED, see $BUILD_DIR/$target.log:"
    tail -n 60 "$BUILD_DIR/$target.log"
    status=1
  else
    grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$BUILD_DIR/$target.log" | sed "s/^/fuzz: $target /"
  fi
done
exit $status
