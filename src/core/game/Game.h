#pragma once
// The game flow of one run: new game and deal, the turn cycle, committing a
// move or a swap, pass, undo, the move timer, the end of a game, Jokers, the
// rack's drag and drop and sorting (Game.cpp, GameDrag.cpp, GameClock.cpp).
// The game owns the generator, the deck, the board, the rack and the board
// history; its notices reach the screen through TGameView. Time comes in as
// Tick() calls, one per second.
//
// Player actions return what became of them and what the player must see or
// answer next (TAnswer): a rule dialog, the card picker, the results. The
// caller shows it once the action has returned; the game never waits on the
// screen halfway through an action. An action whose control is disabled, or
// that the phase of the game does not allow, changes nothing and returns
// TOutcome::NotAvailable.

#include "BoardHistory.h"
#include "DealNumber.h"
#include "GameGlobals.h"
#include "GameRecord.h"
#include "GameView.h"
#include "Journal.h"
#include "MoveSearch.h"
#include "MoveTimer.h"
#include "Position.h"
#include "PositionEditor.h"
#include "Rack.h"
#include "Refusal.h"
#include "RuleDialog.h"
#include "board/Board.h"
#include "cards/CardDeck.h"
#include "cards/Random.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

enum class TOutcome : std::uint8_t {
    None,         // nothing to report (a tick that only counted down, a sort)
    Placed,       // a card now lies on the board as part of the move, or recovered a Joker
    Moved,        // the rack changed without touching the board (rack move, mark, unmark)
    Refused,      // the card went back where it came from, with "whoops.wav"
    PickPending,  // a Joker lies on the board waiting for its card: ChoosePick or CancelPick
    Accepted,     // OK committed the move (and any swap after it)
    Rejected,     // OK found the move illegal: its rule dialog is due
    Swapped,      // OK swapped the marked cards
    Passed,       // PASS ended the turn
    PassRefused,  // PASS with cards in the deck: the knocking rules dialog is due
    Undone,       // UNDO took the move or the marks back
    TimeOut,      // the move timer ran out: a random swap, or a pass with an empty deck
    GameOver,     // the game has ended: the results are due (OpenResults ... CloseResults)
    NotAvailable, // disabled control or wrong phase: nothing changed
};

// What an action came to, and what the player must see before going on.
struct TAnswer {
    TAnswer() = default;
    TAnswer(TOutcome outcome) : Outcome(outcome) {} // NOLINT: an outcome alone asks nothing more
    TAnswer(TOutcome outcome, std::optional<TRuleDialog> dialog, bool middleSquare = false)
        : Outcome(outcome), Dialog(dialog), bMiddleSquare(middleSquare)
    {
    }
    operator TOutcome() const { return Outcome; } // NOLINT: read as the outcome where that is all that counts

    TOutcome Outcome = TOutcome::None;
    // The broken rule's dialog, shown after any box below.
    std::optional<TRuleDialog> Dialog;
    // The first move has no card on the middle square: MiddleSquareText in a box.
    bool bMiddleSquare = false;
};

// What the main window's controls show (UpdateFormState, ShowScores, ShowCardsLeft, ...).
// The buttons, the score and the deck count are worked out from the game when
// asked for; the cards-left label and the time panel keep their own text.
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

// Where a rack card picked up may be carried: the board only while it can
// still be placed there, the deck while it can be marked.
enum class TRackReach : std::uint8_t {
    RackOnly,    // out of turn, or a provisional Joker, which only moves within the rack
    RackAndDeck, // cards are marked: a card can join or leave the swap, not the board
    Anywhere,
};

// What a hint can say before any search: nothing when no move is the
// player's to make, "take back" while cards of a move lie on the board.
enum class THintBlock : std::uint8_t { None, NoMoveNow, MoveOnBoard };
// What a hint advises once the search is done.
enum class THintAdvice : std::uint8_t {
    Move, // the best move found
    Swap, // no card can be placed and the deck holds cards
    Pass, // no card can be placed and the deck is empty
};

// The card Backspace took back: the square it left and the rack slot it went to.
struct TTakenBack {
    TSlotPos From{};
    int Slot = 0; // 0: nothing was taken back
};

// The Joker penalty charged when the results dialog opens.
struct TJokerPenalty {
    int Jokers = 0;
    int Points = 0; // 50 per Joker
};

