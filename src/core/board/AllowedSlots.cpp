/*
 * Works out which empty squares may take the next card of a move and records them in AllowedSlots.
 * UpdateAllowedSlots clears the grid, then chooses a rule by the number of cards already put down
 * and by whether this is the first move; the helpers only set flags, so their results add up. The
 * rules read Cards, StopEnds and MoveSlots_, so the stop ends must be brought up to date first, as
 * PutCard and LiftCard do.
 */
#include "Board.h"

#include <algorithm>

namespace tarnwick {

// True if the line from this square to the far end of the nearest run fits in five squares; gaps
// before the run are passed over. From column 3 with cards at 5 and 6 the walk ends at 7, distance
// 4: true. With cards at 5 to 8 it ends at 9, distance 6: false. The start square is tested too,
// so a stop end reaches nothing.
bool TBoard::Reaches(int col, int row, int dc, int dr) const
{
    // Find the first card in this direction, unless a stop end comes first.
    int c = col;
    int r = row;
    bool found = false;
    while (OnBoard(c, r)) {
        if (StopEnds[c][r])
            return false;
        if (Occupied(c, r)) {
            found = true;
            break;
        }
        c += dc;
        r += dr;
    }
    if (!found)
        return false;
    // Walk over that run to the first empty slot, or one past the edge.
    while (OnBoard(c, r) && Occupied(c, r)) {
        c += dc;
        r += dr;
    }
    const int distance = dc ? std::abs(c - col) : std::abs(r - row);
    return distance <= 5;
}

bool TBoard::ReachesLeft(int col, int row) const
{
    return Reaches(col, row, -1, 0);
}
bool TBoard::ReachesRight(int col, int row) const
{
    return Reaches(col, row, 1, 0);
}
bool TBoard::ReachesUp(int col, int row) const
{
    return Reaches(col, row, 0, -1);
}
bool TBoard::ReachesDown(int col, int row) const
{
    return Reaches(col, row, 0, 1);
}

void TBoard::ReachesAny(int col, int row)
{
    if (ReachesLeft(col, row) || ReachesRight(col, row) || ReachesUp(col, row) || ReachesDown(col, row))
        AllowedSlots[col][row] = true;
}

bool TBoard::HasVerticalNeighbour(int col, int row) const
{
    return (row > 1 && Occupied(col, row - 1)) || (row < BoardSize && Occupied(col, row + 1));
}

bool TBoard::HasHorizontalNeighbour(int col, int row) const
{
    return (col > 1 && Occupied(col - 1, row)) || (col < BoardSize && Occupied(col + 1, row));
}

// Looks up to four squares either side of the move's first card. Occupied squares are stepped
// over, a stop end closes that side, and an empty square must reach a run along the same axis.
void TBoard::WalkAroundFirstCard(bool horizontal)
{
    const int c = MoveSlots_[1].Col;
    const int r = MoveSlots_[1].Row;
    const int pos = horizontal ? c : r;
    auto visit = [&](int p) {
        const int col = horizontal ? p : c;
        const int row = horizontal ? r : p;
        if (StopEnds[col][row])
            return false;
        if (!Occupied(col, row)) {
            const bool reaches = horizontal ? (ReachesLeft(col, row) || ReachesRight(col, row))
                                            : (ReachesUp(col, row) || ReachesDown(col, row));
            if (reaches)
                AllowedSlots[col][row] = true;
        }
        return true;
    };
    for (int p = pos - 1; p >= std::max(pos - 4, 1); --p)
        if (!visit(p))
            break;
    for (int p = pos + 1; p <= std::min(pos + 4, BoardSize); ++p)
        if (!visit(p))
            break;
}

void TBoard::ExtendRow()
{
    ExtendLine(true);
}
void TBoard::ExtendColumn()
{
    ExtendLine(false);
}

void TBoard::ExtendLine(bool horizontal)
{
    const int fixed = horizontal ? MoveSlots_[1].Row : MoveSlots_[1].Col;
    auto slot = [&](int p) { return horizontal ? TSlotPos{.Row = fixed, .Col = p} : TSlotPos{.Row = p, .Col = fixed}; };
    auto occupied = [&](int p) {
        const TSlotPos s = slot(p);
        return Occupied(s.Col, s.Row);
    };
    auto stopEnd = [&](int p) {
        const TSlotPos s = slot(p);
        return StopEnds[s.Col][s.Row];
    };
    auto movePos = [&](int i) { return horizontal ? MoveSlots_[i].Col : MoveSlots_[i].Row; };

    int minP = BoardSize + 1;
    int maxP = 0;
    for (int i = 1; i <= iPlayerMovesMade_; ++i) {
        minP = std::min(minP, movePos(i));
        maxP = std::max(maxP, movePos(i));
    }
    // The middle counts towards the span even when its own card has been lifted again.
    if (bFirstMove_) {
        const int middle = horizontal ? MiddleCol : MiddleRow;
        minP = std::min(minP, middle);
        maxP = std::max(maxP, middle);
    }
    // Squares still free in a line of five: move cards at columns 4 and 6 span 3, so room is 2.
    int room = 5 - (maxP - minP + 1);

    int newMin = minP;
    bool leftFound = false;
    for (int p = minP; p >= std::max(minP - room, 1); --p) {
        if (stopEnd(p))
            break;
        // Beyond the move's own end, an empty square just after a card ends the search, so only
        // the nearest run on this side is taken in.
        if (p + 1 < minP && !occupied(p) && occupied(p + 1))
            break;
        if (occupied(p)) {
            newMin = p;
            leftFound = true;
        }
    }
    int newMax = maxP;
    bool rightFound = false;
    for (int p = maxP; p <= std::min(maxP + room, BoardSize); ++p) {
        if (stopEnd(p))
            break;
        if (p - 1 > maxP && !occupied(p) && occupied(p - 1))
            break;
        if (occupied(p)) {
            newMax = p;
            rightFound = true;
        }
    }
    if (!(leftFound && rightFound))
        room = 5 - (newMax - newMin + 1);

    int lo = newMin;
    for (int p = newMin; p >= std::max(newMin - room, 1) && !stopEnd(p); --p)
        lo = p;
    int hi = newMax;
    for (int p = newMax; p <= std::min(newMax + room, BoardSize) && !stopEnd(p); ++p)
        hi = p;

    int earlierCards = 0;
    for (int p = lo; p <= hi; ++p) {
        if (!occupied(p))
            continue;
        bool inMove = false;
        for (int i = 1; i <= iPlayerMovesMade_; ++i)
            inMove = inMove || movePos(i) == p;
        if (!inMove)
            ++earlierCards;
    }
    // After the first move, a line without an earlier card gives no squares here, since the move
    // would not join the board through it.
    if (!bFirstMove_ && earlierCards == 0)
        return;
    for (int p = lo; p <= hi; ++p) {
        if (!occupied(p)) {
            const TSlotPos s = slot(p);
            AllowedSlots[s.Col][s.Row] = true;
        }
    }
}

void TBoard::UpdateAllowedSlots()
{
    FillGrid(AllowedSlots, false);
    const int n = iPlayerMovesMade_;
    if (n == 0) {
        if (bFirstMove_) {
            AllowedSlots[MiddleCol][MiddleRow] = true;
            return;
        }
        for (int col = 1; col <= BoardSize; ++col)
            for (int row = 1; row <= BoardSize; ++row)
                if (!Occupied(col, row))
                    ReachesAny(col, row);
        return;
    }
    // A full move leaves the whole grid cleared.
    if (n >= MaxMoveCards)
        return;
    const int c = MoveSlots_[1].Col;
    const int r = MoveSlots_[1].Row;
    if (n == 1) {
        if (bFirstMove_) {
            for (int k = 2; k <= 10; ++k) {
                if (r == MiddleRow && !Occupied(k, MiddleRow))
                    ReachesAny(k, MiddleRow);
                if (c == MiddleCol && !Occupied(MiddleCol, k))
                    ReachesAny(MiddleCol, k);
            }
            return;
        }
        ExtendColumn();
        ExtendRow();
        // A card with a neighbour above or below is already joined to the board, so its row may be
        // used even where ExtendRow found no earlier card. The next test does the same with the
        // axes swapped.
        if (HasVerticalNeighbour(c, r))
            WalkAroundFirstCard(true);
        if (HasHorizontalNeighbour(c, r))
            WalkAroundFirstCard(false);
        return;
    }
    const bool horizontal = MoveSlots_[1].Row == MoveSlots_[2].Row;
    if (bFirstMove_) {
        if (MoveSlots_[1].Row == MiddleRow && MoveSlots_[2].Row == MiddleRow)
            ExtendRow();
        else
            ExtendColumn();
        return;
    }
    ExtendLine(horizontal);
    // Still needed when ExtendLine returned early: the move may be joined to the board across its
    // line.
    WalkAroundFirstCard(horizontal);
}

} // namespace tarnwick
