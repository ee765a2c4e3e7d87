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
        if (static_cast<int>(kept_.size()) < limit_)
            return -InfiniteGain;
        return kept_.back().Gain;
    }
    // Keeps the move if it is among the best `limit` so far.
    void Keep(TFoundMove move, int gain);
    std::vector<TFoundMove> Take();

private:
    // Board order of a move's cards: per card one number ordered by row,
    // column, slot and pick, in ascending order. Keys are compared only
    // between moves of as many cards.
    using TSortKey = std::array<int, MaxMoveCards>;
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
