# tarnwick_engine: the headless line protocol over the core (the executable
# tarnwick-engine is its main.cpp). Tested in-process and through the executable.

add_library(tarnwick_engine STATIC
  src/engine/CommandArgs.cpp
  src/engine/Engine.cpp
  src/engine/EngineAnalysis.cpp
  src/engine/EngineCommands.cpp
  src/engine/EngineJournal.cpp
  src/engine/EnginePlay.cpp
  src/engine/EngineSetup.cpp
  src/engine/LineReader.cpp
  src/engine/Notation.cpp
  src/engine/RecordingView.cpp
  src/engine/ReplyJson.cpp
)
target_include_directories(tarnwick_engine PUBLIC src/engine)
target_link_libraries(tarnwick_engine PUBLIC tarnwick_core tarnwick_files nlohmann_json::nlohmann_json)