class TGame : private TBoardHost {
    // Sets positions for tests and analysis through the game's own steps.
    friend class TPositionEditor;

public:
    explicit TGame(TGameView* view = nullptr, std::uint64_t seed = 0);
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    void SetView(TGameView* view);
    // The view the game reports to now (its own silent one when none was given).
    TGameView* CurrentView() const { return view_; }
    // Seeds the one generator that shuffles the deck and chooses the time-out
    // swap. The next NewGame deals from this seed alone: it is that game's deal number.
    void Seed(std::uint64_t seed)
    {
        random_.Seed(seed);
        pendingDeal_ = seed;
    }
    // The number this game was dealt from; none when it was dealt by a
    // generator already in use (a game started without a Seed before it).
    std::optional<std::uint64_t> DealNumber() const { return dealNumber_; }
    // The deal numbers the window and the engine deal their games from.
    TDealNumbers& DealNumbers() { return deals_; }
    // Moves of this game committed with OK (swaps and passes are no moves).
    int MovesMade() const { return iMovesMade_; }
    // What decided this game so far (see Journal.h). It replays the game only
    // when JournalReplayable(): the game was dealt from a deal number and no
    // position was set up by hand.
    const TGameJournal& Journal() const { return journal_; }
    bool JournalReplayable() const { return bJournalReplayable_; }
    // The player has put something into this game: it is being played and a
    // turn has ended (a move, a swap or a time-out). A game just dealt, even
    // with cards laid out for its first move, loses nothing by starting over.
    bool bGameUnderWay() const { return Playing() && iTurnsEnded_ > 0; }

    // ---------------------------------------------------------------- a game
    // Starts a game with the setup dialog's settings: resets the board, deals
    // seven cards, 150 points, arms the move timer, takes the first snapshot.
    void NewGame(const TGameSettings& settings);
    // The same, dealt from `deal`, which becomes the game's DealNumber.
    void NewGame(const TGameSettings& settings, std::uint64_t deal);
    // The same, dealt from the next of DealNumbers().
    void NewNextDeal(const TGameSettings& settings) { NewGame(settings, deals_.Next()); }
    // "Start a New Game" and the close of the results dialog: stops the timers,
    // the game becomes idle, the message box is emptied, the passed flags are
    // cleared and a start is pending (the window then opens the setup dialog).
    void AbandonGame();
    const TGameSettings& Settings() const { return settings_; }

    // ---------------------------------------------------------------- rack drags
    // Rack slot `slot` dropped with its picture on square (col, row). A Joker
    // that may lie there waits for its card (PickPending). Refused (with
    // "whoops.wav") unless the board takes it; a marked card, a provisional
    // Joker or any mark in the rack keeps the card off the board.
    TAnswer DropRackCardOnBoard(int slot, int col, int row);
    // A rack card played onto the board in one go, as the keyboard's Space and
    // the engine's `drop` do: pressed (PressRackCard), then dropped on (col, row).
    TAnswer PlayRackCard(int slot, int col, int row);
    // Where rack slot `slot` may be carried once picked up.
    TRackReach RackCardReach(int slot) const;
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
    TAnswer DropLiftedCard(int col, int row);
    // Drops the lifted card on rack slot `slot` (the lowest empty slot if that
    // one is taken; 0 for a point beside the rack); refused as above.
    TOutcome DropLiftedCardOnRack(int slot);
    // The lifted card was let go where nothing takes it.
    TOutcome CancelBoardDrag();
    // The card a waiting Joker stands for (a code 0 ... 51): the drop goes on
    // as if the card had been dropped so; a card the picker greys out, or one
    // that cannot lie there, refuses the drop and the Joker goes back.
    TAnswer ChoosePick(int code);
    // The picker closed without a card: the drop is refused.
    TAnswer CancelPick();
    // The square of the Joker waiting for its card, if one is.
    std::optional<TSlotPos> PendingPick() const { return board_.PendingPick(); }

    // The engine's one-step forms: a drag from (col, row) to (col2, row2) / to a rack slot.
    TAnswer ShiftMoveCard(int col, int row, int col2, int row2);
    TOutcome LiftMoveCard(int col, int row, int slot);
    // Backspace: the last card placed in this move goes back into the rack,
    // to the first slot that was empty before it was lifted.
    TTakenBack TakeBackLastCard();

    // While set, the move timer does not time out (a card is held with the mouse).
    void SetCardDragging(bool dragging) { bCardDragging_ = dragging; }

    // ---------------------------------------------------------------- buttons
    TAnswer OkClick();
    TAnswer PassClick();
    TOutcome UndoClick();
    // The sort bars: high to low (left) or low to high (right). Works at any time.
    void SortRack(bool highToLow);

    // ---------------------------------------------------------------- time
    // One second passes: the end-of-game trigger, then the move count-down.
    // GameOver: the results are due.
    TAnswer Tick();

