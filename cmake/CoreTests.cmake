# The core's tests (GoogleTest), the soak test and the check that the core
# stays free of Qt.

add_executable(core_tests
  tests/core/cards/CardDeckTest.cpp
  tests/core/board/AllowedSlotsTest.cpp
  tests/core/board/BoardTest.cpp
  tests/core/board/HandsTest.cpp
  tests/core/board/StopEndsScoringTest.cpp
  tests/core/board/ValidationTest.cpp
  tests/support/TestSupportTest.cpp
)
target_link_libraries(core_tests PRIVATE tarnwick_test_support GTest::gtest_main)
gtest_discover_tests(core_tests DISCOVERY_TIMEOUT 60)

add_executable(game_tests
  tests/core/game/CommitTest.cpp
  tests/core/game/DealNumberTest.cpp
  tests/core/game/FlowTest.cpp
  tests/core/game/FoundMoveCardsTest.cpp
  tests/core/game/GameReviewTest.cpp
  tests/core/game/HistoryExportTest.cpp
  tests/core/game/JokerTest.cpp
  tests/core/game/JournalTest.cpp
  tests/core/game/MoveSearchTest.cpp
  tests/core/game/NewGameTest.cpp
  tests/core/game/MoveTimerTest.cpp
  tests/core/game/PassUndoTimerTest.cpp
  tests/core/game/RefusalTest.cpp
  tests/core/game/RackDragTest.cpp
  tests/core/game/SortTest.cpp
)
target_link_libraries(game_tests PRIVATE tarnwick_test_support GTest::gtest_main)
# Sanitized Debug builds search some fifty times slower: the search's
# agreement tests take a few cases of each kind there.
if(TARNWICK_ASAN OR TARNWICK_UBSAN)
  target_compile_definitions(game_tests PRIVATE TARNWICK_SANITIZED_BUILD=1)
endif()
gtest_discover_tests(game_tests DISCOVERY_TIMEOUT 60)

set(TARNWICK_TUTORIAL_RECORDING "${CMAKE_SOURCE_DIR}/resources/tutorial/Tutorial.twk")
add_executable(tutorial_playback_tests tests/core/game/TutorialPlaybackTest.cpp)
target_link_libraries(tutorial_playback_tests PRIVATE tarnwick_core GTest::gtest_main)
target_compile_definitions(tutorial_playback_tests PRIVATE
  TARNWICK_TUTORIAL_RECORDING="${TARNWICK_TUTORIAL_RECORDING}")
gtest_discover_tests(tutorial_playback_tests DISCOVERY_TIMEOUT 60)

# The soak test plays random games through the game object and checks the
# game's books after every action. Short run under ctest; `game_soak --games
# 10000` for the long run. Sanitized Debug builds run the same checks some
# fifty times slower: fewer games there.
add_executable(game_soak tests/core/game/GameSoak.cpp)
target_link_libraries(game_soak PRIVATE tarnwick_test_support)
if(TARNWICK_ASAN OR TARNWICK_UBSAN)
  set(tarnwick_soak_games 20)
else()
  set(tarnwick_soak_games 200)
endif()
add_test(NAME game_soak COMMAND game_soak --games ${tarnwick_soak_games})

add_test(NAME core_has_no_qt
  COMMAND ${CMAKE_COMMAND} -DCHECK=qt -DCORE_DIR=${CMAKE_SOURCE_DIR}/src/core -P ${CMAKE_SOURCE_DIR}/tests/CheckCore.cmake)
add_test(NAME core_touches_no_files
  COMMAND ${CMAKE_COMMAND} -DCHECK=files -DCORE_DIR=${CMAKE_SOURCE_DIR}/src/core -P ${CMAKE_SOURCE_DIR}/tests/CheckCore.cmake)
