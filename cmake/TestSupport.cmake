# What every test executable shares: the test-support library (tests/support:
# card notation, board and game fixtures, the game's books) and the helpers
# that register Qt tests.

add_library(tarnwick_test_support STATIC
  tests/support/CardNotation.cpp
  tests/support/board/BoardFixture.cpp
  tests/support/game/GameBooks.cpp
  tests/support/game/GameTestSupport.cpp
  tests/support/game/SelfPlay.cpp
)
target_include_directories(tarnwick_test_support PUBLIC tests/support)
target_link_libraries(tarnwick_test_support PUBLIC tarnwick_core GTest::gtest GTest::gmock)

# What the Qt tests share (tests/support/ui): the window's dialogs and the
# boxes a dialog opens over itself faked, a dialog's timer stepped, the card
# art drawn once per program, the drag fixture and the test class around it,
# the card picker's driver, a
# modal message box of the real program answered, and JPEG files read back.
add_library(tarnwick_qt_test_support STATIC
  tests/support/ui/DragDropTest.h
  tests/support/ui/TestArt.cpp
)
set_target_properties(tarnwick_qt_test_support PROPERTIES AUTOMOC ON)
target_include_directories(tarnwick_qt_test_support PUBLIC tests/support/ui)
target_link_libraries(tarnwick_qt_test_support PUBLIC tarnwick_ui tarnwick_test_support Qt6::Test JPEG::JPEG)

# Qt needs a screen and a private runtime directory. The tests use the
# offscreen screen (800 x 800, 96 dpi) so they run without a display; the
# configuration folder keeps a stray settings write out of the home folder of
# whoever runs them.
set(TARNWICK_TEST_RUNTIME_DIR "${CMAKE_BINARY_DIR}/test-runtime")
file(MAKE_DIRECTORY "${TARNWICK_TEST_RUNTIME_DIR}/config")
file(CHMOD "${TARNWICK_TEST_RUNTIME_DIR}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(TARNWICK_QT_TEST_ENVIRONMENT
  "XDG_RUNTIME_DIR=${TARNWICK_TEST_RUNTIME_DIR}"
  "XDG_CONFIG_HOME=${TARNWICK_TEST_RUNTIME_DIR}/config")

# tarnwick_add_qt_test(<name> SOURCES <file>... [LIBRARIES <target>...]
#                      [INCLUDES <dir>...] [ENVIRONMENT <VAR=value>...]
#                      [LABELS <label>...] [X11])
# One executable and one ctest entry of the same name, on the offscreen screen
# with label "qt". X11 runs it on its own Xvfb through tests/ui/x11-test.sh
# instead (label "x11"); the test fails when that cannot run, unless
# TARNWICK_ALLOW_X11_SKIP=1 is set when ctest runs.
function(tarnwick_add_qt_test name)
  cmake_parse_arguments(arg "X11" "" "SOURCES;LIBRARIES;INCLUDES;ENVIRONMENT;LABELS" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} tarnwick_qt_test_support Qt6::Test)
  if(arg_INCLUDES)
    target_include_directories(${name} PRIVATE ${arg_INCLUDES})
  endif()
  if(arg_X11)
    tarnwick_add_x11_test(${name} $<TARGET_FILE:${name}>)
    set(environment "QT_QPA_PLATFORM=xcb")
    set(labels qt x11)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set(environment "QT_QPA_PLATFORM=offscreen")
    set(labels qt)
  endif()
  list(APPEND environment ${TARNWICK_QT_TEST_ENVIRONMENT} ${arg_ENVIRONMENT})
  list(APPEND labels ${arg_LABELS})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" LABELS "${labels}" TIMEOUT 120)
endfunction()

# tarnwick_add_x11_test(<name> <command>...): a ctest entry run on a private X
# server. --own-display hands the command the job of starting its own server.
function(tarnwick_add_x11_test name)
  add_test(NAME ${name} COMMAND bash "${CMAKE_SOURCE_DIR}/tests/ui/x11-test.sh" ${ARGN})
  set_tests_properties(${name} PROPERTIES
    LABELS x11
    RESOURCE_LOCK xvfb
    SKIP_RETURN_CODE 77
    TIMEOUT 120)
endfunction()
