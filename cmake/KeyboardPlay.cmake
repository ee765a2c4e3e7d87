# Keyboard play, the sound switch and the reasons for refused drops: the
# game's refusal reasons and their test, the keyboard's focus on rack and
# board, the Sound item and its setting, and the keyboard-only whole game under
# X. Included from the top-level CMakeLists after the window's and the
# results' files.

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH tarnwick_keys_root)

target_sources(tarnwick_game PRIVATE "${tarnwick_keys_root}/src/core/game/Refusal.h")
if(TARGET game_tests)
  target_sources(game_tests PRIVATE "${tarnwick_keys_root}/tests/core/game/RefusalTest.cpp")
endif()

target_sources(tarnwick_ui PRIVATE "${tarnwick_keys_root}/src/ui/FocusFrame.h")
target_sources(tarnwick_window PRIVATE
  "${tarnwick_keys_root}/src/ui/KeyboardPlay.cpp"
  "${tarnwick_keys_root}/src/ui/KeyboardPlay.h")
target_sources(tarnwick_profile PRIVATE
  "${tarnwick_keys_root}/src/platform/SoundSetting.cpp"
  "${tarnwick_keys_root}/src/platform/SoundSetting.h")

# ---------------------------------------------------------------- tests
# The keyboard on the real window; its own settings folder (the sound switch writes it).
tarnwick_add_window_test(window_keyboard_play_test "${tarnwick_keys_root}/tests/ui/window/KeyboardPlayTest.cpp")
target_include_directories(window_keyboard_play_test PRIVATE
  "${tarnwick_keys_root}/tests/ui/dragdrop" "${tarnwick_keys_root}/tests/ui/window")
target_link_libraries(window_keyboard_play_test PRIVATE tarnwick_profile)

# A whole game by keys from the X server (xdotool), under its own Xvfb where
# xvfb-run and xdotool are installed. A busy machine may hold a key down longer
# than the server's repeat delay, and a repeated arrow would walk a frame one
# square too far: the server repeats only after five seconds.
find_program(TARNWICK_XVFB_RUN xvfb-run)
find_program(TARNWICK_XDOTOOL xdotool)
add_executable(window_keyboard_game_x11_test "${tarnwick_keys_root}/tests/ui/window/KeyboardGameX11Test.cpp")
set_target_properties(window_keyboard_game_x11_test PROPERTIES AUTOMOC ON)
target_link_libraries(window_keyboard_game_x11_test PRIVATE tarnwick_window tarnwick_results tarnwick_setup Qt6::Test)
if(TARNWICK_XVFB_RUN AND TARNWICK_XDOTOOL)
  add_test(NAME window_keyboard_game_x11_test
    COMMAND "${TARNWICK_XVFB_RUN}" -a -s "-screen 0 1280x1024x24 -nolisten tcp -ardelay 5000"
            $<TARGET_FILE:window_keyboard_game_x11_test>)
  set_tests_properties(window_keyboard_game_x11_test PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;XDG_RUNTIME_DIR=${TARNWICK_WINDOW_RUNTIME_DIR};LANG=C.UTF-8;QTEST_FUNCTION_TIMEOUT=570000"
    RESOURCE_LOCK xvfb
    TIMEOUT 600)
endif()

# The real program by keys: the help box, the sound switch kept, Exit.
add_test(NAME window_keyboard_cycle_x11_test
  COMMAND bash "${tarnwick_keys_root}/tests/ui/cycle/keyboard-x11.sh" $<TARGET_FILE:tarnwick>)
set_tests_properties(window_keyboard_cycle_x11_test PROPERTIES TIMEOUT 240)
