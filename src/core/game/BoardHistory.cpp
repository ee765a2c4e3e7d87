#include "BoardHistory.h"

namespace tarnwick {

namespace {

std::size_t Index(int n)
{
    return static_cast<std::size_t>((n - 1) % TBoardHistory::Capacity);
}

} // namespace

TBoardHistory::TBoardHistory() : cards_(Capacity), jokers_(Capacity) {}

void TBoardHistory::Take(const TBoard& board)
{
    // A run that outlasts the store keeps its newest boards: the slot of the
    // oldest snapshot is reused, and the count runs on regardless.
    const std::size_t i = Index(iBoardHistoryCount);
    cards_[i] = board.Cards;
    jokers_[i] = board.JokerSlots;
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
    return cards_[Index(Has(n) ? n : Last() < 1 ? 1 : Last())];
}

const TGrid<bool>& TBoardHistory::Jokers(int n) const
{
    return jokers_[Index(Has(n) ? n : Last() < 1 ? 1 : Last())];
}

bool TBoardHistory::CopyToBoard(int n, TBoard& board) const
{
    if (!Has(n))
        return false;
    board.Cards = Cards(n);
    board.JokerSlots = Jokers(n);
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
