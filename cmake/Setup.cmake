# The game setup dialog and the settings file: tarnwick_profile (profile files
# and the game's keys, plain C++ so the text handling can be fed any bytes),
# tarnwick_setup (the dialog, and the keyboard's return to the main window after
# any modal dialog), their tests, and the window's link to them. Included from
# the top-level CMakeLists after the window's file.

find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Test)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH tarnwick_setup_root)

add_library(tarnwick_profile STATIC
  "${tarnwick_setup_root}/src/platform/ProfileFile.cpp"
  "${tarnwick_setup_root}/src/platform/ProfileFile.h"
  "${tarnwick_setup_root}/src/platform/SettingsFile.cpp"
  "${tarnwick_setup_root}/src/platform/SettingsFile.h"
)
target_include_directories(tarnwick_profile PUBLIC "${tarnwick_setup_root}/src/platform")

add_library(tarnwick_setup STATIC
  "${tarnwick_setup_root}/src/ui/dialogs/DirectPlayForm.cpp"
  "${tarnwick_setup_root}/src/ui/dialogs/DirectPlayForm.h"
  "${tarnwick_setup_root}/src/ui/FocusReturn.cpp"
  "${tarnwick_setup_root}/src/ui/FocusReturn.h"
)
set_target_properties(tarnwick_setup PROPERTIES AUTOMOC ON)
target_include_directories(tarnwick_setup PUBLIC
  "${tarnwick_setup_root}/src/ui"
  "${tarnwick_setup_root}/src/ui/dialogs")
target_link_libraries(tarnwick_setup PUBLIC Qt6::Widgets)

if(TARGET tarnwick_window)
  target_link_libraries(tarnwick_window PUBLIC tarnwick_setup tarnwick_profile)
endif()

# ---------------------------------------------------------------- tests
# The tests name their own settings folders; this one only keeps a stray
# write out of the home folder of whoever runs them.
set(tarnwick_setup_runtime_dir "${CMAKE_BINARY_DIR}/setup-runtime")
file(MAKE_DIRECTORY "${tarnwick_setup_runtime_dir}/config")
file(CHMOD "${tarnwick_setup_runtime_dir}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(tarnwick_setup_environment
  "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${tarnwick_setup_runtime_dir};XDG_CONFIG_HOME=${tarnwick_setup_runtime_dir}/config")

add_executable(platform_profile_file_test "${tarnwick_setup_root}/tests/platform/ProfileFileTest.cpp")
target_link_libraries(platform_profile_file_test PRIVATE tarnwick_profile GTest::gtest_main)
add_test(NAME platform_profile_file_test COMMAND platform_profile_file_test)
set_tests_properties(platform_profile_file_test PROPERTIES
  ENVIRONMENT "XDG_CONFIG_HOME=${tarnwick_setup_runtime_dir}/config" TIMEOUT 120)

function(tarnwick_add_setup_test name)
  cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} Qt6::Test)
  target_include_directories(${name} PRIVATE "${tarnwick_setup_root}/tests/ui/window")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${tarnwick_setup_environment}" TIMEOUT 120)
endfunction()

tarnwick_add_setup_test(dialogs_direct_play_form_test
  SOURCES "${tarnwick_setup_root}/tests/ui/dialogs/DirectPlayFormTest.cpp"
  LIBRARIES tarnwick_setup)

if(TARGET tarnwick_window)
  tarnwick_add_setup_test(window_setup_test
    SOURCES "${tarnwick_setup_root}/tests/ui/window/SetupTest.cpp"
    LIBRARIES tarnwick_window tarnwick_profile)
endif()
