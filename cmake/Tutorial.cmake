# The tutorial window with its recorded game, and the deck pattern chooser with
# the ten deck pictures: tarnwick_tutorial_core (the playback, no Qt),
# tarnwick_tutorial (the recorded game resource, the pictures and both
# dialogs), their tests, and the window's link to them. Included from the
# top-level CMakeLists after the window's file.
#
# resources/tutorial/Tutorial.twk is written by scripts/make-tutorial-game.py.

find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Test)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH tarnwick_tutorial_root)

add_library(tarnwick_tutorial_core STATIC
  "${tarnwick_tutorial_root}/src/core/game/TutorialPlayback.cpp"
  "${tarnwick_tutorial_root}/src/core/game/TutorialPlayback.h"
)
target_include_directories(tarnwick_tutorial_core PUBLIC "${tarnwick_tutorial_root}/src/core")
target_link_libraries(tarnwick_tutorial_core PUBLIC tarnwick_game)

qt_add_resources(tarnwick_tutorial_resources "${tarnwick_tutorial_root}/resources/tutorial.qrc")

add_library(tarnwick_tutorial STATIC
  "${tarnwick_tutorial_root}/src/platform/RecordedGame.cpp"
  "${tarnwick_tutorial_root}/src/platform/RecordedGame.h"
  "${tarnwick_tutorial_root}/src/ui/DeckPatterns.cpp"
  "${tarnwick_tutorial_root}/src/ui/DeckPatterns.h"
  "${tarnwick_tutorial_root}/src/ui/dialogs/ChangePatternForm.cpp"
  "${tarnwick_tutorial_root}/src/ui/dialogs/ChangePatternForm.h"
  "${tarnwick_tutorial_root}/src/ui/dialogs/HowToPlayForm.cpp"
  "${tarnwick_tutorial_root}/src/ui/dialogs/HowToPlayForm.h"
  ${tarnwick_tutorial_resources}
)
set_target_properties(tarnwick_tutorial PROPERTIES AUTOMOC ON)
target_include_directories(tarnwick_tutorial PUBLIC
  "${tarnwick_tutorial_root}/src/ui"
  "${tarnwick_tutorial_root}/src/ui/dialogs"
  "${tarnwick_tutorial_root}/src/platform")
target_link_libraries(tarnwick_tutorial PUBLIC tarnwick_tutorial_core tarnwick_ui Qt6::Widgets)

if(TARGET tarnwick_window)
  target_link_libraries(tarnwick_window PUBLIC tarnwick_tutorial)
endif()

# ---------------------------------------------------------------- tests
set(tarnwick_tutorial_recording "${tarnwick_tutorial_root}/resources/tutorial/Tutorial.twk")

add_executable(tutorial_playback_tests
  "${tarnwick_tutorial_root}/tests/core/game/TutorialPlaybackTest.cpp")
target_link_libraries(tutorial_playback_tests PRIVATE tarnwick_tutorial_core GTest::gtest_main)
target_compile_definitions(tutorial_playback_tests PRIVATE
  TARNWICK_TUTORIAL_RECORDING="${tarnwick_tutorial_recording}")
gtest_discover_tests(tutorial_playback_tests DISCOVERY_TIMEOUT 60)

set(tarnwick_tutorial_runtime_dir "${CMAKE_BINARY_DIR}/tutorial-runtime")
file(MAKE_DIRECTORY "${tarnwick_tutorial_runtime_dir}")
file(CHMOD "${tarnwick_tutorial_runtime_dir}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(tarnwick_add_tutorial_test name source)
  cmake_parse_arguments(arg "" "" "LIBRARIES" ${ARGN})
  add_executable(${name} "${tarnwick_tutorial_root}/${source}")
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} Qt6::Test)
  target_include_directories(${name} PRIVATE "${tarnwick_tutorial_root}/tests/ui/window")
  target_compile_definitions(${name} PRIVATE TARNWICK_TUTORIAL_RECORDING="${tarnwick_tutorial_recording}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${tarnwick_tutorial_runtime_dir}"
    TIMEOUT 120)
endfunction()

tarnwick_add_tutorial_test(dialogs_how_to_play_form_test tests/ui/dialogs/HowToPlayFormTest.cpp
  LIBRARIES tarnwick_tutorial)
tarnwick_add_tutorial_test(dialogs_change_pattern_form_test tests/ui/dialogs/ChangePatternFormTest.cpp
  LIBRARIES tarnwick_tutorial)
if(TARGET tarnwick_window)
  tarnwick_add_tutorial_test(window_tutorial_and_deck_test tests/ui/window/TutorialAndDeckTest.cpp
    LIBRARIES tarnwick_window)
endif()

# Writes both windows and the deck pictures for a person to look at:
# tarnwick_tutorial_sheets <output directory> [dpr]. Not a test.
add_executable(tarnwick_tutorial_sheets "${tarnwick_tutorial_root}/tests/ui/dialogs/TutorialSheets.cpp")
target_link_libraries(tarnwick_tutorial_sheets PRIVATE tarnwick_tutorial)
