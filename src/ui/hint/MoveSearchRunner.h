#pragma once
// Runs the move search on a thread of its own, one search at a time, and hands
// its answer back on the thread the runner lives on. A search asked for while
// one runs waits and replaces any search still waiting; a running search cannot
// be stopped, so its answer still comes, tagged with the ticket it was asked with.

#include "board/Board.h"
#include "game/MoveSearch.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace tarnwick {

// One search: copies of the position, taken where the game lives, so the
// search never reads the game itself.
struct TSearchJob {
    TBoard Board;
    TRack Rack;
    bool bHighScoringGame = true;
    int Limit = 1;
    int Ticket = 0;
};

class TMoveSearchRunner : public QObject {
    Q_OBJECT

public:
    using TSearch = std::function<TMoveAnalysis(const TBoard&, const TRack&, bool, int)>;

    explicit TMoveSearchRunner(QObject* parent = nullptr);
    // Never waits for a running search: its thread finishes on its own and its answer is dropped.
    ~TMoveSearchRunner() override;

    // SearchMoves unless replaced (tests make a search that waits for them).
    void SetSearch(TSearch search);

    void Start(TSearchJob job);
    // Forgets the search waiting to start, if any; a running one goes on.
    void DropWaiting();
    bool Running() const { return bRunning_; }
    bool Waiting() const { return waiting_.has_value(); }

signals:
    // `error` is empty unless the search failed (out of memory, no thread).
    void Finished(int ticket, const tarnwick::TMoveAnalysis& analysis, const QString& error);

private:
    struct TShared;
    void Launch(TSearchJob job);
    void Done(int ticket, const TMoveAnalysis& analysis, const QString& error);

    TSearch search_;
    std::shared_ptr<TShared> shared_;
    std::optional<TSearchJob> waiting_;
    bool bRunning_ = false;
};

} // namespace tarnwick
