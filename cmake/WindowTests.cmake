# The real main window with a game on it: layout, the started game, the
# dialogs it opens, drag and drop with mouse events, and the whole program on
# its own X server.

tarnwick_add_qt_test(window_game_test SOURCES tests/ui/window/StartedGameTest.cpp LIBRARIES tarnwick_ui)
tarnwick_add_qt_test(window_hint_test SOURCES tests/ui/window/HintTest.cpp LIBRARIES tarnwick_ui)
tarnwick_add_qt_test(window_layout_test SOURCES tests/ui/window/LayoutTest.cpp LIBRARIES tarnwick_ui)
tarnwick_add_qt_test(window_message_box_test SOURCES tests/ui/window/MessageBoxTest.cpp LIBRARIES tarnwick_ui)
tarnwick_add_qt_test(window_ok_animation_test SOURCES tests/ui/window/OkAnimationTest.cpp LIBRARIES tarnwick_ui)
tarnwick_add_qt_test(window_setup_test SOURCES tests/ui/window/SetupTest.cpp LIBRARIES tarnwick_ui)
tarnwick_add_qt_test(window_start_test SOURCES tests/ui/window/StartTest.cpp LIBRARIES tarnwick_ui)
tarnwick_add_qt_test(window_status_bar_test SOURCES tests/ui/window/StatusBarTest.cpp LIBRARIES tarnwick_ui)
tarnwick_add_qt_test(window_time_limit_test SOURCES tests/ui/window/TimeLimitTest.cpp LIBRARIES tarnwick_ui)
tarnwick_add_qt_test(window_tutorial_and_deck_test SOURCES tests/ui/window/TutorialAndDeckTest.cpp LIBRARIES tarnwick_ui)
tarnwick_add_qt_test(dialogs_end_of_game_window_test SOURCES tests/ui/dialogs/EndOfGameWindowTest.cpp LIBRARIES tarnwick_ui)
tarnwick_add_qt_test(dialogs_rule_window_test
  SOURCES tests/ui/dialogs/RuleWindowTest.cpp
  LIBRARIES tarnwick_ui tarnwick_test_support
  INCLUDES tests/ui/window)
tarnwick_add_qt_test(window_move_hint_test
  SOURCES tests/ui/hint/MoveHintTest.cpp
  LIBRARIES tarnwick_ui tarnwick_test_support
  INCLUDES tests/ui/dragdrop tests/ui/window)

# The same started game on a double-density screen: cards, board and rack must
# be drawn at twice the pixels, not scaled up.
add_test(NAME window_game_test_dpr2
  COMMAND window_game_test pictures_are_made_at_the_screen_pixel_ratio rack_shows_the_seven_dealt_cards)
set_tests_properties(window_game_test_dpr2 PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2;${TARNWICK_QT_TEST_ENVIRONMENT}"
  LABELS qt
  TIMEOUT 120)

