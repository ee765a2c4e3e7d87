// The clock and the end of a game: one second's tick, the move timer's
// time-out, the end-of-game trigger, the results' steps and the game's record.
#include "Game.h"

#include "ScoreRules.h"

namespace tarnwick {

// ---------------------------------------------------------------- time

TAnswer TGame::Tick()
{
    const TAction action(*this);
    // The end-of-game trigger was armed before the count-down, so it ticks first.
    if (bEndOfGameTimerEnabled_) {
        const TOutcome outcome = EndOfGameTimerTimer();
        if (outcome == TOutcome::GameOver)
            return outcome;
    }
    if (moveTimer_.bEnabled())
        return CountDownTimerTimer();
    return TOutcome::None;
}

TOutcome TGame::EndOfGameTimerTimer()
{
    if (GameState_ != gsGameOver || bEndOfGameStarted_)
        return TOutcome::None;
    bEndOfGameStarted_ = true;
    ShowEndOfGame();
    return TOutcome::GameOver;
}

void TGame::ShowEndOfGame()
{
    TakeFinalSnapshot();
    bEndOfGameTimerEnabled_ = false;
    moveTimer_.Stop();
    form_.TimePanelText.clear();
    Changed();
}

TOutcome TGame::CountDownTimerTimer()
{
    // The time-out waits for a held card to be let go, and never cuts into a commit.
    switch (moveTimer_.Step(bCardDragging_ || Busy(), bMoveCommitting_)) {
    case TMoveTimer::TStep::Idle:
    case TMoveTimer::TStep::Waiting:
        return TOutcome::None;
    case TMoveTimer::TStep::Counted:
        form_.TimePanelText = moveTimer_.PanelText();
        Changed();
        return TOutcome::None;
    case TMoveTimer::TStep::RanOut:
        break;
    }
    form_.TimePanelText.clear();
    if (!IsLocalTurn() || !Playing()) {
        Changed();
        return TOutcome::None;
    }
    const int local = GameGlobals_.iLocalPlayer;
    if (deck_.Count() != 0) {
        if (CountSwapMarks() == 0)
            ReturnMoveToRack();
        else
            UnmarkSwaps();
        UpdateFormState();
        JournalAction(TJournalAction::TimeOut);
        TimeOutSwap();
        AddPlayerMessage(local, "You did not complete a move within the time limit and have swapped a card");
        NextPlayer();
    } else {
        if (CountSwapMarks() == 0)
            ReturnMoveToRack();
        else
            UnmarkSwaps();
        UpdateFormState();
        JournalAction(TJournalAction::TimeOut);
        GameGlobals_.aPlayerPassed[local] = true;
        // The extra leading blank is meant as it stands: the line has always been written so.
        AddPlayerMessage(local, " You did not complete a move within the time limit and have passed");
        NextPlayer();
    }
    UpdateJokerCount();
    Changed();
    return TOutcome::TimeOut;
}

void TGame::TimeOutSwap()
{
    int eligible[RackSize];
    int count = 0;
    for (int slot = 1; slot <= RackSize; ++slot)
        if (IsCardTag(playerCardImages_[slot]))
            eligible[count++] = slot;
    if (count == 0)
        return;
    const int slot = eligible[random_.UniformIndex(count)];
    playerCardImages_[slot] -= SwapMarkOffset;
    bMoveCommitting_ = true;
    moveTimer_.Hold();
    form_.TimePanelText.clear();

    deck_.ReturnCard(CodeToCard(playerCardImages_[slot] + SwapMarkOffset));
    playerCardImages_[slot] = RackEmptyTag;
    TDealtCards dealt;
    deck_.Deal(1, dealt);
    DealToRack(dealt);
    ChangeKindScore(SwapCharge);
    GameGlobals_.aPlayerCardsLeft[GameGlobals_.iLocalPlayer] = CountRackCards();
}

// ---------------------------------------------------------------- end of game

void TGame::EndGameNow()
{
    const TAction action(*this);
    if (!Playing())
        return;
    CancelPick();
    if (bLifted_)
        CancelBoardDrag();
    JournalAction(TJournalAction::End);
    GameState_ = gsGameOver;
    Changed();
}

TJokerPenalty TGame::OpenResults()
{
    const TAction action(*this);
    TJokerPenalty penalty;
    if (GameState_ != gsGameOver)
        return penalty;
    if (!bEndOfGameStarted_) {
        bEndOfGameStarted_ = true;
        bEndOfGameTimerEnabled_ = false;
        moveTimer_.Stop();
        form_.TimePanelText.clear();
    }
    const int local = GameGlobals_.iLocalPlayer;
    penalty.Jokers = GameGlobals_.aPlayerJokers[local];
    penalty.Points = -JokerPenalty * penalty.Jokers;
    // The dialog can be activated more than once while it is up (the screenshot's
    // save dialog hands the focus back to it); the Jokers are charged only once.
    if (bResultsOpened_)
        return penalty;
    bResultsOpened_ = true;
    TakeFinalSnapshot();
    iRecordCardsLeft_ = form_.iCardsLeftLabel;
    iRecordJokers_ = penalty.Jokers;

    board_.ClearLastMove();
    board_.ClearAllowedSlots();
    BoardChanged();
    if (penalty.Jokers > 0) {
        const int n = penalty.Jokers;
        AddPlayerMessage(local, "You have received a penalty of " + std::to_string(penalty.Points) +
                                    " points for having " +
                                    (n == 1 ? std::string("a Joker at the end of the game")
                                            : std::to_string(n) + " Jokers at the end of the game"));
        ChangeKindScore(JokerPenalty * n);
    }
    Changed();
    return penalty;
}

bool TGame::CountDownCard()
{
    const TAction action(*this);
    if (GameState_ != gsGameOver || !bResultsOpened_)
        return false;
    const int cards = form_.iCardsLeftLabel;
    if (cards < 1)
        return false;
    form_.iCardsLeftLabel = cards - 1;
    ChangeKindScore(CardLeftCharge);
    View().PlaySound("score.wav");
    Changed();
    return true;
}

TGameRecord TGame::CloseResults()
{
    const TAction action(*this);
    if (GameState_ != gsGameOver)
        return Record();
    // However the dialog closed, the cards it had not yet counted are charged:
    // the record and the statistics hold the finished score.
    OpenResults();
    while (CountDownCard()) {
    }
    TGameRecord record = Record();
    AbandonGame();
    return record;
}

bool TGame::RunResults()
{
    const TAction action(*this);
    if (GameState_ != gsGameOver)
        return false;
    CloseResults();
    return true;
}

TGameRecord TGame::Record() const
{
    TGameRecord record;
    record.Name = settings_.PlayerName;
    record.bHighScoring = settings_.bHighScoringGame;
    record.iTimeChoice = settings_.iGameTimeChoice;
    record.iScore = GameGlobals_.aPlayerScore[GameGlobals_.iLocalPlayer];
    record.iCardsLeft = bResultsOpened_ ? iRecordCardsLeft_ : form_.iCardsLeftLabel;
    record.iJokersLeft = bResultsOpened_ ? iRecordJokers_ : GameGlobals_.aPlayerJokers[GameGlobals_.iLocalPlayer];
    record.iMovesMade = iMovesMade_;
    record.Deal = dealNumber_.value_or(0);
    if (bJournalReplayable_)
        record.Journal = journal_;
    return record;
}

// ---------------------------------------------------------------- history and export

void TGame::TakeSnapshot()
{
    history_.Take(board_);
}

void TGame::TakeFinalSnapshot()
{
    // Snapshots are taken as cards are dropped and moves accepted, not when an
    // UNDO takes cards back: the results' last frame and the saved picture
    // must still show the board the game ended with.
    if (!history_.ShowsLast(board_))
        TakeSnapshot();
}

} // namespace tarnwick
