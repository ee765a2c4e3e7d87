# The real main window with a game on it (tests/ui/window): layout, the
# started game, the dialogs it opens (answered by TFakeWindowDialogs), drag and
# drop with mouse events, and the whole program on its own X server.

# tarnwick_add_program_x11_test(<name> <script> <timeout>): the real program
# driven by tests/ui/window/<script> on an X server the script starts itself.
function(tarnwick_add_program_x11_test name script timeout)
  tarnwick_add_x11_test(${name}
    --own-display "${CMAKE_SOURCE_DIR}/tests/ui/window/${script}" $<TARGET_FILE:tarnwick>)
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout})
endfunction()

tarnwick_add_qt_test(window_game_test SOURCES tests/ui/window/StartedGameTest.cpp)
tarnwick_add_qt_test(window_layout_test SOURCES tests/ui/window/LayoutTest.cpp)
tarnwick_add_qt_test(window_setup_test SOURCES tests/ui/window/SetupTest.cpp)
tarnwick_add_qt_test(window_start_test SOURCES tests/ui/window/StartTest.cpp)
tarnwick_add_qt_test(window_time_limit_test SOURCES tests/ui/window/TimeLimitTest.cpp)
tarnwick_add_qt_test(window_tutorial_and_deck_test SOURCES tests/ui/window/TutorialAndDeckTest.cpp)
tarnwick_add_qt_test(window_end_of_game_test SOURCES tests/ui/window/EndOfGameWindowTest.cpp)
tarnwick_add_qt_test(window_rule_dialogs_test SOURCES tests/ui/window/RuleWindowTest.cpp)
tarnwick_add_qt_test(window_abandon_game_test SOURCES tests/ui/window/AbandonGameTest.cpp)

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
tarnwick_add_qt_test(window_placement_test SOURCES tests/ui/window/PlacementTest.cpp)
set_tests_properties(window_placement_test PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${tarnwick_screens_config};${TARNWICK_QT_TEST_ENVIRONMENT}")

# Drag and drop, the card picker and the sort bars, with real mouse events on the real window.
tarnwick_add_qt_test(window_board_drag_test SOURCES tests/ui/window/BoardDragTest.cpp)
tarnwick_add_qt_test(window_drag_confinement_test SOURCES tests/ui/window/DragConfinementTest.cpp)
tarnwick_add_qt_test(window_deck_drag_test SOURCES tests/ui/window/DeckDragTest.cpp)
tarnwick_add_qt_test(window_joker_pick_test SOURCES tests/ui/window/JokerPickTest.cpp)
tarnwick_add_qt_test(window_rack_drag_test SOURCES tests/ui/window/RackDragTest.cpp)
tarnwick_add_qt_test(window_sort_bar_click_test SOURCES tests/ui/window/SortBarClickTest.cpp)
# The same window on its own X server, played with the X pointer through xdotool.
tarnwick_add_qt_test(window_drag_x11_test X11 SOURCES tests/ui/window/DragX11Test.cpp)

# The real program driven on its own X server through one whole game cycle:
# tutorial, setup, a game, results with a saved screenshot, the next setup, QUIT.
tarnwick_add_program_x11_test(window_whole_cycle_x11_test whole-cycle-x11.sh 240)

# Statistics and deal numbers: the window against the engine (a deal number
# deals the same rack in both), and the program's command line without a display.
tarnwick_add_qt_test(window_statistics_test
  SOURCES tests/ui/window/StatisticsWindowTest.cpp
  LIBRARIES tarnwick_engine
  ENVIRONMENT LANG=C.UTF-8)
add_test(NAME program_command_line_test
  COMMAND bash "${CMAKE_SOURCE_DIR}/tests/ui/window/command-line.sh" $<TARGET_FILE:tarnwick> "${PROJECT_VERSION}")
set_tests_properties(program_command_line_test PROPERTIES TIMEOUT 60)

# Keyboard play: a whole game by xdotool keys alone on its own X server; and
# the real program by keys (the help box, the sound switch kept through Exit).
tarnwick_add_qt_test(window_keyboard_game_x11_test X11
  SOURCES tests/ui/window/KeyboardGameX11Test.cpp
  ENVIRONMENT TARNWICK_XVFB_SCREEN=1280x1024x24 LANG=C.UTF-8 QTEST_FUNCTION_TIMEOUT=570000)
set_tests_properties(window_keyboard_game_x11_test PROPERTIES TIMEOUT 600)
tarnwick_add_program_x11_test(window_keyboard_cycle_x11_test keyboard-x11.sh 240)

# The real program as a screen reader reads it over AT-SPI (a private D-Bus
# session and accessibility bus), before and after a move played by keys.
tarnwick_add_program_x11_test(window_accessibility_x11_test accessibility-x11.sh 180)

# The unfinished game kept between runs: written, offered, resumed, given up.
tarnwick_add_qt_test(window_resume_game_test SOURCES tests/ui/window/ResumeGameTest.cpp)
# The same on the real program: killed, closed, told to end by SIGTERM.
tarnwick_add_program_x11_test(window_resume_x11_test resume-x11.sh 240)
