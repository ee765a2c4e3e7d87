/*
 * Runs a one-player card game from the deal to its end, changing board, rack, deck, score and
 * journal together. Cards laid on the board stay provisional until OkClick() accepts them; until
 * then UndoClick() can take them back, using the rack's special tags and coveredSquares_. A move,
 * a swap or a pass is journaled first, then settled, and then goes through NextPlayer() to
 * SetCurrentPlayer(), which tests for the end of the game and clears the move. Scores, cards left
 * and passed flags must therefore be up to date before NextPlayer() is called.
 */
#include "Game.h"

#include "ScoreRules.h"

#include <algorithm>
#include <utility>

namespace tarnwick {

namespace {

// The cards of the current move go back to the first empty rack slots; the
// provisional Jokers go, and the squares the move took its printed Jokers from
// get them back. The move count is left to the caller.
void ReturnMoveCards(TBoard& board, TRack& rack, const std::vector<TSlotPos>& covered)
{
    // Only the squares this move took their printed Jokers from get them back;
    // a card on a Joker square whose Joker went earlier leaves nothing to restore.
    if (!covered.empty())
        rack.ReplaceAll(ProvisionalJokerCode, RackEmptyTag);

    // Provisional Jokers were removed above to make room: after three cards are laid, one of them
    // over a printed Joker, the rack has two empty slots and one provisional Joker, and only
    // without it are there three places. A Joker goes back as a Joker, not as the card it stood
    // for.
    for (int i = 1; i <= board.PlayerMovesMade(); ++i) {
        const TSlotPos pos = board.MoveSlot(i);
        const int empty = rack.FirstEmpty();
        if (empty == 0)
            break; // cannot happen: every card of the move left a slot behind
        const TPlayingCard card = board.Cards[pos.Col][pos.Row];
        rack[empty] = board.JokerSlots[pos.Col][pos.Row] ? JokerCode : CardToCode(card);
        board.ClearSquare(pos.Col, pos.Row);
    }
    // Runs after the loop, because a square the move covered is free only once its card has been
    // lifted.
    for (const TSlotPos square : covered)
        if (!board.Occupied(square.Col, square.Row))
            board.SetJokerSlot(square.Col, square.Row, true);
}

} // namespace

// The deck keeps a reference to random_ and shuffles with it during its own construction, so
// random_ must be declared before deck_ in the class. A null view is replaced by defaultView_, so
// View() has an object to call.
TGame::TGame(TGameView* view, std::uint64_t seed)
    : view_(view ? view : &defaultView_), random_(seed), deals_(seed), deck_(random_)
{
}

void TGame::SetView(TGameView* view)
{
    view_ = view ? view : &defaultView_;
}

// ---------------------------------------------------------------- small helpers

void TGame::Whoops(TRefusal why)
{
    refusal_.Reason = why;
    ++refusal_.iCount;
    View().PlaySound("whoops.wav");
}

// Only the outermost action notifies the view, so PassClick(), which reports changes more than
// once, causes a single StateChanged() after its work is finished. The flag is cleared before the
// call, so an action started from inside the view's handler begins with no notice due.
TGame::TAction::~TAction()
{
    if (--game_.iActionDepth_ == 0 && game_.bNoticeDue_) {
        game_.bNoticeDue_ = false;
        game_.View().StateChanged();
    }
}

void TGame::Changed()
{
    if (iActionDepth_ == 0)
        View().StateChanged();
    else
        bNoticeDue_ = true;
}

int TGame::FirstEmptySlot() const
{
    return playerCardImages_.FirstEmpty();
}

int TGame::CountRackCards() const
{
    return playerCardImages_.CountCards();
}

int TGame::CountSwapMarks() const
{
    return playerCardImages_.CountMarks();
}

int TGame::CountRackJokers() const
{
    return playerCardImages_.CountOf(JokerCode);
}

bool TGame::MoveCoversJokerSquare() const
{
    for (int i = 1; i <= board_.PlayerMovesMade(); ++i)
        if (IsJokerSquare(board_.MoveSlot(i).Col, board_.MoveSlot(i).Row))
            return true;
    return false;
}

void TGame::AddPlayerMessage(int player, const std::string& text)
{
    if (GameState_ != gsPlaying && GameState_ != gsGameOver)
        return;
    const std::string line = " " + text;
    messages_.push_back(line);
    View().MessageAdded(player, line);
}

void TGame::ClearMessages()
{
    messages_.clear();
    View().MessagesCleared();
}

void TGame::ClearRack()
{
    playerCardImages_.Clear();
}

void TGame::DealToRack(const TDealtCards& dealt)
{
    // Only empty slots take dealt cards: a marked card is still the player's
    // until the swap gives it back, and dealing over it would lose it.
    int next = 1;
    // Stops when either the slots or the dealt cards run out. With slots 2, 5 and 6 empty and two
    // cards dealt, 2 and 5 are filled and 6 stays empty.
    for (int slot = 1; slot <= RackSize && next <= dealt.Count; ++slot)
        if (playerCardImages_[slot] == RackEmptyTag)
            playerCardImages_[slot] = dealt.Codes[static_cast<std::size_t>(next++)];
}

void TGame::UpdateJokerCount()
{
    GameGlobals_.aPlayerJokers[GameGlobals_.iLocalPlayer] = CountRackJokers();
}

void TGame::UpdateFormState()
{
    Changed();
}

// The buttons are worked out afresh on a copy of form_, so they cannot lag behind the board or
// rack. PASS is enabled only when nothing is laid or marked, which makes it exclusive with OK and
// UNDO.
TFormState TGame::FormState() const
{
    TFormState state = form_;
    state.iScoreLabel = GameGlobals_.aPlayerScore[1];
    state.iDeckLabel = deck_.Count();
    const bool committable = board_.PlayerMovesMade() > 0 || CountSwapMarks() > 0;
    state.bOkEnabled = committable;
    state.bUndoEnabled = committable;
    state.bPassEnabled = !committable && IsLocalTurn();
    return state;
}

void TGame::ShowCardsLeft()
{
    form_.iCardsLeftLabel = GameGlobals_.aPlayerCardsLeft[1];
}

void TGame::ChangeScore(int points)
{
    int& score = GameGlobals_.aPlayerScore[GameGlobals_.iLocalPlayer];
    // The sum is formed in long long, so it cannot overflow int before ClampScore() limits it.
    score = ClampScore(static_cast<long long>(score) + points);
}

void TGame::ChangeKindScore(int points)
{
    ChangeScore(KindPoints(HighScoringGame_, points));
}

// ---------------------------------------------------------------- a game

void TGame::NewGame(const TGameSettings& settings)
{
    const TAction action(*this);
    CancelPick();
    if (bLifted_)
        CancelBoardDrag();
    settings_ = settings;
    if (settings_.iGameTimeChoice < 0 || settings_.iGameTimeChoice > 3)
        settings_.iGameTimeChoice = 0;
    HighScoringGame_ = settings_.bHighScoringGame;
    board_.SetHighScoringGame(HighScoringGame_);

    // The window's activation: an empty board.
    board_.ResetBoard();
    BoardChanged();
    GameState_ = gsPlaying;

    // Every start comes through a restart that clears these; a caller that
    // starts over straight from a finished game must not inherit them.
    bEndOfGameStarted_ = false;
    bResultsOpened_ = false;
    for (auto& passed : GameGlobals_.aPlayerPassed)
        passed = false;
    bJokerRecovered_ = false;
    ClearCovered();

    bEndOfGameTimerEnabled_ = true;
    form_.PlayerName = settings_.PlayerName;
    GameGlobals_.iCurrentPlayer = 1;
    GameGlobals_.iLocalPlayer = 1;
    GameGlobals_.iNumberOfPlayers = 1;
    for (int player = 1; player <= MaxPlayers; ++player) {
        GameGlobals_.aPlayerScore[player] = StartScore;
        GameGlobals_.aPlayerCardsLeft[player] = RackSize;
        GameGlobals_.aPlayerJokers[player] = 0;
    }
    form_.PlayerBoxCaption = "One Player";
    ClearMessages();

    GameGlobals_.iGameTimeChoice = settings_.iGameTimeChoice;
    // Choice 0 means unlimited time and leaves iSecondsPerMove as it was; the timer is then
    // started as disabled.
    if (GameGlobals_.iGameTimeChoice != 0)
        GameGlobals_.iSecondsPerMove = SecondsForTimeChoice(GameGlobals_.iGameTimeChoice);
    moveTimer_.Start(GameGlobals_.iSecondsPerMove, GameGlobals_.iGameTimeChoice != 0);
    form_.TimePanelText = moveTimer_.bEnabled() ? moveTimer_.PanelText() : "UNLIMITED TIME";

    // The pending number is used up by this game. Without one, the journal records deal 0 and is
    // marked as not replayable, so the 0 is not to be read as a real number.
    dealNumber_ = pendingDeal_;
    pendingDeal_.reset();
    iMovesMade_ = 0;
    journal_ = TGameJournal{.Deal = dealNumber_.value_or(0),
                            .bHighScoring = HighScoringGame_,
                            .iTimeChoice = settings_.iGameTimeChoice,
                            .Entries = {}};
    bJournalReplayable_ = dealNumber_.has_value();
    iTurnsEnded_ = 0;
    // The shuffle depends on the order of the pile going in as well as on the generator. Reset()
    // restores that order first; without it, the same deal number could give different cards after
    // an earlier game.
    deck_.Reset();
    deck_.Shuffle();
    ClearRack();
    TDealtCards dealt;
    deck_.Deal(RackSize, dealt);
    DealToRack(dealt);

    ShowCardsLeft();
    BoardChanged();
    TakeSnapshot();
    if (IsLocalTurn())
        View().PlaySound("yourmove.wav");
    board_.ClearMove();
    bMoveCommitting_ = false;

    UpdateFormState();
    bStartPending_ = false;
}

void TGame::NewGame(const TGameSettings& settings, std::uint64_t deal)
{
    // Must come before NewGame(settings), which shuffles and deals before it returns.
    Seed(deal);
    NewGame(settings);
}

void TGame::PrepareStart()
{
    board_.ResetBoard();
    GameState_ = gsStarting;
}

void TGame::CancelStart()
{
    bStartPending_ = false;
}

void TGame::AbandonGame()
{
    const TAction action(*this);
    CancelPick();
    if (bLifted_)
        CancelBoardDrag();
    bEndOfGameTimerEnabled_ = false;
    moveTimer_.Stop();
    GameState_ = gsIdle;
    ClearMessages();
    // Stays set until NewGame() has finished or CancelStart() drops it.
    bStartPending_ = true;
    bEndOfGameStarted_ = false;
    for (auto& passed : GameGlobals_.aPlayerPassed)
        passed = false;
    Changed();
}

// ---------------------------------------------------------------- the turn cycle

void TGame::NextPlayer()
{
    // The journal entry was written before the points were settled, so its score is filled in
    // here, after the hands, bonus or swap charge have been counted. Entries that do not end a
    // turn are left alone.
    if (!journal_.Entries.empty() && EndsTurn(journal_.Entries.back().Action))
        journal_.Entries.back().iScore = GameGlobals_.aPlayerScore[GameGlobals_.iLocalPlayer];
    ++iTurnsEnded_;
    // One player: the turn always comes back to player 1.
    SetCurrentPlayer(1, board_.PlayerMovesMade() != 0);
}

void TGame::SetCurrentPlayer(int player, bool moveMade)
{
    // The passed flags are tested before a move clears them, so the pass that
    // makes every player passed ends the game.
    bool anyOut = false;
    bool allPassed = true;
    // With one player, a single pass makes allPassed true and ends the game, as does a rack
    // counted down to 0 cards.
    for (int p = 1; p <= GameGlobals_.iNumberOfPlayers; ++p) {
        anyOut = anyOut || GameGlobals_.aPlayerCardsLeft[p] == 0;
        allPassed = allPassed && GameGlobals_.aPlayerPassed[p];
    }
    if (anyOut || allPassed)
        GameState_ = gsGameOver;

    bMoveCommitting_ = false;
    GameGlobals_.iCurrentPlayer = player;
    moveTimer_.Restart();
    if (player == GameGlobals_.iLocalPlayer)
        View().PlaySound("yourmove.wav");
    if (moveMade)
        for (auto& passed : GameGlobals_.aPlayerPassed)
            passed = false;
    if (moveMade)
        board_.SetFirstMove(false);
    // From here on the turn is final: with the list empty, a later undo cannot put back Jokers
    // that this move lifted.
    ClearCovered();
    board_.FinishMove();
    board_.UpdateAllSlots(this);
    UpdateFormState();
}

// ---------------------------------------------------------------- OK

TAnswer TGame::OkClick()
{
    const TAction action(*this);
    if (!Playing() || Busy() || !FormState().bOkEnabled)
        return TOutcome::NotAvailable;
    const int local = GameGlobals_.iLocalPlayer;
    bool moveCommitted = false;

    const int placed = board_.PlayerMovesMade();
    if (placed > 0) {
        // Cleared before validation, so that RejectMove() reports only a value set during this
        // check and not one left from an earlier click.
        bMiddleSquareShown_ = false;
        // A rejected move returns before anything is journaled, scored or dealt.
        if (!board_.ValidateMove(true, this))
            return RejectMove();
        std::vector<TJournalCard> cards;
        for (int i = 1; i <= placed; ++i) {
            const TSlotPos pos = board_.MoveSlot(i);
            cards.push_back(
                {pos.Col, pos.Row, CardToCode(board_.Cards[pos.Col][pos.Row]), board_.JokerSlots[pos.Col][pos.Row]});
        }
        // Journaled before the deal, so the rack copied into the entry is what the player held
        // after laying the cards, without the new ones.
        JournalAction(TJournalAction::Move, std::move(cards));
        TakeSnapshot();
        ++iMovesMade_;
        UpdateJokerCount();
        bMoveCommitting_ = true;
        moveTimer_.Hold();
        if (GameGlobals_.iGameTimeChoice != 0)
            form_.TimePanelText = TMoveTimer::TimeLeftText(moveTimer_.iSecondsPerMove());
        if (GameGlobals_.aPlayerPassed[local])
            AddPlayerMessage(local, "You have made a move");

        // Hands add to the score in both kinds of game; the low-scoring game
        // gets its negative points through the premium factors.
        int points = 0;
        for (int i = 1; i <= board_.HandList().Count; ++i)
            points += board_.HandScore(i);
        ChangeScore(points);

        // Each provisional Joker took one of the freed rack slots.
        const int liftedJokers = static_cast<int>(coveredSquares_.size());
        if (liftedJokers > 0) {
            AddPlayerMessage(local, "You have lifted a Joker");
            UpdateJokerCount();
        }
        TDealtCards dealt;
        // Only slots that are still free are refilled. Three cards laid with one Joker lifted free
        // three slots, but the Joker sits in one of them, so two cards are dealt.
        deck_.Deal(placed - liftedJokers, dealt);
        DealToRack(dealt);

        if (placed == MaxMoveCards) {
            ChangeKindScore(FiveCardBonus);
            // Meant as it stands: the low-scoring game's bonus is announced as "-50 point bonus".
            AddPlayerMessage(local, "You have been awarded a " +
                                        std::to_string(KindPoints(HighScoringGame_, FiveCardBonus)) +
                                        " point bonus for placing 5 cards at one time");
        }
        GameGlobals_.aPlayerCardsLeft[local] = CountRackCards();
        if (deck_.Count() + GameGlobals_.aPlayerCardsLeft[local] < RackSize)
            ShowCardsLeft();
        NextPlayer();
        moveCommitted = true;
    }

    // While the move could still be undone, the separate code let ReturnMoveCards() remove just
    // the Jokers this move had lifted. Now that they belong to the player, they become ordinary
    // Jokers that a later undo leaves in the rack.
    playerCardImages_.ReplaceAll(ProvisionalJokerCode, JokerCode);
    UpdateJokerCount();
    if (CountSwapMarks() == 0) {
        UpdateFormState();
        return moveCommitted ? TOutcome::Accepted : TOutcome::None;
    }
    SwapMarkedCards();
    return moveCommitted ? TOutcome::Accepted : TOutcome::Swapped;
}

TAnswer TGame::RejectMove()
{
    const THandList& hands = board_.HandList();
    // The order sets the priority: a move that does not connect is reported as such even if it
    // also forms no hand.
    const TRuleDialog dialog = hands.bNotConnected ? TRuleDialog::HandMustConnect
                               : hands.Count == 0  ? TRuleDialog::NoValidHands
                                                   : TRuleDialog::InvalidHand;
    Changed();
    return TAnswer(TOutcome::Rejected, dialog, std::exchange(bMiddleSquareShown_, false));
}

void TGame::SwapMarkedCards()
{
    const int local = GameGlobals_.iLocalPlayer;
    JournalAction(TJournalAction::Swap);
    UpdateJokerCount();
    bMoveCommitting_ = true;
    if (GameGlobals_.iGameTimeChoice != 0)
        form_.TimePanelText = TMoveTimer::TimeLeftText(moveTimer_.iSecondsPerMove());
    moveTimer_.Restart();

    // Counted before the loop, which turns the marks into empty slots; the deal, the charge and
    // the message all need the number.
    const int n = CountSwapMarks();
    for (int& tag : playerCardImages_) {
        if (!IsMarkedTag(tag))
            continue;
        // A marked tag is the card's code less SwapMarkOffset, so adding the offset gives the code
        // back, as UnmarkSwaps() does.
        deck_.ReturnCard(CodeToCard(tag + SwapMarkOffset));
        tag = RackEmptyTag;
    }
    // The returned cards join the pile only after this deal, so they cannot come straight back.
    TDealtCards dealt;
    // Only the draw pile supplies these cards. If it holds two and three were marked, two are
    // dealt and one slot stays empty.
    deck_.Deal(n, dealt);
    DealToRack(dealt);

    ChangeKindScore(SwapCharge * n);
    GameGlobals_.aPlayerCardsLeft[local] = CountRackCards();
    AddPlayerMessage(local, n == 1 ? "You have swapped 1 card" : "You have swapped " + std::to_string(n) + " cards");
    NextPlayer();
}

// ---------------------------------------------------------------- PASS and UNDO

TAnswer TGame::PassClick()
{
    const TAction action(*this);
    if (!Playing() || Busy() || !FormState().bPassEnabled)
        return TOutcome::NotAvailable;
    // Passing is refused while the deck holds any card, returned ones included, so a pass is
    // accepted only once the deck is empty.
    if (CountSwapMarks() == 0 && board_.PlayerMovesMade() == 0 && deck_.Count() > 0)
        return TAnswer(TOutcome::PassRefused, TRuleDialog::KnockingRules);
    ReturnMoveToRack();
    JournalAction(TJournalAction::Pass);
    bMoveCommitting_ = true;
    moveTimer_.Hold();
    form_.TimePanelText.clear();
    // Must be set before NextPlayer(), since SetCurrentPlayer() reads the flag to decide whether
    // the game is over.
    GameGlobals_.aPlayerPassed[GameGlobals_.iLocalPlayer] = true;
    AddPlayerMessage(GameGlobals_.iLocalPlayer, "You have passed");
    NextPlayer();
    UpdateFormState();
    return TOutcome::Passed;
}

TOutcome TGame::UndoClick()
{
    const TAction action(*this);
    if (!Playing() || Busy() || !FormState().bUndoEnabled)
        return TOutcome::NotAvailable;
    // Marks are undone first. If cards are laid as well, this click only clears the marks and a
    // second one takes the cards back.
    if (CountSwapMarks() == 0)
        ReturnMoveToRack();
    else
        UnmarkSwaps();
    UpdateFormState();
    return TOutcome::Undone;
}

void TGame::ReturnMoveToRack()
{
    const bool covered = !coveredSquares_.empty();
    ReturnMoveCards(board_, playerCardImages_, coveredSquares_);
    if (covered) {
        ClearCovered();
        BoardChanged();
    }
    // ReturnMoveCards() leaves the move count as it was, so it is cleared here before the squares
    // are updated for the empty move.
    board_.ClearMove();
    board_.UpdateAllSlots(this);
}

void TGame::UnmarkSwaps()
{
    for (int& tag : playerCardImages_)
        if (IsMarkedTag(tag))
            tag += SwapMarkOffset;
    UpdateFormState();
}

// ---------------------------------------------------------------- set-up

void TGame::ClearCovered()
{
    coveredSquares_.clear();
}

void TGame::PrepareSetup()
{
    // The journal holds only what the player did: a position set up by hand
    // is out of its reach.
    bJournalReplayable_ = false;
    CancelPick();
    if (bLifted_)
        CancelBoardDrag();
    // Checked after the drag is cancelled, because cancelling restores the board and with it the
    // cards of the move.
    if (board_.PlayerMovesMade() > 0)
        ReturnMoveToRack();
}

// Brings the counts, labels, timer and squares into line with the cards as they now lie. Unlike
// SetCurrentPlayer(), it does not test for the end of the game.
void TGame::RecomputeAfterSetup()
{
    const int local = GameGlobals_.iLocalPlayer;
    ClearCovered();
    board_.FinishMove();
    board_.UpdateAllSlots(this);
    GameGlobals_.aPlayerCardsLeft[local] = CountRackCards();
    UpdateJokerCount();
    ShowCardsLeft();
    if (moveTimer_.bEnabled()) {
        moveTimer_.Restart();
        form_.TimePanelText = moveTimer_.PanelText();
    }
    UpdateFormState();
}

TPosition TGame::SettledPosition() const
{
    // A drag in progress is cancelled first, which restores the board and rack it started from.
    TBoard board = bLifted_ ? liftSave_.Board : board_;
    board.CancelPick();
    TPosition position;
    position.Rack = bLifted_ ? liftSave_.Rack : playerCardImages_;
    // Works on copies, so the running game is untouched. The copied board's move count stays
    // stale, which does no harm because only its cards and Joker squares are taken over.
    ReturnMoveCards(board, position.Rack, bLifted_ ? liftSave_.Covered : coveredSquares_);
    position.Cards = board.Cards;
    position.JokerSlots = board.JokerSlots;
    position.DrawPile = deck_.DrawPile;
    position.ReturnedCards = deck_.ReturnedCards;
    return position;
}

void TGame::ApplyPosition(const TPosition& position)
{
    // Sets only the cards; everything derived from them is left to RecomputeAfterSetup().
    board_.SetLayout(position.Cards, position.JokerSlots);
    playerCardImages_ = position.Rack;
    deck_.DrawPile = position.DrawPile;
    deck_.ReturnedCards = position.ReturnedCards;
}

void TGame::JournalAction(TJournalAction action, std::vector<TJournalCard> cards)
{
    TJournalEntry entry;
    entry.Action = action;
    entry.iTurn = journal_.Turns() + 1;
    // Other actions leave the entry's rack at its default, so a reader should use it only where
    // EndsTurn() holds.
    if (EndsTurn(action))
        std::copy(playerCardImages_.begin(), playerCardImages_.end(), entry.Rack.begin());
    entry.Cards = std::move(cards);
    journal_.Entries.push_back(std::move(entry));
}

// ---------------------------------------------------------------- reading

THintBlock TGame::HintBlock() const
{
    if (!Playing() || !IsLocalTurn())
        return THintBlock::NoMoveNow;
    if (board_.PlayerMovesMade() > 0 || Busy())
        return THintBlock::MoveOnBoard;
    return THintBlock::None;
}

THintAdvice TGame::HintAdvice(const TMoveAnalysis& analysis) const
{
    if (!analysis.Moves.empty())
        return THintAdvice::Move;
    // Uses the same count as PassClick(), so a pass is advised only when it would not be refused
    // for cards left in the deck.
    return deck_.Count() > 0 ? THintAdvice::Swap : THintAdvice::Pass;
}

TMoveAnalysis TGame::Analyse(int limit, bool count) const
{
    // An empty result can thus also mean that no search was run. HintBlock() tells the two apart
    // and should be asked before HintAdvice(), which would read it as no move found.
    if (board_.PlayerMovesMade() > 0 || Busy())
        return {};
    return SearchMoves(board_, playerCardImages_, HighScoringGame_, limit, count, searchStepCap_);
}

} // namespace tarnwick
