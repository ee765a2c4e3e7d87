#include "Board.h"

#include <algorithm>

namespace tarnwick {

TBoard::TBoard()
{
    ResetBoard();
}

void TBoard::ResetBoard()
{
    pick_.reset();
    FillGrid(Cards, NoCard);
    FillGrid(JokerFaces, NoCard);
    FillGrid(JokerSlots, false);
    FillGrid(StopEnds, false);
    FillGrid(AllowedSlots, false);
    for (int suite = 0; suite < 4; ++suite) {
        const TSlotPos p = JokerSquares[static_cast<std::size_t>(suite)];
        JokerSlots[p.Col][p.Row] = true;
        JokerFaces[p.Col][p.Row] = MakeCard(ValueJoker, suite);
    }
    bFirstMove_ = true;
    iPlayerMovesMade_ = 0;
    iLastMoveCardCount_ = 0;
    HandList_ = THandList{};
    UpdateStopEnds();
    UpdateAllowedSlots();
}

void TBoard::FinishMove()
{
    if (iPlayerMovesMade_ > 0) {
        iLastMoveCardCount_ = iPlayerMovesMade_;
        for (int i = 1; i <= iPlayerMovesMade_; ++i)
            LastMoveSlots_[i] = MoveSlots_[i];
    }
    iPlayerMovesMade_ = 0;
}

void TBoard::UpdateAllSlots(TBoardHost* host)
{
    UpdateStopEnds();
    UpdateAllowedSlots();
    Repaint(host);
}

void TBoard::ClearAllowedSlots()
{
    FillGrid(AllowedSlots, false);
}

bool TBoard::OpensPicker(TPlayingCard card, int col, int row) const
{
    if (!OnBoard(col, row) || !card.IsJoker() || pick_)
        return false;
    if (CardTwiceInLine(card, col, row) && !(JokerSlots[col][row] && Cards[col][row] == card))
        return false;
    return AllowedSlots[col][row] && iPlayerMovesMade_ < MaxMoveCards;
}

std::optional<TSlotPos> TBoard::PendingPick() const
{
    if (!pick_)
        return std::nullopt;
    return pick_->Square;
}

TDrop TBoard::DropCard(TPlayingCard card, int col, int row, TBoardHost* host)
{
    if (!OnBoard(col, row) || pick_)
        return TDrop::Refused;
    TBoardHost silent;
    TBoardHost& owner = host ? *host : silent;

    if (CardTwiceInLine(card, col, row) && !(JokerSlots[col][row] && Cards[col][row] == card)) {
        owner.ShowCardTwice();
        return TDrop::Refused;
    }

    // The real card onto an earlier Joker that stands for it: the Joker goes to
    // the rack, the card stays, and the move is untouched.
    if (JokerSlots[col][row] && !AllowedSlots[col][row] && Cards[col][row] == card) {
        JokerSlots[col][row] = false;
        owner.JokerRecovered(col, row);
        Repaint(host);
        return TDrop::Recovered;
    }

    // Everything below changes the slot only provisionally: if the placement is
    // refused in the end, the slot is put back as it was, so a refused Joker can
    // neither leave a stray Joker card nor wipe a printed Joker.
    TPick pick{.Square = TSlotPos{.Row = row, .Col = col},
               .SavedCard = Cards[col][row],
               .bSavedJoker = JokerSlots[col][row],
               .bCoversPrintedJoker = JokerSlots[col][row] && AllowedSlots[col][row],
               .Dropped = card};

    if (card.IsJoker() && AllowedSlots[col][row] && iPlayerMovesMade_ < MaxMoveCards) {
        // A Joker shows on the square while the player picks its card.
        if (pick.bCoversPrintedJoker)
            JokerSlots[col][row] = false;
        ++iPlayerMovesMade_;
        MoveSlots_[iPlayerMovesMade_] = pick.Square;
        AllowedSlots[col][row] = false;
        Cards[col][row] = MakeCard(ValueJoker, SuiteHearts);
        pick_ = pick;
        Repaint(host);
        return TDrop::PickNeeded;
    }

    if (pick.bCoversPrintedJoker)
        JokerSlots[col][row] = false;
    if (!PutCard(card, col, row, host)) {
        Cards[col][row] = pick.SavedCard;
        JokerSlots[col][row] = pick.bSavedJoker;
        if (pick.bCoversPrintedJoker)
            Repaint(host);
        return TDrop::Refused;
    }
    if (pick.bCoversPrintedJoker)
        owner.PrintedJokerCovered(col, row, card);
    return TDrop::Placed;
}

void TBoard::UndoPickDisplay()
{
    // The square is put back before the picked card is placed: a Joker left
    // standing there would be met by the same-card test, twice on a corner,
    // where both runs that leave the board are the square itself.
    const TSlotPos square = pick_->Square;
    --iPlayerMovesMade_;
    AllowedSlots[square.Col][square.Row] = true;
    Cards[square.Col][square.Row] = pick_->SavedCard;
}

void TBoard::CancelPick(TBoardHost* host)
{
    if (!pick_)
        return;
    UndoPickDisplay();
    JokerSlots[pick_->Square.Col][pick_->Square.Row] = pick_->bSavedJoker;
    pick_.reset();
    Repaint(host);
}

bool TBoard::PickJokerCard(int code, TBoardHost* host)
{
    if (!pick_)
        return false;
    if (code < 0 || code > LastCardCode) {
        CancelPick(host);
        return false;
    }
    const TPick pick = *pick_;
    const int col = pick.Square.Col;
    const int row = pick.Square.Row;
    UndoPickDisplay();
    pick_.reset();
    const TPlayingCard card = CodeToCard(code);
    JokerSlots[col][row] = true;
    if (!PutCard(card, col, row, host)) {
        Cards[col][row] = pick.SavedCard;
        JokerSlots[col][row] = pick.bSavedJoker;
        Repaint(host);
        return false;
    }
    TBoardHost silent;
    TBoardHost& owner = host ? *host : silent;
    if (pick.bCoversPrintedJoker)
        owner.PrintedJokerCovered(col, row, pick.Dropped);
    owner.JokerChanged(col, row, card);
    return true;
}

bool TBoard::DropCardPicked(TPlayingCard card, int col, int row, int pick, TBoardHost* host)
{
    switch (DropCard(card, col, row, host)) {
    case TDrop::Refused:
        return false;
    case TDrop::Placed:
    case TDrop::Recovered:
        return true;
    case TDrop::PickNeeded:
        return PickJokerCard(pick, host);
    }
    return false;
}

bool TBoard::PutCard(TPlayingCard card, int col, int row, TBoardHost* host)
{
    if (!OnBoard(col, row) || !AllowedSlots[col][row] || iPlayerMovesMade_ >= MaxMoveCards)
        return false;
    if (CardTwiceInLine(card, col, row)) {
        if (host)
            host->ShowCardTwice();
        return false;
    }
    Cards[col][row] = card;
    AllowedSlots[col][row] = false;
    ++iPlayerMovesMade_;
    MoveSlots_[iPlayerMovesMade_] = TSlotPos{.Row = row, .Col = col};
    // The move search drops cards by the million: the whole board is not read again for each.
    UpdateStopEndsThrough(col, row);
    UpdateAllowedSlots();
    Repaint(host);
    return true;
}

void TBoard::PlaceMoveCard(TPlayingCard card, int col, int row)
{
    if (!OnBoard(col, row) || iPlayerMovesMade_ < 0 || iPlayerMovesMade_ >= MaxMoveCards)
        return;
    Cards[col][row] = card;
    ++iPlayerMovesMade_;
    MoveSlots_[static_cast<std::size_t>(iPlayerMovesMade_)] = TSlotPos{.Row = row, .Col = col};
}

TPlayingCard TBoard::LiftCard(int col, int row, TBoardHost* host)
{
    int index = 0;
    for (int i = 1; i <= iPlayerMovesMade_; ++i)
        if (MoveSlots_[i].Col == col && MoveSlots_[i].Row == row)
            index = i;
    if (index == 0)
        return NoCard;

    const TPlayingCard result = Cards[col][row];
    // Only the suit marks the slot empty; the value byte is kept, as snapshots
    // of the board have always recorded it.
    Cards[col][row].Suite = SuiteNone;
    JokerSlots[col][row] = false;
    for (int i = index; i < iPlayerMovesMade_; ++i)
        MoveSlots_[i] = MoveSlots_[i + 1];
    --iPlayerMovesMade_;
    UpdateStopEnds();
    UpdateAllowedSlots();
    Repaint(host);
    return result;
}

TSquareKind TBoard::SlotKind(int col, int row) const
{
    if (!Occupied(col, row)) {
        if (StopEnds[col][row])
            return TSquareKind::StopEnd;
        return JokerSlots[col][row] ? TSquareKind::PrintedJoker : TSquareKind::Empty;
    }
    return JokerSlots[col][row] ? TSquareKind::JokerCard : TSquareKind::Card;
}

int TBoard::CardCount() const
{
    int count = 0;
    for (int col = 1; col <= BoardSize; ++col)
        for (int row = 1; row <= BoardSize; ++row)
            if (Occupied(col, row))
                ++count;
    return count;
}

bool TBoard::NotInMove(int col, int row) const
{
    for (int i = 1; i <= iPlayerMovesMade_; ++i)
        if (MoveSlots_[i].Col == col && MoveSlots_[i].Row == row)
            return false;
    return true;
}

template <class F>
void TBoard::ForEachRunCard(int col, int row, F&& visit) const
{
    // Left, right, up, down; on an edge the run that would leave the board is
    // the slot itself.
    struct Run {
        int dc, dr;
    };
    constexpr Run runs[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const Run& run : runs) {
        for (int step = 1; step <= 4; ++step) {
            int c = col + run.dc * step;
            int r = row + run.dr * step;
            if (c < 1 || c > BoardSize || r < 1 || r > BoardSize) {
                if (step > 1)
                    break;
                c = std::clamp(c, 1, BoardSize);
                r = std::clamp(r, 1, BoardSize);
            }
            if (StopEnds[c][r] || !Occupied(c, r))
                break;
            if (visit(Cards[c][r]))
                return;
            if (c == col && r == row)
                break;
        }
    }
}

bool TBoard::CardInLines(TPlayingCard card, int col, int row) const
{
    bool found = false;
    ForEachRunCard(col, row, [&](TPlayingCard onBoard) {
        found = onBoard == card;
        return found;
    });
    return found;
}

bool TBoard::CardTwiceInLine(TPlayingCard card, int col, int row) const
{
    // Codes 0 ... 53; a repeat anywhere among the runs counts, also one among the
    // cards already lying there.
    std::array<bool, JokerCode + 1> seen{};
    seen[static_cast<std::size_t>(CardToCode(card))] = true;
    bool twice = false;
    ForEachRunCard(col, row, [&](TPlayingCard onBoard) {
        const auto code = static_cast<std::size_t>(CardToCode(onBoard));
        if (code >= seen.size() || seen[code]) {
            twice = code < seen.size();
            return twice;
        }
        seen[code] = true;
        return false;
    });
    return twice;
}

} // namespace tarnwick
