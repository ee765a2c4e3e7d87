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
