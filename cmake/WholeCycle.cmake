# The real program driven on its own X server through one whole game cycle:
# tutorial, setup, a game, results with a saved screenshot, the next setup, QUIT.
# The script needs Xvfb, xdotool, xwininfo and ImageMagick, which the set-up
# script installs; without them the test fails rather than hiding.

add_test(NAME window_whole_cycle_x11_test
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/../tests/ui/cycle/whole-cycle-x11.sh" $<TARGET_FILE:tarnwick>)
set_tests_properties(window_whole_cycle_x11_test PROPERTIES TIMEOUT 240)
