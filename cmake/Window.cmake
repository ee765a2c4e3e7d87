# The main window and the program: tarnwick_window (the window, its status bar,
# hints, message box, rack slots, drag and drop, OK animation and the web page),
# the `tarnwick` executable, their Qt Test suites and the install rules.

find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Test)
include(GNUInstallDirs)

# The window drives the mouse components (card picker, drag image, pointer
# confinement, sort bars): their library must exist before the window links it.
# Mouse.cmake guards itself, so the top level including it again is harmless.
include("${CMAKE_CURRENT_LIST_DIR}/Mouse.cmake")

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH tarnwick_window_root)

add_library(tarnwick_window STATIC
  "${tarnwick_window_root}/src/platform/WebPage.cpp"
  "${tarnwick_window_root}/src/ui/DragController.cpp"
  "${tarnwick_window_root}/src/ui/HintRouter.cpp"
  "${tarnwick_window_root}/src/ui/LogoArt.cpp"
  "${tarnwick_window_root}/src/ui/MainWindow.cpp"
  "${tarnwick_window_root}/src/ui/MessageBox.cpp"
  "${tarnwick_window_root}/src/ui/OkAnimation.cpp"
  "${tarnwick_window_root}/src/ui/RackSlot.cpp"
  "${tarnwick_window_root}/src/ui/ScreenCheck.cpp"
  "${tarnwick_window_root}/src/ui/StatusBarPanels.cpp"
)
set_target_properties(tarnwick_window PROPERTIES AUTOMOC ON)
target_include_directories(tarnwick_window PUBLIC
  "${tarnwick_window_root}/src/ui"
  "${tarnwick_window_root}/src/platform")
target_link_libraries(tarnwick_window PUBLIC tarnwick_mouse tarnwick_ui tarnwick_platform tarnwick_game Qt6::Widgets)

# The application icon, drawn once by tarnwick_icons (scripts/make-icons.sh)
# and built in, so that no start paints it.
set(TARNWICK_ICON_SIZES 16 24 32 48 64 128 256)
set(tarnwick_icon_files)
foreach(size IN LISTS TARNWICK_ICON_SIZES)
  list(APPEND tarnwick_icon_files "${tarnwick_window_root}/resources/icons/hicolor/${size}x${size}/apps/tarnwick.png")
endforeach()
qt_add_resources(tarnwick_window "tarnwick_icons"
  PREFIX "/icons"
  BASE "${tarnwick_window_root}/resources/icons/hicolor"
  FILES ${tarnwick_icon_files})

add_executable(tarnwick "${tarnwick_window_root}/src/main.cpp")
target_link_libraries(tarnwick PRIVATE tarnwick_window)

# Writes the application icon at the sizes the desktop looks for, from the same
# drawing the window uses: tarnwick_icons <resources/icons directory>.
add_executable(tarnwick_icons "${tarnwick_window_root}/tests/ui/window/IconSheets.cpp")
target_link_libraries(tarnwick_icons PRIVATE tarnwick_window)

# ---------------------------------------------------------------- tests
set(TARNWICK_WINDOW_RUNTIME_DIR "${CMAKE_BINARY_DIR}/window-runtime")
file(MAKE_DIRECTORY "${TARNWICK_WINDOW_RUNTIME_DIR}")
file(CHMOD "${TARNWICK_WINDOW_RUNTIME_DIR}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(tarnwick_add_window_test name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE tarnwick_window Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${TARNWICK_WINDOW_RUNTIME_DIR}"
    TIMEOUT 120)
endfunction()

set(tarnwick_window_tests "${tarnwick_window_root}/tests/ui/window")
tarnwick_add_window_test(window_layout_test "${tarnwick_window_tests}/LayoutTest.cpp")
tarnwick_add_window_test(window_game_test "${tarnwick_window_tests}/StartedGameTest.cpp")
tarnwick_add_window_test(window_hint_test "${tarnwick_window_tests}/HintTest.cpp")
tarnwick_add_window_test(window_status_bar_test "${tarnwick_window_tests}/StatusBarTest.cpp")
tarnwick_add_window_test(window_message_box_test "${tarnwick_window_tests}/MessageBoxTest.cpp")
tarnwick_add_window_test(window_ok_animation_test "${tarnwick_window_tests}/OkAnimationTest.cpp")
tarnwick_add_window_test(window_start_test "${tarnwick_window_tests}/StartTest.cpp")

