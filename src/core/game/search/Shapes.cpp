/*
 * Searches depth first for an order in which the candidate's squares can be filled. FindOrder
 * tries each square the board allows next, and AllowedAfter finds those by laying generic cards on
 * a copy of the board. PlacingOrder keeps its answer in state_, so NewSquares has to be called
 * whenever the candidate's squares change. The cached sets outlive that call and their key says
 * nothing of the board, so one object serves a single position.
 */
#include "Shapes.h"

#include <algorithm>
#include <array>

namespace tarnwick::search {

namespace {

std::size_t SquareIndex(TSlotPos s)
{
    return static_cast<std::size_t>((s.Col - 1) * BoardSize + (s.Row - 1));
}

} // namespace

// The returned pointer leads into order_, which the first call after NewSquares overwrites.
const std::vector<int>* TShapes::PlacingOrder(const TCandidate& candidate)
{
    if (state_ == TState::Unknown) {
        order_.clear();
        state_ = FindOrder(candidate, order_) ? TState::Placeable : TState::Refused;
    }
    return state_ == TState::Placeable ? &order_ : nullptr;
}

// The allowed squares once the move's squares `order` (in placing order) hold
// generic cards.
const TShapes::TAllowed& TShapes::AllowedAfter(const TCandidate& candidate, const std::vector<int>& order)
{
    const std::vector<TSlotPos>& squares = candidate.Squares();
    // The first square, then the others in ascending order.
    std::vector<std::size_t> set;
    for (const int i : order)
        set.push_back(SquareIndex(squares[static_cast<std::size_t>(i)]));
    // Placing squares 3, 7, 5 or 3, 5, 7 shares one cache entry, while starting with 5 makes
    // another.
    std::sort(set.begin() + 1, set.end());
    // The key is a number in base SquareCount led by the count of squares, so sets of different
    // sizes cannot collide. Squares 3 and 5 give (2 * SquareCount + 3) * SquareCount + 5.
    std::uint64_t key = order.size();
    for (const std::size_t square : set)
        key = key * SquareCount + square;
    const auto cached = allowed_.find(key);
    if (cached != allowed_.end())
        return cached->second;

    TBoard board = candidate.Board();
    // Cards laid earlier in this loop count as neighbours of the later ones, so the values are
    // picked one card at a time.
    for (const int i : order) {
        const TSlotPos q = squares[static_cast<std::size_t>(i)];
        // A value none of its neighbours has cannot be part of four alike.
        std::array<bool, ValueJoker> taken{};
        constexpr int around[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& d : around) {
            const int c = q.Col + d[0];
            const int r = q.Row + d[1];
            // Jokers are passed over, as `taken` has no entry for their value.
            if (OnBoard(c, r) && board.Occupied(c, r) && board.Cards[c][r].Value < ValueJoker)
                taken[board.Cards[c][r].Value] = true;
        }
        // Four neighbours block at most four values, so the loop stops at 4 or sooner: with 0, 1
        // and 3 taken the card gets value 2.
        int value = 0;
        while (taken[static_cast<std::size_t>(value)])
            ++value;
        board.PlaceMoveCard(MakeCard(value, SuiteClubs), q.Col, q.Row);
    }
    board.UpdateStopEnds();
    board.UpdateAllowedSlots();
    TAllowed allowed;
    for (int col = 1; col <= BoardSize; ++col)
        for (int row = 1; row <= BoardSize; ++row)
            allowed[SquareIndex(TSlotPos{.Row = row, .Col = col})] = board.AllowedSlots[col][row];
    return allowed_.emplace(key, allowed).first->second;
}

// `order` is the part placed so far and is extended in place. On success it holds every square; on
// failure it is back to what the caller passed in.
bool TShapes::FindOrder(const TCandidate& candidate, std::vector<int>& order)
{
    const std::vector<TSlotPos>& squares = candidate.Squares();
    if (order.size() == squares.size())
        return true;
    TAllowed allowed;
    if (order.empty()) {
        // Before the first drop the candidate's own board answers, so its AllowedSlots must be up
        // to date.
        for (const TSlotPos q : squares)
            allowed[SquareIndex(q)] = candidate.Board().AllowedSlots[q.Col][q.Row];
    } else {
        allowed = AllowedAfter(candidate, order);
    }
    for (std::size_t i = 0; i < squares.size(); ++i) {
        if (std::find(order.begin(), order.end(), static_cast<int>(i)) != order.end())
            continue;
        if (!allowed[SquareIndex(squares[i])])
            continue;
        order.push_back(static_cast<int>(i));
        if (FindOrder(candidate, order))
            return true;
        // This square leads nowhere as the next drop, so it is taken back before another is tried.
        order.pop_back();
    }
    return false;
}

} // namespace tarnwick::search
