// libFuzzer target: the input is a game, byte by byte: its seed and settings,
// then actions on the game object (drops anywhere, shifts, lifts, rack moves,
// marks, the deck, sorting, the buttons, time passing, a card held while time
// passes, the hint's move, the end-of-game shortcut) and the card picker's
// answers. After every action the soak test's books are checked: each card in
// one place, four Jokers, the score moving only by the rules' amounts.

#include "game/Game.h"
#include "game/GameBooks.h"
#include "game/MoveSearch.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace tarnwick;

namespace {

class TBytes {
public:
    TBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return pos_ >= size_; }
    int Next(int range) { return Empty() ? 0 : data_[pos_++] % range; }
    std::uint64_t Seed()
    {
        std::uint64_t seed = 0;
        for (int i = 0; i < 8; ++i)
            seed = seed << 8 | static_cast<std::uint64_t>(Next(256));
        return seed;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

struct TFuzzView : TGameView {
    TBytes* bytes = nullptr;
    const TGame* game = nullptr;
    // The card the player picks for a Joker waiting on (col, row).
    int Pick(int col, int row)
    {
        const int choice = bytes->Next(256);
        if (choice >= 248) // an answer the picker would never give
            return choice % 2 == 0 ? -1 : choice % 52;
        std::vector<int> offered;
        for (int code = 0; code < 52; ++code)
            if (!game->PickerExcludes(col, row, code))
                offered.push_back(code);
        return offered.empty() ? -1 : offered[static_cast<std::size_t>(choice) % offered.size()];
    }
};

class TFuzzGame {
public:
    explicit TFuzzGame(TBytes& bytes) : bytes_(bytes), game_(&view_, bytes.Seed())
    {
        view_.bytes = &bytes_;
        view_.game = &game_;
        // The hint's full search of an open board takes tens of milliseconds
        // under the sanitizers; capped, it still yields moves to play and check.
        // Each set of squares readied counts as a step: a hint readies all
        // its sets before it tries a card, over a thousand in mid-game.
        game_.CapSearchSteps(2000);
    }

    void Play()
    {
        TGameSettings settings;
        settings.PlayerName = "Fuzz";
        settings.iGameTimeChoice = bytes_.Next(4);
        settings.bHighScoringGame = bytes_.Next(2) == 0;
        game_.NewGame(settings);
        score_ = Score();
        Check("new game", 0);
        TurnStart("new game");
        // Bounded, so a long input is not a hang; the soak test plays whole games.
        for (int step = 0; step < 500 && game_.GameState() == gsPlaying && !bytes_.Empty(); ++step)
            Act();
        if (game_.GameState() == gsPlaying) {
            game_.EndGameNow();
            Check("end now", 0);
        }
        if (!game_.bEndOfGameStarted()) {
            if (game_.Tick() != TOutcome::GameOver)
                Fail("the tick after the end did not start the end of the game");
            Check("end tick", 0);
        }
        const bool high = game_.HighScoringGame();
        const int jokers = game_.GameGlobals().aPlayerJokers[1];
        game_.OpenResults();
        Check("results", high ? -50 * jokers : 50 * jokers);
        while (game_.CountDownCard())
            Check("count down", high ? -10 : 10);
        game_.CloseResults();
        if (game_.GameState() != gsIdle)
            Fail("the results did not close the game");
        Check("closed", 0);
    }

private:
    int Score() const { return game_.GameGlobals().aPlayerScore[1]; }

    // The window's part once an action returned: a Joker waiting for its card gets one.
    void Settle(const TAnswer& answer)
    {
        if (const std::optional<TSlotPos> square = game_.PendingPick();
            answer.Outcome == TOutcome::PickPending && square)
            game_.ChoosePick(view_.Pick(square->Col, square->Row));
    }

    [[noreturn]] void Fail(const std::string& what) const
    {
        std::fprintf(stderr, "after %s: %s\n", action_.c_str(), what.c_str());
        std::abort();
    }

    void Check(const char* action, int expectedScoreChange)
    {
        action_ = action;
        if (game_.PendingPick())
            Fail("a Joker was left waiting for its card");
        if (const std::string books = CheckCardBooks(game_); !books.empty())
            Fail(books);
        if (const std::string grids = grids_.Check(game_); !grids.empty())
            Fail(grids);
        if (Score() - score_ != expectedScoreChange)
            Fail("score moved by " + std::to_string(Score() - score_) + ", expected " +
                 std::to_string(expectedScoreChange));
        score_ = Score();
    }

    void TurnStart(const char* action)
    {
        if (const std::string problem = CheckTurnStart(game_); !problem.empty())
            Fail(std::string(action) + ": " + problem);
    }

    // An allowed square most of the time, anywhere (off the board too) now and then.
    void Square(int& col, int& row)
    {
        const TBoard& board = game_.Board();
        std::vector<TSlotPos> allowed;
        for (int c = 1; c <= BoardSize; ++c)
            for (int r = 1; r <= BoardSize; ++r)
                if (board.AllowedSlots[c][r])
                    allowed.push_back(TSlotPos{.Row = r, .Col = c});
        const int pick = bytes_.Next(256);
        if (allowed.empty() || pick >= 224) {
            col = bytes_.Next(13);
            row = bytes_.Next(13);
            return;
        }
        const TSlotPos s = allowed[static_cast<std::size_t>(pick) % allowed.size()];
        col = s.Col;
        row = s.Row;
    }

    bool MoveCard(int& col, int& row)
    {
        const TBoard& board = game_.Board();
        if (board.PlayerMovesMade() == 0)
            return false;
        const TSlotPos s = board.MoveSlot(1 + bytes_.Next(board.PlayerMovesMade()));
        col = s.Col;
        row = s.Row;
        return true;
    }

    int OrdinaryCardsInPlay() const
    {
        const TBoard& board = game_.Board();
        int ordinary = 0;
        for (int slot = 1; slot <= RackSize; ++slot) {
            const int tag = game_.RackTag(slot);
            ordinary += IsCardTag(tag) || IsMarkedTag(tag) ? 1 : 0;
        }
        for (int k = 1; k <= board.PlayerMovesMade(); ++k) {
            const TSlotPos s = board.MoveSlot(k);
            ordinary += board.JokerSlots[s.Col][s.Row] ? 0 : 1;
        }
        return ordinary;
    }

    void Act()
    {
        const bool high = game_.HighScoringGame();
        int col = 0;
        int row = 0;
        int col2 = 0;
        int row2 = 0;
        switch (bytes_.Next(16)) {
        case 0:
        case 1:
        case 2:
            Square(col, row);
            Settle(game_.DropRackCardOnBoard(bytes_.Next(9), col, row));
            return Check("drop", 0);
        case 3:
            if (MoveCard(col, row)) {
                Square(col2, row2);
                Settle(game_.ShiftMoveCard(col, row, col2, row2));
            }
            return Check("shift", 0);
        case 4:
            if (MoveCard(col, row))
                game_.LiftMoveCard(col, row, bytes_.Next(9));
            return Check("lift", 0);
        case 5:
            game_.DropRackCardOnRack(bytes_.Next(9), bytes_.Next(9));
            return Check("rack move", 0);
        case 6:
            game_.DoubleClickRackCard(bytes_.Next(9));
            return Check("mark", 0);
        case 7:
            game_.DropRackCardOnDeck(bytes_.Next(9));
            return Check("drop on deck", 0);
        case 8:
            game_.DragDeckToRack(bytes_.Next(9));
            return Check("deck drag", 0);
        case 9:
            game_.SortRack(bytes_.Next(2) == 0);
            return Check("sort", 0);
        case 10:
            game_.UndoClick();
            return Check("undo", 0);
        case 11: {
            const bool turnEnds = game_.FormState().bPassEnabled && game_.FormState().iDeckLabel == 0;
            const TOutcome outcome = game_.PassClick();
            Check("pass", 0);
            if (turnEnds != (outcome == TOutcome::Passed))
                Fail("a pass was taken or refused against the rules");
            if (outcome == TOutcome::Passed)
                TurnStart("pass");
            return;
        }
        case 12: {
            const int placed = game_.Board().PlayerMovesMade();
            const int marks = game_.CountSwapMarks();
            const TMoveView shown = game_.PaintValidation();
            int expected = placed == MaxMoveCards ? (high ? 50 : -50) : 0;
            for (const THandView& hand : shown.Hands)
                expected += hand.Points;
            const TOutcome outcome = game_.OkClick();
            if (outcome == TOutcome::Accepted) {
                if (!shown.bLegal)
                    Fail("OK accepted a move that painting showed as illegal");
                Check("ok", expected);
                return TurnStart("ok");
            }
            if (outcome == TOutcome::Swapped) {
                Check("swap", high ? -10 * marks : 10 * marks);
                return TurnStart("swap");
            }
            return Check("ok refused", 0);
        }
        case 13: {
            const int ticks = 1 + bytes_.Next(40);
            for (int i = 0; i < ticks && game_.GameState() == gsPlaying; ++i) {
                const bool swapPossible = game_.FormState().iDeckLabel != 0 && OrdinaryCardsInPlay() > 0;
                const TOutcome outcome = game_.Tick();
                Check("tick", outcome == TOutcome::TimeOut && swapPossible ? (high ? -10 : 10) : 0);
                if (outcome == TOutcome::TimeOut)
                    TurnStart("time-out");
            }
            return;
        }
        case 14: {
            if (!MoveCard(col, row) || !game_.BeginBoardDrag(col, row))
                return Check("hold nothing", 0);
            for (int i = bytes_.Next(4); i > 0; --i)
                game_.Tick();
            if (game_.GameState() != gsPlaying)
                Fail("the game moved on under a held card");
            Square(col2, row2);
            switch (bytes_.Next(3)) {
            case 0:
                Settle(game_.DropLiftedCard(col2, row2));
                break;
            case 1:
                game_.DropLiftedCardOnRack(bytes_.Next(9));
                break;
            default:
                game_.CancelBoardDrag();
                break;
            }
            return Check("hold and drop", 0);
        }
        default:
            return PlayHint();
        }
    }

    void PlayHint()
    {
        // The move search is the slow part; one per game keeps the runs many.
        if (++hints_ > 1)
            return Check("no more hints", 0);
        if (game_.Board().PlayerMovesMade() > 0)
            game_.UndoClick();
        if (game_.CountSwapMarks() > 0)
            game_.UndoClick();
        Check("undo before hint", 0);
        // The hint's own search, pruned by its bound, most of the time; now and
        // then the full count, which walks every candidate.
        const TMoveAnalysis analysis = game_.Analyse(3, bytes_.Next(4) == 0);
        if (analysis.Moves.empty())
            return Check("no hint", 0);
        const TFoundMove& move = analysis.Moves[static_cast<std::size_t>(bytes_.Next(3)) % analysis.Moves.size()];
        for (const TMoveCard& c : move.Cards) {
            TOutcome outcome = game_.DropRackCardOnBoard(c.Slot, c.Col, c.Row);
            if (outcome == TOutcome::PickPending)
                outcome = game_.ChoosePick(c.Pick);
            if (outcome != TOutcome::Placed)
                Fail("a card of the hint was refused");
            Check("hint drop", 0);
        }
        if (game_.OkClick() != TOutcome::Accepted)
            Fail("the hint's move was rejected");
        Check("hint ok", move.Points);
        TurnStart("hint ok");
    }

    TBytes& bytes_;
    TFuzzView view_;
    TGame game_;
    TGridBooks grids_;
    int score_ = 0;
    int hints_ = 0;
    std::string action_ = "start";
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TBytes bytes(data, size);
    TFuzzGame game(bytes);
    game.Play();
    return 0;
}
