// The rack's drag and drop, the board's Joker events and sorting.
#include "Game.h"

#include <algorithm>

namespace tarnwick {

namespace {
// Meant as it stands: the game has always written it so.
constexpr const char* JokerRecoveredMessage = "You has lifted a Joker";
} // namespace

// ---------------------------------------------------------------- the board's host

void TGame::ShowCardTwice()
{
    bCardTwiceShown_ = true;
}

void TGame::ShowMiddleSquareMessage()
{
    bMiddleSquareShown_ = true;
}

void TGame::BoardChanged()
{
    View().BoardChanged();
}

void TGame::JokerRecovered(int col, int row)
{
    JournalAction(TJournalAction::Recover, {{col, row, CardToCode(board_.Cards[col][row]), false}});
    const int slot = iDraggedRackSlot_ != 0 ? iDraggedRackSlot_ : FirstEmptySlot();
    if (slot != 0)
        playerCardImages_[slot] = JokerCode;
    bJokerRecovered_ = true;
}

void TGame::PrintedJokerCovered(int col, int row, TPlayingCard /*coveringCard*/)
{
    const int slot = iDraggedRackSlot_ != 0 ? iDraggedRackSlot_ : FirstEmptySlot();
    if (slot != 0)
        playerCardImages_[slot] = ProvisionalJokerCode;
    coveredSquares_.push_back(TSlotPos{.Row = row, .Col = col});
}

bool TGame::PickerExcludes(int col, int row, int code) const
{
    if (code < 0 || code > 51 || !OnBoard(col, row))
        return true;
    return board_.CardInLines(CodeToCard(code), col, row);
}

// ---------------------------------------------------------------- refusals

TRefusal TGame::BoardRefusal(int col, int row) const
{
    // The board's own reports first: they name the rule that refused.
    if (bCardTwiceShown_)
        return TRefusal::CardTwice;
    if (bNoJokerCard_)
        return TRefusal::NoJokerCard;
    if (!OnBoard(col, row))
        return TRefusal::OffBoard;
    if (board_.Occupied(col, row))
        return TRefusal::SquareTaken;
    if (board_.PlayerMovesMade() >= MaxMoveCards)
        return TRefusal::MoveFull;
    if (board_.FirstMove() && board_.PlayerMovesMade() == 0 && !(col == MiddleCol && row == MiddleRow))
        return TRefusal::FirstCardInMiddle;
    if (board_.StopEnds[col][row])
        return TRefusal::StopEnd;
    return TRefusal::SquareNotAllowed;
}

TRefusal TGame::SwapMarkRefusal(int slot) const
{
    const int tag = playerCardImages_[slot];
    if (tag == RackEmptyTag)
        return TRefusal::EmptySlot;
    if (IsJokerTag(tag))
        return TRefusal::JokerNotSwapped;
    if (board_.PlayerMovesMade() > 0)
        return TRefusal::CardsOnBoard;
    if (deck_.Count() == 0)
        return TRefusal::DeckEmpty;
    return TRefusal::NoMoreToSwap;
}

// ---------------------------------------------------------------- rack drags

TAnswer TGame::Refusal(TRefusal why)
{
    if (why == TRefusal::CardTwice)
        return TAnswer(TOutcome::Refused, TRuleDialog::CardTwice);
    return TOutcome::Refused;
}

TOutcome TGame::RackDropChecks(int slot) const
{
    if (!Playing() || Busy() || !ValidSlot(slot))
        return TOutcome::NotAvailable;
    return TOutcome::None;
}

bool TGame::PressRackCard(int slot)
{
    const TAction action(*this);
    if (!ValidSlot(slot) || playerCardImages_[slot] == RackEmptyTag) {
        Whoops(TRefusal::EmptySlot);
        return false;
    }
    if (IsMarkedTag(playerCardImages_[slot]))
        View().Beep();
    return true;
}

TRefusal TGame::RackCardHeld(int slot, int col, int row) const
{
    // An empty slot cannot be picked up; a marked card or a provisional Joker,
    // or any card while others are marked, is held inside the rack and deck
    // panel and never reaches the board.
    const int tag = playerCardImages_[slot];
    if (tag == RackEmptyTag)
        return TRefusal::EmptySlot;
    if (IsMarkedTag(tag))
        return TRefusal::MarkedCard;
    if (tag == ProvisionalJokerCode)
        return TRefusal::ProvisionalJoker;
    if (CountSwapMarks() > 0)
        return TRefusal::CardsMarked;
    if (!OnBoard(col, row))
        return TRefusal::OffBoard;
    return TRefusal::None;
}

TAnswer TGame::DropRackCardOnBoard(int slot, int col, int row)
{
    const TAction action(*this);
    if (RackDropChecks(slot) != TOutcome::None)
        return TOutcome::NotAvailable;
    if (const TRefusal held = RackCardHeld(slot, col, row); held != TRefusal::None) {
        Whoops(held);
        UpdateFormState();
        return TOutcome::Refused;
    }

    iDraggedRackSlot_ = slot;
    bJokerRecovered_ = false;
    bCardTwiceShown_ = bNoJokerCard_ = false;
    const TDrop drop = board_.DropCard(CodeToCard(playerCardImages_[slot]), col, row, this);
    iDraggedRackSlot_ = 0;
    switch (drop) {
    case TDrop::Refused:
        return RefuseRackDrop(col, row);
    case TDrop::PickNeeded:
        pickSlot_ = slot;
        Changed();
        return TOutcome::PickPending;
    case TDrop::Placed:
    case TDrop::Recovered:
        break;
    }
    return FinishRackDrop(slot);
}

TAnswer TGame::RefuseRackDrop(int col, int row)
{
    const TRefusal why = BoardRefusal(col, row);
    Whoops(why);
    UpdateFormState();
    return Refusal(why);
}

TAnswer TGame::FinishRackDrop(int slot)
{
    TakeSnapshot();
    // The slot the card came from is empty now, unless a Joker event of the
    // drop filled it (a recovered Joker, or the provisional one of a printed Joker).
    if (bJokerRecovered_) {
        bJokerRecovered_ = false;
        AddPlayerMessage(GameGlobals_.iLocalPlayer, JokerRecoveredMessage);
        UpdateJokerCount();
    } else if (playerCardImages_[slot] != ProvisionalJokerCode) {
        playerCardImages_[slot] = RackEmptyTag;
    }
    UpdateFormState();
    return TOutcome::Placed;
}

TAnswer TGame::ChoosePick(int code)
{
    const TAction action(*this);
    const std::optional<TSlotPos> square = board_.PendingPick();
    if (!square || !pickSlot_)
        return TOutcome::NotAvailable;
    const int slot = *pickSlot_;
    pickSlot_.reset();
    bJokerRecovered_ = false;
    bCardTwiceShown_ = bNoJokerCard_ = false;
    bool placed = false;
    // The picker greys out the cards already in the Joker's lines; a code it
    // could not have offered refuses the drop instead of placing a duplicate.
    if (PickerExcludes(square->Col, square->Row, code)) {
        bNoJokerCard_ = true;
        board_.CancelPick(this);
    } else {
        // A board card has no rack slot of its own: a printed Joker it covers
        // goes to the first empty slot, which the lift left.
        iDraggedRackSlot_ = slot != 0 ? slot : FirstEmptySlot();
        placed = board_.PickJokerCard(code, this);
        iDraggedRackSlot_ = 0;
    }
    if (slot == 0)
        return placed ? FinishLiftedDrop() : RefuseLiftedDrop(square->Col, square->Row);
    return placed ? FinishRackDrop(slot) : RefuseRackDrop(square->Col, square->Row);
}

TAnswer TGame::CancelPick()
{
    return ChoosePick(-1);
}

TAnswer TGame::PlayRackCard(int slot, int col, int row)
{
    const TAction action(*this);
    if (RackDropChecks(slot) != TOutcome::None)
        return TOutcome::NotAvailable;
    if (!PressRackCard(slot)) {
        UpdateFormState();
        return TOutcome::Refused;
    }
    return DropRackCardOnBoard(slot, col, row);
}

TRackReach TGame::RackCardReach(int slot) const
{
    if (!IsLocalTurn() || RackTag(slot) == ProvisionalJokerCode)
        return TRackReach::RackOnly;
    return CountSwapMarks() == 0 ? TRackReach::Anywhere : TRackReach::RackAndDeck;
}

bool TGame::ToggleSwapMark(int slot)
{
    const int tag = playerCardImages_[slot];
    // Jokers are never swapped; an empty slot has nothing to mark.
    if (tag == JokerCode || tag == ProvisionalJokerCode || tag == RackEmptyTag)
        return false;
    // No more cards can be marked than the deck can replace.
    if (deck_.Count() == CountSwapMarks() && !IsMarkedTag(tag))
        return false;
    if (deck_.Count() == 0)
        return false;
    ToggleMark(slot);
    return true;
}

void TGame::ToggleMark(int slot)
{
    if (IsMarkedTag(playerCardImages_[slot]))
        playerCardImages_[slot] += SwapMarkOffset;
    else
        playerCardImages_[slot] -= SwapMarkOffset;
}

TOutcome TGame::DropRackCardOnDeck(int slot)
{
    const TAction action(*this);
    if (RackDropChecks(slot) != TOutcome::None)
        return TOutcome::NotAvailable;
    // A provisional Joker is held inside the rack and cannot reach the deck.
    const int tag = playerCardImages_[slot];
    if (tag != RackEmptyTag && tag != ProvisionalJokerCode && board_.PlayerMovesMade() == 0 && ToggleSwapMark(slot)) {
        UpdateFormState();
        return TOutcome::Moved;
    }
    Whoops(SwapMarkRefusal(slot));
    UpdateFormState();
    return TOutcome::Refused;
}

TOutcome TGame::DropRackCardOnRack(int slot, int target)
{
    const TAction action(*this);
    if (RackDropChecks(slot) != TOutcome::None)
        return TOutcome::NotAvailable;
    if (playerCardImages_[slot] == RackEmptyTag || !ValidSlot(target) || target == slot) {
        Whoops(playerCardImages_[slot] == RackEmptyTag ? TRefusal::EmptySlot
               : target == slot                        ? TRefusal::SameSlot
                                                       : TRefusal::NothingThere);
        UpdateFormState();
        return TOutcome::Refused;
    }
    std::swap(playerCardImages_[slot], playerCardImages_[target]);
    UpdateFormState();
    return TOutcome::Moved;
}

TOutcome TGame::DropRackCardNowhere(int slot)
{
    const TAction action(*this);
    if (RackDropChecks(slot) != TOutcome::None)
        return TOutcome::NotAvailable;
    Whoops(playerCardImages_[slot] == RackEmptyTag ? TRefusal::EmptySlot : TRefusal::NothingThere);
    UpdateFormState();
    return TOutcome::Refused;
}

TOutcome TGame::DoubleClickRackCard(int slot)
{
    const TAction action(*this);
    if (RackDropChecks(slot) != TOutcome::None)
        return TOutcome::NotAvailable;
    if (board_.PlayerMovesMade() == 0 && ToggleSwapMark(slot)) {
        UpdateFormState();
        return TOutcome::Moved;
    }
    return TOutcome::None;
}

bool TGame::CanDragDeck() const
{
    return Playing() && !Busy() && board_.PlayerMovesMade() == 0 && deck_.Count() > 0 && IsLocalTurn();
}

TOutcome TGame::DragDeckToRack(int slot)
{
    const TAction action(*this);
    if (!Playing() || Busy())
        return TOutcome::NotAvailable;
    if (!CanDragDeck()) {
        Whoops(GameGlobals_.iCurrentPlayer != GameGlobals_.iLocalPlayer ? TRefusal::NotYourTurn
               : board_.PlayerMovesMade() > 0                           ? TRefusal::CardsOnBoard
                                                                        : TRefusal::DeckEmpty);
        return TOutcome::Refused;
    }
    if (!ValidSlot(slot))
        return TOutcome::None;
    const int tag = playerCardImages_[slot];
    bool toggled = false;
    if ((deck_.Count() != CountSwapMarks() || IsMarkedTag(tag)) && !IsJokerTag(tag) && tag != RackEmptyTag) {
        ToggleMark(slot);
        toggled = true;
    }
    UpdateFormState();
    return toggled ? TOutcome::Moved : TOutcome::None;
}

// ---------------------------------------------------------------- board drags

bool TGame::BeginBoardDrag(int col, int row)
{
    const TAction action(*this);
    if (!Playing() || Busy() || !OnBoard(col, row) || !board_.Occupied(col, row) || board_.NotInMove(col, row))
        return false;
    // Everything the lift changes, so that a drop that fits nowhere puts the
    // card back exactly as it lay, Joker and printed Joker included.
    liftSave_.Board = board_;
    liftSave_.Rack = playerCardImages_;
    liftSave_.Covered = coveredSquares_;

    TPlayingCard lifted;
    if (board_.JokerSlots[col][row]) {
        board_.SetJokerSlot(col, row, false);
        lifted = board_.LiftCard(col, row, this);
        lifted.Value = ValueJoker;
    } else {
        lifted = board_.LiftCard(col, row, this);
    }
    const auto covered = std::find(coveredSquares_.begin(), coveredSquares_.end(), TSlotPos{.Row = row, .Col = col});
    if (covered != coveredSquares_.end()) {
        // The printed Joker shows again and its provisional Joker leaves the rack.
        board_.SetJokerSlot(col, row, true);
        coveredSquares_.erase(covered);
        BoardChanged();
        if (const int slot = playerCardImages_.LastWith(ProvisionalJokerCode); slot != 0)
            playerCardImages_[slot] = RackEmptyTag;
    }
    bLifted_ = true;
    LiftedCard_ = lifted;
    bCardDragging_ = true;
    Changed();
    return true;
}

void TGame::EndLift()
{
    bLifted_ = false;
    LiftedCard_ = NoCard;
    bCardDragging_ = false;
}

void TGame::RestoreLift()
{
    board_ = liftSave_.Board;
    playerCardImages_ = liftSave_.Rack;
    coveredSquares_ = liftSave_.Covered;
    EndLift();
    BoardChanged();
}

TAnswer TGame::DropLiftedCard(int col, int row)
{
    const TAction action(*this);
    if (!bLifted_ || pickSlot_)
        return TOutcome::NotAvailable;
    TDrop drop = TDrop::Refused;
    if (OnBoard(col, row)) {
        // A board card has no rack slot of its own: a Joker it frees or a
        // printed Joker it covers goes to the first empty slot, which the lift left.
        iDraggedRackSlot_ = FirstEmptySlot();
        bJokerRecovered_ = false;
        bCardTwiceShown_ = bNoJokerCard_ = false;
        drop = board_.DropCard(LiftedCard_, col, row, this);
        iDraggedRackSlot_ = 0;
    }
    switch (drop) {
    case TDrop::Refused:
        return RefuseLiftedDrop(col, row);
    case TDrop::PickNeeded:
        pickSlot_ = 0;
        Changed();
        return TOutcome::PickPending;
    case TDrop::Placed:
    case TDrop::Recovered:
        break;
    }
    return FinishLiftedDrop();
}

TAnswer TGame::RefuseLiftedDrop(int col, int row)
{
    // Read before the lift is undone: the card's own square is free until then.
    const TRefusal why = BoardRefusal(col, row);
    RestoreLift();
    Whoops(why);
    UpdateFormState();
    return Refusal(why);
}

TAnswer TGame::FinishLiftedDrop()
{
    if (bJokerRecovered_) {
        bJokerRecovered_ = false;
        AddPlayerMessage(GameGlobals_.iLocalPlayer, JokerRecoveredMessage);
        UpdateJokerCount();
    }
    EndLift();
    UpdateFormState();
    return TOutcome::Placed;
}

TOutcome TGame::DropLiftedCardOnRack(int slot)
{
    const TAction action(*this);
    if (!bLifted_ || pickSlot_)
        return TOutcome::NotAvailable;
    return PutLiftedCardInRack(slot) != 0 ? TOutcome::Moved : TOutcome::Refused;
}

int TGame::PutLiftedCardInRack(int slot)
{
    int target = 0;
    if (ValidSlot(slot))
        target = playerCardImages_[slot] == RackEmptyTag ? slot : FirstEmptySlot();
    if (target == 0) {
        RestoreLift();
        Whoops(ValidSlot(slot) ? TRefusal::RackFull : TRefusal::NothingThere);
        UpdateFormState();
        return 0;
    }
    playerCardImages_[target] = CardToCode(LiftedCard_);
    EndLift();
    UpdateFormState();
    return target;
}

TOutcome TGame::CancelBoardDrag()
{
    const TAction action(*this);
    if (!bLifted_ || pickSlot_)
        return TOutcome::NotAvailable;
    RestoreLift();
    Whoops(TRefusal::NothingThere);
    UpdateFormState();
    return TOutcome::Refused;
}

TAnswer TGame::ShiftMoveCard(int col, int row, int col2, int row2)
{
    const TAction action(*this);
    if (!BeginBoardDrag(col, row))
        return TOutcome::NotAvailable;
    return DropLiftedCard(col2, row2);
}

TOutcome TGame::LiftMoveCard(int col, int row, int slot)
{
    const TAction action(*this);
    if (!BeginBoardDrag(col, row))
        return TOutcome::NotAvailable;
    return DropLiftedCardOnRack(slot);
}

TTakenBack TGame::TakeBackLastCard()
{
    const TAction action(*this);
    TTakenBack taken;
    const int placed = board_.PlayerMovesMade();
    if (placed < 1)
        return taken;
    taken.From = board_.MoveSlot(placed);
    // The slot is chosen before the lift, which may free a provisional Joker's slot in front of it.
    const int empty = FirstEmptySlot();
    if (!BeginBoardDrag(taken.From.Col, taken.From.Row))
        return taken;
    taken.Slot = PutLiftedCardInRack(empty != 0 ? empty : 1);
    return taken;
}

// ---------------------------------------------------------------- picker forecasts

bool TGame::DropOpensPicker(int slot, int col, int row) const
{
    if (RackDropChecks(slot) != TOutcome::None || RackCardHeld(slot, col, row) != TRefusal::None)
        return false;
    return board_.OpensPicker(CodeToCard(playerCardImages_[slot]), col, row);
}

TBoard TGame::LiftedCopy(int col, int row) const
{
    TBoard board = board_;
    board.SetJokerSlot(col, row, false);
    board.LiftCard(col, row);
    if (std::find(coveredSquares_.begin(), coveredSquares_.end(), TSlotPos{.Row = row, .Col = col}) !=
        coveredSquares_.end())
        board.SetJokerSlot(col, row, true);
    return board;
}

bool TGame::ShiftOpensPicker(int col, int row, int col2, int row2) const
{
    if (!Playing() || Busy() || !OnBoard(col, row) || !OnBoard(col2, row2) || !board_.Occupied(col, row) ||
        board_.NotInMove(col, row) || !board_.JokerSlots[col][row])
        return false;
    // A Joker of the move is lifted as a Joker (see BeginBoardDrag).
    return LiftedCopy(col, row).OpensPicker(CodeToCard(JokerCode), col2, row2);
}

bool TGame::ShiftPickerExcludes(int col, int row, int col2, int row2, int code) const
{
    if (code < 0 || code > 51 || !OnBoard(col, row) || !OnBoard(col2, row2))
        return true;
    // The picker opens once the Joker has left its square, so the lines it
    // reads are those of the board without it.
    return LiftedCopy(col, row).CardInLines(CodeToCard(code), col2, row2);
}

// ---------------------------------------------------------------- sorting

void TGame::SortRack(bool highToLow)
{
    const TAction action(*this);
    // Selection of the smallest Tag first: marked cards (the most negative)
    // come out in front and empty slots at the back.
    TRack work = playerCardImages_;
    std::array<int, RackSize> list{};
    for (int k = 0; k < RackSize; ++k) {
        int best = -1;
        int bestTag = 99999;
        for (int slot = 1; slot <= RackSize; ++slot) {
            if (work[slot] != RackEmptyTag && work[slot] < bestTag) {
                bestTag = work[slot];
                best = slot;
            }
        }
        if (best < 0) {
            list[k] = RackEmptyTag;
        } else {
            list[k] = bestTag;
            work[best] = RackEmptyTag;
        }
    }
    // Marked cards go behind everything else, in their order.
    std::stable_partition(list.begin(), list.end(), [](int tag) { return !IsMarkedTag(tag); });
    if (!highToLow) {
        int n = RackSize;
        for (int k = 0; k < RackSize; ++k) {
            if (list[k] < 0 || IsJokerTag(list[k])) {
                n = k;
                break;
            }
        }
        std::reverse(list.begin(), list.begin() + n);
    }
    std::copy(list.begin(), list.end(), playerCardImages_.begin());
    Changed();
}

} // namespace tarnwick
