/*
 * Decides whether the move being built is legal and collects the hands it makes. ValidateMove
 * checks the line the move runs along, then the crossing line through each of its cards; CheckLine
 * finds the occupied run in a line and passes it to the classifiers. Lines report through
 * HandList_: hands are appended, and a single fault sets bInvalidHand for the whole move. The run
 * search reads StopEnds, which must be current beforehand.
 */
#include "Board.h"

#include <algorithm>

namespace tarnwick {

bool TBoard::ValidateMove(bool strict, TBoardHost* host)
{
    // Zeroed ahead of the early returns, so a move refused there leaves no hands from the
    // validation before.
    HandList_.Count = 0;
    if (iPlayerMovesMade_ == 0)
        return false;
    HandList_.bInvalidHand = false;
    HandList_.bNotConnected = false;

    if (strict && bFirstMove_) {
        bool onMiddle = false;
        for (int i = 1; i <= iPlayerMovesMade_; ++i)
            onMiddle = onMiddle || (MoveSlots_[i].Col == MiddleCol && MoveSlots_[i].Row == MiddleRow);
        if (!onMiddle) {
            if (host)
                host->ShowMiddleSquareMessage();
            return false;
        }
    }

    const TSlotPos first = MoveSlots_[1];
    // A single card has no direction, so both its lines are checked and either may supply the
    // hand. The direction flag has no effect here, as the rules that use it in CheckLine cannot
    // apply to one card.
    if (iPlayerMovesMade_ == 1) {
        bCurrentHandIsHorizontal_ = false;
        CheckRow(first.Col, first.Row);
        CheckColumn(first.Col, first.Row);
    } else {
        // The first two cards fix the direction. For cards on (5, 6), (6, 6) and (7, 6), row 6 is
        // checked once and then columns 5, 6 and 7.
        bCurrentHandIsHorizontal_ = MoveSlots_[1].Row == MoveSlots_[2].Row;
        if (bCurrentHandIsHorizontal_)
            CheckRow(first.Col, first.Row);
        else
            CheckColumn(first.Col, first.Row);
        // The crossing lines are taken through the first card's row (or column);
        // a card off that line is caught by the length rule of the main line.
        for (int k = 1; k <= iPlayerMovesMade_; ++k) {
            const TSlotPos card = MoveSlots_[k];
            if (!HasNeighbour(card.Col, card.Row)) {
                HandList_.bNotConnected = true;
                HandList_.bInvalidHand = true;
            }
            if (bCurrentHandIsHorizontal_)
                CheckColumn(card.Col, first.Row);
            else
                CheckRow(first.Col, card.Row);
        }
    }
    // One hand is not enough if any other line failed: a crossing run of two or more cards that is
    // no hand spoils the move.
    return HandList_.Count > 0 && !HandList_.bInvalidHand;
}

TMoveView TBoard::MoveValidation() const
{
    TMoveView view;
    // The validation reads MoveSlots_[1 ... iPlayerMovesMade_] unchecked.
    if (iPlayerMovesMade_ < 0 || iPlayerMovesMade_ > MaxMoveCards)
        return view;
    for (int i = 1; i <= iPlayerMovesMade_; ++i)
        if (!OnBoard(MoveSlots_[i].Col, MoveSlots_[i].Row))
            return view;
    // The copy keeps the scoring kind a hand's factor needs; the non-strict
    // validation raises no message.
    TBoard scratch = *this;
    // Hands found before a fault stay in the list, so the view can hold hands although bLegal is
    // false.
    view.bLegal = scratch.ValidateMove(false);
    for (int i = 1; i <= scratch.HandList_.Count; ++i) {
        const THandInfo& hand = scratch.HandList_.Hands[static_cast<std::size_t>(i)];
        if (hand.Category >= HandPoints.size())
            continue;
        view.Hands.push_back(THandView{HandNames[hand.Category], hand.Col, hand.Row, hand.Length, hand.Horizontal,
                                       scratch.HandFactor(i), scratch.HandScore(i)});
    }
    return view;
}

bool TBoard::CheckRow(int col, int row)
{
    return CheckLine(col, row, true);
}

bool TBoard::CheckColumn(int col, int row)
{
    return CheckLine(col, row, false);
}

bool TBoard::CheckLine(int col, int row, bool horizontal)
{
    // Work in line coordinates: `pos` runs along the line, `fixed` is the line.
    const int pos = horizontal ? col : row;
    auto at = [&](int p) -> TSlotPos {
        return horizontal ? TSlotPos{.Row = row, .Col = p} : TSlotPos{.Row = p, .Col = col};
    };
    auto occupied = [&](int p) {
        const TSlotPos s = at(p);
        return Occupied(s.Col, s.Row);
    };
    auto stopEnd = [&](int p) {
        const TSlotPos s = at(p);
        return StopEnds[s.Col][s.Row];
    };
    // True for the line the move runs along, false for a crossing line, which need not hold all
    // the move's cards.
    const bool alongMove = horizontal ? bCurrentHandIsHorizontal_ : !bCurrentHandIsHorizontal_;

    // Every square between the move's outermost cards must be filled, by this move or an earlier
    // one: cards on columns 4, 5 and 7 need a card on 6. On a crossing line the span is normally
    // one square.
    int minPos = BoardSize + 1;
    int maxPos = 0;
    for (int i = 1; i <= iPlayerMovesMade_; ++i) {
        const int p = horizontal ? MoveSlots_[i].Col : MoveSlots_[i].Row;
        minPos = std::min(minPos, p);
        maxPos = std::max(maxPos, p);
    }
    for (int p = minPos; p <= maxPos; ++p) {
        if (!occupied(p)) {
            HandList_.bInvalidHand = true;
            return false;
        }
    }

    // Up to four squares either way are taken without regard to stop ends, the reach of a
    // five-card hand. Beyond that the run grows only while no stop end is met. From 6 with 1 to 6
    // filled, lo becomes 2, then 1 if neither is a stop end; that run of six is no hand.
    int lo = pos;
    for (int p = pos - 1; p >= std::max(pos - 4, 1) && occupied(p); --p)
        lo = p;
    if (!stopEnd(lo))
        for (int p = lo - 1; p >= 1 && occupied(p) && !stopEnd(p); --p)
            lo = p;
    int hi = pos;
    for (int p = pos + 1; p <= std::min(pos + 4, BoardSize) && occupied(p); ++p)
        hi = p;
    if (!stopEnd(hi))
        for (int p = hi + 1; p <= BoardSize && occupied(p) && !stopEnd(p); ++p)
            hi = p;

    const int length = hi - lo + 1;
    // A card alone in a crossing line is no hand but no fault either.
    if (length == 1) {
        if (iPlayerMovesMade_ > 1 && alongMove)
            HandList_.bInvalidHand = true;
        return false;
    }
    // The first move has no earlier cards to touch, so it is exempt.
    if (!bFirstMove_ && MoveIsDetached()) {
        HandList_.bInvalidHand = true;
        HandList_.bNotConnected = true;
        return false;
    }
    // A run of two cannot hold all of three placed cards, so at least one lies elsewhere.
    if (length < iPlayerMovesMade_ && alongMove) {
        HandList_.bInvalidHand = true;
        HandList_.bNotConnected = true;
        return false;
    }
    const bool result = horizontal ? ClassifyRow(lo, row, length) : ClassifyColumn(col, lo, length);
    if (!result)
        HandList_.bInvalidHand = true;
    return result;
}

// One card touching an earlier one is enough for the whole move.
bool TBoard::MoveIsDetached() const
{
    for (int i = 1; i <= iPlayerMovesMade_; ++i)
        if (TouchesEarlierCard(MoveSlots_[i].Col, MoveSlots_[i].Row))
            return false;
    return true;
}

// Diagonal squares do not count, and neither do cards of the same move, which HasNeighbour
// accepts.
bool TBoard::TouchesEarlierCard(int col, int row) const
{
    const int neighbours[4][2] = {{col - 1, row}, {col + 1, row}, {col, row - 1}, {col, row + 1}};
    for (const auto& n : neighbours)
        if (OnBoard(n[0], n[1]) && Occupied(n[0], n[1]) && NotInMove(n[0], n[1]))
            return true;
    return false;
}

bool TBoard::HasNeighbour(int col, int row) const
{
    const int neighbours[4][2] = {{col - 1, row}, {col + 1, row}, {col, row - 1}, {col, row + 1}};
    for (const auto& n : neighbours)
        if (OnBoard(n[0], n[1]) && Occupied(n[0], n[1]))
            return true;
    return false;
}

} // namespace tarnwick
