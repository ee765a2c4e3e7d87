# tarnwick_core: the rules and the game flow, plain C++20 without Qt (the
# core_has_no_qt test holds that). Time is counted in ticks; what the flow
# needs from the screen goes through game/GameView.h.

add_library(tarnwick_core STATIC
  src/core/cards/CardDeck.cpp
  src/core/cards/PlayingCard.cpp
  src/core/cards/Random.cpp
  src/core/board/AllowedSlots.cpp
  src/core/board/Board.cpp
  src/core/board/Hands.cpp
  src/core/board/Scoring.cpp
  src/core/board/Validation.cpp
  src/core/game/BoardHistory.cpp
  src/core/game/DealNumber.cpp
  src/core/game/FoundMoveCards.cpp
  src/core/game/Game.cpp
  src/core/game/GameClock.cpp
  src/core/game/GameDrag.cpp
  src/core/game/GameReview.cpp
  src/core/game/Journal.cpp
  src/core/game/JournalFormat.cpp
  src/core/game/JournalJson.cpp
  src/core/game/JournalReplay.cpp
  src/core/game/MoveExport.cpp
  src/core/game/MoveSearch.cpp
  src/core/game/search/Bound.cpp
  src/core/game/search/Candidate.cpp
  src/core/game/search/CrossingLines.cpp
  src/core/game/search/Ranking.cpp
  src/core/game/search/Shapes.cpp
  src/core/game/search/SquareSets.cpp
  src/core/game/search/Verification.cpp
  src/core/game/Position.cpp
  src/core/game/PositionEditor.cpp
  src/core/game/TutorialPlayback.cpp
)
target_include_directories(tarnwick_core PUBLIC src/core)
# The journal is read through nlohmann-json, a header-only library without Qt.
target_link_libraries(tarnwick_core PRIVATE nlohmann_json::nlohmann_json)
