#pragma once
// The line protocol of `tarnwick-engine`: one command line in, one JSON reply
// line out. Every command is an action the window also offers, carried out by
// the game object; the engine reads the arguments, checks their form, and
// prints what the game reported through its view. A command that cannot be
// taken gets an error reply and leaves the game exactly as it was.

#include "RecordingView.h"
#include "game/Game.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarnwick {

class TEngine {
public:
    // Longer lines are answered with an error; the longest sensible command is a
    // `replay` or `review` of a long game's journal.
    static constexpr std::size_t MaxLineLength = 1 << 19;

    TEngine();
    TEngine(const TEngine&) = delete;
    TEngine& operator=(const TEngine&) = delete;

    // The reply to one input line, without its "\n"; nothing for a blank line,
    // a comment or `quit`. `truncated`: the reader kept only the line's first
    // MaxLineLength bytes.
    std::optional<std::string> Execute(std::string_view line, bool truncated = false);
    bool QuitRequested() const { return bQuit_; }

    TGame& Game() { return game_; }
    const TGame& Game() const { return game_; }

private:
    using TJson = nlohmann::ordered_json;
    using TArgs = std::vector<std::string_view>;
    using TWordsHandler = TJson (TEngine::*)(const TArgs& args);
    using TTextHandler = TJson (TEngine::*)(std::string_view text);

    // One command of the protocol; the tables are in EngineCommands.cpp.
    struct TCommand {
        std::string_view Name;
        // What the error for a wrong number of arguments quotes.
        std::string_view Usage;
        // The words after the name, MinArgs to MaxArgs. A text handler takes
        // the rest of the line instead, which must not be empty when MinArgs > 0.
        std::size_t MinArgs;
        std::size_t MaxArgs;
        std::variant<TWordsHandler, TTextHandler> Handler;
    };
    static std::span<const TCommand> Commands();
    // The word after `setup`.
    static std::span<const TCommand> SetupCommands();
    static std::string_view Usage(std::string_view name);

    TJson Dispatch(std::string_view word, const TArgs& args, std::string_view rest);
    TJson Run(const TCommand& command, const TArgs& args, std::string_view rest);

    // Play (EnginePlay.cpp).
    TJson New(const TArgs& args);
    TJson NewGameMenu(const TArgs& args);
    TJson Drop(const TArgs& args);
    TJson Shift(const TArgs& args);
    TJson Lift(const TArgs& args);
    TJson RackMove(const TArgs& args);
    TJson Mark(const TArgs& args);
    TJson DeckDrag(const TArgs& args);
    TJson Ok(const TArgs& args);
    TJson Pass(const TArgs& args);
    TJson Undo(const TArgs& args);
    TJson Sort(const TArgs& args);
    TJson Tick(const TArgs& args);
    TJson Results(const TArgs& args);
    TJson Export(std::string_view path);
    TJson State(const TArgs& args);
    TJson Quit(const TArgs& args);
    // Position set-up (EngineSetup.cpp).
    TJson Setup(const TArgs& args);
    TJson SetupBoard(const TArgs& rest);
    TJson SetupRack(const TArgs& rest);
    TJson SetupDeck(const TArgs& rest);
    TJson SetupScore(const TArgs& rest);
    // Analysis (EngineAnalysis.cpp).
    TJson Hint(const TArgs& args);
    TJson Moves(const TArgs& args);
    // The journal (EngineJournal.cpp).
    TJson Journal(const TArgs& args);
    TJson Replay(std::string_view text);
    TJson Review(std::string_view text);

    // Replies.
    TJson StateReply();
    TJson EventsAndState();
    // The reply to a player's action: an error if the game did not take it,
    // else its events (closed by the result word, where there is one) and the state.
    TJson ActionReply(const TAnswer& answer, const std::string& notTaken);
    // Answers a card picker the action left open with the card the command named.
    TAnswer AnswerPicker(const TAnswer& answer, int pick);

    // The sentence for an action the game refused to take at all.
    std::string NotTaken(const std::string& whenPlaying) const;

    TRecordingView view_; // before game_, which is handed its address
    TGame game_;
    bool bQuit_ = false;
};

} // namespace tarnwick
