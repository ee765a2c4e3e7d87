#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in their own build folder, then runs each one on
# its seed corpus (tests/fuzz/<target>/, which also keeps every input that once
# found a fault) for FUZZ_SECONDS seconds (default 20). Fails on any crash,
# hang, leak or sanitizer report; the input that caused it is left in
# $FUZZ_BUILD_DIR/artifacts/. New inputs the fuzzer finds go to
# $FUZZ_BUILD_DIR/corpus/<target>/, never into the source tree.
# Each target's line reports its runs, its runs per second and its peak memory.
#   scripts/fuzz.sh                            the short run the tests use
#   FUZZ_SECONDS=3600 scripts/fuzz.sh          a long run of every target
#   FUZZ_SECONDS=3600 scripts/fuzz.sh fuzz_engine   a long run of one
#   scripts/fuzz.sh --rate [target ...]        each target's speed: a fixed
#       number of runs (FUZZ_RUNS, default 3000) from its seeds with a fixed
#       seed, into an empty corpus, and the runs per second of CPU time they
#       took (user and system), which a busy machine disturbs less than the
#       fuzzer's own wall-clock figure. Nothing is kept.
#   scripts/fuzz.sh --long [target ...]        an hour each (FUZZ_SECONDS if
#       set), then the coverage its corpus reaches: a build with clang's
#       coverage instrumentation in $FUZZ_BUILD_DIR-coverage runs each target
#       over its corpus once, and llvm-cov writes a summary to
#       $FUZZ_BUILD_DIR/coverage/<target>.txt and pages to
#       $FUZZ_BUILD_DIR/coverage/<target>/index.html. Hours: not for CI.
set -euo pipefail
cd "$(dirname "$0")/.."

LONG=0
RATE=0
if [ "${1:-}" = "--long" ]; then
  LONG=1
  shift
elif [ "${1:-}" = "--rate" ]; then
  RATE=1
  shift
fi
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
if [ $LONG -eq 1 ]; then
  SECONDS_EACH=${FUZZ_SECONDS:-3600}
else
  SECONDS_EACH=${FUZZ_SECONDS:-20}
fi
# One input running longer than this many seconds is a hang; a long run on a
# busy machine may need more, as the hint search under ASan starves.
TIMEOUT=${FUZZ_TIMEOUT:-10}
TARGETS=("$@")
if [ ${#TARGETS[@]} -eq 0 ]; then
  TARGETS=(fuzz_engine fuzz_game_actions fuzz_journal fuzz_move_export fuzz_profile fuzz_tutorial)
fi

CLANGXX=${FUZZ_CLANGXX:-clang++-14}

# What a target needs beyond the common options.
target_options() {
  case "$1" in
    # A game of 256 bytes is some eighty actions, several turns and a hint;
    # longer games multiply a run's cost without reaching other play.
    # For both game targets: the entropic schedule's bookkeeping grows with
    # the features a run touches, and a game touches thousands: it took a
    # third of every run.
    fuzz_game_actions) echo "-max_len=256 -entropic=0" ;;
    fuzz_engine) echo "-entropic=0" ;;
  esac
}

cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$CLANGXX" \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" \
  -DTARNWICK_FUZZ=ON -DTARNWICK_ASAN=ON -DTARNWICK_UBSAN=ON -DTARNWICK_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)" --target "${TARGETS[@]}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$BUILD_DIR/artifacts"

