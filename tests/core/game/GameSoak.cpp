// Plays many random games through the game object, the way a restless player
// would (drops anywhere, shifts, lifts, marks, undo, pass, the timer running
// out, the hint's moves), and checks the game's books after every action:
//   - each of the 52 cards lies in exactly one place: the draw pile or the
//     returned pile, the rack (marked or not), or a board square not flagged
//     as a Joker;
//   - Jokers held + Jokers standing on the board + printed Jokers = 4;
//   - the score moves only by the rules' amounts;
//   - the move, the buttons, the labels, stop ends and allowed squares agree
//     with the grids.
// Usage: game_soak [--games N] [--seed S]. Exits 1 at the first fault.

#include "game/Game.h"
#include "game/GameBooks.h"
#include "game/MoveExport.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace tarnwick;

namespace {

struct TSoakView : TGameView {
    TRandom* random = nullptr;
    const TGame* game = nullptr;
    int pickerRefusals = 0;

    // The card the player picks for a Joker waiting on (col, row).
    int Pick(int col, int row)
    {
        // Now and then an answer the picker would never give: the drop must be refused cleanly.
        if (random->UniformIndex(20) == 0) {
            ++pickerRefusals;
            return random->UniformIndex(3) == 0 ? -1 : random->UniformIndex(52);
        }
        std::vector<int> offered;
        for (int code = 0; code < 52; ++code)
            if (!game->PickerExcludes(col, row, code))
                offered.push_back(code);
        if (offered.empty())
            return -1;
        return offered[static_cast<std::size_t>(random->UniformIndex(static_cast<int>(offered.size())))];
    }
};

class TSoak {
public:
    TSoak(std::uint64_t seed) : game_(&view_, seed), random_(seed ^ 0x5eed5eed5eedULL)
    {
        view_.random = &random_;
        view_.game = &game_;
    }

    bool Run(int games);
    long Actions() const { return actions_; }
    long Moves() const { return moves_; }
    long Finished() const { return finished_; }
    long Hints() const { return hints_; }
    long Stuck() const { return stuck_; }
    double HintSeconds() const { return hintSeconds_; }

private:
    int R(int n) { return random_.UniformIndex(n); }
    bool Fail(const std::string& what);
    bool Check(const char* action, int expectedScoreChange);
    void Trace(const char* action) const;
    bool PlayOneGame();
    bool Act();
    bool TurnStartChecks(const char* action);
    // The window's part once an action returned: a Joker waiting for its card gets one.
    void Settle(const TAnswer& answer)
    {
        if (const std::optional<TSlotPos> square = game_.PendingPick();
            answer.Outcome == TOutcome::PickPending && square)
            game_.ChoosePick(view_.Pick(square->Col, square->Row));
    }

