# The headless engine: the line protocol as a library (tested in-process), the
# tarnwick-engine executable, and its tests. Included from the top-level CMakeLists.

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH tarnwick_engine_root)
find_package(nlohmann_json 3 REQUIRED)

add_library(tarnwick_engine_lib STATIC
  ${tarnwick_engine_root}/src/engine/Engine.cpp
  ${tarnwick_engine_root}/src/engine/LineReader.cpp
  ${tarnwick_engine_root}/src/engine/Notation.cpp
  ${tarnwick_engine_root}/src/engine/RecordingView.cpp
  ${tarnwick_engine_root}/src/engine/StatePrinter.cpp
)
target_include_directories(tarnwick_engine_lib PUBLIC ${tarnwick_engine_root}/src/engine)
target_link_libraries(tarnwick_engine_lib PUBLIC tarnwick_game nlohmann_json::nlohmann_json)

add_executable(tarnwick-engine ${tarnwick_engine_root}/src/engine/main.cpp)
target_link_libraries(tarnwick-engine PRIVATE tarnwick_engine_lib)

# ---------------------------------------------------------------- tests
add_executable(engine_tests
  ${tarnwick_engine_root}/tests/engine/EngineDriver.cpp
  ${tarnwick_engine_root}/tests/engine/NotationTest.cpp
  ${tarnwick_engine_root}/tests/engine/LineReaderTest.cpp
  ${tarnwick_engine_root}/tests/engine/SessionTest.cpp
  ${tarnwick_engine_root}/tests/engine/JokerTest.cpp
  ${tarnwick_engine_root}/tests/engine/AnalysisTest.cpp
  ${tarnwick_engine_root}/tests/engine/BadInputTest.cpp
  ${tarnwick_engine_root}/tests/engine/ExecutableTest.cpp
)
target_include_directories(engine_tests PRIVATE ${tarnwick_engine_root}/tests/engine)
target_link_libraries(engine_tests PRIVATE tarnwick_engine_lib GTest::gtest_main)
# The pipe tests run the real executable.
add_dependencies(engine_tests tarnwick-engine)
target_compile_definitions(engine_tests PRIVATE TARNWICK_ENGINE_EXE="$<TARGET_FILE:tarnwick-engine>")
gtest_discover_tests(engine_tests DISCOVERY_TIMEOUT 60)

# Random lines, half garbage and half near-commands, fed into the engine; every
# reply must be one JSON object. Short run under ctest; `engine_garbage --lines
# 1000000` for a long one, best in a sanitizer build.
add_executable(engine_garbage ${tarnwick_engine_root}/tests/engine/EngineGarbage.cpp)
target_link_libraries(engine_garbage PRIVATE tarnwick_engine_lib)
add_test(NAME engine_garbage COMMAND engine_garbage --lines 5000)

# Recorded sessions: every reply must stay exactly as it was recorded.
foreach(session 1 2 3 4 5 6)
  add_test(NAME engine_golden_session_${session}
    COMMAND ${CMAKE_COMMAND} -DENGINE=$<TARGET_FILE:tarnwick-engine>
            -DSESSION=${tarnwick_engine_root}/tests/engine/golden/session-${session}.txt
            -P ${tarnwick_engine_root}/tests/engine/golden/ReplaySession.cmake)
endforeach()