# Where the window opens, on offscreen screens of given sizes: a 1280 x 1024
# primary screen, an 800 x 600 one and a 1024 x 768 one beside it.
set(tarnwick_screens_config "${CMAKE_BINARY_DIR}/window-screens.json")
file(WRITE "${tarnwick_screens_config}" [=[
{ "screens": [
  { "name": "large", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96 },
  { "name": "small", "x": 1280, "y": 0, "width": 800, "height": 600, "logicalDpi": 96 },
  { "name": "middle", "x": 2080, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96 } ] }
]=])
tarnwick_add_window_test(window_placement_test "${tarnwick_window_tests}/PlacementTest.cpp")
set_tests_properties(window_placement_test PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${tarnwick_screens_config};XDG_RUNTIME_DIR=${TARNWICK_WINDOW_RUNTIME_DIR}")

# Drag and drop, the card picker and the sort bars, with real mouse events on the real window.
set(tarnwick_dragdrop_tests "${tarnwick_window_root}/tests/ui/dragdrop")
tarnwick_add_window_test(dragdrop_rack_test "${tarnwick_dragdrop_tests}/RackDragTest.cpp")
tarnwick_add_window_test(dragdrop_board_test "${tarnwick_dragdrop_tests}/BoardDragTest.cpp")
tarnwick_add_window_test(dragdrop_deck_test "${tarnwick_dragdrop_tests}/DeckDragTest.cpp")
tarnwick_add_window_test(dragdrop_joker_test "${tarnwick_dragdrop_tests}/JokerPickTest.cpp")
tarnwick_add_window_test(dragdrop_confinement_test "${tarnwick_dragdrop_tests}/ConfinementTest.cpp")
tarnwick_add_window_test(dragdrop_sort_bar_test "${tarnwick_dragdrop_tests}/SortBarClickTest.cpp")
foreach(test dragdrop_rack_test dragdrop_board_test dragdrop_deck_test dragdrop_joker_test
             dragdrop_confinement_test dragdrop_sort_bar_test)
  target_include_directories(${test} PRIVATE "${tarnwick_dragdrop_tests}" "${tarnwick_window_tests}")
endforeach()

# The same window under its own X server, played with the X pointer through
# xdotool, where xvfb-run and xdotool are installed.
find_program(TARNWICK_XVFB_RUN xvfb-run)
find_program(TARNWICK_XDOTOOL xdotool)
add_executable(dragdrop_x11_test "${tarnwick_dragdrop_tests}/RealPointerX11Test.cpp")
set_target_properties(dragdrop_x11_test PROPERTIES AUTOMOC ON)
target_include_directories(dragdrop_x11_test PRIVATE "${tarnwick_dragdrop_tests}")
target_link_libraries(dragdrop_x11_test PRIVATE tarnwick_window Qt6::Test)
if(TARNWICK_XVFB_RUN AND TARNWICK_XDOTOOL)
  add_test(NAME dragdrop_x11_test
    COMMAND "${TARNWICK_XVFB_RUN}" -a -s "-screen 0 1024x768x24 -nolisten tcp"
            $<TARGET_FILE:dragdrop_x11_test>)
  set_tests_properties(dragdrop_x11_test PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;XDG_RUNTIME_DIR=${TARNWICK_WINDOW_RUNTIME_DIR}"
    RESOURCE_LOCK xvfb
    TIMEOUT 120)
endif()

# The same started game on a double-density screen: cards, board and rack must
# be drawn at twice the pixels, not scaled up.
add_test(NAME window_game_test_dpr2
  COMMAND window_game_test pictures_are_made_at_the_screen_pixel_ratio rack_shows_the_seven_dealt_cards)
set_tests_properties(window_game_test_dpr2 PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2;XDG_RUNTIME_DIR=${TARNWICK_WINDOW_RUNTIME_DIR}"
  TIMEOUT 120)

# ---------------------------------------------------------------- install
install(TARGETS tarnwick RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
if(TARGET tarnwick-engine)
  install(TARGETS tarnwick-engine RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()
# The sounds go with the layer that plays them; install them here only when it did not.
if(NOT DEFINED TARNWICK_SOUND_FILES)
  install(DIRECTORY "${tarnwick_window_root}/resources/sounds/"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/tarnwick/sounds" FILES_MATCHING PATTERN "*.wav")
endif()
install(FILES "${tarnwick_window_root}/resources/tarnwick.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
foreach(size IN LISTS TARNWICK_ICON_SIZES)
  install(FILES "${tarnwick_window_root}/resources/icons/hicolor/${size}x${size}/apps/tarnwick.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
