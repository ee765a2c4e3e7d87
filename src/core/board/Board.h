#pragma once
// The 11 x 11 board: its grids, the move being built, and every rule that works
// on them (placing and lifting, hand recognition, validation, stop ends,
// scoring, allowed squares, the same-card-twice tests). The grids and the move
// are public for reading; change them through the operations. A board is a
// plain value: its owner is passed to the operations that tell it something,
// and a copy keeps nothing of the board it was copied from but its state.

#include "BoardHost.h"
#include "BoardTypes.h"

#include <optional>

namespace tarnwick {

class TBoard {
public:
    TBoard();

    // The scoring kind: in a low scoring game a premium square counts against
    // the hand. Kept by ResetBoard.
    bool HighScoringGame() const { return bHighScoringGame_; }
    void SetHighScoringGame(bool high) { bHighScoringGame_ = high; }

    // Grids, [column][row].
    TGrid<TPlayingCard> Cards; // NoCard (Suite 4) where empty; a Joker keeps the card it stands for
    TGrid<bool> StopEnds;
    TGrid<bool> JokerSlots; // empty slot: printed Joker lies there; occupied: the card is a Joker
    TGrid<TPlayingCard> JokerFaces;
    TGrid<bool> AllowedSlots;

    // The move being built: no move accepted yet in this game, the cards placed
    // so far and their squares in placing order (1 ... PlayerMovesMade), and the
    // squares of the move finished last (1 ... LastMoveCardCount). A slot index
    // out of range reads as TSlotPos{}.
    bool FirstMove() const { return bFirstMove_; }
    int PlayerMovesMade() const { return iPlayerMovesMade_; }
    TSlotPos MoveSlot(int i) const { return InMoveRange(i) ? MoveSlots_[static_cast<std::size_t>(i)] : TSlotPos{}; }
    int LastMoveCardCount() const { return iLastMoveCardCount_; }
    TSlotPos LastMoveSlot(int i) const
    {
        return InMoveRange(i) ? LastMoveSlots_[static_cast<std::size_t>(i)] : TSlotPos{};
    }

    // The result of the last ValidateMove.
    bool CurrentHandIsHorizontal() const { return bCurrentHandIsHorizontal_; }
    const THandList& HandList() const { return HandList_; }

    // The game flow's and a position's set-up writes to the move.
    void SetFirstMove(bool first) { bFirstMove_ = first; }
    // A card of the move written straight onto (col, row), past the allowed
    // squares and the same-card test; ignored off the board or past a full move.
    // The stop ends and allowed squares are the caller's to update.
    void PlaceMoveCard(TPlayingCard card, int col, int row);
    // The move's squares forgotten, its cards left where they lie.
    void ClearMove() { iPlayerMovesMade_ = 0; }
    void ClearLastMove() { iLastMoveCardCount_ = 0; }
    void ClearHandList() { HandList_ = THandList{}; }

    // The game flow's writes to the squares, outside the rules' placing and
    // lifting: the cards and Joker flags as a position, a snapshot or the
    // tutorial has them, a square's printed Joker shown or hidden, a card
    // taken back off its square. The stop ends and allowed squares are the
    // caller's to update.
    void SetLayout(const TGrid<TPlayingCard>& cards, const TGrid<bool>& jokers)
    {
        Cards = cards;
        JokerSlots = jokers;
    }
    void SetJokerSlot(int col, int row, bool joker) { JokerSlots[col][row] = joker; }
    void ClearSquare(int col, int row)
    {
        Cards[col][row].Suite = SuiteNone;
        JokerSlots[col][row] = false;
    }

    bool Occupied(int col, int row) const { return Cards[col][row].Suite != SuiteNone; }

