#include "Engine.h"

#include "CommandArgs.h"
#include "FileStore.h"
#include "Notation.h"
#include "ReplyJson.h"
#include "game/MoveExport.h"

namespace tarnwick {

using namespace commandline;

namespace {

constexpr int TickLimit = 1'000'000;

} // namespace

// ---------------------------------------------------------------- a game

TEngine::TJson TEngine::New(const TArgs& args)
{
    const std::optional<std::uint64_t> seed = ParseUnsigned64(args[0]);
    if (!seed)
        Fail("SEED must be an unsigned 64-bit decimal number, not \"" + Printable(args[0]) + "\".");
    TGameSettings settings;
    settings.PlayerName = "Player";
    std::size_t next = 1;
    if (next < args.size() && (args[next] == "high" || args[next] == "low")) {
        settings.bHighScoringGame = args[next] == "high";
        ++next;
    }
    if (next < args.size()) {
        if (!ParseBoundedInt(args[next], 0, 3))
            Fail("Expected high, low or a TIME from 0 to 3, not \"" + Printable(args[next]) + "\".");
        settings.iGameTimeChoice = *ParseBoundedInt(args[next], 0, 3);
        ++next;
    }
    if (next < args.size())
        Fail(WrongArguments(Usage("new")));

    // A game in progress is abandoned as by "Start a New Game" before the
    // setup dialog's answers start the next one.
    if (game_.GameState() != gsIdle)
        game_.AbandonGame();
    // The seed is the game's deal number, and it seeds the deal numbers of
    // the games `newgame` starts after it, as the window's seed does.
    game_.DealNumbers().Seed(*seed);
    game_.NewGame(settings, *seed);
    return StateReply();
}

TEngine::TJson TEngine::NewGameMenu(const TArgs& /*args*/)
{
    const TGameSettings settings = game_.Settings();
    game_.AbandonGame();
    game_.NewNextDeal(settings);
    return StateReply();
}

// ---------------------------------------------------------------- drags

TAnswer TEngine::AnswerPicker(const TAnswer& answer, int pick)
{
    // The command named the card before the drop; -1 (none) closes the picker without one.
    if (answer.Outcome != TOutcome::PickPending)
        return answer;
    return pick >= 0 ? game_.ChoosePick(pick) : game_.CancelPick();
}

TEngine::TJson TEngine::Drop(const TArgs& args)
{
    const int slot = Slot(args[0]);
    const int col = Col(args[1]);
    const int row = Row(args[2]);
    // The picker must be answered before the drop, and a card it would grey
    // out is an error, so both are settled before the game is touched.
    const bool picker = game_.DropOpensPicker(slot, col, row);
    int pick = -1;
    if (args.size() == 4) {
        if (!picker)
            Fail(NotTaken("This drop opens no card picker, so it takes no PICK."));
        pick = Card(args[3], "PICK");
        if (game_.PickerExcludes(col, row, pick))
            Fail("The card picker greys out " + CardText(pick) + " for " + SquareName(col, row) + ".");
    } else if (picker) {
        Fail("This drop opens the card picker: PICK, the card the Joker stands for, is missing.");
    }
    return ActionReply(AnswerPicker(game_.PlayRackCard(slot, col, row), pick), "No game is in play.");
}

TEngine::TJson TEngine::Shift(const TArgs& args)
{
    const int col = Col(args[0]);
    const int row = Row(args[1]);
    const int col2 = Col(args[2], "COL2");
    const int row2 = Row(args[3], "ROW2");
    const bool picker = game_.ShiftOpensPicker(col, row, col2, row2);
    int pick = -1;
    if (args.size() == 5) {
        if (!picker)
            Fail(NotTaken("This shift opens no card picker, so it takes no PICK."));
        pick = Card(args[4], "PICK");
        if (game_.ShiftPickerExcludes(col, row, col2, row2, pick))
            Fail("The card picker greys out " + CardText(pick) + " for " + SquareName(col2, row2) + ".");
    } else if (picker) {
        Fail("This shift opens the card picker: PICK, the card the Joker stands for, is missing.");
    }
    return ActionReply(AnswerPicker(game_.ShiftMoveCard(col, row, col2, row2), pick),
                       SquareName(col, row) + " holds no card of the current move.");
}

TEngine::TJson TEngine::Lift(const TArgs& args)
{
    const int col = Col(args[0]);
    const int row = Row(args[1]);
    const int slot = Slot(args[2]);
    return ActionReply(game_.LiftMoveCard(col, row, slot),
                       SquareName(col, row) + " holds no card of the current move.");
}

TEngine::TJson TEngine::RackMove(const TArgs& args)
{
    const int slot = Slot(args[0]);
    const int target = Slot(args[1], "TARGET");
    return ActionReply(game_.DropRackCardOnRack(slot, target), "No game is in play.");
}

TEngine::TJson TEngine::Mark(const TArgs& args)
{
    const int slot = Slot(args[0]);
    return ActionReply(game_.DoubleClickRackCard(slot), "No game is in play.");
}

TEngine::TJson TEngine::DeckDrag(const TArgs& args)
{
    const int slot = Slot(args[0]);
    return ActionReply(game_.DragDeckToRack(slot), "No game is in play.");
}

// ---------------------------------------------------------------- buttons, sort, time

TEngine::TJson TEngine::Ok(const TArgs& /*args*/)
{
    return ActionReply(game_.OkClick(), "The OK button is disabled.");
}

TEngine::TJson TEngine::Pass(const TArgs& /*args*/)
{
    return ActionReply(game_.PassClick(), "The PASS button is disabled.");
}

TEngine::TJson TEngine::Undo(const TArgs& /*args*/)
{
    return ActionReply(game_.UndoClick(), "The UNDO button is disabled.");
}

TEngine::TJson TEngine::Sort(const TArgs& args)
{
    if (args[0] != "high" && args[0] != "low")
        Fail("The sort bar is high or low, not \"" + Printable(args[0]) + "\".");
    game_.SortRack(args[0] == "high");
    return StateReply();
}

TEngine::TJson TEngine::Tick(const TArgs& args)
{
    const int seconds = args.empty() ? 1 : Number(args[0], 1, TickLimit, "N");
    // Each second that ends a turn or the game reports it, in the order it happened.
    for (int i = 0; i < seconds; ++i)
        if (const char* word = ResultWord(game_.Tick()))
            view_.AddResult(word);
    return EventsAndState();
}

TEngine::TJson TEngine::Results(const TArgs& /*args*/)
{
    if (!game_.IsOver())
        Fail("The game is not over, so there are no results to show.");
    // The engine stands in for the results dialog, which the window would show.
    view_.AddDialog("TEndOfGameForm", "Tarnwick Game Results");
    game_.RunResults();
    return EventsAndState();
}

TEngine::TJson TEngine::Export(std::string_view path)
{
    const std::string target(path);
    if (const TFileResult written = ReplaceFile(target, MoveExportText(game_.History()), TFolders::MustExist);
        !written) {
        std::string error = written.Line(target);
        if (!error.empty() && error.back() == '.')
            error.pop_back();
        Fail("The move export could not be written: " + Printable(error, 160) + ".");
    }
    TJson reply;
    reply["events"] = view_.Events();
    return reply;
}

TEngine::TJson TEngine::State(const TArgs& /*args*/)
{
    return StateReply();
}

TEngine::TJson TEngine::Quit(const TArgs& /*args*/)
{
    bQuit_ = true;
    return nullptr;
}

} // namespace tarnwick
