/*
 * Answers the results dialog by forwarding to the game and, for the replay, by pointing the board
 * widget at a private board filled from the game's history. The board put back at the end is the
 * one the widget held at construction, so build this object before the widget is redirected and
 * let the widget outlive it.
 */
#include "flow/GameResults.h"

#include "game/Game.h"
#include "tabletop/BoardPainter.h"
#include "tabletop/BoardWidget.h"

namespace tarnwick {

TGameResults::TGameResults(TGame& game, TBoardWidget& widget)
    : game_(game), widget_(widget), boardBefore_(widget.Board())
{
}

TGameResults::~TGameResults()
{
    // While no snapshot has been shown the widget was not redirected from here, so its board stays
    // as it is.
    if (iShown_ != 0)
        widget_.SetBoard(boardBefore_);
}

TResultsLabels TGameResults::Labels() const
{
    const TFormState state = game_.FormState();
    const std::optional<std::uint64_t> deal = game_.DealNumber();
    return {QString::fromStdString(state.PlayerName), state.iScoreLabel, state.iCardsLeftLabel,
            deal ? QString::number(*deal) : QString()};
}

void TGameResults::OpenResults()
{
    game_.OpenResults();
}

bool TGameResults::CountDownCard()
{
    return game_.CountDownCard();
}

int TGameResults::FirstSnapshot() const
{
    return game_.History().First();
}

int TGameResults::LastSnapshot() const
{
    return game_.History().Last();
}

void TGameResults::ShowSnapshot(int n)
{
    if (!game_.History().Has(n))
        return;
    replay_ = game_.History().Board(n);
    iShown_ = n;
    widget_.SetBoard(&replay_);
    // repaint() paints before it returns, so a caller stepping through snapshots without going
    // back to the event loop still shows each one.
    widget_.repaint();
}

QImage TGameResults::PaintBoardPicture()
{
    // The file holds the board at its own size whatever the screen's density.
    QImage picture = MakeBoardBitmap(1.0, widget_.width(), widget_.height());
    const TBoard* shown = widget_.Board();
    if (shown)
        PaintBoard(*shown, widget_.ImageLists(), false, picture);
    return picture;
}

bool TGameResults::CanReview() const
{
    return review_ && game_.JournalReplayable();
}

void TGameResults::Review()
{
    if (CanReview())
        review_(game_.Journal());
}

} // namespace tarnwick
