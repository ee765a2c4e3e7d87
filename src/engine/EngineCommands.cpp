// The protocol's commands (docs/engine-protocol.md) in one table: the name,
// the usage that a wrong number of arguments quotes, the arguments taken and
// the handler, which lives in the file of its concern: EnginePlay.cpp,
// EngineSetup.cpp, EngineAnalysis.cpp, EngineJournal.cpp.

#include "Engine.h"

#include "CommandArgs.h"
#include "Notation.h"

#include <limits>

namespace tarnwick {

using namespace commandline;

namespace {

constexpr std::size_t AnyNumber = std::numeric_limits<std::size_t>::max();

} // namespace

std::span<const TEngine::TCommand> TEngine::Commands()
{
    static const TCommand commands[] = {
        // play
        {"new", "new SEED [high|low] [TIME]", 1, 3, &TEngine::New},
        {"newgame", "newgame", 0, 0, &TEngine::NewGameMenu},
        {"drop", "drop SLOT COL ROW [PICK]", 3, 4, &TEngine::Drop},
        {"shift", "shift COL ROW COL2 ROW2 [PICK]", 4, 5, &TEngine::Shift},
        {"lift", "lift COL ROW SLOT", 3, 3, &TEngine::Lift},
        {"rackmove", "rackmove SLOT TARGET", 2, 2, &TEngine::RackMove},
        {"mark", "mark SLOT", 1, 1, &TEngine::Mark},
        {"deckdrag", "deckdrag SLOT", 1, 1, &TEngine::DeckDrag},
        {"ok", "ok", 0, 0, &TEngine::Ok},
        {"pass", "pass", 0, 0, &TEngine::Pass},
        {"undo", "undo", 0, 0, &TEngine::Undo},
        {"sort", "sort high|low", 1, 1, &TEngine::Sort},
        {"tick", "tick [N]", 0, 1, &TEngine::Tick},
        {"results", "results", 0, 0, &TEngine::Results},
        {"export", "export PATH", 1, 1, &TEngine::Export},
        {"state", "state", 0, 0, &TEngine::State},
        {"quit", "quit", 0, 0, &TEngine::Quit},
        // set-up: the word after `setup` is looked up in SetupCommands
        {"setup", "setup board|rack|deck|score ...", 1, AnyNumber, &TEngine::Setup},
        // analysis
        {"hint", "hint", 0, 0, &TEngine::Hint},
        {"moves", "moves [N]", 0, 1, &TEngine::Moves},
        // journal
        {"journal", "journal", 0, 0, &TEngine::Journal},
        {"replay", "replay JOURNAL", 1, 1, &TEngine::Replay},
        {"review", "review [JOURNAL]", 0, 1, &TEngine::Review},
    };
    return commands;
}

std::span<const TEngine::TCommand> TEngine::SetupCommands()
{
    static const TCommand commands[] = {
        {"board", "setup board COL ROW CARD [joker]", 3, 4, &TEngine::SetupBoard},
        {"rack", "setup rack C1 C2 C3 C4 C5 C6 C7", RackSize, RackSize, &TEngine::SetupRack},
        {"deck", "setup deck [C ...]", 0, AnyNumber, &TEngine::SetupDeck},
        {"score", "setup score N", 1, 1, &TEngine::SetupScore},
    };
    return commands;
}

std::string_view TEngine::Usage(std::string_view name)
{
    for (const TCommand& command : Commands())
        if (command.Name == name)
            return command.Usage;
    return name;
}

TEngine::TJson TEngine::Dispatch(std::string_view word, const TArgs& args, std::string_view rest)
{
    for (const TCommand& command : Commands())
        if (command.Name == word)
            return Run(command, args, rest);
    Fail("Unknown command \"" + Printable(word) + "\".");
}

TEngine::TJson TEngine::Run(const TCommand& command, const TArgs& args, std::string_view rest)
{
    // A text command takes the rest of the line as one argument, blanks and all.
    if (const TTextHandler* text = std::get_if<TTextHandler>(&command.Handler)) {
        if (rest.empty() && command.MinArgs > 0)
            Fail(WrongArguments(command.Usage));
        return (this->**text)(rest);
    }
    ExpectArgs(args, command.MinArgs, command.MaxArgs, command.Usage);
    return (this->*std::get<TWordsHandler>(command.Handler))(args);
}

} // namespace tarnwick
