#pragma once
// The game flow of one run: new game and deal, the turn cycle, committing a
// move or a swap, pass, undo, the move timer, the end of a game, Jokers, the
// rack's drag and drop, sorting and the move export. The game owns the
// generator, the deck, the board, the rack and the board history; the screen is
// reached only through TGameView. Time comes in as Tick() calls, one per second.
//
// Player actions return what became of them. An action whose control is
// disabled, or that the phase of the game does not allow, changes nothing and
// returns TOutcome::NotAvailable.

#include "BoardHistory.h"
#include "GameGlobals.h"
#include "GameView.h"
#include "MoveSearch.h"
#include "Position.h"
#include "Refusal.h"
#include "board/Board.h"
#include "cards/CardDeck.h"
#include "cards/Random.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {

enum class TOutcome : std::uint8_t {
    None,         // nothing to report (a tick that only counted down, a sort)
    Placed,       // a card now lies on the board as part of the move, or recovered a Joker
    Moved,        // the rack changed without touching the board (rack move, mark, unmark)
    Refused,      // the card went back where it came from, with "whoops.wav"
    Accepted,     // OK committed the move (and any swap after it)
    Rejected,     // OK found the move illegal and showed a rule dialog
    Swapped,      // OK swapped the marked cards
    Passed,       // PASS ended the turn
    PassRefused,  // PASS with cards in the deck: the knocking rules dialog
    Undone,       // UNDO took the move or the marks back
    TimeOut,      // the move timer ran out: a random swap, or a pass with an empty deck
    GameOver,     // the end-of-game sequence began (TGameView::EndOfGame was called)
    NotAvailable, // disabled control or wrong phase: nothing changed
};

// What the main window's controls show (UpdateFormState, ShowScores, ShowCardsLeft, ...).
struct TFormState {
    bool bOkEnabled = false;
    bool bPassEnabled = false;
    bool bUndoEnabled = false;
    std::string PlayerName;       // player 1's name panel
    std::string PlayerBoxCaption; // "One Player" once a game started
    int iScoreLabel = 0;          // Player1ScoreLbl
    int iCardsLeftLabel = 0;      // Player1CardsLeftLbl (7 while the deck can still fill the rack)
    int iDeckLabel = 52;          // cardCountLbl
    std::string TimePanelText;    // the status bar's time panel
};

// A hand of the current move as painting shows it.
struct THandView {
    std::string Name;
    int Col = 0;
    int Row = 0;
    int Length = 0;
    bool Horizontal = false;
    int Points = 0; // hand points times the hand's factor
};

struct TMoveView {
    bool bLegal = false;
    std::vector<THandView> Hands;
};

// The Joker penalty charged when the results dialog opens.
struct TJokerPenalty {
    int Jokers = 0;
    int Points = 0; // 50 per Joker
};

class TGame : private TBoardHost {
public:
    explicit TGame(TGameView* view = nullptr, std::uint64_t seed = 0);
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    void SetView(TGameView* view);
    // Seeds the one generator that shuffles the deck and chooses the time-out swap.
    void Seed(std::uint64_t seed) { random_.Seed(seed); }

    // ---------------------------------------------------------------- a game
    // Starts a game with the setup dialog's settings: resets the board, deals
    // seven cards, 150 points, arms the move timer, takes the first snapshot.
    void NewGame(const TGameSettings& settings);
    // "Start a New Game" and the close of the results dialog: stops the timers,
    // the game becomes idle, the message box is emptied, the passed flags are
    // cleared and a start is pending (the window then opens the setup dialog).
    void AbandonGame();
    const TGameSettings& Settings() const { return settings_; }

    // ---------------------------------------------------------------- rack drags
    // Rack slot `slot` dropped with its picture on square (col, row). A Joker
    // opens the card picker through the view. Refused (with "whoops.wav") unless
    // the board takes it; a marked card, a provisional Joker or any mark in the
    // rack keeps the card off the board.
    TOutcome DropRackCardOnBoard(int slot, int col, int row);
    // Rack slot dropped on the deck: marks or unmarks it for swapping.
    TOutcome DropRackCardOnDeck(int slot);
    // Rack slot dropped on rack slot `target`: moves or exchanges the two.
    TOutcome DropRackCardOnRack(int slot, int target);
    // Rack slot dropped where nothing takes it.
    TOutcome DropRackCardNowhere(int slot);
    // Double-click on a rack slot: marks or unmarks it, only while no card of the move lies on the board.
    TOutcome DoubleClickRackCard(int slot);
    // The deck dragged onto rack slot `slot` (0: dropped beside the rack).
    TOutcome DragDeckToRack(int slot);
    // Whether a drag of the deck may start (else it is refused with "whoops.wav").
    bool CanDragDeck() const;
    // The rack card the player presses on: "whoops.wav" and false for an empty slot;
    // the default beep for a marked card. Purely a notice; drops do not require it.
    bool PressRackCard(int slot);