    // Placing and lifting. `host` hears of the picker, the messages, the Joker
    // events and the repaints; without one a board keeps silent.
    void ResetBoard();
    void FinishMove();
    void UpdateAllSlots(TBoardHost* host = nullptr);
    void ClearAllowedSlots();
    // A card dropped on square (col, row): a real card may recover the Joker
    // standing for it; a Joker that may lie there waits, shown on the square,
    // for PickJokerCard to say which card it stands for (or CancelPick).
    TDrop DropCard(TPlayingCard card, int col, int row, TBoardHost* host = nullptr);
    // Whether DropCard would wait for a Joker's card on (col, row).
    bool OpensPicker(TPlayingCard card, int col, int row) const;
    // The square of the Joker waiting for its card, if one is.
    std::optional<TSlotPos> PendingPick() const;
    // The waiting Joker stands for card `code` (0 ... 51); refused, with the
    // square as it was before the drop, when that card cannot lie there.
    bool PickJokerCard(int code, TBoardHost* host = nullptr);
    // The waiting Joker's drop is taken back: the square is as it was.
    void CancelPick(TBoardHost* host = nullptr);
    // DropCard with a Joker's card known beforehand (`pick`, a code 0 ... 51):
    // false when the card does not lie there in the end.
    bool DropCardPicked(TPlayingCard card, int col, int row, int pick, TBoardHost* host = nullptr);
    bool PutCard(TPlayingCard card, int col, int row, TBoardHost* host = nullptr);
    // Takes a card of the current move off the board; NoCard if (col, row) is not one.
    TPlayingCard LiftCard(int col, int row, TBoardHost* host = nullptr);
    TSquareKind SlotKind(int col, int row) const;
    int CardCount() const;

    // Hand recognition: append to HandList() and return true when the run is a hand.
    bool ClassifyRow(int startCol, int row, int length);
    bool ClassifyColumn(int col, int startRow, int length);

    // Validation. strict adds the middle-square message of the first move.
    bool ValidateMove(bool strict, TBoardHost* host = nullptr);
    // The non-strict validation, run on a copy so that the board itself keeps
    // its HandList; painting and the engine's replies show it.
    TMoveView MoveValidation() const;
    bool CheckRow(int col, int row);
    bool CheckColumn(int col, int row);
    bool MoveIsDetached() const;
    bool TouchesEarlierCard(int col, int row) const;
    bool HasNeighbour(int col, int row) const;
    bool NotInMove(int col, int row) const;

    // Stop ends and scoring.
    void UpdateStopEnds();
    // After the card on (col, row) alone has changed: a square's stop end reads
    // only its own row and column, so only the squares of this row and column
    // can change. The stop ends must have been current before.
    void UpdateStopEndsThrough(int col, int row);
    int SquareFactor(int col, int row) const;
    int HandFactor(int i) const; // hand i of HandList(), 1 ... Count
    int HandScore(int i) const { return HandFactor(i) * HandPoints[HandList_.Hands[i].Category]; }

    // Allowed squares for the next card of the move.
    void UpdateAllowedSlots();
    bool ReachesLeft(int col, int row) const;
    bool ReachesRight(int col, int row) const;
    bool ReachesUp(int col, int row) const;
    bool ReachesDown(int col, int row) const;
    void ReachesAny(int col, int row);
    void ExtendRow();
    void ExtendColumn();
    bool HasVerticalNeighbour(int col, int row) const;
    bool HasHorizontalNeighbour(int col, int row) const;

    // Same card twice: CardInLines is the picker's test, CardTwiceInLine the one
    // every placement passes.
    bool CardInLines(TPlayingCard card, int col, int row) const;
    bool CardTwiceInLine(TPlayingCard card, int col, int row) const;

private:
    static void Repaint(TBoardHost* host)
    {
        if (host)
            host->BoardChanged();
    }
    bool ClassifyRun(const TPlayingCard* cards, int length) const;
    bool AddHand(int length, int col, int row, bool horizontal, const TPlayingCard* run);
    bool CheckLine(int col, int row, bool horizontal);
    bool Reaches(int col, int row, int dc, int dr) const;
    void ExtendLine(bool horizontal);
    void WalkAroundFirstCard(bool horizontal);
    template <class F>
    void ForEachRunCard(int col, int row, F&& visit) const;

    static constexpr bool InMoveRange(int i) { return i >= 1 && i <= MaxMoveCards; }
    // Puts the square of a waiting Joker back as it was before the drop.
    void UndoPickDisplay();

    // A Joker dropped and shown on its square until its card is picked.
    struct TPick {
        TSlotPos Square{};
        TPlayingCard SavedCard = NoCard;
        bool bSavedJoker = false;
        bool bCoversPrintedJoker = false;
        TPlayingCard Dropped = NoCard;
    };
    std::optional<TPick> pick_;

    bool bFirstMove_ = true;
    int iPlayerMovesMade_ = 0;
    std::array<TSlotPos, MaxMoveCards + 1> MoveSlots_{};     // [1 ... iPlayerMovesMade_]
    std::array<TSlotPos, MaxMoveCards + 1> LastMoveSlots_{}; // [1 ... iLastMoveCardCount_]
    int iLastMoveCardCount_ = 0;
    bool bCurrentHandIsHorizontal_ = false;
    THandList HandList_;
    bool bHighScoringGame_ = true;
};

} // namespace tarnwick
