#pragma once
// The board snapshots of a run. iBoardHistoryCount is the number of the next
// snapshot; it starts at 1 and is never reset, so the boards of all games of a
// run follow one another. Only the newest Capacity snapshots are kept: taking
// one more drops the oldest, so First() moves up while the count runs on.

#include "board/Board.h"

#include <vector>

namespace tarnwick {

class TBoardHistory {
public:
    static constexpr int Capacity = 1000;

    int iBoardHistoryCount = 1;

    // Copies the board's card and Joker grids into snapshot iBoardHistoryCount, then counts on.
    void Take(const TBoard& board);
    // Whether the newest snapshot shows the board's cards and Jokers as they lie now.
    bool ShowsLast(const TBoard& board) const;
    // Oldest snapshot still kept (1 until more than Capacity were taken); Last() is the newest.
    int First() const;
    int Last() const { return iBoardHistoryCount - 1; }
    bool Has(int n) const { return n >= First() && n <= Last(); }
    int Kept() const { return Last() - First() + 1; }
    // Snapshot n, which must be Has(n); [column][row] as on the board.
    const TGrid<TPlayingCard>& Cards(int n) const;
    const TGrid<bool>& Jokers(int n) const;
    // Writes snapshot n into the board's Cards and JokerSlots (the results replay); false if not kept.
    bool CopyToBoard(int n, TBoard& board) const;
    // Snapshot n as a board of its own, as the results replay shows it: its
    // cards, Jokers and stop ends, no move, no last-move stars, no allowed
    // squares. An empty board if n is not kept.
    TBoard Board(int n) const;

private:
    std::vector<TGrid<TPlayingCard>> cards_;
    std::vector<TGrid<bool>> jokers_;
};

} // namespace tarnwick
