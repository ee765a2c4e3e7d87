#pragma once
// The best moves found so far, in ranking order: the most gain, then fewer
// cards, then the squares and cards in board order.

#include "Candidate.h"
#include "game/MoveSearch.h"

#include <array>
#include <vector>

namespace tarnwick::search {

class TRanking {
public:
    explicit TRanking(int limit) : limit_(limit) {}

    // The least gain a move must bring to be kept: ties are kept, since they
    // may win on the number of cards or the board order. Inline: every bound
    // the search works out is held against it.
    int Threshold() const
    {
        if (limit_ == 0)
            return InfiniteGain;
        // Above the bound of what can make no hand: before the first move is
        // found, that bound must still leave out what can never be one.
        if (!Full())
            return -InfiniteGain + 1;
        return kept_.back().Gain;
    }
    // Keeps the move if it is among the best `limit` so far.
    void Keep(TFoundMove move, int gain);
    std::vector<TFoundMove> Take();

    // Board order of a move's cards: per card one number ordered by row,
    // column, slot and pick, in ascending order. Keys are compared only
    // between moves of as many cards.
    using TSortKey = std::array<int, MaxMoveCards>;
    static int CardKey(const TMoveCard& card)
    {
        return (SquareKey(card.Col, card.Row) * (RackSize + 1) + card.Slot) * (CardCount + 1) + (card.Pick + 1);
    }
    // The part of CardKey the square gives: squares in board order, each above every slot and pick of the one before.
    static int SquareKey(int col, int row) { return row * (BoardSize + 1) + col; }
    static int SquareOfKey(int key) { return key / ((RackSize + 1) * (CardCount + 1)); }

    // The move a tie of gain must beat to be kept, once the list is full: its
    // number of cards and its key; null before.
    const TSortKey* WorstKey(std::size_t& cards) const
    {
        if (!Full())
            return nullptr;
        cards = kept_.back().Move.Cards.size();
        return &kept_.back().Key;
    }

private:
    bool Full() const { return limit_ > 0 && static_cast<int>(kept_.size()) == limit_; }
    static TSortKey SortKey(const TFoundMove& move);

    struct TKept {
        TFoundMove Move;
        TSortKey Key;
        int Gain = 0;
    };
    int limit_ = 0;
    std::vector<TKept> kept_; // best first
};

} // namespace tarnwick::search
