# libFuzzer targets. libFuzzer needs clang: scripts/fuzz.sh configures a
# separate build with clang, TARNWICK_FUZZ, the sanitizers and
# -fsanitize=fuzzer-no-link on every library, then runs each target.

if(TARNWICK_FUZZ)
  function(tarnwick_add_fuzzer name source)
    add_executable(${name} ${source})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${ARGN})
  endfunction()

  tarnwick_add_fuzzer(fuzz_engine tests/fuzz/FuzzEngine.cpp tarnwick_engine)
  tarnwick_add_fuzzer(fuzz_game_actions tests/fuzz/FuzzGameActions.cpp tarnwick_test_support)
  tarnwick_add_fuzzer(fuzz_move_export tests/fuzz/FuzzMoveExport.cpp tarnwick_core)
  # The journal's reader and its replay, without the search.
  tarnwick_add_fuzzer(fuzz_journal tests/fuzz/FuzzJournal.cpp tarnwick_core)
  tarnwick_add_fuzzer(fuzz_profile tests/fuzz/FuzzProfile.cpp tarnwick_platform)
  # The recorded game's loader with the built-in tutorial game.
  tarnwick_add_fuzzer(fuzz_tutorial tests/fuzz/FuzzTutorial.cpp tarnwick_platform)
endif()
