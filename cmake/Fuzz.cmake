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

  # The board's square walks and the search run hundreds of thousands of
  # comparisons an input, none on a value an input's bytes reach except
  # through a modulo: tracing them for the fuzzer's dictionary cost over half
  # of every run and bought nothing. Their edges are still counted.
  file(GLOB square_walks CONFIGURE_DEPENDS src/core/board/*.cpp src/core/game/search/*.cpp)
  set_source_files_properties(${square_walks} src/core/game/MoveSearch.cpp tests/support/game/GameBooks.cpp
                              PROPERTIES COMPILE_OPTIONS -fno-sanitize-coverage=trace-cmp)

  tarnwick_add_fuzzer(fuzz_engine tests/fuzz/FuzzEngine.cpp tarnwick_engine)
  tarnwick_add_fuzzer(fuzz_game_actions tests/fuzz/FuzzGameActions.cpp tarnwick_test_support)
  tarnwick_add_fuzzer(fuzz_move_export tests/fuzz/FuzzMoveExport.cpp tarnwick_core)
  # The journal's reader and its replay, without the search.
  tarnwick_add_fuzzer(fuzz_journal tests/fuzz/FuzzJournal.cpp tarnwick_core)
  tarnwick_add_fuzzer(fuzz_profile tests/fuzz/FuzzProfile.cpp tarnwick_platform)
  # The recorded game's loader with the built-in tutorial game.
  tarnwick_add_fuzzer(fuzz_tutorial tests/fuzz/FuzzTutorial.cpp tarnwick_platform)
endif()
