# The widgets and dialogs tested on their own (tests/ui mirrors src/ui), and
# the programs that draw pictures of them for a person to look at (not tests).
# Every Qt test links tarnwick_qt_test_support (see TestSupport.cmake).

tarnwick_add_qt_test(ui_card_art_test SOURCES tests/ui/art/CardArtTest.cpp)
tarnwick_add_qt_test(ui_board_painter_test SOURCES tests/ui/tabletop/BoardPainterTest.cpp)
tarnwick_add_qt_test(ui_board_widget_test SOURCES tests/ui/tabletop/BoardWidgetTest.cpp)
tarnwick_add_qt_test(ui_drag_overlay_test SOURCES tests/ui/input/DragOverlayTest.cpp)
tarnwick_add_qt_test(ui_sort_bar_test SOURCES tests/ui/tabletop/SortBarTest.cpp)
tarnwick_add_qt_test(ui_message_box_test SOURCES tests/ui/status/MessageBoxTest.cpp)
tarnwick_add_qt_test(ui_ok_animation_test SOURCES tests/ui/tabletop/OkAnimationTest.cpp)
tarnwick_add_qt_test(ui_status_bar_panels_test SOURCES tests/ui/status/StatusBarPanelsTest.cpp)
tarnwick_add_qt_test(ui_status_line_test SOURCES tests/ui/status/StatusLineTest.cpp)
tarnwick_add_qt_test(ui_clock_hold_dialogs_test SOURCES tests/ui/dialogs/ClockHoldDialogsTest.cpp)
# The hint router on its own and as the main window uses it.
tarnwick_add_qt_test(ui_hint_router_test SOURCES tests/ui/controls/HintRouterTest.cpp)
# The one thread the hint's and the review's searches run on.
tarnwick_add_qt_test(ui_search_worker_test SOURCES tests/ui/hint/SearchWorkerTest.cpp)
# Game > Hint and keyboard play on the real window.
tarnwick_add_qt_test(ui_move_hint_test SOURCES tests/ui/hint/MoveHintTest.cpp)
tarnwick_add_qt_test(ui_keyboard_play_test SOURCES tests/ui/input/KeyboardPlayTest.cpp)
# What a screen reader finds in the window and is told as the game goes on.
tarnwick_add_qt_test(ui_accessibility_test SOURCES tests/ui/accessibility/AccessibilityTest.cpp)

# The dialogs, each given its values directly.
tarnwick_add_qt_test(dialogs_direct_play_form_test SOURCES tests/ui/dialogs/DirectPlayFormTest.cpp)
tarnwick_add_qt_test(dialogs_end_of_game_form_test
  SOURCES tests/ui/dialogs/EndOfGameFormTest.cpp
  ENVIRONMENT LANG=C.UTF-8)
tarnwick_add_qt_test(dialogs_rule_forms_test SOURCES tests/ui/dialogs/RuleFormsTest.cpp)
tarnwick_add_qt_test(dialogs_how_to_play_form_test SOURCES tests/ui/dialogs/HowToPlayFormTest.cpp)
tarnwick_add_qt_test(dialogs_change_pattern_form_test SOURCES tests/ui/dialogs/ChangePatternFormTest.cpp)
tarnwick_add_qt_test(dialogs_deal_number_form_test SOURCES tests/ui/dialogs/DealNumberFormTest.cpp)
tarnwick_add_qt_test(dialogs_pick_card_form_test SOURCES tests/ui/dialogs/PickCardFormTest.cpp)
tarnwick_add_qt_test(dialogs_review_form_test SOURCES tests/ui/dialogs/ReviewFormTest.cpp ENVIRONMENT LANG=C.UTF-8)
tarnwick_add_qt_test(dialogs_statistics_form_test
  SOURCES tests/ui/dialogs/StatisticsFormTest.cpp
  ENVIRONMENT LANG=C.UTF-8)
target_compile_definitions(dialogs_how_to_play_form_test PRIVATE
  TARNWICK_TUTORIAL_RECORDING="${TARNWICK_TUTORIAL_RECORDING}")

# tarnwick_art_sheets <output directory>: card art and a painted board.
add_executable(tarnwick_art_sheets tests/ui/art/ArtSheets.cpp)
target_link_libraries(tarnwick_art_sheets PRIVATE tarnwick_ui)
# tarnwick_rule_sheets <output directory>: each rule dialog.
add_executable(tarnwick_rule_sheets tests/ui/dialogs/RuleSheets.cpp)
target_link_libraries(tarnwick_rule_sheets PRIVATE tarnwick_ui)
# tarnwick_review_sheets <output directory>: the review window of a self-played game.
add_executable(tarnwick_review_sheets tests/ui/dialogs/ReviewSheets.cpp)
target_link_libraries(tarnwick_review_sheets PRIVATE tarnwick_qt_test_support)
# tarnwick_tutorial_sheets <output directory> [dpr]: the tutorial, the deck chooser and the deck pictures.
add_executable(tarnwick_tutorial_sheets tests/ui/dialogs/TutorialSheets.cpp)
target_link_libraries(tarnwick_tutorial_sheets PRIVATE tarnwick_ui)

# The rooms of src/ui include each other one way only.
add_test(NAME ui_rooms_one_way
  COMMAND ${CMAKE_COMMAND} -DUI_DIR=${CMAKE_SOURCE_DIR}/src/ui -P ${CMAKE_SOURCE_DIR}/tests/ui/RoomsOneWay.cmake)
