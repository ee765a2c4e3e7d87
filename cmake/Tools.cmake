# Programs that make the committed art, not part of the game.
#   tarnwick_icons <resources/icons directory>: the application icon at the
#   sizes the desktop looks for, from the drawing the window uses
#   (scripts/make-icons.sh). Built with the tests, so a change to the drawing
#   code that breaks it shows; a build without tests builds it on request only.

add_executable(tarnwick_icons tools/MakeIcons.cpp)
target_link_libraries(tarnwick_icons PRIVATE tarnwick_ui)
if(NOT TARNWICK_TESTS)
  set_target_properties(tarnwick_icons PROPERTIES EXCLUDE_FROM_ALL TRUE)
endif()