status=0
if [ $RATE -eq 1 ]; then
  RUNS=${FUZZ_RUNS:-3000}
  for target in "${TARGETS[@]}"; do
    scratch=$(mktemp -d)
    # shellcheck disable=SC2046 # the options are words
    if ! cpu=$( { TIMEFORMAT='%U %S'; time "$BUILD_DIR/$target" $(target_options "$target") -seed=1 -runs="$RUNS" \
      -timeout="$TIMEOUT" -rss_limit_mb=1536 -malloc_limit_mb=256 \
      -artifact_prefix="$BUILD_DIR/artifacts/$target-" "$scratch" "tests/fuzz/$target" \
      >"$BUILD_DIR/$target.rate.log" 2>&1; } 2>&1); then
      echo "fuzz: $target FAILED, see $BUILD_DIR/$target.rate.log"
      status=1
    fi
    rm -rf "$scratch"
    awk -v t="$target" -v n="$RUNS" -v c="$cpu" 'BEGIN { split(c, a, " "); s = a[1] + a[2];
      if (s > 0) printf "fuzz: %s %d runs in %.2f s CPU, %.0f runs/s\n", t, n, s, n / s }'
  done
  exit $status
fi
for target in "${TARGETS[@]}"; do
  corpus="$BUILD_DIR/corpus/$target"
  mkdir -p "$corpus"
  echo "fuzz: $target for ${SECONDS_EACH} s"
  # -rss_limit_mb and -malloc_limit_mb: an input must not make the program hold much memory.
  # shellcheck disable=SC2046 # the options are words
  if ! "$BUILD_DIR/$target" $(target_options "$target") -max_total_time="$SECONDS_EACH" -timeout="$TIMEOUT" \
      -rss_limit_mb=1536 -malloc_limit_mb=256 -print_final_stats=1 \
      -artifact_prefix="$BUILD_DIR/artifacts/$target-" \
      "$corpus" "tests/fuzz/$target" >"$BUILD_DIR/$target.log" 2>&1; then
    echo "fuzz: $target FAILED, see $BUILD_DIR/$target.log:"
    tail -n 60 "$BUILD_DIR/$target.log"
    status=1
  else
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$BUILD_DIR/$target.log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$BUILD_DIR/$target.log")
    rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$BUILD_DIR/$target.log")
    echo "fuzz: $target $runs runs, $rate exec/s, peak $rss MB"
  fi
done
if [ $LONG -eq 0 ] || [ $status -ne 0 ]; then
  exit $status
fi

# The coverage of what the run kept: its corpus and the seeds, each input run once.
COVERAGE_DIR="$BUILD_DIR-coverage"
LLVM_VERSION=$("$CLANGXX" --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
cmake -S . -B "$COVERAGE_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$CLANGXX" \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link -fprofile-instr-generate -fcoverage-mapping" \
  -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" \
  -DTARNWICK_FUZZ=ON -DTARNWICK_BENCH=OFF >/dev/null
cmake --build "$COVERAGE_DIR" -j "$(nproc)" --target "${TARGETS[@]}"
mkdir -p "$BUILD_DIR/coverage"
for target in "${TARGETS[@]}"; do
  rm -f "$COVERAGE_DIR/$target".*.profraw
  LLVM_PROFILE_FILE="$COVERAGE_DIR/$target.%p.profraw" "$COVERAGE_DIR/$target" -runs=0 \
    "$BUILD_DIR/corpus/$target" "tests/fuzz/$target" >"$COVERAGE_DIR/$target.log" 2>&1
  "llvm-profdata-$LLVM_VERSION" merge -sparse "$COVERAGE_DIR/$target".*.profraw -o "$COVERAGE_DIR/$target.profdata"
  "llvm-cov-$LLVM_VERSION" report "$COVERAGE_DIR/$target" -instr-profile="$COVERAGE_DIR/$target.profdata" "$PWD/src" \
    >"$BUILD_DIR/coverage/$target.txt"
  "llvm-cov-$LLVM_VERSION" show "$COVERAGE_DIR/$target" -instr-profile="$COVERAGE_DIR/$target.profdata" "$PWD/src" \
    -format=html -output-dir="$BUILD_DIR/coverage/$target" >/dev/null
  echo "fuzz: $target coverage, $(tail -n 1 "$BUILD_DIR/coverage/$target.txt" | awk '{print "lines " $10 ", regions " $4}')"
done
