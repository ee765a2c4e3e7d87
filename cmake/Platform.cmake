# tarnwick_platform: the thin system services under the window: the settings
# and profile files, sound, the JPEG writer, pointer confinement, the recorded
# tutorial game and the web page; tarnwick_files below them all.
#
# The sound system is opened with dlopen when the first sound is due, so it is
# not linked: a start of the program never loads or waits for it.

# The sounds are copied beside the programs of the build tree, into
# resources/sounds, and installed into the data folder (cmake/Install.cmake).
# The program looks beside itself first, so an installed copy under any prefix
# and a build tree find their own sounds; the installed folder's full name
# comes next. No name of the build tree is built into the program.
set(TARNWICK_SOUND_FILES yourmove.wav score.wav 5cards.wav whoops.wav)
set(TARNWICK_BUILD_SOUND_DIR "${CMAKE_BINARY_DIR}/resources/sounds")
foreach(sound IN LISTS TARNWICK_SOUND_FILES)
  configure_file("resources/sounds/${sound}" "${TARNWICK_BUILD_SOUND_DIR}/${sound}" COPYONLY)
endforeach()
file(RELATIVE_PATH tarnwick_sound_dir_from_program "/${TARNWICK_INSTALL_BINDIR}" "/${TARNWICK_INSTALL_DATADIR}/sounds")

# The recorded game of the tutorial (written by scripts/make-tutorial-game.py),
# built in; RecordedGame.cpp registers it.
qt_add_resources(tarnwick_tutorial_resources resources/tutorial.qrc)

# Every file read and replacement, in plain C++ without Qt, so the engine
# writes its move export the way the window does without linking Qt.
add_library(tarnwick_files STATIC
  src/platform/FileResult.cpp
  src/platform/FileStore.cpp
)
target_include_directories(tarnwick_files PUBLIC src/platform)

add_library(tarnwick_platform STATIC
  src/platform/CursorConfinement.cpp
  src/platform/FailureNotice.cpp
  src/platform/KeptFile.cpp
  src/platform/JpegWriter.cpp
  src/platform/ProfileFile.cpp
  src/platform/RecordedGame.cpp
  src/platform/SavedGameFile.cpp
  src/platform/SettingsFile.cpp
  src/platform/Sound.cpp
  src/platform/SoundOutput.cpp
  src/platform/StatisticsFile.cpp
  src/platform/SwitchSetting.cpp
  src/platform/TerminationSignal.cpp
  src/platform/WaveFile.cpp
  src/platform/WebPage.cpp
  ${tarnwick_tutorial_resources}
)
set_target_properties(tarnwick_platform PROPERTIES AUTOMOC ON)
target_include_directories(tarnwick_platform PUBLIC src/platform)
target_link_libraries(tarnwick_platform PUBLIC tarnwick_core tarnwick_files Qt6::Gui PRIVATE JPEG::JPEG nlohmann_json::nlohmann_json Threads::Threads ${CMAKE_DL_LIBS})
target_compile_definitions(tarnwick_platform PRIVATE
  TARNWICK_SOUND_DIR="${CMAKE_INSTALL_PREFIX}/${TARNWICK_INSTALL_DATADIR}/sounds"
  TARNWICK_SOUND_DIR_FROM_PROGRAM="${tarnwick_sound_dir_from_program}"
  TARNWICK_BUILD_SOUND_DIR_FROM_PROGRAM="resources/sounds"
)
