#pragma once
// The results dialog's view of a finished game: the labels and charges come
// from the game, the replay is shown on the main window's board widget. The
// replay draws on a board of its own, so the game's board is never written;
// the widget gets the game's board back when this object goes.

#include "board/Board.h"
#include "dialogs/ResultsHost.h"
#include "game/Journal.h"

#include <functional>

namespace tarnwick {

class TBoardWidget;
class TGame;

class TGameResults : public TResultsHost {
public:
    TGameResults(TGame& game, TBoardWidget& widget);
    ~TGameResults() override;
    TGameResults(const TGameResults&) = delete;
    TGameResults& operator=(const TGameResults&) = delete;

    TResultsLabels Labels() const override;
    void OpenResults() override;
    bool CountDownCard() override;
    int FirstSnapshot() const override;
    int LastSnapshot() const override;
    void ShowSnapshot(int n) override;
    QImage PaintBoardPicture() override;
    bool CanReview() const override;
    void Review() override;

    // Opens a journal's review; without one the game cannot be reviewed from here.
    void SetReview(std::function<void(const TGameJournal&)> review) { review_ = std::move(review); }

    // The board the replay shows (a copy of the game's, with a snapshot's cards).
    const TBoard& ReplayBoard() const { return replay_; }
    // The snapshot shown last, 0 before the first.
    int ShownSnapshot() const { return iShown_; }

private:
    TGame& game_;
    TBoardWidget& widget_;
    const TBoard* boardBefore_;
    TBoard replay_;
    int iShown_ = 0;
    std::function<void(const TGameJournal&)> review_;
};

} // namespace tarnwick