# Where the window opens, on offscreen screens of given sizes: a 1280 x 1024
# primary screen, an 800 x 600 one and a 1024 x 768 one beside it.
set(tarnwick_screens_config "${CMAKE_BINARY_DIR}/window-screens.json")
file(WRITE "${tarnwick_screens_config}" [=[
{ "screens": [
  { "name": "large", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96 },
  { "name": "small", "x": 1280, "y": 0, "width": 800, "height": 600, "logicalDpi": 96 },
  { "name": "middle", "x": 2080, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96 } ] }
]=])
tarnwick_add_qt_test(window_placement_test SOURCES tests/ui/window/PlacementTest.cpp LIBRARIES tarnwick_ui)
set_tests_properties(window_placement_test PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${tarnwick_screens_config};${TARNWICK_QT_TEST_ENVIRONMENT}")

# Drag and drop, the card picker and the sort bars, with real mouse events on the real window.
tarnwick_add_qt_test(dragdrop_board_test SOURCES tests/ui/dragdrop/BoardDragTest.cpp LIBRARIES tarnwick_ui tarnwick_test_support)
tarnwick_add_qt_test(dragdrop_confinement_test SOURCES tests/ui/dragdrop/ConfinementTest.cpp LIBRARIES tarnwick_ui tarnwick_test_support)
tarnwick_add_qt_test(dragdrop_deck_test SOURCES tests/ui/dragdrop/DeckDragTest.cpp LIBRARIES tarnwick_ui tarnwick_test_support)
tarnwick_add_qt_test(dragdrop_joker_test SOURCES tests/ui/dragdrop/JokerPickTest.cpp LIBRARIES tarnwick_ui tarnwick_test_support)
tarnwick_add_qt_test(dragdrop_rack_test SOURCES tests/ui/dragdrop/RackDragTest.cpp LIBRARIES tarnwick_ui tarnwick_test_support)
tarnwick_add_qt_test(dragdrop_sort_bar_test SOURCES tests/ui/dragdrop/SortBarClickTest.cpp LIBRARIES tarnwick_ui tarnwick_test_support)
# The same window on its own X server, played with the X pointer through xdotool.
tarnwick_add_qt_test(dragdrop_x11_test X11
  SOURCES tests/ui/dragdrop/RealPointerX11Test.cpp
  LIBRARIES tarnwick_ui tarnwick_test_support)

# The real program driven on its own X server through one whole game cycle:
# tutorial, setup, a game, results with a saved screenshot, the next setup, QUIT.
tarnwick_add_x11_test(window_whole_cycle_x11_test
  --own-display "${CMAKE_SOURCE_DIR}/tests/ui/cycle/whole-cycle-x11.sh" $<TARGET_FILE:tarnwick>)
set_tests_properties(window_whole_cycle_x11_test PROPERTIES TIMEOUT 240)

# Statistics and deal numbers: the dialogs, the window against the engine (a
# deal number deals the same rack in both), and the program's command line
# without a display.
tarnwick_add_qt_test(dialogs_statistics_form_test
  SOURCES tests/ui/dialogs/StatisticsFormTest.cpp
  LIBRARIES tarnwick_ui
  INCLUDES tests/ui/window
  ENVIRONMENT LANG=C.UTF-8)
tarnwick_add_qt_test(window_statistics_test
  SOURCES tests/ui/window/StatisticsWindowTest.cpp
  LIBRARIES tarnwick_ui tarnwick_engine
  INCLUDES tests/ui/window
  ENVIRONMENT LANG=C.UTF-8)
add_test(NAME program_command_line_test
  COMMAND bash "${CMAKE_SOURCE_DIR}/tests/ui/cycle/command-line.sh" $<TARGET_FILE:tarnwick> "${PROJECT_VERSION}")
set_tests_properties(program_command_line_test PROPERTIES TIMEOUT 60)

# Keyboard play: the keys on the real window; a whole game by xdotool keys
# alone on its own X server; and the real program by keys (the help box, the
# sound switch kept through Exit).
tarnwick_add_qt_test(window_keyboard_play_test
  SOURCES tests/ui/window/KeyboardPlayTest.cpp
  LIBRARIES tarnwick_ui tarnwick_test_support
  INCLUDES tests/ui/dragdrop tests/ui/window)
tarnwick_add_qt_test(window_keyboard_game_x11_test X11
  SOURCES tests/ui/window/KeyboardGameX11Test.cpp
  LIBRARIES tarnwick_ui
  ENVIRONMENT TARNWICK_XVFB_SCREEN=1280x1024x24 LANG=C.UTF-8 QTEST_FUNCTION_TIMEOUT=570000)
set_tests_properties(window_keyboard_game_x11_test PROPERTIES TIMEOUT 600)
tarnwick_add_x11_test(window_keyboard_cycle_x11_test
  --own-display "${CMAKE_SOURCE_DIR}/tests/ui/cycle/keyboard-x11.sh" $<TARGET_FILE:tarnwick>)
set_tests_properties(window_keyboard_cycle_x11_test PROPERTIES TIMEOUT 240)
