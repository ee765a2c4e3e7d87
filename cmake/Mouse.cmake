# The stand-alone mouse components: the card picker, the drag image overlay,
# pointer confinement and the sort bars (library tarnwick_mouse), with their
# Qt Test suites. Needs cmake/Ui.cmake's targets tarnwick_ui and
# tarnwick_platform. cmake/Window.cmake includes this file first, because the
# window links the library; the top level's later include finds it done.
include_guard(GLOBAL)

find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Test)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH tarnwick_mouse_root)

add_library(tarnwick_mouse STATIC
  "${tarnwick_mouse_root}/src/platform/CursorConfinement.cpp"
  "${tarnwick_mouse_root}/src/platform/CursorConfinement.h"
  "${tarnwick_mouse_root}/src/ui/DragOverlay.cpp"
  "${tarnwick_mouse_root}/src/ui/DragOverlay.h"
  "${tarnwick_mouse_root}/src/ui/SortBar.cpp"
  "${tarnwick_mouse_root}/src/ui/SortBar.h"
  "${tarnwick_mouse_root}/src/ui/dialogs/PickCardForm.cpp"
  "${tarnwick_mouse_root}/src/ui/dialogs/PickCardForm.h"
)
set_target_properties(tarnwick_mouse PROPERTIES AUTOMOC ON)
target_include_directories(tarnwick_mouse PUBLIC
  "${tarnwick_mouse_root}/src/ui"
  "${tarnwick_mouse_root}/src/platform")
target_link_libraries(tarnwick_mouse PUBLIC tarnwick_ui tarnwick_platform tarnwick_core Qt6::Widgets)

# ---------------------------------------------------------------- tests
# Offscreen screen (800 x 800, 96 dpi) and a private runtime directory, so the
# suites run without a display.
set(tarnwick_mouse_runtime_dir "${CMAKE_BINARY_DIR}/qt-runtime")
file(MAKE_DIRECTORY "${tarnwick_mouse_runtime_dir}")
file(CHMOD "${tarnwick_mouse_runtime_dir}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(tarnwick_add_mouse_test name source)
  add_executable(${name} "${tarnwick_mouse_root}/tests/ui/mouse/${source}")
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE tarnwick_mouse Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${tarnwick_mouse_runtime_dir}"
    TIMEOUT 120)
endfunction()

tarnwick_add_mouse_test(mouse_cursor_confinement_test CursorConfinementTest.cpp)
tarnwick_add_mouse_test(mouse_drag_overlay_test DragOverlayTest.cpp)
tarnwick_add_mouse_test(mouse_sort_bar_test SortBarTest.cpp)
tarnwick_add_mouse_test(mouse_pick_card_form_test PickCardFormTest.cpp)

# The pointer held on a real X server: runs under its own Xvfb where xvfb-run
# and xdotool are installed.
find_program(TARNWICK_XVFB_RUN xvfb-run)
find_program(TARNWICK_XDOTOOL xdotool)
add_executable(mouse_pointer_hold_x11_test "${tarnwick_mouse_root}/tests/ui/mouse/PointerHoldX11Test.cpp")
set_target_properties(mouse_pointer_hold_x11_test PROPERTIES AUTOMOC ON)
target_link_libraries(mouse_pointer_hold_x11_test PRIVATE tarnwick_mouse Qt6::Test)
if(TARNWICK_XVFB_RUN AND TARNWICK_XDOTOOL)
  add_test(NAME mouse_pointer_hold_x11_test
    COMMAND "${TARNWICK_XVFB_RUN}" -a -s "-screen 0 1024x768x24 -nolisten tcp"
            $<TARGET_FILE:mouse_pointer_hold_x11_test>)
  set_tests_properties(mouse_pointer_hold_x11_test PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;XDG_RUNTIME_DIR=${tarnwick_mouse_runtime_dir}"
    RESOURCE_LOCK xvfb
    TIMEOUT 120)
endif()