    // ---------------------------------------------------------------- end of game
    // The "Cards Left" header shortcut: the game ends at the next tick.
    void EndGameNow();
    bool IsOver() const { return GameState_ == gsGameOver; }
    // The results dialog opened: clears the last-move stars and the allowed
    // squares, and charges 50 points per Joker still held (with its message).
    TJokerPenalty OpenResults();
    // One step of the count-down: the cards-left label drops by one, the score
    // by 10 (rises in the low-scoring game), "score.wav". False once nothing is left.
    bool CountDownCard();
    // The results dialog closed, however it closed (OK, or the session ending
    // during the count-down): the cards still left are charged, and the game
    // becomes idle (AbandonGame's steps). The finished game's record, undated.
    TGameRecord CloseResults();
    // Everything above in one go, as when the dialog runs to its end; false unless the game is over.
    bool RunResults();
    // This game's record, complete once the results have counted down; the
    // cards and Jokers left are those the results dialog found.
    TGameRecord Record() const;

    // ---------------------------------------------------------------- the window's start
    // The window was activated with a start pending: the board is emptied and
    // the game is starting while the setup dialog is up.
    void PrepareStart();
    // The setup dialog was quit: no game is dealt and none is pending any more.
    void CancelStart();

    // ---------------------------------------------------------------- history
    // The "Name" header click: a board snapshot.
    void TakeSnapshot();

    // ---------------------------------------------------------------- reading
    const TBoard& Board() const { return board_; }
    const TCardDeck& Deck() const { return deck_; }
    const TBoardHistory& History() const { return history_; }
    const TDPGlobals& GameGlobals() const { return GameGlobals_; }
    TGameState GameState() const { return GameState_; }
    bool HighScoringGame() const { return HighScoringGame_; }
    const TRack& playerCardImages() const { return playerCardImages_; }
    int RackTag(int slot) const { return TRack::ValidSlot(slot) ? playerCardImages_[slot] : RackEmptyTag; }
    bool IsLocalTurn() const { return GameGlobals_.iCurrentPlayer == GameGlobals_.iLocalPlayer; }
    // A start is pending until the setup dialog deals a game (or is quit).
    bool bStartPending() const { return bStartPending_; }
    // A card is held with the mouse.
    bool bCardDragging() const { return bCardDragging_; }
    bool bEndOfGameStarted() const { return bEndOfGameStarted_; }
    // The two one-second timers the window runs: the end-of-game trigger
    // (AnimateTimer) and the move count-down (CountDownTimer).
    bool bEndOfGameTimerEnabled() const { return bEndOfGameTimerEnabled_; }
    bool bCountDownEnabled() const { return moveTimer_.bEnabled(); }
    // Seconds left for the move, or CountDownStopped while a commit holds the count-down.
    int iCountDownTag() const { return moveTimer_.iTag(); }
    TFormState FormState() const;
    const std::vector<std::string>& Messages() const { return messages_; }
    // The validation that painting shows (no messages), run without touching the board.
    TMoveView PaintValidation() const { return board_.MoveValidation(); }
    // Whether the picker greys out `code` for a Joker dropped on (col, row).
    bool PickerExcludes(int col, int row, int code) const;
    // Whether dropping rack slot `slot` on (col, row) would open the card picker.
    bool DropOpensPicker(int slot, int col, int row) const;
    // Whether dropping the card of the move on (col, row) onto (col2, row2) would open it.
    bool ShiftOpensPicker(int col, int row, int col2, int row2) const;
    // Whether that picker greys out `code`: it reads the board once the card has
    // left (col, row), with the printed Joker it had covered back in its place.
    bool ShiftPickerExcludes(int col, int row, int col2, int row2, int code) const;
    // The best moves of the current position (see MoveSearch.h).
    TMoveAnalysis Analyse(int limit, bool count = true) const;
    // Caps this game's searches (see SearchMoves' `stepCap`; 0, the default: none).
    void CapSearchSteps(std::size_t steps) { searchStepCap_ = steps; }
    std::size_t SearchStepCap() const { return searchStepCap_; }
    // The hint's preconditions, and its advice from a search of this position.
    THintBlock HintBlock() const;
    THintAdvice HintAdvice(const TMoveAnalysis& analysis) const;
    // Why the last refused drop or drag was refused.
    const TRefusalNote& LastRefusal() const { return refusal_; }

    int CountRackCards() const;
    int CountSwapMarks() const;
    int CountRackJokers() const; // Tag 53 only

    bool MoveCoversJokerSquare() const;
    // The Joker squares whose printed Joker the current move took, in the order
    // taken; the rack holds one provisional Joker for each.
    const std::vector<TSlotPos>& CoveredJokerSquares() const { return coveredSquares_; }
    // Whether a card of the move covers a printed Joker, and the last square so covered.
    bool bPrintedJokerCovered() const { return !coveredSquares_.empty(); }
    TSlotPos CoveredJokerSquare() const { return coveredSquares_.empty() ? TSlotPos{} : coveredSquares_.back(); }

private:
    // TBoardHost
    void ShowCardTwice() override;
    void ShowMiddleSquareMessage() override;
    void BoardChanged() override;
    void JokerRecovered(int col, int row) override;
    void PrintedJokerCovered(int col, int row, TPlayingCard coveringCard) override;

