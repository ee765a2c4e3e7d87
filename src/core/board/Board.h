#pragma once
// The 11 x 11 board: its grids, the move being built, and every rule that works
// on them (placing and lifting, hand recognition, validation, stop ends,
// scoring, allowed squares, the same-card-twice tests). The grids and the move
// are public for reading; change them through the operations. A board is a
// plain value: its owner is passed to the operations that tell it something,
// and a copy keeps nothing of the board it was copied from but its state.

#include "BoardHost.h"
#include "BoardTypes.h"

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

    // The move being built.
    bool bFirstMove = true;
    int iPlayerMovesMade = 0;
    std::array<TSlotPos, MaxMoveCards + 1> MoveSlots{};     // [1 ... iPlayerMovesMade]
    std::array<TSlotPos, MaxMoveCards + 1> LastMoveSlots{}; // [1 ... iLastMoveCardCount]
    int iLastMoveCardCount = 0;

    // The result of the last ValidateMove.
    bool bCurrentHandIsHorizontal = false;
    THandList HandList;

    bool Occupied(int col, int row) const { return Cards[col][row].Suite != SuiteNone; }

    // Placing and lifting. `host` hears of the picker, the messages, the Joker
    // events and the repaints; without one a board keeps silent.
    void ResetBoard();
    void FinishMove();
    void UpdateAllSlots(TBoardHost* host = nullptr);
    void ClearAllowedSlots();
    // A card dropped on square (col, row): a Joker opens the picker, a real
    // card may recover the Joker standing for it; false when refused.
    bool DropCard(TPlayingCard card, int col, int row, TBoardHost* host = nullptr);
    bool PutCard(TPlayingCard card, int col, int row, TBoardHost* host = nullptr);
    // Takes a card of the current move off the board; NoCard if (col, row) is not one.
    TPlayingCard LiftCard(int col, int row, TBoardHost* host = nullptr);
    TSquareKind SlotKind(int col, int row) const;
    int CardCount() const;

    // Hand recognition: append to HandList and return true when the run is a hand.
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
    int SquareFactor(int col, int row) const;
    int HandFactor(int i) const; // hand i of HandList, 1 ... Count
    int HandScore(int i) const { return HandFactor(i) * HandPoints[HandList.Hands[i].Category]; }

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

    bool bHighScoringGame_ = true;
};

} // namespace tarnwick
