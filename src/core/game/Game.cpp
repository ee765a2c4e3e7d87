#include "Game.h"

#include "MoveExport.h"

#include <algorithm>

namespace tarnwick {

namespace {

std::string TimeLeftText(int seconds) { return "Time Left: " + std::to_string(seconds) + " seconds"; }

// The cards of the current move go back to the first empty rack slots; the
// provisional Jokers go, and the squares the move took its printed Jokers from
// get them back. iPlayerMovesMade is left to the caller.
void ReturnMoveCards(TBoard& board, std::array<int, RackSize + 1>& rack, const std::vector<TSlotPos>& covered)
{
    // Only the squares this move took their printed Jokers from get them back;
    // a card on a Joker square whose Joker went earlier leaves nothing to restore.
    if (!covered.empty())
        for (int slot = 1; slot <= RackSize; ++slot)
            if (rack[slot] == ProvisionalJokerCode)
                rack[slot] = RackEmptyTag;

    for (int i = 1; i <= board.iPlayerMovesMade; ++i) {
        const TSlotPos pos = board.MoveSlots[i];
        const auto empty = std::find(rack.begin() + 1, rack.end(), RackEmptyTag);
        if (empty == rack.end())
            break; // cannot happen: every card of the move left a slot behind
        const TPlayingCard card = board.Cards[pos.Col][pos.Row];
        *empty = board.JokerSlots[pos.Col][pos.Row] ? JokerCode : CardToCode(card);
        board.Cards[pos.Col][pos.Row].Suite = SuiteNone;
        board.JokerSlots[pos.Col][pos.Row] = false;
    }
    for (const TSlotPos square : covered)
        if (!board.Occupied(square.Col, square.Row))
            board.JokerSlots[square.Col][square.Row] = true;
}

} // namespace

TGame::TGame(TGameView* view, std::uint64_t seed)
    : view_(view ? view : &defaultView_), random_(seed), deck_(random_), board_(this)
{
    ClearRack();
    playerCardImages[0] = RackEmptyTag;
    form_.iDeckLabel = deck_.Count();
}

void TGame::SetView(TGameView* view) { view_ = view ? view : &defaultView_; }

// ---------------------------------------------------------------- small helpers

void TGame::Whoops(TRefusal why)
{
    refusal_.Reason = why;
    ++refusal_.iCount;
    View().PlaySound("whoops.wav");
}

void TGame::Changed() { View().StateChanged(); }

int TGame::FirstEmptySlot() const
{
    for (int slot = 1; slot <= RackSize; ++slot)
        if (playerCardImages[slot] == RackEmptyTag)
            return slot;
    return 0;
}

int TGame::CountRackCards() const
{
    int count = 0;
    for (int slot = 1; slot <= RackSize; ++slot)
        if (playerCardImages[slot] != RackEmptyTag)
            ++count;
    return count;
}

int TGame::CountSwapMarks() const
{
    int count = 0;
    for (int slot = 1; slot <= RackSize; ++slot)
        if (IsMarkedTag(playerCardImages[slot]))
            ++count;
    return count;
}

int TGame::CountRackJokers() const
{
    int count = 0;
    for (int slot = 1; slot <= RackSize; ++slot)
        if (playerCardImages[slot] == JokerCode)
            ++count;
    return count;
}

bool TGame::IsJokerSquare(int col, int row)
{
    return (col == 6 && (row == 1 || row == 11)) || (row == 6 && (col == 1 || col == 11));
}

bool TGame::MoveCoversJokerSquare() const
{
    for (int i = 1; i <= board_.iPlayerMovesMade; ++i)
        if (IsJokerSquare(board_.MoveSlots[i].Col, board_.MoveSlots[i].Row))
            return true;
    return false;
}

void TGame::AddPlayerMessage(int player, const std::string& text)
{
    if (GameState != gsPlaying && GameState != gsGameOver)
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
    for (int slot = 1; slot <= RackSize; ++slot)
        playerCardImages[slot] = RackEmptyTag;
}

void TGame::DealToRack(const TDealtCards& dealt)
{
    // Only empty slots take dealt cards: a marked card is still the player's
    // until the swap gives it back, and dealing over it would lose it.
    int next = 1;
    for (int slot = 1; slot <= RackSize && next <= dealt.Count; ++slot)
        if (playerCardImages[slot] == RackEmptyTag)
            playerCardImages[slot] = dealt.Codes[static_cast<std::size_t>(next++)];
}

void TGame::UpdateJokerCount() { GameGlobals.aPlayerJokers[GameGlobals.iLocalPlayer] = CountRackJokers(); }

void TGame::UpdateFormState() { Changed(); }

TFormState TGame::FormState() const
{
    TFormState state = form_;
    const bool committable = board_.iPlayerMovesMade > 0 || CountSwapMarks() > 0;
    state.bOkEnabled = committable;
    state.bUndoEnabled = committable;
    state.bPassEnabled = !committable && GameGlobals.iCurrentPlayer == GameGlobals.iLocalPlayer;
    return state;
}

void TGame::ShowScores() { form_.iScoreLabel = GameGlobals.aPlayerScore[1]; }

void TGame::ShowCardsLeft() { form_.iCardsLeftLabel = GameGlobals.aPlayerCardsLeft[1]; }

void TGame::ShowDeckCount() { form_.iDeckLabel = deck_.Count(); }

void TGame::ChangeScore(int points)
{
    GameGlobals.aPlayerScore[GameGlobals.iLocalPlayer] += points;
    ShowScores();
}

// ---------------------------------------------------------------- a game

void TGame::NewGame(const TGameSettings& settings)
{
    if (bLifted_)
        CancelBoardDrag();
    settings_ = settings;
    if (settings_.iGameTimeChoice < 0 || settings_.iGameTimeChoice > 3)
        settings_.iGameTimeChoice = 0;
    HighScoringGame = settings_.bHighScoringGame;

    // The window's activation: an empty board and a full deck label.
    form_.iDeckLabel = 52;
    board_.ResetBoard();
    BoardChanged();
    GameState = gsStarting;
    GameState = gsPlaying;

    // Every start comes through a restart that clears these; a caller that
    // starts over straight from a finished game must not inherit them.
    bEndOfGameStarted = false;
    bResultsOpened_ = false;
    for (auto& passed : GameGlobals.aPlayerPassed)
        passed = false;
    bJokerChanged = bJokerRecovered = false;
    ClearCovered();

    bAnimateEnabled = true;
    form_.PlayerName = settings_.PlayerName;
    GameGlobals.iCurrentPlayer = 1;
    GameGlobals.iLocalPlayer = 1;
    GameGlobals.iNumberOfPlayers = 1;
    for (int player = 1; player <= MaxPlayers; ++player) {
        GameGlobals.aPlayerScore[player] = StartScore;
        GameGlobals.aPlayerCardsLeft[player] = RackSize;
        GameGlobals.aPlayerJokers[player] = 0;
    }
    form_.PlayerBoxCaption = "One Player";
    ClearMessages();

    GameGlobals.iGameTimeChoice = settings_.iGameTimeChoice;
    if (GameGlobals.iGameTimeChoice != 0)
        GameGlobals.iSecondsPerMove = SecondsForTimeChoice(GameGlobals.iGameTimeChoice);
    iCountDownTag = GameGlobals.iSecondsPerMove;
    if (GameGlobals.iGameTimeChoice == 0) {
        bCountDownEnabled = false;
        form_.TimePanelText = "UNLIMITED TIME";
    } else {
        bCountDownEnabled = true;
        form_.TimePanelText = TimeLeftText(GameGlobals.iSecondsPerMove);
    }

    deck_.Reset();
    deck_.Shuffle();
    ClearRack();
    TDealtCards dealt;
    deck_.Deal(RackSize, dealt);
    DealToRack(dealt);

    ShowScores();
    ShowCardsLeft();
    ShowDeckCount();
    BoardChanged();
    TakeSnapshot();
    if (GameGlobals.iCurrentPlayer == GameGlobals.iLocalPlayer)
        View().PlaySound("yourmove.wav");
    board_.iPlayerMovesMade = 0;
    bMoveCommitting = false;

    UpdateFormState();
    bStartPending = false;
}

void TGame::AbandonGame()
{
    if (bLifted_)
        CancelBoardDrag();
    bAnimateEnabled = false;
    bCountDownEnabled = false;
    GameState = gsIdle;
    ClearMessages();
    bStartPending = true;
    bEndOfGameStarted = false;
    for (auto& passed : GameGlobals.aPlayerPassed)
        passed = false;
    Changed();
}

// ---------------------------------------------------------------- the turn cycle

void TGame::NextPlayer()
{
    // One player: the turn always comes back to player 1.
    SetCurrentPlayer(1, board_.iPlayerMovesMade != 0);
}

void TGame::SetCurrentPlayer(int player, bool moveMade)
{
    // The passed flags are tested before a move clears them, so the pass that
    // makes every player passed ends the game.
    bool anyOut = false;
    bool allPassed = true;
    for (int p = 1; p <= GameGlobals.iNumberOfPlayers; ++p) {
        anyOut = anyOut || GameGlobals.aPlayerCardsLeft[p] == 0;
        allPassed = allPassed && GameGlobals.aPlayerPassed[p];
    }
    if (anyOut || allPassed)
        GameState = gsGameOver;

    bMoveCommitting = false;
    GameGlobals.iCurrentPlayer = player;
    iCountDownTag = GameGlobals.iSecondsPerMove;
    if (player == GameGlobals.iLocalPlayer)
        View().PlaySound("yourmove.wav");
    if (moveMade)
        for (auto& passed : GameGlobals.aPlayerPassed)
            passed = false;
    if (moveMade)
        board_.bFirstMove = false;
    ClearCovered();
    board_.FinishMove();
    board_.UpdateAllSlots();
    UpdateFormState();
}

// ---------------------------------------------------------------- OK

TOutcome TGame::OkClick()
{
    if (!Playing() || bLifted_ || !FormState().bOkEnabled)
        return TOutcome::NotAvailable;
    const int local = GameGlobals.iLocalPlayer;
    bool moveCommitted = false;

    const int placed = board_.iPlayerMovesMade;
    if (placed > 0) {
        if (!board_.ValidateMove(true)) {
            RejectMove();
            return TOutcome::Rejected;
        }
        TakeSnapshot();
        UpdateJokerCount();
        bMoveCommitting = true;
        iCountDownTag = CountDownStopped;
        if (GameGlobals.iGameTimeChoice != 0)
            form_.TimePanelText = TimeLeftText(GameGlobals.iSecondsPerMove);
        if (GameGlobals.aPlayerPassed[local])
            AddPlayerMessage(local, "You have made a move");

        // Hands add to the score in both kinds of game; the low-scoring game
        // gets its negative points through the premium factors.
        int points = 0;
        for (int i = 1; i <= board_.HandList.Count; ++i)
            points += board_.HandScore(i);
        ChangeScore(points);

        // Each provisional Joker took one of the freed rack slots.
        const int liftedJokers = static_cast<int>(coveredSquares_.size());
        if (liftedJokers > 0) {
            AddPlayerMessage(local, "You have lifted a Joker");
            UpdateJokerCount();
        }
        TDealtCards dealt;
        deck_.Deal(placed - liftedJokers, dealt);
        DealToRack(dealt);
        ShowDeckCount();

        if (placed == MaxMoveCards) {
            if (HighScoringGame) {
                ChangeScore(50);
                AddPlayerMessage(local, "You have been awarded a 50 point bonus for placing 5 cards at one time");
            } else {
                ChangeScore(-50);
                AddPlayerMessage(local, "You have been awarded a -50 point bonus for placing 5 cards at one time");
            }
        }
        GameGlobals.aPlayerCardsLeft[local] = CountRackCards();
        ShowScores();
        if (deck_.Count() + GameGlobals.aPlayerCardsLeft[local] < RackSize)
            ShowCardsLeft();
        NextPlayer();
        moveCommitted = true;
    }

    for (int slot = 1; slot <= RackSize; ++slot)
        if (playerCardImages[slot] == ProvisionalJokerCode)
            playerCardImages[slot] = JokerCode;
    UpdateJokerCount();
    if (CountSwapMarks() == 0) {
        UpdateFormState();
        return moveCommitted ? TOutcome::Accepted : TOutcome::None;
    }
    SwapMarkedCards();
    return moveCommitted ? TOutcome::Accepted : TOutcome::Swapped;
}

void TGame::RejectMove()
{
    const THandList& hands = board_.HandList;
    if (hands.bNotConnected)
        View().ShowRuleDialog(TRuleDialog::HandMustConnect, "The card hand you placed does not connect");
    else if (hands.Count == 0)
        View().ShowRuleDialog(TRuleDialog::NoValidHands, "No valid hands were placed");
    else
        View().ShowRuleDialog(TRuleDialog::InvalidHand, "Invalid 'Tarnwick' Hand");
    Changed();
}

void TGame::SwapMarkedCards()
{
    const int local = GameGlobals.iLocalPlayer;
    UpdateJokerCount();
    bMoveCommitting = true;
    iCountDownTag = CountDownStopped;
    if (GameGlobals.iGameTimeChoice != 0)
        form_.TimePanelText = TimeLeftText(GameGlobals.iSecondsPerMove);
    iCountDownTag = GameGlobals.iSecondsPerMove;

    const int n = CountSwapMarks();
    for (int slot = 1; slot <= RackSize; ++slot) {
        if (!IsMarkedTag(playerCardImages[slot]))
            continue;
        deck_.ReturnCard(CodeToCard(playerCardImages[slot] + SwapMarkOffset));
        playerCardImages[slot] = RackEmptyTag;
    }
    // The returned cards join the pile only after this deal, so they cannot come straight back.
    TDealtCards dealt;
    deck_.Deal(n, dealt);
    DealToRack(dealt);
    ShowDeckCount();

    ChangeScore(HighScoringGame ? -10 * n : 10 * n);
    GameGlobals.aPlayerCardsLeft[local] = CountRackCards();
    ShowScores();
    AddPlayerMessage(local, n == 1 ? "You have swapped 1 card" : "You have swapped " + std::to_string(n) + " cards");
    NextPlayer();
}

// ---------------------------------------------------------------- PASS and UNDO

TOutcome TGame::PassClick()
{
    if (!Playing() || bLifted_ || !FormState().bPassEnabled)
        return TOutcome::NotAvailable;
    if (CountSwapMarks() == 0 && board_.iPlayerMovesMade == 0 && form_.iDeckLabel > 0) {
        View().ShowRuleDialog(TRuleDialog::KnockingRules, "Tarnwick Knocking rules");
        return TOutcome::PassRefused;
    }
    ReturnMoveToRack();
    bMoveCommitting = true;
    iCountDownTag = CountDownStopped;
    form_.TimePanelText.clear();
    GameGlobals.aPlayerPassed[GameGlobals.iLocalPlayer] = true;
    AddPlayerMessage(GameGlobals.iLocalPlayer, "You have passed");
    NextPlayer();
    UpdateFormState();
    return TOutcome::Passed;
}

TOutcome TGame::UndoClick()
{
    if (!Playing() || bLifted_ || !FormState().bUndoEnabled)
        return TOutcome::NotAvailable;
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
    ReturnMoveCards(board_, playerCardImages, coveredSquares_);
    if (covered) {
        ClearCovered();
        BoardChanged();
    }
    board_.iPlayerMovesMade = 0;
    board_.UpdateAllSlots();
}

void TGame::UnmarkSwaps()
{
    for (int slot = 1; slot <= RackSize; ++slot)
        if (IsMarkedTag(playerCardImages[slot]))
            playerCardImages[slot] += SwapMarkOffset;
    UpdateFormState();
}

// ---------------------------------------------------------------- time

TOutcome TGame::Tick()
{
    // The end-of-game trigger was armed before the count-down, so it ticks first.
    if (bAnimateEnabled) {
        const TOutcome outcome = AnimateTimerTimer();
        if (outcome == TOutcome::GameOver)
            return outcome;
    }
    if (bCountDownEnabled)
        return CountDownTimerTimer();
    return TOutcome::None;
}

TOutcome TGame::AnimateTimerTimer()
{
    if (GameState != gsGameOver || bEndOfGameStarted)
        return TOutcome::None;
    ++iEndOfGameTicks;
    if (iEndOfGameTicks < 1)
        return TOutcome::None;
    bEndOfGameStarted = true;
    ShowEndOfGame();
    return TOutcome::GameOver;
}

void TGame::ShowEndOfGame()
{
    bAnimateEnabled = false;
    bCountDownEnabled = false;
    form_.TimePanelText.clear();
    Changed();
    View().EndOfGame();
}

TOutcome TGame::CountDownTimerTimer()
{
    if (iCountDownTag == CountDownStopped)
        return TOutcome::None;
    if (iCountDownTag > 0) {
        --iCountDownTag;
        form_.TimePanelText = TimeLeftText(iCountDownTag);
        Changed();
        return TOutcome::None;
    }
    // The time-out waits for a held card to be let go, and never cuts into a commit.
    if (bCardDragging || bLifted_)
        return TOutcome::None;
    if (bMoveCommitting) {
        --iCountDownTag;
        form_.TimePanelText = TimeLeftText(iCountDownTag);
        Changed();
        return TOutcome::None;
    }
    form_.TimePanelText.clear();
    iCountDownTag = CountDownStopped;
    if (GameGlobals.iCurrentPlayer != GameGlobals.iLocalPlayer || !Playing()) {
        Changed();
        return TOutcome::None;
    }
    const int local = GameGlobals.iLocalPlayer;
    if (form_.iDeckLabel != 0) {
        if (CountSwapMarks() == 0)
            ReturnMoveToRack();
        else
            UnmarkSwaps();
        UpdateFormState();
        TimeOutSwap();
        AddPlayerMessage(local, "You did not complete a move within the time limit and have swapped a card");
        NextPlayer();
    } else {
        if (CountSwapMarks() == 0)
            ReturnMoveToRack();
        else
            UnmarkSwaps();
        UpdateFormState();
        GameGlobals.aPlayerPassed[local] = true;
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
        if (IsCardTag(playerCardImages[slot]))
            eligible[count++] = slot;
    if (count == 0)
        return;
    const int slot = eligible[random_.UniformIndex(count)];
    playerCardImages[slot] -= SwapMarkOffset;
    bMoveCommitting = true;
    iCountDownTag = CountDownStopped;
    form_.TimePanelText.clear();

    deck_.ReturnCard(CodeToCard(playerCardImages[slot] + SwapMarkOffset));
    playerCardImages[slot] = RackEmptyTag;
    TDealtCards dealt;
    deck_.Deal(1, dealt);
    DealToRack(dealt);
    ShowDeckCount();
    ChangeScore(HighScoringGame ? -10 : 10);
    GameGlobals.aPlayerCardsLeft[GameGlobals.iLocalPlayer] = CountRackCards();
    ShowScores();
}

// ---------------------------------------------------------------- end of game

void TGame::EndGameNow()
{
    if (!Playing())
        return;
    if (bLifted_)
        CancelBoardDrag();
    GameState = gsGameOver;
    Changed();
}

TJokerPenalty TGame::OpenResults()
{
    TJokerPenalty penalty;
    if (GameState != gsGameOver)
        return penalty;
    if (!bEndOfGameStarted) {
        bEndOfGameStarted = true;
        bAnimateEnabled = false;
        bCountDownEnabled = false;
        form_.TimePanelText.clear();
    }
    const int local = GameGlobals.iLocalPlayer;
    penalty.Jokers = GameGlobals.aPlayerJokers[local];
    penalty.Points = 50 * penalty.Jokers;
    // The dialog can be activated more than once while it is up (the screenshot's
    // save dialog hands the focus back to it); the Jokers are charged only once.
    if (bResultsOpened_)
        return penalty;
    bResultsOpened_ = true;

    board_.iLastMoveCardCount = 0;
    board_.ClearAllowedSlots();
    BoardChanged();
    if (penalty.Jokers > 0) {
        const int n = penalty.Jokers;
        AddPlayerMessage(local, "You have received a penalty of " + std::to_string(penalty.Points) + " points for having " +
                                    (n == 1 ? std::string("a Joker at the end of the game")
                                            : std::to_string(n) + " Jokers at the end of the game"));
        ChangeScore(HighScoringGame ? -penalty.Points : penalty.Points);
    }
    Changed();
    return penalty;
}

bool TGame::CountDownCard()
{
    if (GameState != gsGameOver || !bResultsOpened_)
        return false;
    const int cards = form_.iCardsLeftLabel;
    if (cards < 1)
        return false;
    form_.iCardsLeftLabel = cards - 1;
    ChangeScore(HighScoringGame ? -10 : 10);
    View().PlaySound("score.wav");
    Changed();
    return true;
}

void TGame::CloseResults()
{
    if (GameState != gsGameOver)
        return;
    if (!bResultsOpened_) {
        OpenResults();
        while (CountDownCard()) {
        }
    }
    AbandonGame();
}

bool TGame::RunResults()
{
    if (GameState != gsGameOver)
        return false;
    OpenResults();
    while (CountDownCard()) {
    }
    CloseResults();
    return true;
}

// ---------------------------------------------------------------- history and export

void TGame::TakeSnapshot() { history_.Take(board_); }

bool TGame::ExportMoves(const std::string& path, std::string& error) const
{
    return WriteMoveExport(history_, path, error);
}

// ---------------------------------------------------------------- set-up

void TGame::ClearCovered()
{
    coveredSquares_.clear();
    bPrintedJokerCovered = false;
}

void TGame::PrepareSetup()
{
    if (bLifted_)
        CancelBoardDrag();
    if (board_.iPlayerMovesMade > 0)
        ReturnMoveToRack();
}

void TGame::RecomputeAfterSetup()
{
    const int local = GameGlobals.iLocalPlayer;
    ClearCovered();
    board_.FinishMove();
    board_.UpdateAllSlots();
    GameGlobals.aPlayerCardsLeft[local] = CountRackCards();
    UpdateJokerCount();
    ShowScores();
    ShowCardsLeft();
    ShowDeckCount();
    if (bCountDownEnabled) {
        iCountDownTag = GameGlobals.iSecondsPerMove;
        form_.TimePanelText = TimeLeftText(GameGlobals.iSecondsPerMove);
    }
    UpdateFormState();
}

TPosition TGame::SettledPosition() const
{
    // A drag in progress is cancelled first, which restores the board and rack it started from.
    TBoard board = bLifted_ ? liftSave_.Board : board_;
    board.SetHost(nullptr);
    TPosition position;
    position.Rack = bLifted_ ? liftSave_.Rack : playerCardImages;
    ReturnMoveCards(board, position.Rack, bLifted_ ? liftSave_.Covered : coveredSquares_);
    position.Cards = board.Cards;
    position.JokerSlots = board.JokerSlots;
    position.DrawPile = deck_.DrawPile;
    position.ReturnedCards = deck_.ReturnedCards;
    return position;
}

void TGame::ApplyPosition(const TPosition& position)
{
    board_.Cards = position.Cards;
    board_.JokerSlots = position.JokerSlots;
    playerCardImages = position.Rack;
    deck_.DrawPile = position.DrawPile;
    deck_.ReturnedCards = position.ReturnedCards;
}

namespace {

void PutSetupCard(TGrid<TPlayingCard>& cards, TGrid<bool>& jokerSlots, int col, int row, TPlayingCard card, bool joker)
{
    if (card.IsEmpty()) {
        cards[col][row] = NoCard;
        jokerSlots[col][row] = false;
    } else if (card.IsJoker()) {
        cards[col][row] = NoCard;
        jokerSlots[col][row] = true;
    } else {
        cards[col][row] = card;
        jokerSlots[col][row] = joker;
    }
}

// A card dealt into play leaves the deck, as a draw would take it.
void DrawIntoPlay(TPosition& position, int code)
{
    if (IsCardTag(code))
        TakeOutOfDeck(position, code);
}

} // namespace

bool TGame::SetupBoardCard(int col, int row, TPlayingCard card, bool joker, std::string* problem)
{
    if (!OnBoard(col, row))
        return false;
    if (!card.IsEmpty() && !card.IsJoker() && (card.Value > ValueTwo || card.Suite > SuiteSpades))
        return false;
    if (card.IsJoker() && !IsJokerSquare(col, row))
        return false;
    if (problem) {
        TPosition position = SettledPosition();
        PutSetupCard(position.Cards, position.JokerSlots, col, row, card, joker);
        if (!card.IsEmpty() && !card.IsJoker() && !joker) {
            // The card is played from wherever it was held; a card already on
            // another square stays there, and the check refuses the second one.
            DrawIntoPlay(position, CardToCode(card));
            TakeOutOfRack(position, CardToCode(card));
        }
        if (joker)
            TakePrintedJokers(position);
        *problem = PositionProblem(position);
        if (!problem->empty())
            return false;
        PrepareSetup();
        ApplyPosition(position);
    } else {
        PrepareSetup();
        PutSetupCard(board_.Cards, board_.JokerSlots, col, row, card, joker);
    }
    if (!card.IsEmpty() && !card.IsJoker())
        board_.bFirstMove = false;
    RecomputeAfterSetup();
    return true;
}

bool TGame::SetupRack(const std::array<int, 8>& tags, std::string* problem)
{
    for (int slot = 1; slot <= RackSize; ++slot) {
        const int tag = tags[static_cast<std::size_t>(slot)];
        if (!IsCardTag(tag) && tag != JokerCode && tag != RackEmptyTag && !IsCardTag(tag + SwapMarkOffset))
            return false;
    }
    if (problem) {
        TPosition position = SettledPosition();
        for (int slot = 1; slot <= RackSize; ++slot) {
            const int tag = tags[static_cast<std::size_t>(slot)];
            position.Rack[static_cast<std::size_t>(slot)] = tag;
            DrawIntoPlay(position, IsMarkedTag(tag) ? tag + SwapMarkOffset : tag);
        }
        TakePrintedJokers(position);
        *problem = PositionProblem(position);
        if (!problem->empty())
            return false;
        PrepareSetup();
        ApplyPosition(position);
    } else {
        PrepareSetup();
        for (int slot = 1; slot <= RackSize; ++slot)
            playerCardImages[slot] = tags[static_cast<std::size_t>(slot)];
    }
    RecomputeAfterSetup();
    return true;
}

bool TGame::SetupDeck(const std::vector<int>& codes, std::string* problem)
{
    for (int code : codes)
        if (!IsCardTag(code))
            return false;
    if (problem) {
        TPosition position = SettledPosition();
        position.DrawPile = codes;
        position.ReturnedCards.clear();
        *problem = PositionProblem(position);
        if (!problem->empty())
            return false;
    }
    PrepareSetup();
    deck_.DrawPile = codes;
    deck_.ReturnedCards.clear();
    RecomputeAfterSetup();
    return true;
}

void TGame::SetupScore(int score)
{
    PrepareSetup();
    GameGlobals.aPlayerScore[GameGlobals.iLocalPlayer] = score;
    RecomputeAfterSetup();
}

// ---------------------------------------------------------------- reading

TMoveView TGame::PaintValidation()
{
    TMoveView view;
    view.bLegal = board_.ValidateMove(false);
    for (int i = 1; i <= board_.HandList.Count; ++i) {
        const THandInfo& hand = board_.HandList.Hands[static_cast<std::size_t>(i)];
        view.Hands.push_back(THandView{HandNames[hand.Category], hand.Col, hand.Row, hand.Length, hand.Horizontal,
                                       board_.HandScore(i)});
    }
    return view;
}

TMoveAnalysis TGame::Analyse(int limit, bool count) const
{
    if (board_.iPlayerMovesMade > 0 || bLifted_)
        return {};
    return SearchMoves(board_, playerCardImages, HighScoringGame, limit, count);
}

} // namespace tarnwick
