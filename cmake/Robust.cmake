# Hardening against bad input: the check that a set-up position is one a game
# could hold (part of the game library). Included from the top-level CMakeLists
# after the game's and the engine's files.

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH tarnwick_robust_root)

target_sources(tarnwick_game PRIVATE
  "${tarnwick_robust_root}/src/core/game/Position.cpp"
  "${tarnwick_robust_root}/src/core/game/Position.h")

if(TARGET engine_tests)
  target_sources(engine_tests PRIVATE "${tarnwick_robust_root}/tests/engine/PositionTest.cpp")
endif()

# The soak test's books, shared with the action fuzzer.
if(TARGET game_soak)
  target_sources(game_soak PRIVATE "${tarnwick_robust_root}/tests/core/game/GameBooks.cpp")
endif()

# ---------------------------------------------------------------- fuzz targets
# libFuzzer needs clang: scripts/fuzz.sh configures a separate build with
# clang, this option, the sanitizers and -fsanitize=fuzzer-no-link on every
# library, then runs each target.
option(TARNWICK_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(TARNWICK_FUZZ)
  function(tarnwick_add_fuzzer name)
    add_executable(${name} ${ARGN})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  endfunction()

  tarnwick_add_fuzzer(fuzz_engine "${tarnwick_robust_root}/tests/fuzz/FuzzEngine.cpp")
  target_link_libraries(fuzz_engine PRIVATE tarnwick_engine_lib)

  tarnwick_add_fuzzer(fuzz_game_actions "${tarnwick_robust_root}/tests/fuzz/FuzzGameActions.cpp"
    "${tarnwick_robust_root}/tests/core/game/GameBooks.cpp")
  target_include_directories(fuzz_game_actions PRIVATE "${tarnwick_robust_root}/tests/core/game")
  target_link_libraries(fuzz_game_actions PRIVATE tarnwick_game)

  tarnwick_add_fuzzer(fuzz_move_export "${tarnwick_robust_root}/tests/fuzz/FuzzMoveExport.cpp")
  target_link_libraries(fuzz_move_export PRIVATE tarnwick_game)

  tarnwick_add_fuzzer(fuzz_profile "${tarnwick_robust_root}/tests/fuzz/FuzzProfile.cpp")
  target_link_libraries(fuzz_profile PRIVATE tarnwick_profile)

  # The recorded game's loader with its resource, without the dialogs around it.
  tarnwick_add_fuzzer(fuzz_tutorial "${tarnwick_robust_root}/tests/fuzz/FuzzTutorial.cpp"
    "${tarnwick_robust_root}/src/platform/RecordedGame.cpp" ${tarnwick_tutorial_resources})
  target_include_directories(fuzz_tutorial PRIVATE "${tarnwick_robust_root}/src/platform")
  target_link_libraries(fuzz_tutorial PRIVATE tarnwick_tutorial_core Qt6::Core)
endif()

# The move time limit through the window's real timers.
if(TARGET tarnwick_window AND COMMAND tarnwick_add_window_test)
  tarnwick_add_window_test(window_time_limit_test "${tarnwick_robust_root}/tests/ui/window/TimeLimitTest.cpp")
  target_link_libraries(window_time_limit_test PRIVATE tarnwick_results)
endif()

# ---------------------------------------------------------------- leak check proof
# In a build with AddressSanitizer the leak check runs at every test's exit,
# with tests/lsan.supp. This program leaks from a Qt event handler on purpose:
# the first test must fail (its exit code is the leak report's), the second
# reads the report for the leaking function's name.
if(TARNWICK_ASAN)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Core)
  add_executable(leak_check_proof "${tarnwick_robust_root}/tests/LeakCheckProof.cpp")
  target_link_libraries(leak_check_proof PRIVATE Qt6::Core)
  set(tarnwick_leak_env
    "LSAN_OPTIONS=suppressions=${tarnwick_robust_root}/tests/lsan.supp:print_suppressions=0"
    "ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0")
  # Qt is built without frame pointers, so the fast unwinder stops at its first
  # frame. Full stacks cost the window tests nearly three times their time; the
  # sound test, whose output thread loads the sound libraries, keeps them.
  if(TEST platform_sound_test)
    set_property(TEST platform_sound_test APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=fast_unwind_on_malloc=0")
  endif()
  add_test(NAME leak_check_fails_on_a_leak COMMAND leak_check_proof)
  set_tests_properties(leak_check_fails_on_a_leak PROPERTIES WILL_FAIL TRUE ENVIRONMENT "${tarnwick_leak_env}")
  add_test(NAME leak_check_names_the_leak COMMAND leak_check_proof)
  set_tests_properties(leak_check_names_the_leak PROPERTIES
    PASS_REGULAR_EXPRESSION "LeakSanitizer: detected memory leaks.*LeakOnPurposeFromATimer"
    ENVIRONMENT "${tarnwick_leak_env}")
endif()

# ---------------------------------------------------------------- fault injection
# The settings writer's system calls pass through the test's own versions
# (ld --wrap), which fail on demand as a full or broken disk does.
if(TARGET tarnwick_profile)
  add_executable(platform_fault_injection_test "${tarnwick_robust_root}/tests/platform/FaultInjectionTest.cpp")
  target_link_libraries(platform_fault_injection_test PRIVATE tarnwick_profile tarnwick_game GTest::gtest_main)
  target_link_options(platform_fault_injection_test PRIVATE
    "LINKER:--wrap=write,--wrap=fsync,--wrap=close,--wrap=rename,--wrap=mkstemp")
  gtest_discover_tests(platform_fault_injection_test DISCOVERY_TIMEOUT 60)
endif()
