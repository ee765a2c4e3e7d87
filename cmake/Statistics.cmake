# Statistics and deal numbers: the deal number's text (part of the game
# library), the statistics file (tarnwick_statistics, plain C++), the
# statistics and numbered-deal dialogs with the command line
# (tarnwick_statistics_ui, linked by the window), and their tests. Included from
# the top-level CMakeLists after the window's, the setup's and the engine's files.

find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Test)
find_package(nlohmann_json 3 REQUIRED)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH tarnwick_stats_root)

target_sources(tarnwick_game PRIVATE
  "${tarnwick_stats_root}/src/core/game/DealNumber.cpp"
  "${tarnwick_stats_root}/src/core/game/DealNumber.h")

add_library(tarnwick_statistics STATIC
  "${tarnwick_stats_root}/src/platform/StatisticsFile.cpp"
  "${tarnwick_stats_root}/src/platform/StatisticsFile.h"
)
target_include_directories(tarnwick_statistics PUBLIC "${tarnwick_stats_root}/src/platform")
target_link_libraries(tarnwick_statistics PUBLIC tarnwick_profile PRIVATE nlohmann_json::nlohmann_json)

add_library(tarnwick_statistics_ui STATIC
  "${tarnwick_stats_root}/src/ui/CommandLine.cpp"
  "${tarnwick_stats_root}/src/ui/CommandLine.h"
  "${tarnwick_stats_root}/src/ui/dialogs/DealNumberForm.cpp"
  "${tarnwick_stats_root}/src/ui/dialogs/DealNumberForm.h"
  "${tarnwick_stats_root}/src/ui/dialogs/StatisticsForm.cpp"
  "${tarnwick_stats_root}/src/ui/dialogs/StatisticsForm.h"
)
set_target_properties(tarnwick_statistics_ui PROPERTIES AUTOMOC ON)
target_include_directories(tarnwick_statistics_ui PUBLIC
  "${tarnwick_stats_root}/src/ui"
  "${tarnwick_stats_root}/src/ui/dialogs")
target_link_libraries(tarnwick_statistics_ui PUBLIC tarnwick_statistics tarnwick_game Qt6::Widgets)

target_link_libraries(tarnwick_window PUBLIC tarnwick_statistics_ui)
target_compile_definitions(tarnwick PRIVATE TARNWICK_VERSION="${PROJECT_VERSION}")

# ---------------------------------------------------------------- tests
target_sources(game_tests PRIVATE "${tarnwick_stats_root}/tests/core/game/DealNumberTest.cpp")

add_executable(platform_statistics_file_test "${tarnwick_stats_root}/tests/platform/StatisticsFileTest.cpp")
target_link_libraries(platform_statistics_file_test PRIVATE tarnwick_statistics GTest::gtest_main)
gtest_discover_tests(platform_statistics_file_test DISCOVERY_TIMEOUT 60)

set(tarnwick_stats_runtime_dir "${CMAKE_BINARY_DIR}/statistics-runtime")
file(MAKE_DIRECTORY "${tarnwick_stats_runtime_dir}")
file(CHMOD "${tarnwick_stats_runtime_dir}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(tarnwick_add_statistics_test name)
  cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} Qt6::Test)
  target_include_directories(${name} PRIVATE "${tarnwick_stats_root}/tests/ui/window")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${tarnwick_stats_runtime_dir};LANG=C.UTF-8"
    TIMEOUT 120)
endfunction()

tarnwick_add_statistics_test(dialogs_statistics_form_test
  SOURCES "${tarnwick_stats_root}/tests/ui/dialogs/StatisticsFormTest.cpp"
  LIBRARIES tarnwick_statistics_ui)

# The window against the engine: a deal number deals the same rack in both.
tarnwick_add_statistics_test(window_statistics_test
  SOURCES "${tarnwick_stats_root}/tests/ui/window/StatisticsWindowTest.cpp"
  LIBRARIES tarnwick_window tarnwick_engine_lib)

# The real program's command line, without a display.
add_test(NAME program_command_line_test
  COMMAND bash "${tarnwick_stats_root}/tests/ui/cycle/command-line.sh" $<TARGET_FILE:tarnwick> "${PROJECT_VERSION}")
set_tests_properties(program_command_line_test PROPERTIES TIMEOUT 60)