    // Every public action holds one: the notices of everything it changes are
    // gathered into one TGameView::StateChanged when the outermost one ends.
    class TAction {
    public:
        explicit TAction(TGame& game) : game_(game) { ++game_.iActionDepth_; }
        ~TAction();
        TAction(const TAction&) = delete;
        TAction& operator=(const TAction&) = delete;

    private:
        TGame& game_;
    };

    TGameView& View() const { return *view_; }
    bool Playing() const { return GameState_ == gsPlaying; }
    // A card is in the player's hand, or a Joker waits for its card: nothing
    // else may happen to the move until that is settled.
    bool Busy() const { return bLifted_ || pickSlot_.has_value(); }
    static bool ValidSlot(int slot) { return TRack::ValidSlot(slot); }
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
    void ShowCardsLeft();
    void NextPlayer();
    void SetCurrentPlayer(int player, bool moveMade);
    bool ToggleSwapMark(int slot);
    void ToggleMark(int slot);
    void ReturnMoveToRack();
    void UnmarkSwaps();
    void SwapMarkedCards();
    void TimeOutSwap();
    TOutcome CountDownTimerTimer();
    TOutcome EndOfGameTimerTimer();
    void ShowEndOfGame();
    // A snapshot of the board as the game ended, unless the newest one shows it already.
    void TakeFinalSnapshot();
    TAnswer RejectMove();
    // A refused drop's answer: the same-card rule has its dialog.
    static TAnswer Refusal(TRefusal why);
    // The rest of a rack card's drop once the board took it.
    TAnswer FinishRackDrop(int slot);
    TAnswer RefuseRackDrop(int col, int row);
    // The rest of the lifted card's drop once the board took it, or refused it.
    TAnswer FinishLiftedDrop();
    TAnswer RefuseLiftedDrop(int col, int row);
    // Why a rack card may not go to the board at all, before the board is asked.
    TRefusal RackCardHeld(int slot, int col, int row) const;
    void ChangeScore(int points);
    // A bonus or charge written as the high-scoring game counts it (see ScoreRules.h).
    void ChangeKindScore(int points);
    void PrepareSetup();
    // The position a set-up starts from: the current move back in the rack.
    TPosition SettledPosition() const;
    // Applies a position that passed the check: board, rack and deck.
    void ApplyPosition(const TPosition& position);
    void RecomputeAfterSetup();
    // Writes an action into the journal with the rack as it stands; a turn's
    // score is added when the turn changes.
    void JournalAction(TJournalAction action, std::vector<TJournalCard> cards = {});
    void ClearCovered();
    void RestoreLift();
    void EndLift();
    TOutcome RackDropChecks(int slot) const;
    // The lifted card into the rack (see DropLiftedCardOnRack); the slot it went to, 0 if refused.
    int PutLiftedCardInRack(int slot);
    // The board as a lift of the move's card on (col, row) leaves it, without its host.
    TBoard LiftedCopy(int col, int row) const;

    struct TLiftSave {
        TBoard Board;
        TRack Rack;
        std::vector<TSlotPos> Covered;
    };

    TDPGlobals GameGlobals_;
    TGameState GameState_ = gsIdle;
    bool HighScoringGame_ = true;
    std::size_t searchStepCap_ = 0;
    TRack playerCardImages_;

    bool bStartPending_ = true;
    bool bMoveCommitting_ = false;
    bool bCardDragging_ = false;
    bool bEndOfGameStarted_ = false;
    bool bEndOfGameTimerEnabled_ = false;
    TMoveTimer moveTimer_;
    // A real card of the last drop freed the Joker standing for it.
    bool bJokerRecovered_ = false;

    TGameView defaultView_;
    TGameView* view_;
    TRandom random_;
    TDealNumbers deals_;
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
    std::optional<std::uint64_t> pendingDeal_;
    std::optional<std::uint64_t> dealNumber_;
    int iMovesMade_ = 0;
    TGameJournal journal_;
    bool bJournalReplayable_ = false;
    int iTurnsEnded_ = 0;
    // What the results found when they opened, before their charges.
    int iRecordCardsLeft_ = 0;
    int iRecordJokers_ = 0;
    int iActionDepth_ = 0;
    bool bNoticeDue_ = false;
    TRefusalNote refusal_;
    // What the board reported during the drop in progress.
    bool bCardTwiceShown_ = false;
    bool bNoJokerCard_ = false;
    bool bMiddleSquareShown_ = false;
    // The rack slot of the Joker waiting for its card; 0 for the lifted card.
    std::optional<int> pickSlot_;
};

} // namespace tarnwick
