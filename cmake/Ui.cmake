# The Qt layers under the window: tarnwick_platform (sound and the other thin
# system services) and tarnwick_ui (card art, board painting, board widget),
# with their Qt Test suites. Included from the top-level CMakeLists.
#
# AUTOMOC is switched on per target rather than with qt_standard_project_setup():
# a global switch would also reach the plain C++ targets defined after this file
# and make CMake warn that they link no Qt.

find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Test)
find_package(Threads REQUIRED)
include(GNUInstallDirs)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH tarnwick_root)

# ---------------------------------------------------------------- sounds
set(TARNWICK_SOUND_FILES yourmove.wav score.wav 5cards.wav whoops.wav)
set(TARNWICK_BUILD_SOUND_DIR "${CMAKE_BINARY_DIR}/resources/sounds")
foreach(sound IN LISTS TARNWICK_SOUND_FILES)
  configure_file("${tarnwick_root}/resources/sounds/${sound}" "${TARNWICK_BUILD_SOUND_DIR}/${sound}" COPYONLY)
  list(APPEND tarnwick_sound_sources "${tarnwick_root}/resources/sounds/${sound}")
endforeach()
install(FILES ${tarnwick_sound_sources} DESTINATION "${CMAKE_INSTALL_DATADIR}/tarnwick/sounds")

# ---------------------------------------------------------------- platform
# The sound system is opened with dlopen when the first sound is due, so it is
# not linked: a start of the program never loads or waits for it.
add_library(tarnwick_platform STATIC
  "${tarnwick_root}/src/platform/Sound.cpp"
  "${tarnwick_root}/src/platform/SoundOutput.cpp"
  "${tarnwick_root}/src/platform/WaveFile.cpp"
)
target_include_directories(tarnwick_platform PUBLIC "${tarnwick_root}/src/platform")
target_link_libraries(tarnwick_platform PUBLIC Qt6::Core PRIVATE Threads::Threads ${CMAKE_DL_LIBS})
target_compile_definitions(tarnwick_platform PRIVATE
  TARNWICK_SOUND_DIR="${CMAKE_INSTALL_FULL_DATADIR}/tarnwick/sounds"
  TARNWICK_BUILD_SOUND_DIR="${TARNWICK_BUILD_SOUND_DIR}"
)

# ---------------------------------------------------------------- ui
add_library(tarnwick_ui STATIC
  "${tarnwick_root}/src/ui/ImageList.cpp"
  "${tarnwick_root}/src/ui/CardArt.cpp"
  "${tarnwick_root}/src/ui/BoardPainter.cpp"
  "${tarnwick_root}/src/ui/BoardWidget.cpp"
)
set_target_properties(tarnwick_ui PROPERTIES AUTOMOC ON)
target_include_directories(tarnwick_ui PUBLIC "${tarnwick_root}/src/ui")
target_link_libraries(tarnwick_ui PUBLIC tarnwick_core tarnwick_platform Qt6::Widgets)

# ---------------------------------------------------------------- tests
# Qt needs a screen and a private runtime directory; tests use the offscreen
# screen (800 x 800, 96 dpi) so they run without a display.
set(TARNWICK_QT_RUNTIME_DIR "${CMAKE_BINARY_DIR}/qt-runtime")
file(MAKE_DIRECTORY "${TARNWICK_QT_RUNTIME_DIR}")
file(CHMOD "${TARNWICK_QT_RUNTIME_DIR}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(TARNWICK_QT_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${TARNWICK_QT_RUNTIME_DIR}")

# tarnwick_add_qt_test(<name> SOURCES ... LIBRARIES ...)
function(tarnwick_add_qt_test name)
  cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${TARNWICK_QT_TEST_ENVIRONMENT}" TIMEOUT 120)
endfunction()

tarnwick_add_qt_test(ui_card_art_test
  SOURCES "${tarnwick_root}/tests/ui/CardArtTest.cpp"
  LIBRARIES tarnwick_ui)

tarnwick_add_qt_test(ui_board_painter_test
  SOURCES "${tarnwick_root}/tests/ui/BoardPainterTest.cpp" "${tarnwick_root}/tests/core/board/BoardFixture.cpp"
  LIBRARIES tarnwick_ui GTest::gtest)
target_include_directories(ui_board_painter_test PRIVATE "${tarnwick_root}/tests/core")

tarnwick_add_qt_test(ui_board_widget_test
  SOURCES "${tarnwick_root}/tests/ui/BoardWidgetTest.cpp" "${tarnwick_root}/tests/core/board/BoardFixture.cpp"
  LIBRARIES tarnwick_ui GTest::gtest)
target_include_directories(ui_board_widget_test PRIVATE "${tarnwick_root}/tests/core")

tarnwick_add_qt_test(platform_sound_test
  SOURCES "${tarnwick_root}/tests/platform/SoundTest.cpp"
  LIBRARIES tarnwick_platform)
target_compile_definitions(platform_sound_test PRIVATE
  TARNWICK_TEST_SOUND_DIR="${tarnwick_root}/resources/sounds")

tarnwick_add_qt_test(platform_sound_output_test
  SOURCES "${tarnwick_root}/tests/platform/SoundOutputTest.cpp"
  LIBRARIES tarnwick_platform)
target_compile_definitions(platform_sound_output_test PRIVATE
  TARNWICK_TEST_SOUND_DIR="${tarnwick_root}/resources/sounds")

# Writes sample pictures of the artwork and a painted board for a person to look
# at: tarnwick_art_sheets <output directory>. Not a test.
add_executable(tarnwick_art_sheets "${tarnwick_root}/tests/ui/ArtSheets.cpp")
target_link_libraries(tarnwick_art_sheets PRIVATE tarnwick_ui)