    // ---------------------------------------------------------------- board drags
    // Picks up a card of the current move from (col, row); false (silently) if
    // there is none. A Joker of this move becomes a Joker again; a card on a
    // Joker square gives its printed Joker back and takes the provisional Joker
    // out of the rack. Until the drag ends, LiftedCard() is in the player's hand.
    bool BeginBoardDrag(int col, int row);
    bool HasLiftedCard() const { return bLifted_; }
    TPlayingCard LiftedCard() const { return LiftedCard_; }
    // Drops the lifted card on (col, row); on refusal the card goes back to
    // where it was, with "whoops.wav".
    TOutcome DropLiftedCard(int col, int row);
    // Drops the lifted card on rack slot `slot` (the lowest empty slot if that
    // one is taken; 0 for a point beside the rack); refused as above.
    TOutcome DropLiftedCardOnRack(int slot);
    // The lifted card was let go where nothing takes it.
    TOutcome CancelBoardDrag();
    // The engine's one-step forms: a drag from (col, row) to (col2, row2) / to a rack slot.
    TOutcome ShiftMoveCard(int col, int row, int col2, int row2);
    TOutcome LiftMoveCard(int col, int row, int slot);

    // While set, the move timer does not time out (a card is held with the mouse).
    void SetCardDragging(bool dragging) { bCardDragging = dragging; }

    // ---------------------------------------------------------------- buttons
    TOutcome OkClick();
    TOutcome PassClick();
    TOutcome UndoClick();
    // The sort bars: high to low (left) or low to high (right). Works at any time.
    void SortRack(bool highToLow);

    // ---------------------------------------------------------------- time
    // One second passes: the end-of-game trigger, then the move count-down.
    TOutcome Tick();

    // ---------------------------------------------------------------- end of game
    // The "Cards Left" header shortcut: the game ends at the next tick.
    void EndGameNow();
    bool IsOver() const { return GameState == gsGameOver; }
    // The results dialog opened: clears the last-move stars and the allowed
    // squares, and charges 50 points per Joker still held (with its message).
    TJokerPenalty OpenResults();
    // One step of the count-down: the cards-left label drops by one, the score
    // by 10 (rises in the low-scoring game), "score.wav". False once nothing is left.
    bool CountDownCard();
    // The results dialog closed with OK: the game becomes idle (AbandonGame's steps).
    void CloseResults();
    // Everything above in one go, as when the dialog runs to its end; false unless the game is over.
    bool RunResults();

    // ---------------------------------------------------------------- history, export
    // The "Name" header click: a board snapshot.
    void TakeSnapshot();
    // The move export of the whole history to `path`; false with a reason on failure.
    bool ExportMoves(const std::string& path, std::string& error) const;

    // ---------------------------------------------------------------- position set-up
    // For tests and analysis. Each call takes a move in progress back first,
    // then recomputes everything derived as at the start of
    // a turn. A card placed on a Joker square removes its printed Joker; a Joker
    // card given for a Joker square puts the printed Joker back; NoCard empties
    // the square. False for a square off the board.
    //
    // With `problem`, the result must be a position a game could hold (see
    // Position.h): a card set on the board leaves the deck and the rack, a card
    // set in the rack leaves the deck, Jokers set beyond four come off the
    // printed squares; anything else impossible returns false with the reason,
    // changing nothing.
    bool SetupBoardCard(int col, int row, TPlayingCard card, bool joker, std::string* problem = nullptr);
    // Tags for slots 1 ... 7: card codes, 53 (Joker), RackEmptyTag or a marked card (code - 999).
    bool SetupRack(const std::array<int, 8>& tags, std::string* problem = nullptr);
    // The draw pile, top card first (codes 0 ... 51); the returned pile is emptied.
    bool SetupDeck(const std::vector<int>& codes, std::string* problem = nullptr);
    // The position a set-up starts from: the current move back in the rack.
    TPosition SettledPosition() const;
    void SetupScore(int score);

    // ---------------------------------------------------------------- reading
    const TBoard& Board() const { return board_; }
    TBoard& Board() { return board_; }
    const TCardDeck& Deck() const { return deck_; }
    const TBoardHistory& History() const { return history_; }
    int RackTag(int slot) const { return slot >= 1 && slot <= RackSize ? playerCardImages[slot] : RackEmptyTag; }
    TFormState FormState() const;
    const std::vector<std::string>& Messages() const { return messages_; }
    // Runs the validation that painting runs (no messages) and reports its hands.
    TMoveView PaintValidation();
    // Whether the picker greys out `code` for a Joker dropped on (col, row).
    bool PickerExcludes(int col, int row, int code) const;
    // Whether dropping rack slot `slot` on (col, row) would open the card picker.
    bool DropOpensPicker(int slot, int col, int row) const;
    // Whether dropping the card of the move on (col, row) onto (col2, row2) would open it.
    bool ShiftOpensPicker(int col, int row, int col2, int row2) const;
    // The best moves of the current position (see MoveSearch.h).
    TMoveAnalysis Analyse(int limit, bool count = true) const;
    // Why the last refused drop or drag was refused.
    const TRefusalNote& LastRefusal() const { return refusal_; }

