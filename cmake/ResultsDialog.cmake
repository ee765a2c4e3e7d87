# The end-of-game results dialog with its board screenshot: tarnwick_jpeg (the
# JPEG writer, libjpeg), tarnwick_results (the dialog and the game's side of
# it), their tests, and the window's link to them. Included from the top-level
# CMakeLists after the window's file.

find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Test)
find_package(JPEG REQUIRED)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH tarnwick_results_root)

add_library(tarnwick_jpeg STATIC
  "${tarnwick_results_root}/src/platform/JpegWriter.cpp"
  "${tarnwick_results_root}/src/platform/JpegWriter.h"
)
target_include_directories(tarnwick_jpeg PUBLIC "${tarnwick_results_root}/src/platform")
target_link_libraries(tarnwick_jpeg PUBLIC Qt6::Gui PRIVATE JPEG::JPEG)

add_library(tarnwick_results STATIC
  "${tarnwick_results_root}/src/ui/dialogs/EndOfGameForm.cpp"
  "${tarnwick_results_root}/src/ui/dialogs/EndOfGameForm.h"
  "${tarnwick_results_root}/src/ui/dialogs/ResultsHost.h"
  "${tarnwick_results_root}/src/ui/GameResults.cpp"
  "${tarnwick_results_root}/src/ui/GameResults.h"
)
set_target_properties(tarnwick_results PROPERTIES AUTOMOC ON)
target_include_directories(tarnwick_results PUBLIC
  "${tarnwick_results_root}/src/ui"
  "${tarnwick_results_root}/src/ui/dialogs")
target_link_libraries(tarnwick_results PUBLIC tarnwick_jpeg tarnwick_ui tarnwick_game Qt6::Widgets)

if(TARGET tarnwick_window)
  target_link_libraries(tarnwick_window PUBLIC tarnwick_results)
endif()

# ---------------------------------------------------------------- tests
set(tarnwick_results_runtime_dir "${CMAKE_BINARY_DIR}/results-runtime")
file(MAKE_DIRECTORY "${tarnwick_results_runtime_dir}")
file(CHMOD "${tarnwick_results_runtime_dir}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(tarnwick_add_results_test name)
  cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${tarnwick_results_runtime_dir};LANG=C.UTF-8"
    TIMEOUT 120)
endfunction()

tarnwick_add_results_test(platform_jpeg_writer_test
  SOURCES "${tarnwick_results_root}/tests/platform/JpegWriterTest.cpp"
  LIBRARIES tarnwick_jpeg JPEG::JPEG)
target_include_directories(platform_jpeg_writer_test PRIVATE "${tarnwick_results_root}/tests/platform")

tarnwick_add_results_test(dialogs_end_of_game_form_test
  SOURCES "${tarnwick_results_root}/tests/ui/dialogs/EndOfGameFormTest.cpp"
          "${tarnwick_results_root}/tests/core/game/GameTestSupport.cpp"
          "${tarnwick_results_root}/tests/core/game/GameBooks.cpp"
          "${tarnwick_results_root}/tests/core/board/BoardFixture.cpp"
  LIBRARIES tarnwick_results JPEG::JPEG GTest::gtest)
target_include_directories(dialogs_end_of_game_form_test PRIVATE "${tarnwick_results_root}/tests/core"
  "${tarnwick_results_root}/tests/platform" "${tarnwick_results_root}/tests/ui/window")

if(TARGET tarnwick_window)
  tarnwick_add_results_test(dialogs_end_of_game_window_test
    SOURCES "${tarnwick_results_root}/tests/ui/dialogs/EndOfGameWindowTest.cpp"
    LIBRARIES tarnwick_window)
  target_include_directories(dialogs_end_of_game_window_test PRIVATE "${tarnwick_results_root}/tests/ui/window")
endif()
