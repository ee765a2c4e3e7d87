# The widgets and dialogs tested on their own, and the programs that draw
# pictures of them for a person to look at (not tests).

tarnwick_add_qt_test(ui_card_art_test
  SOURCES tests/ui/CardArtTest.cpp
  LIBRARIES tarnwick_ui)
tarnwick_add_qt_test(ui_board_painter_test
  SOURCES tests/ui/BoardPainterTest.cpp
  LIBRARIES tarnwick_ui tarnwick_test_support)
tarnwick_add_qt_test(ui_board_widget_test
  SOURCES tests/ui/BoardWidgetTest.cpp
  LIBRARIES tarnwick_ui tarnwick_test_support)

# The mouse components: pointer confinement, the drag image, the sort bars and the card picker.
tarnwick_add_qt_test(mouse_cursor_confinement_test
  SOURCES tests/ui/mouse/CursorConfinementTest.cpp
  LIBRARIES tarnwick_ui)
tarnwick_add_qt_test(mouse_drag_overlay_test
  SOURCES tests/ui/mouse/DragOverlayTest.cpp
  LIBRARIES tarnwick_ui)
tarnwick_add_qt_test(mouse_sort_bar_test
  SOURCES tests/ui/mouse/SortBarTest.cpp
  LIBRARIES tarnwick_ui)
tarnwick_add_qt_test(mouse_pick_card_form_test
  SOURCES tests/ui/mouse/PickCardFormTest.cpp
  LIBRARIES tarnwick_ui)
# The pointer held on a real X server, moved with xdotool.
tarnwick_add_qt_test(mouse_pointer_hold_x11_test X11
  SOURCES tests/ui/mouse/PointerHoldX11Test.cpp
  LIBRARIES tarnwick_ui)

# The dialogs, each given its values directly.
tarnwick_add_qt_test(dialogs_direct_play_form_test
  SOURCES tests/ui/dialogs/DirectPlayFormTest.cpp
  LIBRARIES tarnwick_ui)
tarnwick_add_qt_test(dialogs_end_of_game_form_test
  SOURCES tests/ui/dialogs/EndOfGameFormTest.cpp
  LIBRARIES tarnwick_ui tarnwick_test_support JPEG::JPEG
  INCLUDES tests/platform tests/ui/window
  ENVIRONMENT LANG=C.UTF-8)
tarnwick_add_qt_test(dialogs_rule_forms_test
  SOURCES tests/ui/dialogs/RuleFormsTest.cpp
  LIBRARIES tarnwick_ui)
tarnwick_add_qt_test(dialogs_how_to_play_form_test
  SOURCES tests/ui/dialogs/HowToPlayFormTest.cpp
  LIBRARIES tarnwick_ui)
tarnwick_add_qt_test(dialogs_change_pattern_form_test
  SOURCES tests/ui/dialogs/ChangePatternFormTest.cpp
  LIBRARIES tarnwick_ui)
target_compile_definitions(dialogs_how_to_play_form_test PRIVATE
  TARNWICK_TUTORIAL_RECORDING="${TARNWICK_TUTORIAL_RECORDING}")

# tarnwick_art_sheets <output directory>: card art and a painted board.
add_executable(tarnwick_art_sheets tests/ui/ArtSheets.cpp)
target_link_libraries(tarnwick_art_sheets PRIVATE tarnwick_ui)
# tarnwick_rule_sheets <output directory>: each rule dialog.
add_executable(tarnwick_rule_sheets tests/ui/dialogs/RuleSheets.cpp)
target_link_libraries(tarnwick_rule_sheets PRIVATE tarnwick_ui)
# tarnwick_tutorial_sheets <output directory> [dpr]: the tutorial, the deck chooser and the deck pictures.
add_executable(tarnwick_tutorial_sheets tests/ui/dialogs/TutorialSheets.cpp)
target_link_libraries(tarnwick_tutorial_sheets PRIVATE tarnwick_ui)