    TSoakView view_;
    TGame game_;
    TRandom random_;
    int game_number_ = 0;
    long actions_ = 0;
    long moves_ = 0;
    long finished_ = 0;
    long hints_ = 0;
    long stuck_ = 0;
    double hintSeconds_ = 0;
    int lastScore_ = StartScore;
    std::string lastAction_;
};

bool TSoak::Fail(const std::string& what)
{
    std::fprintf(stderr, "game %d, action %ld (%s): %s\n", game_number_, actions_, lastAction_.c_str(), what.c_str());
    return false;
}

void TSoak::Trace(const char* action) const
{
    const TBoard& board = game_.Board();
    std::fprintf(stderr, "-- %s: rack", action);
    for (int slot = 1; slot <= RackSize; ++slot)
        std::fprintf(stderr, " %d", game_.RackTag(slot));
    std::fprintf(stderr, "; move");
    for (int i = 1; i <= board.PlayerMovesMade(); ++i)
        std::fprintf(stderr, " %d,%d", board.MoveSlot(i).Col, board.MoveSlot(i).Row);
    std::fprintf(stderr, "; covered %d at %d,%d\n", game_.bPrintedJokerCovered() ? 1 : 0,
                 game_.CoveredJokerSquare().Col, game_.CoveredJokerSquare().Row);
    for (int row = 1; row <= BoardSize; ++row) {
        for (int col = 1; col <= BoardSize; ++col) {
            const TPlayingCard c = board.Cards[col][row];
            if (!board.Occupied(col, row))
                std::fprintf(stderr, board.JokerSlots[col][row] ? " JK " : " -- ");
            else
                std::fprintf(stderr, " %c%c%c", "AKQJT98765432"[c.Value % 13], "CDHS"[c.Suite % 4],
                             board.JokerSlots[col][row] ? '*' : ' ');
        }
        std::fprintf(stderr, "\n");
    }
}

bool TSoak::Check(const char* action, int expectedScoreChange)
{
    lastAction_ = action;
    ++actions_;
    if (const char* trace = std::getenv("SOAK_TRACE_GAME"); trace && std::atoi(trace) == game_number_)
        Trace(action);
    if (game_.PendingPick())
        return Fail("a Joker was left waiting for its card");
    const std::string books = CheckCardBooks(game_);
    if (!books.empty())
        return Fail(books);
    const std::string grids = CheckGrids(game_);
    if (!grids.empty())
        return Fail(grids);
    const int score = game_.GameGlobals().aPlayerScore[1];
    if (score - lastScore_ != expectedScoreChange)
        return Fail("score moved by " + std::to_string(score - lastScore_) + ", expected " +
                    std::to_string(expectedScoreChange));
    lastScore_ = score;
    return true;
}

// After a turn ended: the labels and counts that the turn change brings in line.
bool TSoak::TurnStartChecks(const char* action)
{
    const std::string problem = CheckTurnStart(game_);
    return problem.empty() || Fail(std::string(action) + ": " + problem);
}

bool TSoak::Act()
{
    const TBoard& board = game_.Board();
    const bool high = game_.HighScoringGame();
    auto allowedSquare = [&](int& col, int& row) {
        std::vector<TSlotPos> allowed;
        for (int c = 1; c <= BoardSize; ++c)
            for (int r = 1; r <= BoardSize; ++r)
                if (board.AllowedSlots[c][r])
                    allowed.push_back(TSlotPos{.Row = r, .Col = c});
        if (allowed.empty() || R(5) == 0) {
            col = R(13);
            row = R(13);
            return;
        }
        const TSlotPos s = allowed[static_cast<std::size_t>(R(static_cast<int>(allowed.size())))];
        col = s.Col;
        row = s.Row;
    };
    auto moveCard = [&](int& col, int& row) {
        if (board.PlayerMovesMade() == 0)
            return false;
        const TSlotPos s = board.MoveSlot(1 + R(board.PlayerMovesMade()));
        col = s.Col;
        row = s.Row;
        return true;
    };

    const int choice = R(100);
    int col = 0;
    int row = 0;
    if (choice < 22) {
        allowedSquare(col, row);
        Settle(game_.DropRackCardOnBoard(1 + R(7), col, row));
        return Check("drop", 0);
    }
    if (choice < 28) {
        int col2 = 0;
        int row2 = 0;
        if (!moveCard(col, row))
            return Check("shift nothing", 0);
        allowedSquare(col2, row2);
        Settle(game_.ShiftMoveCard(col, row, col2, row2));
        return Check("shift", 0);
    }
    if (choice < 32) {
        if (!moveCard(col, row))
            return Check("lift nothing", 0);
        game_.LiftMoveCard(col, row, R(8));
        return Check("lift", 0);
    }
    if (choice < 35) {
        game_.DropRackCardOnRack(1 + R(7), R(9));
        return Check("rack move", 0);
    }
    if (choice < 39) {
        game_.DoubleClickRackCard(1 + R(7));
        return Check("mark", 0);
    }
    if (choice < 41) {
        game_.DropRackCardOnDeck(1 + R(7));
        return Check("drop on deck", 0);
    }
    if (choice < 43) {
        game_.DragDeckToRack(R(8));
        return Check("deck drag", 0);
    }
    if (choice < 45) {
        game_.SortRack(R(2) == 0);
        return Check("sort", 0);
    }
    if (choice < 50) {
        game_.UndoClick();
        return Check("undo", 0);
    }
    if (choice < 52) {
        // With the deck empty a player who cannot move takes the cards back and passes.
        if (game_.FormState().iDeckLabel == 0 && R(2) == 0) {
            game_.UndoClick();
            if (!Check("undo before pass", 0))
                return false;
        }
        const bool turnEnds = game_.FormState().bPassEnabled && game_.FormState().iDeckLabel == 0;
        const TOutcome outcome = game_.PassClick();
        if (!Check("pass", 0))
            return false;
        if (turnEnds != (outcome == TOutcome::Passed))
            return Fail("a pass was taken or refused against the rules");
        return outcome != TOutcome::Passed || TurnStartChecks("pass");
    }
    if (choice < 62) {
        // OK: the points the board shows are what the move earns.
        const int placed = board.PlayerMovesMade();
        const int marks = game_.CountSwapMarks();
        const TMoveView shown = game_.PaintValidation();
        int expected = 0;
        for (const THandView& hand : shown.Hands)
            expected += hand.Points;
        if (placed == MaxMoveCards)
            expected += high ? 50 : -50;
        const TOutcome outcome = game_.OkClick();
        if (outcome == TOutcome::Accepted) {
            ++moves_;
            if (!shown.bLegal)
                return Fail("OK accepted a move that painting showed as illegal");
            if (!Check("ok", expected))
                return false;
            return TurnStartChecks("ok");
        }
        if (outcome == TOutcome::Swapped) {
            if (!Check("swap", high ? -10 * marks : 10 * marks))
                return false;
            return TurnStartChecks("swap");
        }
        if (outcome == TOutcome::Rejected && shown.bLegal && !(board.FirstMove()))
            return Fail("OK rejected a move that painting showed as legal");
        return Check("ok refused", 0);
    }
    if (choice < 74) {
        // The time passes; a time-out swaps one card or passes.
        const int ticks = 1 + R(game_.GameGlobals().iGameTimeChoice == 3 ? 40 : 8);
        for (int i = 0; i < ticks; ++i) {
            // A time-out takes the move back and swaps an ordinary card, if there is one.
            int ordinary = 0;
            for (int slot = 1; slot <= RackSize; ++slot) {
                const int tag = game_.RackTag(slot);
                ordinary += IsCardTag(tag) || IsMarkedTag(tag) ? 1 : 0;
            }
            for (int k = 1; k <= board.PlayerMovesMade(); ++k) {
                const TSlotPos s = board.MoveSlot(k);
                ordinary += board.JokerSlots[s.Col][s.Row] ? 0 : 1;
            }
            const bool swapPossible = game_.FormState().iDeckLabel != 0 && ordinary > 0;
            const TOutcome outcome = game_.Tick();
            int expected = 0;
            if (outcome == TOutcome::TimeOut && swapPossible)
                expected = high ? -10 : 10;
            if (!Check("tick", expected))
                return false;
            if (outcome == TOutcome::TimeOut && !TurnStartChecks("time-out"))
                return false;
            if (outcome == TOutcome::GameOver)
                return true;
        }
        return true;
    }
    if (choice < 76) {
        // A board card held while time passes, then let go somewhere.
        if (!moveCard(col, row) || !game_.BeginBoardDrag(col, row))
            return Check("hold nothing", 0);
        for (int i = 0; i < 3; ++i)
            game_.Tick();
        if (game_.GameState() != gsPlaying)
            return Fail("the game moved on under a held card");
        int col2 = 0;
        int row2 = 0;
        allowedSquare(col2, row2);
        switch (R(3)) {
        case 0:
            Settle(game_.DropLiftedCard(col2, row2));
            break;
        case 1:
            game_.DropLiftedCardOnRack(R(8));
            break;
        default:
            game_.CancelBoardDrag();
            break;
        }
        return Check("hold and drop", 0);
    }
    // The hint's move, as the engine's players would play it.
    if (board.PlayerMovesMade() > 0)
        game_.UndoClick();
    if (game_.CountSwapMarks() > 0)
        game_.UndoClick();
    if (!Check("undo before hint", 0))
        return false;
    const auto start = std::chrono::steady_clock::now();
    const TMoveAnalysis analysis = game_.Analyse(3);
    hintSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++hints_;
    if (analysis.Moves.empty())
        return Check("no hint", 0);
    const TFoundMove& move = analysis.Moves[static_cast<std::size_t>(R(static_cast<int>(analysis.Moves.size())))];
    for (const TMoveCard& c : move.Cards) {
        TOutcome outcome = game_.DropRackCardOnBoard(c.Slot, c.Col, c.Row);
        if (outcome == TOutcome::PickPending)
            outcome = game_.ChoosePick(c.Pick);
        if (outcome != TOutcome::Placed)
            return Fail("a card of the hint was refused");
        if (!Check("hint drop", 0))
            return false;
    }
    if (game_.OkClick() != TOutcome::Accepted)
        return Fail("the hint's move was rejected");
    ++moves_;
    if (!Check("hint ok", move.Points))
        return false;
    return TurnStartChecks("hint ok");
}

bool TSoak::PlayOneGame()
{
    ++game_number_;
    TGameSettings settings;
    settings.PlayerName = "Soak";
    settings.iGameTimeChoice = R(4);
    settings.bHighScoringGame = R(2) == 0;
    game_.NewGame(settings);
    lastScore_ = game_.GameGlobals().aPlayerScore[1];
    if (!Check("new game", 0) || !TurnStartChecks("new game"))
        return false;

    // Some games are cut short with the header shortcut, most run to their end.
    // A board can lock up with cards still in the deck (no line can grow and no
    // swap helps); a player then has only the shortcut or a new game.
    constexpr long lockedUp = 2500;
    const long cutAt = R(10) == 0 ? 1 + R(60) : lockedUp;
    long steps = 0;
    while (game_.GameState() == gsPlaying) {
        if (++steps == cutAt) {
            if (steps == lockedUp) {
                ++stuck_;
                if (std::getenv("SOAK_DEBUG")) {
                    int allowed = 0;
                    for (int c = 1; c <= BoardSize; ++c)
                        for (int r = 1; r <= BoardSize; ++r)
                            allowed += game_.Board().AllowedSlots[c][r] ? 1 : 0;
                    std::fprintf(stderr, "stuck game %d: deck %d, rack %d, %d cards on the board, %d allowed squares\n",
                                 game_number_, game_.Deck().Count(), game_.CountRackCards(), game_.Board().CardCount(),
                                 allowed);
                }
            }
            game_.EndGameNow();
            if (!Check("end now", 0))
                return false;
            break;
        }
        if (!Act())
            return false;
    }
    if (game_.GameState() != gsGameOver)
        return Fail("the game left play without ending");
    if (game_.bEndOfGameStarted() == false) {
        if (game_.Tick() != TOutcome::GameOver)
            return Fail("the tick after the end did not start the end of the game");
        if (!Check("end tick", 0))
            return false;
    }
    // Cards of an unfinished move or marks stay where they are at the end; the
    // results dialog charges Jokers held and cards left.
    const bool high = game_.HighScoringGame();
    const int jokers = game_.GameGlobals().aPlayerJokers[1];
    game_.OpenResults();
    if (!Check("results", high ? -50 * jokers : 50 * jokers))
        return false;
    while (true) {
        const int before = game_.FormState().iCardsLeftLabel;
        if (!game_.CountDownCard())
            break;
        if (game_.FormState().iCardsLeftLabel != before - 1 || !Check("count down", high ? -10 : 10))
            return false;
    }
    game_.CloseResults();
    if (game_.GameState() != gsIdle)
        return Fail("the results did not close the game");
    ++finished_;
    return Check("closed", 0);
}

bool TSoak::Run(int games)
{
    const auto start = std::chrono::steady_clock::now();
    for (int g = 0; g < games; ++g) {
        if (!PlayOneGame())
            return false;
        if (game_number_ % 1000 == 0)
            std::fprintf(stderr, "%d games, %ld actions, %.0f s\n", game_number_, actions_,
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (game_number_ % 2500 == 0) {
            // The export of a long run: the newest thousand boards.
            std::string error;
            std::vector<TExportedBoard> boards;
            if (!ParseMoveExport(MoveExportText(game_.History()), boards, error))
                return Fail("export: " + error);
            if (static_cast<int>(boards.size()) != game_.History().Kept() + 1)
                return Fail("export holds " + std::to_string(boards.size()) + " boards");
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    int games = 300;
    std::uint64_t seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--games" && i + 1 < argc)
            games = std::atoi(argv[++i]);
        else if (arg == "--seed" && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else {
            std::fprintf(stderr, "usage: game_soak [--games N] [--seed S]\n");
            return 2;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    TSoak soak(seed);
    const bool ok = soak.Run(games);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld games finished (%ld ended by the shortcut after 2500 actions), %ld actions, %ld moves accepted, "
                "%ld hints (%.3f s in the move search), %.1f s\n",
                soak.Finished(), soak.Stuck(), soak.Actions(), soak.Moves(), soak.Hints(), soak.HintSeconds(), seconds);
    return ok ? 0 : 1;
}
