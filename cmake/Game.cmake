# The game flow (no Qt), its tests and the soak test.
set(TARNWICK_GAME_ROOT "${CMAKE_CURRENT_LIST_DIR}/..")

# Lists only the files that exist, so a tree in the middle of a change still configures.
function(tarnwick_existing out)
  set(found "")
  foreach(f IN LISTS ARGN)
    if(EXISTS "${f}")
      list(APPEND found "${f}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

tarnwick_existing(game_sources
  ${TARNWICK_GAME_ROOT}/src/core/game/BoardHistory.cpp
  ${TARNWICK_GAME_ROOT}/src/core/game/Game.cpp
  ${TARNWICK_GAME_ROOT}/src/core/game/GameDrag.cpp
  ${TARNWICK_GAME_ROOT}/src/core/game/MoveExport.cpp
  ${TARNWICK_GAME_ROOT}/src/core/game/MoveSearch.cpp
)
add_library(tarnwick_game STATIC ${TARNWICK_GAME_ROOT}/src/core/game/GameGlobals.h ${game_sources})
set_target_properties(tarnwick_game PROPERTIES LINKER_LANGUAGE CXX)
target_include_directories(tarnwick_game PUBLIC ${TARNWICK_GAME_ROOT}/src/core)
target_link_libraries(tarnwick_game PUBLIC tarnwick_core)

tarnwick_existing(game_test_sources
  ${TARNWICK_GAME_ROOT}/tests/core/board/BoardFixture.cpp
  ${TARNWICK_GAME_ROOT}/tests/core/game/GameTestSupport.cpp
  ${TARNWICK_GAME_ROOT}/tests/core/game/GameBooks.cpp
  ${TARNWICK_GAME_ROOT}/tests/core/game/NewGameTest.cpp
  ${TARNWICK_GAME_ROOT}/tests/core/game/CommitTest.cpp
  ${TARNWICK_GAME_ROOT}/tests/core/game/PassUndoTimerTest.cpp
  ${TARNWICK_GAME_ROOT}/tests/core/game/JokerTest.cpp
  ${TARNWICK_GAME_ROOT}/tests/core/game/RackDragTest.cpp
  ${TARNWICK_GAME_ROOT}/tests/core/game/SortTest.cpp
  ${TARNWICK_GAME_ROOT}/tests/core/game/HistoryExportTest.cpp
  ${TARNWICK_GAME_ROOT}/tests/core/game/MoveSearchTest.cpp
)
if(game_test_sources)
add_executable(game_tests ${game_test_sources})
target_include_directories(game_tests PRIVATE ${TARNWICK_GAME_ROOT}/tests/core)
target_link_libraries(game_tests PRIVATE tarnwick_game GTest::gtest_main)
gtest_discover_tests(game_tests DISCOVERY_TIMEOUT 60)
endif()

# The soak test plays random games through the game object and checks the
# card and Joker accounting after every action. Short run under ctest;
# `game_soak --games 10000` for the long run.
if(EXISTS ${TARNWICK_GAME_ROOT}/tests/core/game/GameSoak.cpp)
  add_executable(game_soak ${TARNWICK_GAME_ROOT}/tests/core/game/GameSoak.cpp)
  target_link_libraries(game_soak PRIVATE tarnwick_game)
  # Sanitized Debug builds run the same checks some fifty times slower: fewer games there.
  if(TARNWICK_ASAN OR TARNWICK_UBSAN)
    set(tarnwick_soak_games 20)
  else()
    set(tarnwick_soak_games 200)
  endif()
  add_test(NAME game_soak COMMAND game_soak --games ${tarnwick_soak_games})
endif()
