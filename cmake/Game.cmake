# The game flow (no Qt), its tests and the soak test.
set(TARNWICK_GAME_ROOT "${CMAKE_CURRENT_LIST_DIR}/..")

add_library(tarnwick_game STATIC
  ${TARNWICK_GAME_ROOT}/src/core/game/BoardHistory.cpp
  ${TARNWICK_GAME_ROOT}/src/core/game/Game.cpp
  ${TARNWICK_GAME_ROOT}/src/core/game/GameDrag.cpp
  ${TARNWICK_GAME_ROOT}/src/core/game/MoveExport.cpp
  ${TARNWICK_GAME_ROOT}/src/core/game/MoveSearch.cpp
)
target_include_directories(tarnwick_game PUBLIC ${TARNWICK_GAME_ROOT}/src/core)
target_link_libraries(tarnwick_game PUBLIC tarnwick_core)

add_executable(game_tests
  ${TARNWICK_GAME_ROOT}/tests/core/game/GameTestSupport.cpp
  ${TARNWICK_GAME_ROOT}/tests/core/game/NewGameTest.cpp
  ${TARNWICK_GAME_ROOT}/tests/core/game/CommitTest.cpp
  ${TARNWICK_GAME_ROOT}/tests/core/game/PassUndoTimerTest.cpp
  ${TARNWICK_GAME_ROOT}/tests/core/game/JokerTest.cpp
  ${TARNWICK_GAME_ROOT}/tests/core/game/RackDragTest.cpp
  ${TARNWICK_GAME_ROOT}/tests/core/game/SortTest.cpp
  ${TARNWICK_GAME_ROOT}/tests/core/game/HistoryExportTest.cpp
  ${TARNWICK_GAME_ROOT}/tests/core/game/MoveSearchTest.cpp
)
target_include_directories(game_tests PRIVATE ${TARNWICK_GAME_ROOT}/tests/core)
target_link_libraries(game_tests PRIVATE tarnwick_game GTest::gtest_main)
gtest_discover_tests(game_tests DISCOVERY_TIMEOUT 60)

# The soak test plays random games through the game object and checks the
# card and Joker accounting after every action. Short run under ctest;
# `game_soak --games 10000` for the long run.
add_executable(game_soak ${TARNWICK_GAME_ROOT}/tests/core/game/GameSoak.cpp)
target_link_libraries(game_soak PRIVATE tarnwick_game)
add_test(NAME game_soak COMMAND game_soak --games 300)
