# The engine's tests: in-process and through the real executable.

add_executable(engine_tests
  tests/engine/AnalysisTest.cpp
  tests/engine/BadInputTest.cpp
  tests/engine/EngineDriver.cpp
  tests/engine/ExecutableTest.cpp
  tests/engine/JokerTest.cpp
  tests/engine/JournalTest.cpp
  tests/engine/LineReaderTest.cpp
  tests/engine/NotationTest.cpp
  tests/engine/PositionTest.cpp
  tests/engine/SessionTest.cpp
)
target_include_directories(engine_tests PRIVATE tests/engine)
target_link_libraries(engine_tests PRIVATE tarnwick_engine tarnwick_test_support GTest::gtest_main)
add_dependencies(engine_tests tarnwick-engine)
target_compile_definitions(engine_tests PRIVATE TARNWICK_ENGINE_EXE="$<TARGET_FILE:tarnwick-engine>")
gtest_discover_tests(engine_tests DISCOVERY_TIMEOUT 60)

# Random lines, half garbage and half near-commands, fed into the engine; every
# reply must be one JSON object. Short run under ctest; `engine_garbage --lines
# 1000000` for a long one, best in a sanitizer build.
add_executable(engine_garbage tests/engine/EngineGarbage.cpp)
target_link_libraries(engine_garbage PRIVATE tarnwick_engine)
add_test(NAME engine_garbage COMMAND engine_garbage --lines 5000)

# Recorded sessions: every reply must stay exactly as it was recorded.
foreach(session 1 2 3 4 5 6)
  add_test(NAME engine_golden_session_${session}
    COMMAND ${CMAKE_COMMAND} -DENGINE=$<TARGET_FILE:tarnwick-engine>
            -DSESSION=${CMAKE_SOURCE_DIR}/tests/engine/golden/session-${session}.txt
            -P ${CMAKE_SOURCE_DIR}/tests/engine/golden/ReplaySession.cmake)
endforeach()

# The engine's own command line: the version of CMakeLists.txt, and an
# argument it does not know refused rather than ignored.
add_test(NAME engine_version COMMAND tarnwick-engine --version)
string(REPLACE "." "\\." tarnwick_version_pattern "${PROJECT_VERSION}")
set_tests_properties(engine_version PROPERTIES PASS_REGULAR_EXPRESSION "^tarnwick-engine ${tarnwick_version_pattern}\n$")
add_test(NAME engine_refuses_an_argument COMMAND tarnwick-engine --colour)
set_tests_properties(engine_refuses_an_argument PROPERTIES WILL_FAIL TRUE)
