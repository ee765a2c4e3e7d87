#pragma once
// The "Hint" of the Game menu: the best move of the game's position, found by
// the move search on the window's search worker, shown as ghost cards on the
// board with its points, its rack cards framed, until the position changes.
// It places nothing and holds no rule: whether a move exists and which is best
// is the search's answer; the cards come from the game's rack. A search no
// longer wanted is stopped, and its answer never shows.

#include "board/BoardTypes.h"
#include "game/MoveSearch.h"
#include "tabletop/BoardPainter.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <stop_token>

namespace tarnwick {

class TBoardWidget;
class TGame;
class TRackSlot;
class TSearchWorker;

class TMoveHint : public QObject {
    Q_OBJECT

public:
    // The search: board, rack, high-scoring game, limit, stop.
    using TSearch = std::function<TMoveAnalysis(const TBoard&, const TRack&, bool, int, std::stop_token)>;

    // `worker` runs the searches and outlives the hint.
    TMoveHint(const TGame& game, TBoardWidget* board, const std::array<TRackSlot*, 8>& rack, TSearchWorker& worker,
              QObject* parent);
    // The best moves alone (SearchMoves without the count) unless replaced:
    // tests make a search that waits for them.
    void SetSearch(TSearch search);

    // Forgets whatever is shown or on its way and asks the search anew.
    void Request();
    // The player acted: whatever is shown or on its way is forgotten.
    void Clear();
    // After any report of the game: forgets the hint once the position differs
    // from the one it was asked for. Cheap when nothing is shown.
    void PositionMayHaveChanged();

    bool Searching() const { return bSearching_; }
    // The move shown; empty when none is.
    const TFoundMove& ShownMove() const { return shown_; }
    bool SlotFramed(int slot) const;
    // The status line of the hint; empty when none is shown.
    QString Message() const { return message_; }

signals:
    void MessageChanged(const QString& message);

private:
    // What must stay the same for a hint to still be true.
    struct TPosition {
        TGrid<TPlayingCard> Cards{};
        TGrid<bool> JokerSlots{};
        TRack Rack;
        int iMovesMade = 0;
        int iState = 0;
        int iPlayer = 0;
        int iDeckCount = 0;
        bool bHighScoringGame = true;
        bool bLifted = false;
        friend bool operator==(const TPosition&, const TPosition&) = default;
    };
    TPosition Position() const;
    bool Active() const;
    void SetMessage(const QString& message);
    void SetFrames(const std::array<bool, 8>& framed);
    void Finished(const TMoveAnalysis& analysis, const QString& error);
    void JobEnded(int ticket);
    void Show(const TFoundMove& move);

    const TGame& game_;
    TBoardWidget* board_;
    std::array<TRackSlot*, 8> rack_;
    std::array<QWidget*, 8> frames_{};
    TSearchWorker& worker_;
    TSearch search_;
    TPosition asked_;
    TRack askedRack_;
    int iTicket_ = 0; // the worker's ticket of the search asked for
    bool bSearching_ = false;
    TFoundMove shown_;
    QString message_;
};

} // namespace tarnwick
