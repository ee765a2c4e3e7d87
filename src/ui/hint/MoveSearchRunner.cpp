#include "hint/MoveSearchRunner.h"

#include <QMetaObject>

#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace tarnwick {

// What a search thread shares with its runner. The runner may be gone before
// the thread ends; the thread then finds no owner and keeps its answer.
// The hint needs the best move only, so the search may skip counting the rest.
static TMoveAnalysis BestMoves(const TBoard& board, const TRack& rack, bool highScoringGame, int limit)
{
    return SearchMoves(board, rack, highScoringGame, limit, false);
}

struct TMoveSearchRunner::TShared {
    std::mutex Mutex;
    TMoveSearchRunner* Owner = nullptr;
};

TMoveSearchRunner::TMoveSearchRunner(QObject* parent)
    : QObject(parent), search_(BestMoves), shared_(std::make_shared<TShared>())
{
    shared_->Owner = this;
}

TMoveSearchRunner::~TMoveSearchRunner()
{
    const std::lock_guard<std::mutex> lock(shared_->Mutex);
    shared_->Owner = nullptr;
}

void TMoveSearchRunner::SetSearch(TSearch search)
{
    search_ = search ? std::move(search) : TSearch(BestMoves);
}

void TMoveSearchRunner::Start(TSearchJob job)
{
    if (bRunning_) {
        waiting_ = std::move(job);
        return;
    }
    Launch(std::move(job));
}

void TMoveSearchRunner::DropWaiting()
{
    waiting_.reset();
}

void TMoveSearchRunner::Launch(TSearchJob job)
{
    const int ticket = job.Ticket;
    bRunning_ = true;
    auto work = [shared = shared_, search = search_, job = std::move(job)]() mutable {
        TMoveAnalysis analysis;
        QString error;
        try {
            analysis = search(job.Board, job.Rack, job.bHighScoringGame, job.Limit);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        } catch (...) {
            error = QStringLiteral("unknown failure");
        }
        const std::lock_guard<std::mutex> lock(shared->Mutex);
        TMoveSearchRunner* owner = shared->Owner;
        if (!owner)
            return;
        // Queued to the owner's thread; a runner deleted before it is delivered takes the call with it.
        QMetaObject::invokeMethod(
            owner,
            [owner, ticket = job.Ticket, analysis = std::move(analysis), error] {
                owner->Done(ticket, analysis, error);
            },
            Qt::QueuedConnection);
    };
    try {
        std::thread(std::move(work)).detach();
    } catch (const std::system_error& e) {
        bRunning_ = false;
        emit Finished(ticket, {}, QString::fromUtf8(e.what()));
    }
}

void TMoveSearchRunner::Done(int ticket, const TMoveAnalysis& analysis, const QString& error)
{
    bRunning_ = false;
    if (waiting_) {
        TSearchJob next = std::move(*waiting_);
        waiting_.reset();
        Launch(std::move(next));
    }
    emit Finished(ticket, analysis, error);
}

} // namespace tarnwick
