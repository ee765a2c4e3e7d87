#include "Engine.h"

#include "Notation.h"
#include "StatePrinter.h"
#include "game/GameReview.h"
#include "game/JournalFormat.h"
#include "game/JournalReplay.h"

#include <array>
#include <cmath>
#include <exception>
#include <string>

namespace tarnwick {

namespace {

// Thrown only while a command's arguments are checked, before the game is
// touched, so an error reply always leaves the game as it was.
struct TCommandError {
    std::string Sentence;
};

[[noreturn]] void Fail(std::string sentence)
{
    throw TCommandError{std::move(sentence)};
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::vector<std::string_view> SplitWords(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

// What follows the command word, without the blanks around it.
std::string_view RestOfLine(std::string_view line)
{
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    while (i < line.size() && !IsBlank(line[i]))
        ++i;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    std::size_t end = line.size();
    while (end > i && IsBlank(line[end - 1]))
        --end;
    return line.substr(i, end - i);
}

void ExpectArgs(const std::vector<std::string_view>& args, std::size_t low, std::size_t high, const char* usage)
{
    if (args.size() < low || args.size() > high)
        Fail(std::string("Wrong number of arguments: the command is \"") + usage + "\".");
}

int Number(std::string_view text, int low, int high, const char* name)
{
    const std::optional<int> value = ParseBoundedInt(text, low, high);
    if (!value)
        Fail(std::string(name) + " must be a number from " + std::to_string(low) + " to " + std::to_string(high) +
             ", not \"" + Printable(text) + "\".");
    return *value;
}

int Slot(std::string_view text, const char* name = "SLOT")
{
    return Number(text, 1, RackSize, name);
}
int Col(std::string_view text, const char* name = "COL")
{
    return Number(text, 1, BoardSize, name);
}
int Row(std::string_view text, const char* name = "ROW")
{
    return Number(text, 1, BoardSize, name);
}

int Card(std::string_view text, const char* name)
{
    const std::optional<int> code = ParseCard(text);
    if (!code)
        Fail(std::string(name) + " must be a card such as 7H or TD, not \"" + Printable(text) + "\".");
    return *code;
}

std::string SquareName(int col, int row)
{
    return "(" + std::to_string(col) + ", " + std::to_string(row) + ")";
}

const char* ResultWord(TOutcome outcome)
{
    switch (outcome) {
    case TOutcome::Placed:
        return "placed";
    case TOutcome::Refused:
    case TOutcome::PassRefused:
        return "refused";
    case TOutcome::Accepted:
        return "accepted";
    case TOutcome::Rejected:
        return "rejected";
    case TOutcome::Swapped:
        return "swapped";
    case TOutcome::Passed:
        return "passed";
    case TOutcome::Undone:
        return "undone";
    case TOutcome::TimeOut:
        return "timeout";
    case TOutcome::GameOver:
        return "gameover";
    case TOutcome::None:
    case TOutcome::Moved:
    case TOutcome::NotAvailable:
        break;
    }
    return nullptr;
}

// Scores are kept well inside int so that no later charge or bonus can overflow.
constexpr int ScoreLimit = 999'999'999;
constexpr int TickLimit = 1'000'000;
constexpr int MovesLimit = 1'000'000;

constexpr const char* MoveOnBoard = "Cards of the current move lie on the board; take them back or press OK first.";

const char* JournalActionWord(TJournalAction action)
{
    switch (action) {
    case TJournalAction::Move:
        return "move";
    case TJournalAction::Swap:
        return "swap";
    case TJournalAction::Pass:
        return "pass";
    case TJournalAction::TimeOut:
        return "timeout";
    case TJournalAction::Recover:
        return "recover";
    case TJournalAction::End:
        return "end";
    }
    return "";
}

nlohmann::ordered_json ReviewJson(const TGameReview& review)
{
    using TJson = nlohmann::ordered_json;
    TJson turns = TJson::array();
    for (const TReviewTurn& turn : review.Turns) {
        TJson played = TJson::array();
        for (const TJournalCard& card : turn.Played)
            played.push_back(
                {{"col", card.Col}, {"row", card.Row}, {"card", CardText(card.Code)}, {"joker", card.bJoker}});
        TJson entry;
        entry["turn"] = turn.iTurn;
        entry["action"] = JournalActionWord(turn.Action);
        entry["played"] = played;
        entry["swapped"] = turn.iSwapped;
        entry["points"] = turn.iPoints;
        entry["best"] = turn.Best ? MoveJson(*turn.Best) : TJson(nullptr);
        entry["bestPoints"] = turn.iBestPoints;
        entry["missed"] = turn.iMissed;
        entry["score"] = turn.iScore;
        entry["bestScore"] = turn.iBestScore;
        turns.push_back(entry);
    }
    const TReviewSummary& s = review.Summary;
    TJson summary;
    summary["turns"] = s.iTurns;
    summary["points"] = s.iPoints;
    summary["bestPoints"] = s.iBestPoints;
    summary["missed"] = s.iMissed;
    summary["missedPerTurn"] = std::round(s.MissedPerTurn * 100.0) / 100.0;
    summary["explained"] = ReviewExplanation();
    TJson reply;
    reply["mode"] = review.bHighScoring ? "high" : "low";
    reply["turns"] = turns;
    reply["summary"] = summary;
    return reply;
}

std::string Dump(const nlohmann::ordered_json& reply)
{
    // Board text and messages are ASCII; the replacement only matters for an
    // export path that is not UTF-8.
    return reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace

TEngine::TEngine() : game_(&view_) {}

std::optional<std::string> TEngine::Execute(std::string_view line, bool truncated)
{
    if (!line.empty() && line.front() == '#')
        return std::nullopt;
    view_.Clear();
    try {
        if (truncated)
            Fail("The line is longer than " + std::to_string(MaxLineLength) + " characters.");
        const std::vector<std::string_view> words = SplitWords(line);
        if (words.empty())
            return std::nullopt;
        const TArgs args(words.begin() + 1, words.end());
        TJson reply = Dispatch(words.front(), args, RestOfLine(line));
        if (view_.PickerOpened() != view_.PickSet())
            ++iPickerSurprises_;
        view_.ClearPick();
        if (reply.is_null())
            return std::nullopt;
        return Dump(reply);
    } catch (const TCommandError& error) {
        view_.ClearPick();
        return Dump(TJson{{"error", error.Sentence}});
    } catch (const std::exception& error) {
        view_.ClearPick();
        return Dump(TJson{{"error", std::string("The command failed: ") + error.what() + "."}});
    }
}

TEngine::TJson TEngine::Dispatch(std::string_view word, const TArgs& args, std::string_view rest)
{
    if (word == "new")
        return New(args);
    if (word == "newgame")
        return NewGameMenu(args);
    if (word == "drop")
        return Drop(args);
    if (word == "shift")
        return Shift(args);
    if (word == "lift")
        return Lift(args);
    if (word == "rackmove")
        return RackMove(args);
    if (word == "mark")
        return Mark(args);
    if (word == "deckdrag")
        return DeckDrag(args);
    if (word == "ok" || word == "pass" || word == "undo")
        return Button(args, word);
    if (word == "sort")
        return Sort(args);
    if (word == "tick")
        return Tick(args);
    if (word == "results")
        return Results(args);
    if (word == "export")
        return Export(rest);
    if (word == "state")
        return State(args);
    if (word == "setup")
        return Setup(args);
    if (word == "hint")
        return Hint(args);
    if (word == "moves")
        return Moves(args);
    if (word == "journal")
        return Journal(args);
    if (word == "replay")
        return Replay(rest);
    if (word == "review")
        return Review(rest);
    if (word == "quit") {
        ExpectArgs(args, 0, 0, "quit");
        bQuit_ = true;
        return nullptr;
    }
    Fail("Unknown command \"" + Printable(word) + "\".");
}

// ---------------------------------------------------------------- replies

TEngine::TJson TEngine::StateReply()
{
    TJson reply;
    reply["state"] = StateJson(game_);
    return reply;
}

TEngine::TJson TEngine::EventsAndState()
{
    TJson reply;
    reply["events"] = view_.Events();
    reply["state"] = StateJson(game_);
    return reply;
}

TEngine::TJson TEngine::ActionReply(TOutcome outcome, const std::string& notTaken)
{
    if (outcome == TOutcome::NotAvailable)
        Fail(NotTaken(notTaken));
    if (const char* word = ResultWord(outcome))
        view_.AddResult(word);
    return EventsAndState();
}

std::string TEngine::NotTaken(const std::string& whenPlaying) const
{
    if (game_.GameState() != gsPlaying)
        return "No game is in play.";
    return whenPlaying;
}

// ---------------------------------------------------------------- a game

TEngine::TJson TEngine::New(const TArgs& args)
{
    ExpectArgs(args, 1, 3, "new SEED [high|low] [TIME]");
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
        Fail("Wrong number of arguments: the command is \"new SEED [high|low] [TIME]\".");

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

TEngine::TJson TEngine::NewGameMenu(const TArgs& args)
{
    ExpectArgs(args, 0, 0, "newgame");
    const TGameSettings settings = game_.Settings();
    game_.AbandonGame();
    game_.NewNextDeal(settings);
    return StateReply();
}

// ---------------------------------------------------------------- drags

TEngine::TJson TEngine::Drop(const TArgs& args)
{
    ExpectArgs(args, 3, 4, "drop SLOT COL ROW [PICK]");
    const int slot = Slot(args[0]);
    const int col = Col(args[1]);
    const int row = Row(args[2]);
    // The picker must be answered before the drop, and a card it would grey
    // out is an error, so both are settled before the game is touched.
    const bool picker = game_.DropOpensPicker(slot, col, row);
    if (args.size() == 4) {
        if (!picker)
            Fail(NotTaken("This drop opens no card picker, so it takes no PICK."));
        const int pick = Card(args[3], "PICK");
        if (game_.PickerExcludes(col, row, pick))
            Fail("The card picker greys out " + CardText(pick) + " for " + SquareName(col, row) + ".");
        view_.SetPick(pick);
    } else if (picker) {
        Fail("This drop opens the card picker: PICK, the card the Joker stands for, is missing.");
    }
    return ActionReply(game_.PlayRackCard(slot, col, row), "No game is in play.");
}

TEngine::TJson TEngine::Shift(const TArgs& args)
{
    ExpectArgs(args, 4, 5, "shift COL ROW COL2 ROW2 [PICK]");
    const int col = Col(args[0]);
    const int row = Row(args[1]);
    const int col2 = Col(args[2], "COL2");
    const int row2 = Row(args[3], "ROW2");
    const bool picker = game_.ShiftOpensPicker(col, row, col2, row2);
    if (args.size() == 5) {
        if (!picker)
            Fail(NotTaken("This shift opens no card picker, so it takes no PICK."));
        const int pick = Card(args[4], "PICK");
        if (game_.ShiftPickerExcludes(col, row, col2, row2, pick))
            Fail("The card picker greys out " + CardText(pick) + " for " + SquareName(col2, row2) + ".");
        view_.SetPick(pick);
    } else if (picker) {
        Fail("This shift opens the card picker: PICK, the card the Joker stands for, is missing.");
    }
    return ActionReply(game_.ShiftMoveCard(col, row, col2, row2),
                       SquareName(col, row) + " holds no card of the current move.");
}

TEngine::TJson TEngine::Lift(const TArgs& args)
{
    ExpectArgs(args, 3, 3, "lift COL ROW SLOT");
    const int col = Col(args[0]);
    const int row = Row(args[1]);
    const int slot = Slot(args[2]);
    return ActionReply(game_.LiftMoveCard(col, row, slot),
                       SquareName(col, row) + " holds no card of the current move.");
}

TEngine::TJson TEngine::RackMove(const TArgs& args)
{
    ExpectArgs(args, 2, 2, "rackmove SLOT TARGET");
    const int slot = Slot(args[0]);
    const int target = Slot(args[1], "TARGET");
    return ActionReply(game_.DropRackCardOnRack(slot, target), "No game is in play.");
}

TEngine::TJson TEngine::Mark(const TArgs& args)
{
    ExpectArgs(args, 1, 1, "mark SLOT");
    const int slot = Slot(args[0]);
    return ActionReply(game_.DoubleClickRackCard(slot), "No game is in play.");
}

TEngine::TJson TEngine::DeckDrag(const TArgs& args)
{
    ExpectArgs(args, 1, 1, "deckdrag SLOT");
    const int slot = Slot(args[0]);
    return ActionReply(game_.DragDeckToRack(slot), "No game is in play.");
}

// ---------------------------------------------------------------- buttons, sort, time

TEngine::TJson TEngine::Button(const TArgs& args, std::string_view word)
{
    if (word == "ok") {
        ExpectArgs(args, 0, 0, "ok");
        return ActionReply(game_.OkClick(), "The OK button is disabled.");
    }
    if (word == "pass") {
        ExpectArgs(args, 0, 0, "pass");
        return ActionReply(game_.PassClick(), "The PASS button is disabled.");
    }
    ExpectArgs(args, 0, 0, "undo");
    return ActionReply(game_.UndoClick(), "The UNDO button is disabled.");
}

TEngine::TJson TEngine::Sort(const TArgs& args)
{
    ExpectArgs(args, 1, 1, "sort high|low");
    if (args[0] != "high" && args[0] != "low")
        Fail("The sort bar is high or low, not \"" + Printable(args[0]) + "\".");
    game_.SortRack(args[0] == "high");
    return StateReply();
}

TEngine::TJson TEngine::Tick(const TArgs& args)
{
    ExpectArgs(args, 0, 1, "tick [N]");
    const int seconds = args.empty() ? 1 : Number(args[0], 1, TickLimit, "N");
    // Each second that ends a turn or the game reports it, in the order it happened.
    for (int i = 0; i < seconds; ++i)
        if (const char* word = ResultWord(game_.Tick()))
            view_.AddResult(word);
    return EventsAndState();
}

TEngine::TJson TEngine::Results(const TArgs& args)
{
    ExpectArgs(args, 0, 0, "results");
    if (!game_.IsOver())
        Fail("The game is not over, so there are no results to show.");
    // The engine stands in for the results dialog, which the window would show.
    view_.AddDialog("TEndOfGameForm", "Tarnwick Game Results");
    game_.RunResults();
    return EventsAndState();
}

TEngine::TJson TEngine::Export(std::string_view path)
{
    if (path.empty())
        Fail("Wrong number of arguments: the command is \"export PATH\".");
    std::string error;
    if (!game_.ExportMoves(std::string(path), error)) {
        if (!error.empty() && error.back() == '.')
            error.pop_back();
        Fail("The move export could not be written: " + Printable(error, 160) + ".");
    }
    TJson reply;
    reply["events"] = view_.Events();
    return reply;
}

TEngine::TJson TEngine::State(const TArgs& args)
{
    ExpectArgs(args, 0, 0, "state");
    return StateReply();
}

// ---------------------------------------------------------------- position set-up

TEngine::TJson TEngine::Setup(const TArgs& args)
{
    if (args.empty())
        Fail("Wrong number of arguments: the command is \"setup board|rack|deck|score ...\".");
    const std::string_view what = args[0];
    const TArgs rest(args.begin() + 1, args.end());

    if (what == "board") {
        ExpectArgs(rest, 3, 4, "setup board COL ROW CARD [joker]");
        const int col = Col(rest[0]);
        const int row = Row(rest[1]);
        const std::optional<int> tag = ParseRackTag(rest[2]);
        if (!tag)
            Fail("CARD must be a card such as 7H, JK or --, not \"" + Printable(rest[2]) + "\".");
        const bool joker = rest.size() == 4;
        if (joker && rest[3] != "joker")
            Fail("The last word of setup board can only be joker, not \"" + Printable(rest[3]) + "\".");
        if (joker && !IsCardTag(*tag))
            Fail("Only a card can be played as a Joker, not " + CardText(*tag) + ".");
        if (*tag == JokerCode && !IsJokerSquare(col, row))
            Fail("A printed Joker lies only on a Joker square, and " + SquareName(col, row) + " is not one.");
        const TPlayingCard card = *tag == RackEmptyTag ? NoCard : CodeToCard(*tag);
        std::string problem;
        if (!TPositionEditor(game_).SetupBoardCard(col, row, card, joker, &problem))
            Fail(problem.empty() ? "The game does not take " + CardText(*tag) + " on " + SquareName(col, row) + "."
                                 : "No game can reach that position: " + problem);
        return StateReply();
    }
    if (what == "rack") {
        ExpectArgs(rest, RackSize, RackSize, "setup rack C1 C2 C3 C4 C5 C6 C7");
        TRack tags;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            const std::optional<int> tag = ParseRackTag(rest[i]);
            if (!tag)
                Fail("A rack slot holds a card such as 7H, JK or --, not \"" + Printable(rest[i]) + "\".");
            tags[i + 1] = *tag;
        }
        std::string problem;
        if (!TPositionEditor(game_).SetupRack(tags, &problem))
            Fail(problem.empty() ? "The game does not take this rack." : "No game can reach that position: " + problem);
        return StateReply();
    }
    if (what == "deck") {
        std::vector<int> codes;
        for (const std::string_view text : rest)
            codes.push_back(Card(text, "A deck card"));
        std::string problem;
        if (!TPositionEditor(game_).SetupDeck(codes, &problem))
            Fail(problem.empty() ? "The game does not take this deck." : "No game can reach that position: " + problem);
        return StateReply();
    }
    if (what == "score") {
        ExpectArgs(rest, 1, 1, "setup score N");
        TPositionEditor(game_).SetupScore(Number(rest[0], -ScoreLimit, ScoreLimit, "N"));
        return StateReply();
    }
    Fail("setup sets the board, rack, deck or score, not \"" + Printable(what) + "\".");
}

// ---------------------------------------------------------------- analysis

TEngine::TJson TEngine::Hint(const TArgs& args)
{
    ExpectArgs(args, 0, 0, "hint");
    switch (game_.HintBlock()) {
    case THintBlock::NoMoveNow:
        Fail("There is no move to make now.");
    case THintBlock::MoveOnBoard:
        Fail(MoveOnBoard);
    case THintBlock::None:
        break;
    }
    // The hint needs the best move only, not the count of all.
    const TMoveAnalysis analysis = game_.Analyse(1, false);
    TJson reply;
    switch (game_.HintAdvice(analysis)) {
    case THintAdvice::Move:
        reply["hint"] = MoveJson(analysis.Moves.front());
        break;
    case THintAdvice::Swap:
        reply["hint"] = nullptr;
        reply["advice"] = "swap";
        break;
    case THintAdvice::Pass:
        reply["hint"] = nullptr;
        reply["advice"] = "pass";
        break;
    }
    return reply;
}

TEngine::TJson TEngine::Moves(const TArgs& args)
{
    ExpectArgs(args, 0, 1, "moves [N]");
    const int limit = args.empty() ? 10 : Number(args[0], 0, MovesLimit, "N");
    if (game_.Board().PlayerMovesMade() > 0)
        Fail(MoveOnBoard);
    const TMoveAnalysis analysis = game_.Analyse(limit);
    TJson moves = TJson::array();
    for (const TFoundMove& move : analysis.Moves)
        moves.push_back(MoveJson(move));
    TJson reply;
    reply["count"] = analysis.Count;
    reply["moves"] = moves;
    return reply;
}

} // namespace tarnwick

namespace tarnwick {

// ---------------------------------------------------------------- the journal

namespace {

TGameJournal JournalOf(std::string_view text)
{
    TGameJournal journal;
    std::string error;
    if (!ReadJournal(text, journal, error))
        Fail(error);
    return journal;
}

} // namespace

TEngine::TJson TEngine::Journal(const TArgs& args)
{
    ExpectArgs(args, 0, 0, "journal");
    if (!game_.JournalReplayable())
        Fail(game_.GameState() == gsIdle && game_.Journal().Entries.empty() && !game_.IsOver()
                 ? "No game has a journal: none was dealt from a deal number, or its position was set up by hand."
                 : "This game has no journal that replays it: its position was set up by hand.");
    TJson reply;
    reply["journal"] = TJson::parse(JournalText(game_.Journal()));
    return reply;
}

TEngine::TJson TEngine::Replay(std::string_view text)
{
    if (text.empty())
        Fail("Wrong number of arguments: the command is \"replay JOURNAL\".");
    const TGameJournal journal = JournalOf(text);
    // Tried on a game of its own first, so a journal the rules refuse leaves this one as it was.
    std::string error;
    {
        TGame trial;
        if (!ReplayJournal(trial, journal, error))
            Fail(error);
    }
    // As `new` does, the deal number also seeds the deals `newgame` starts after it.
    game_.DealNumbers().Seed(journal.Deal);
    if (!ReplayJournal(game_, journal, error))
        Fail(error); // cannot happen: the trial took the same journal
    view_.Clear();
    return StateReply();
}

TEngine::TJson TEngine::Review(std::string_view text)
{
    TGameJournal journal;
    if (!text.empty()) {
        journal = JournalOf(text);
    } else {
        if (!game_.JournalReplayable())
            Fail("There is no game to review: give a journal, or play a game dealt with new.");
        journal = game_.Journal();
    }
    const TReviewResult result = ReviewJournal(journal, {}, {}, {}, game_.SearchStepCap());
    if (result.Status != TReviewStatus::Done)
        Fail(result.Error.empty() ? "The review did not finish." : result.Error);
    TJson reply;
    reply["review"] = ReviewJson(result.Review);
    return reply;
}

} // namespace tarnwick