    int CountRackCards() const;
    int CountSwapMarks() const;
    int CountRackJokers() const; // Tag 53 only

    static bool IsJokerSquare(int col, int row);
    bool MoveCoversJokerSquare() const;
    // The Joker squares whose printed Joker the current move took, in the order
    // taken; the rack holds one provisional Joker for each.
    const std::vector<TSlotPos>& CoveredJokerSquares() const { return coveredSquares_; }

    // ---------------------------------------------------------------- state
    TDPGlobals GameGlobals;
    TGameState GameState = gsIdle;
    bool HighScoringGame = true;
    std::array<int, RackSize + 1> playerCardImages{}; // rack Tags [1 ... 7]

    bool bStartPending = true;
    bool bMoveCommitting = false;
    bool bCardDragging = false;
    bool bEndOfGameStarted = false;
    int iEndOfGameTicks = 0;
    bool bCountDownEnabled = false; // CountDownTimer
    bool bAnimateEnabled = false;   // AnimateTimer
    int iCountDownTag = CountDownStopped;

    // Joker events of the last drop. bPrintedJokerCovered holds while a card of
    // the move covers a printed Joker; CoveredJokerSquare is the last one covered.
    bool bJokerChanged = false;
    bool bJokerRecovered = false;
    bool bPrintedJokerCovered = false;
    TSlotPos CoveredJokerSquare{};
    TPlayingCard CoveringCard = NoCard;
    TPlayingCard PickedJokerCard = NoCard;

private:
    // TBoardHost
    int PickJokerCard(int col, int row) override;
    void ShowCardTwice() override;
    void ShowMiddleSquareMessage() override;
    void BoardChanged() override;
    bool IsHighScoringGame() const override { return HighScoringGame; }
    void JokerRecovered(int col, int row) override;
    void PrintedJokerCovered(int col, int row, TPlayingCard coveringCard) override;
    void JokerChanged(int col, int row, TPlayingCard picked) override;

    TGameView& View() const { return *view_; }
    bool Playing() const { return GameState == gsPlaying; }
    bool ValidSlot(int slot) const { return slot >= 1 && slot <= RackSize; }
    int FirstEmptySlot() const;
    void Whoops(TRefusal why);
    // Why the board refused the card dropped on (col, row); read while the board stands as before the drop.
    TRefusal BoardRefusal(int col, int row) const;
    TRefusal SwapMarkRefusal(int slot) const;
    void Changed();

    void AddPlayerMessage(int player, const std::string& text);
    void ClearMessages();
    void ClearRack();
    void DealToRack(const TDealtCards& dealt);
    void UpdateJokerCount();
    void UpdateFormState();
    void ShowScores();
    void ShowCardsLeft();
    void ShowDeckCount();
    void NextPlayer();
    void SetCurrentPlayer(int player, bool moveMade);
    bool ToggleSwapMark(int slot);
    void ToggleMark(int slot);
    void ReturnMoveToRack();
    void UnmarkSwaps();
    void SwapMarkedCards();
    void TimeOutSwap();
    TOutcome CountDownTimerTimer();
    TOutcome AnimateTimerTimer();
    void ShowEndOfGame();
    void RejectMove();
    void ChangeScore(int points);
    void PrepareSetup();
    // Applies a position that passed the check: board, rack and deck.
    void ApplyPosition(const TPosition& position);
    void RecomputeAfterSetup();
    void ClearCovered();
    void RestoreLift();
    void EndLift();
    TOutcome RackDropChecks(int slot) const;

    struct TLiftSave {
        TBoard Board;
        std::array<int, RackSize + 1> Rack{};
        std::vector<TSlotPos> Covered;
    };

    TGameView defaultView_;
    TGameView* view_;
    TRandom random_;
    TCardDeck deck_;
    TBoard board_;
    TBoardHistory history_;
    TGameSettings settings_;
    TFormState form_;
    std::vector<std::string> messages_;
    std::vector<TSlotPos> coveredSquares_;
    int iDraggedRackSlot_ = 0; // DraggedRackImage: the slot a Joker event of the board goes to
    bool bResultsOpened_ = false;
    bool bLifted_ = false;
    TPlayingCard LiftedCard_ = NoCard;
    TLiftSave liftSave_;
    TRefusalNote refusal_;
    // What the board reported during the drop in progress.
    bool bCardTwiceShown_ = false;
    bool bNoJokerCard_ = false;
};

} // namespace tarnwick
