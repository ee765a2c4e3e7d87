/*
 * Runs one hint at a time from request to display. Request() records the position in asked_, then
 * hands the worker a job that holds only copies; its result comes back to Finished(), which shows
 * it only if the position is still the same. Clear() is the common way out: it drops the ticket
 * and removes the ghost cards, frames and message together. Finished() touches widgets, so it has
 * to run on their thread, unlike the search.
 */
#include "hint/MoveHint.h"

#include "game/FoundMoveCards.h"
#include "game/Game.h"
#include "hint/SearchWorker.h"
#include "tabletop/BoardWidget.h"
#include "tabletop/HintLook.h"
#include "tabletop/RackSlot.h"

#include <QPainter>
#include <QWidget>

#include <cstdlib>
#include <exception>
#include <system_error>
#include <utility>

namespace tarnwick {

namespace {

// A frame laid over a rack card; the mouse goes through it to the slot.
class THintFrame : public QWidget {
public:
    explicit THintFrame(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("HintFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        // A child not hidden explicitly would appear together with its parent.
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The ghost cards' look ties the rack cards to their squares.
        QPainter p(this);
        DrawHintFrame(p, QRectF(rect()));
    }
};

QString PointsText(int points)
{
    // The sign does not matter for the wording: -1 gives "-1 point", while 0 and 2 take the
    // plural.
    return std::abs(points) == 1 ? QStringLiteral("%1 point").arg(points) : QStringLiteral("%1 points").arg(points);
}

// The hint needs the best move only, so the search may skip counting the rest.
TMoveAnalysis BestMoves(const TBoard& board, const TRack& rack, bool highScoringGame, int limit, const TStopToken& stop)
{
    return SearchMoves(board, rack, highScoringGame, limit, false, 0, stop);
}

} // namespace

TMoveHint::TMoveHint(const TGame& game, TBoardWidget* board, const std::array<TRackSlot*, 8>& rack,
                     TSearchWorker& worker, QObject* parent)
    : QObject(parent), game_(game), board_(board), rack_(rack), worker_(worker), search_(BestMoves)
{
    // Slots count from 1, so index 0 of both arrays stays unused. Each frame is a child of its
    // slot, which deletes it; a missing slot leaves a null frame that later code skips.
    for (int slot = 1; slot <= RackSize; ++slot)
        if (TRackSlot* rackSlot = rack_[static_cast<std::size_t>(slot)])
            frames_[static_cast<std::size_t>(slot)] = new THintFrame(rackSlot);
    connect(&worker_, &TSearchWorker::JobEnded, this, &TMoveHint::JobEnded);
}

void TMoveHint::SetSearch(TSearch search)
{
    // An empty function would throw when called, so it selects the default search instead.
    search_ = search ? std::move(search) : TSearch(BestMoves);
}

TMoveHint::TPosition TMoveHint::Position() const
{
    // The values are copied so that asked_ keeps the old position while the game moves on. The
    // comparison covers each field, so a lifted card alone is enough to make a hint outdated.
    const TBoard& board = game_.Board();
    TPosition position;
    position.Cards = board.Cards;
    position.JokerSlots = board.JokerSlots;
    position.Rack = game_.playerCardImages();
    position.iMovesMade = board.PlayerMovesMade();
    position.iState = game_.GameState();
    position.iPlayer = game_.GameGlobals().iCurrentPlayer;
    position.iDeckCount = game_.FormState().iDeckLabel;
    position.bHighScoringGame = game_.HighScoringGame();
    position.bLifted = game_.HasLiftedCard();
    return position;
}

bool TMoveHint::Active() const
{
    // A message alone counts as active, so a text such as "there is no move to make now" also goes
    // away when the position changes.
    return bSearching_ || !shown_.Cards.empty() || !message_.isEmpty();
}

bool TMoveHint::SlotFramed(int slot) const
{
    if (slot < 1 || slot > RackSize)
        return false;
    const QWidget* frame = frames_[static_cast<std::size_t>(slot)];
    // isHidden() tells whether the frame itself was hidden; isVisible() would also be false
    // whenever the window is not on screen.
    return frame && !frame->isHidden();
}

void TMoveHint::Request()
{
    Clear();
    // Recorded before the block is examined, because the refusals below leave a message too, and
    // PositionMayHaveChanged() compares against asked_ to remove it.
    asked_ = Position();
    switch (game_.HintBlock()) {
    case THintBlock::NoMoveNow:
        SetMessage(QStringLiteral("Hint: there is no move to make now."));
        return;
    case THintBlock::MoveOnBoard:
        SetMessage(QStringLiteral("Hint: take the cards of your move back first (UNDO)."));
        return;
    case THintBlock::None:
        break;
    }
    const TBoard board = game_.Board();
    askedRack_ = game_.playerCardImages();
    const bool high = game_.HighScoringGame();
    // Must be set before Start(): Finished() ignores an answer while this is false, and that
    // includes the failure reported from the catch block below.
    bSearching_ = true;
    SetMessage(QStringLiteral("Hint: looking for the best move..."));
    // The search reads copies of the position, taken here, never the game itself.
    auto job = [this, search = search_, board, rack = askedRack_, high](std::stop_token stop,
                                                                        const TSearchWorker::THandBack& handBack) {
        TMoveAnalysis analysis;
        QString error;
        // Exceptions are turned into text here, inside the job, so that a failed search reaches
        // the player as a message through Finished().
        try {
            analysis = search(board, rack, high, 1, stop);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        } catch (...) {
            error = QStringLiteral("unknown failure");
        }
        // A stopped search was not through: it has no answer to give.
        if (analysis.bStopped && error.isEmpty())
            return;
        handBack([this, analysis = std::move(analysis), error] { Finished(analysis, error); });
    };
    try {
        iTicket_ = worker_.Start(this, std::move(job));
    } catch (const std::system_error& e) {
        // A search that could not be started ends like one that failed, with an empty analysis;
        // iTicket_ is still 0 from Clear().
        Finished({}, QString::fromUtf8(e.what()));
    }
}

void TMoveHint::Clear()
{
    // The search asked for is stopped and its answer, if already on its way, dropped.
    worker_.Drop(iTicket_);
    iTicket_ = 0;
    bSearching_ = false;
    shown_ = {};
    if (board_)
        board_->ClearGhostMove();
    SetFrames({});
    // Comes last because it emits a signal: a receiver that asks the hint for its state then finds
    // no search, no move and no frames.
    SetMessage({});
}

void TMoveHint::PositionMayHaveChanged()
{
    // Active() is asked first, so the grids are copied and compared only while there is something
    // to forget.
    if (Active() && Position() != asked_)
        Clear();
}

void TMoveHint::JobEnded(int ticket)
{
    // Ended with no answer: the worker went on to another search (the review's)
    // and stopped this one. The hint is forgotten, as when the position changes.
    if (ticket == iTicket_ && bSearching_)
        Clear();
}

void TMoveHint::Finished(const TMoveAnalysis& analysis, const QString& error)
{
    // An answer arriving after Clear() finds the flag down and is ignored.
    if (!bSearching_)
        return;
    bSearching_ = false;
    // Compared again here, since the game may have changed without PositionMayHaveChanged() having
    // been called yet.
    if (Position() != asked_) {
        Clear();
        return;
    }
    if (!error.isEmpty()) {
        SetMessage(QStringLiteral("Hint: the search failed (%1).").arg(error));
        return;
    }
    switch (game_.HintAdvice(analysis)) {
    case THintAdvice::Swap:
        SetMessage(QStringLiteral("Hint: no card can be placed. Swap: drop cards on the deck, press OK."));
        return;
    case THintAdvice::Pass:
        SetMessage(QStringLiteral("Hint: no card can be placed and the deck is empty. Press PASS."));
        return;
    case THintAdvice::Move:
        // front() needs at least one move, so HintAdvice() may answer Move only for an analysis
        // that holds one.
        Show(analysis.Moves.front());
        return;
    }
}

void TMoveHint::Show(const TFoundMove& move)
{
    TGhostMove ghost;
    // The cards are looked up in the rack copied at the request, the same one the search was
    // given, so slot numbers and cards belong together.
    for (const TJournalCard& card : FoundMoveCards(move, askedRack_))
        ghost.Cards.push_back({card.Col, card.Row, card.Code, card.bJoker});
    std::array<bool, 8> framed{};
    for (const TMoveCard& card : move.Cards)
        if (TRack::ValidSlot(card.Slot))
            framed[static_cast<std::size_t>(card.Slot)] = true;
    ghost.Label = PointsText(move.Points);
    shown_ = move;
    if (board_)
        board_->SetGhostMove(ghost);
    SetFrames(framed);
    SetMessage(QStringLiteral("Hint: the framed cards, placed as shown, score %1.").arg(PointsText(move.Points)));
}

void TMoveHint::SetFrames(const std::array<bool, 8>& framed)
{
    for (int slot = 1; slot <= RackSize; ++slot) {
        QWidget* frame = frames_[static_cast<std::size_t>(slot)];
        if (!frame)
            continue;
        if (framed[static_cast<std::size_t>(slot)]) {
            // The size is taken from the slot at each showing, so a slot resized since then is
            // still covered; raise() puts the frame above its siblings.
            frame->setGeometry(frame->parentWidget()->rect());
            frame->raise();
            frame->show();
        } else {
            frame->hide();
        }
    }
}

void TMoveHint::SetMessage(const QString& message)
{
    // Repeating the same text emits nothing, so clearing an already empty hint stays silent.
    if (message == message_)
        return;
    message_ = message;
    emit MessageChanged(message_);
}

} // namespace tarnwick
