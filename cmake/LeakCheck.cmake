# In a build with AddressSanitizer the leak check runs at every test's exit,
# with tests/lsan.supp. This program leaks from a Qt event handler on purpose:
# the first test must fail (its exit code is the leak report's), the second
# reads the report for the leaking function's name.

if(TARNWICK_ASAN)
  add_executable(leak_check_proof tests/LeakCheckProof.cpp)
  target_link_libraries(leak_check_proof PRIVATE Qt6::Core)
  set(tarnwick_leak_env
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
    "ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0")
  # Qt is built without frame pointers, so the fast unwinder stops at its first
  # frame. Full stacks cost the window tests nearly three times their time; the
  # sound test, whose output thread loads the sound libraries, keeps them.
  set_property(TEST platform_sound_test APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=fast_unwind_on_malloc=0")
  add_test(NAME leak_check_fails_on_a_leak COMMAND leak_check_proof)
  set_tests_properties(leak_check_fails_on_a_leak PROPERTIES WILL_FAIL TRUE ENVIRONMENT "${tarnwick_leak_env}")
  add_test(NAME leak_check_names_the_leak COMMAND leak_check_proof)
  set_tests_properties(leak_check_names_the_leak PROPERTIES
    PASS_REGULAR_EXPRESSION "LeakSanitizer: detected memory leaks.*LeakOnPurposeFromATimer"
    ENVIRONMENT "${tarnwick_leak_env}")
endif()
