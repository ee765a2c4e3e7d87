# The platform services' tests.

# The file module every file goes through, on its own.
add_executable(platform_file_store_test tests/platform/FileStoreTest.cpp)
target_link_libraries(platform_file_store_test PRIVATE tarnwick_files tarnwick_test_support GTest::gtest_main)
gtest_discover_tests(platform_file_store_test DISCOVERY_TIMEOUT 60)

add_executable(platform_profile_file_test tests/platform/ProfileFileTest.cpp)
target_link_libraries(platform_profile_file_test PRIVATE tarnwick_platform tarnwick_test_support GTest::gtest_main)
add_test(NAME platform_profile_file_test COMMAND platform_profile_file_test)
set_tests_properties(platform_profile_file_test PROPERTIES
  ENVIRONMENT "XDG_CONFIG_HOME=${TARNWICK_TEST_RUNTIME_DIR}/config" TIMEOUT 120)

tarnwick_add_qt_test(platform_sound_test
  SOURCES tests/platform/SoundTest.cpp
  LIBRARIES tarnwick_platform)
tarnwick_add_qt_test(platform_sound_output_test
  SOURCES tests/platform/SoundOutputTest.cpp
  LIBRARIES tarnwick_platform)
target_compile_definitions(platform_sound_test PRIVATE TARNWICK_TEST_SOUND_DIR="${CMAKE_SOURCE_DIR}/resources/sounds")
target_compile_definitions(platform_sound_output_test PRIVATE TARNWICK_TEST_SOUND_DIR="${CMAKE_SOURCE_DIR}/resources/sounds")

tarnwick_add_qt_test(platform_jpeg_writer_test
  SOURCES tests/platform/JpegWriterTest.cpp
  LIBRARIES tarnwick_platform JPEG::JPEG
  ENVIRONMENT LANG=C.UTF-8)

# Pointer confinement: on the offscreen screen, and the pointer held on a real
# X server, moved with xdotool.
tarnwick_add_qt_test(platform_cursor_confinement_test
  SOURCES tests/platform/CursorConfinementTest.cpp
  LIBRARIES tarnwick_ui)
tarnwick_add_qt_test(platform_cursor_confinement_x11_test X11
  SOURCES tests/platform/CursorConfinementX11Test.cpp
  LIBRARIES tarnwick_ui)

add_executable(platform_statistics_file_test tests/platform/StatisticsFileTest.cpp)
target_link_libraries(platform_statistics_file_test PRIVATE tarnwick_platform tarnwick_test_support GTest::gtest_main)
gtest_discover_tests(platform_statistics_file_test DISCOVERY_TIMEOUT 60)

# The file module's system calls pass through the test's own versions
# (ld --wrap), which fail on demand as a full or broken disk does.
add_executable(platform_fault_injection_test tests/platform/FaultInjectionTest.cpp)
target_link_libraries(platform_fault_injection_test PRIVATE tarnwick_platform tarnwick_test_support GTest::gtest_main)
target_link_options(platform_fault_injection_test PRIVATE
  "LINKER:--wrap=write,--wrap=fsync,--wrap=close,--wrap=rename,--wrap=mkstemp")
gtest_discover_tests(platform_fault_injection_test DISCOVERY_TIMEOUT 60)

# The saved game file and the termination signals' pipe.
add_executable(platform_saved_game_file_test tests/platform/SavedGameFileTest.cpp)
target_link_libraries(platform_saved_game_file_test PRIVATE tarnwick_platform tarnwick_test_support GTest::gtest_main)
gtest_discover_tests(platform_saved_game_file_test DISCOVERY_TIMEOUT 60)
