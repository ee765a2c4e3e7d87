# The rule dialogs with their worked examples (library tarnwick_rules), their
# tests, and the window's link to them. Included from the top-level CMakeLists
# after the window's file.

find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Test)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH tarnwick_rules_root)

add_library(tarnwick_rules STATIC
  "${tarnwick_rules_root}/src/ui/dialogs/RuleForms.cpp"
  "${tarnwick_rules_root}/src/ui/dialogs/RuleForms.h"
  "${tarnwick_rules_root}/src/core/game/RuleDialog.h"
)
set_target_properties(tarnwick_rules PROPERTIES AUTOMOC ON)
target_include_directories(tarnwick_rules PUBLIC "${tarnwick_rules_root}/src/ui" "${tarnwick_rules_root}/src/ui/dialogs")
target_link_libraries(tarnwick_rules PUBLIC tarnwick_ui tarnwick_core Qt6::Widgets)

if(TARGET tarnwick_window)
  target_link_libraries(tarnwick_window PUBLIC tarnwick_rules)
endif()

# ---------------------------------------------------------------- tests
set(tarnwick_rules_runtime_dir "${CMAKE_BINARY_DIR}/rules-runtime")
file(MAKE_DIRECTORY "${tarnwick_rules_runtime_dir}")
file(CHMOD "${tarnwick_rules_runtime_dir}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(tarnwick_add_rules_test name)
  cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${tarnwick_rules_runtime_dir}"
    TIMEOUT 120)
endfunction()

tarnwick_add_rules_test(dialogs_rule_forms_test
  SOURCES "${tarnwick_rules_root}/tests/ui/dialogs/RuleFormsTest.cpp"
  LIBRARIES tarnwick_rules)

# Writes a picture of each rule dialog for a person to look at:
# tarnwick_rule_sheets <output directory>. Not a test.
add_executable(tarnwick_rule_sheets "${tarnwick_rules_root}/tests/ui/dialogs/RuleSheets.cpp")
target_link_libraries(tarnwick_rule_sheets PRIVATE tarnwick_rules)

if(TARGET tarnwick_window)
  tarnwick_add_rules_test(dialogs_rule_window_test
    SOURCES "${tarnwick_rules_root}/tests/ui/dialogs/RuleWindowTest.cpp"
            "${tarnwick_rules_root}/tests/core/game/GameTestSupport.cpp"
            "${tarnwick_rules_root}/tests/core/game/GameBooks.cpp"
            "${tarnwick_rules_root}/tests/core/board/BoardFixture.cpp"
    LIBRARIES tarnwick_window GTest::gtest)
  target_include_directories(dialogs_rule_window_test PRIVATE
    "${tarnwick_rules_root}/tests/core" "${tarnwick_rules_root}/tests/ui/window")
endif()
