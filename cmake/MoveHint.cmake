# The move hint of the window (Game > Hint): the search run off the
# user-interface thread and the hint shown over board and rack. Its sources join
# tarnwick_window, so Window.cmake must come first.

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH tarnwick_hint_root)

target_sources(tarnwick_window PRIVATE
  "${tarnwick_hint_root}/src/ui/MoveHint.cpp"
  "${tarnwick_hint_root}/src/ui/MoveSearchRunner.cpp"
)
find_package(Threads REQUIRED)
target_link_libraries(tarnwick_window PRIVATE Threads::Threads)

tarnwick_add_window_test(window_move_hint_test "${tarnwick_hint_root}/tests/ui/hint/MoveHintTest.cpp")
target_include_directories(window_move_hint_test PRIVATE
  "${tarnwick_hint_root}/tests/ui/dragdrop" "${tarnwick_hint_root}/tests/ui/window")
