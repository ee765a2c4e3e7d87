#include "BoardHistory.h"

namespace tarnwick {

namespace {

std::size_t Index(int n)
{
    return static_cast<std::size_t>((n - 1) % TBoardHistory::Capacity);
}

} // namespace

void TBoardHistory::Take(const TBoard& board)
{
    // The store grows as snapshots come, so a fresh game (and every engine or
    // window that starts one) does not first fill a thousand empty boards. A
    // run that outlasts it keeps its newest boards: the slot of the oldest
    // snapshot is reused, and the count runs on regardless.
    const std::size_t i = Index(iBoardHistoryCount);
    if (i == cards_.size()) {
        cards_.push_back(board.Cards);
        jokers_.push_back(board.JokerSlots);
    } else {
        cards_[i] = board.Cards;
        jokers_[i] = board.JokerSlots;
    }
    ++iBoardHistoryCount;
}

bool TBoardHistory::ShowsLast(const TBoard& board) const
{
    return Last() >= 1 && Cards(Last()) == board.Cards && Jokers(Last()) == board.JokerSlots;
}

int TBoardHistory::First() const
{
    const int first = iBoardHistoryCount - Capacity;
    return first > 1 ? first : 1;
}

const TGrid<TPlayingCard>& TBoardHistory::Cards(int n) const
{
    static const TGrid<TPlayingCard> none{};
    return Last() < 1 ? none : cards_[Index(Has(n) ? n : Last())];
}

const TGrid<bool>& TBoardHistory::Jokers(int n) const
{
    static const TGrid<bool> none{};
    return Last() < 1 ? none : jokers_[Index(Has(n) ? n : Last())];
}

bool TBoardHistory::CopyToBoard(int n, TBoard& board) const
{
    if (!Has(n))
        return false;
    board.SetLayout(Cards(n), Jokers(n));
    return true;
}

TBoard TBoardHistory::Board(int n) const
{
    TBoard board;
    board.ClearAllowedSlots();
    if (CopyToBoard(n, board))
        board.UpdateStopEnds();
    return board;
}

} // namespace tarnwick
