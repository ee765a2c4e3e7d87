#include "game/SelfPlay.h"

#include "cards/Random.h"

#include <vector>

namespace tarnwick::test {

namespace {

class TPlayer {
public:
    TPlayer(TGame& game, TSelfPlayView& view, std::uint64_t seed) : game_(game), view_(view), whim_(seed) {}

    // One turn; false once the game is over.
    bool Turn(TSelfPlayCounts& counts);

private:
    bool Chance(int percent) { return whim_.UniformIndex(100) < percent; }
    void Fidget();
    void TryRecovery(TSelfPlayCounts& counts);
    void Lay(const TFoundMove& move, TSelfPlayCounts& counts);
    TOutcome Finish(TSelfPlayCounts& counts);

    TGame& game_;
    TSelfPlayView& view_;
    TRandom whim_;
};

void TPlayer::Fidget()
{
    if (Chance(15))
        game_.SortRack(Chance(50));
    if (Chance(15))
        game_.DropRackCardOnRack(1 + whim_.UniformIndex(RackSize), 1 + whim_.UniformIndex(RackSize));
}

void TPlayer::TryRecovery(TSelfPlayCounts& counts)
{
    // A real card onto the earlier Joker that stands for it.
    for (int col = 1; col <= BoardSize; ++col)
        for (int row = 1; row <= BoardSize; ++row) {
            if (!game_.Board().Occupied(col, row) || !game_.Board().JokerSlots[col][row])
                continue;
            const int slot = game_.playerCardImages().FirstWith(CardToCode(game_.Board().Cards[col][row]));
            if (slot != 0 && game_.PlayRackCard(slot, col, row) == TOutcome::Placed)
                ++counts.Recoveries;
        }
}

void TPlayer::Lay(const TFoundMove& move, TSelfPlayCounts& counts)
{
    for (const TMoveCard& c : move.Cards) {
        if (game_.PlayRackCard(c.Slot, c.Col, c.Row) == TOutcome::PickPending)
            game_.ChoosePick(c.Pick);
        counts.JokersPlayed += c.Pick >= 0 ? 1 : 0;
    }
    // A card of the move lifted back to the rack and laid again from there.
    if (move.Cards.size() >= 2 && Chance(15)) {
        const TMoveCard& last = move.Cards.back();
        const int slot = game_.playerCardImages().FirstEmpty();
        const int before = game_.Board().PlayerMovesMade();
        if (slot != 0 && last.Pick < 0 && (game_.LiftMoveCard(last.Col, last.Row, slot), true) &&
            game_.Board().PlayerMovesMade() < before)
            game_.PlayRackCard(slot, last.Col, last.Row);
    }
}

TOutcome TPlayer::Finish(TSelfPlayCounts& counts)
{
    const TOutcome outcome = game_.OkClick();
    if (outcome == TOutcome::Accepted)
        ++counts.Moves;
    else if (outcome == TOutcome::Swapped)
        ++counts.Swaps;
    return outcome;
}

bool TPlayer::Turn(TSelfPlayCounts& counts)
{
    if (game_.GameState() != gsPlaying)
        return false;
    Fidget();
    TryRecovery(counts);
    const TMoveAnalysis analysis = game_.Analyse(3, false);

    // Sometimes the clock runs out, with a card or two on the board or marked.
    if (game_.GameGlobals().iGameTimeChoice != 0 && Chance(12)) {
        if (!analysis.Moves.empty() && Chance(50))
            Lay(analysis.Moves.front(), counts);
        else if (Chance(50))
            game_.DoubleClickRackCard(1 + whim_.UniformIndex(RackSize));
        for (int i = 0; i < 200; ++i)
            if (game_.Tick() == TOutcome::TimeOut) {
                ++counts.TimeOuts;
                return true;
            }
        return true;
    }
    // With the deck empty a player may give up while moves are left; the game ends there.
    if (!analysis.Moves.empty() && game_.Deck().Count() == 0 && Chance(10)) {
        if (game_.PassClick() == TOutcome::Passed)
            ++counts.Passes;
        return true;
    }
    if (!analysis.Moves.empty()) {
        if (Chance(15)) {
            Lay(analysis.Moves.front(), counts);
            if (game_.UndoClick() == TOutcome::Undone)
                ++counts.Undos;
            Fidget();
        }
        // Mostly the best move, sometimes a weaker one.
        const TMoveAnalysis again = game_.Analyse(3, false);
        const std::size_t pick = Chance(25) ? static_cast<std::size_t>(
                                                  whim_.UniformIndex(static_cast<int>(again.Moves.size())))
                                            : 0;
        Lay(again.Moves[pick], counts);
        if (Finish(counts) != TOutcome::Accepted) {
            game_.UndoClick();
            game_.PassClick();
        }
        return true;
    }
    if (game_.Deck().Count() > 0) {
        if (Chance(20)) {
            game_.DoubleClickRackCard(1 + whim_.UniformIndex(RackSize));
            if (game_.UndoClick() == TOutcome::Undone)
                ++counts.Undos;
        }
        const int marks = 1 + whim_.UniformIndex(3);
        for (int slot = 1; slot <= RackSize && game_.CountSwapMarks() < marks; ++slot)
            game_.DoubleClickRackCard(slot);
        if (game_.CountSwapMarks() == 0) {
            // Nothing but Jokers to swap: wait for the clock, or give up the turn to it.
            for (int i = 0; i < 200 && game_.GameGlobals().iGameTimeChoice != 0; ++i)
                if (game_.Tick() == TOutcome::TimeOut) {
                    ++counts.TimeOuts;
                    return true;
                }
            return false;
        }
        Finish(counts);
        return true;
    }
    if (game_.PassClick() == TOutcome::Passed)
        ++counts.Passes;
    return true;
}

} // namespace

TSelfPlayCounts SelfPlay(TGame& game, TSelfPlayView& view, std::uint64_t seed, int maxTurns,
                         const std::function<void(const TGame&)>& afterTurn)
{
    TSelfPlayCounts counts;
    TPlayer player(game, view, seed);
    while (counts.Turns < maxTurns) {
        const int before = game.Journal().Turns();
        if (!player.Turn(counts))
            break;
        if (game.Journal().Turns() == before)
            break; // nothing ended the turn: the player has run out of ideas // nothing ended the turn: the player has
                   // run out of ideas
        ++counts.Turns;
        if (afterTurn)
            afterTurn(game);
    }
    return counts;
}

} // namespace tarnwick::test
