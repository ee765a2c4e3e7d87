#include "hint/SearchWorker.h"

#include <QMetaObject>

#include <utility>

namespace tarnwick {

TSearchWorker::TSearchWorker(QObject* parent) : QObject(parent) {}

TSearchWorker::~TSearchWorker()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        bQuit_ = true;
        waiting_.reset();
        running_.request_stop();
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

int TSearchWorker::Start(QObject* receiver, TJob job)
{
    // Made with the first job: a window whose player never asks keeps no thread.
    if (!thread_.joinable())
        thread_ = std::thread([this] { Run(); });
    const int ticket = ++iNext_;
    iCurrent_ = ticket;
    receiver_ = receiver;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        running_.request_stop();
        waiting_ = TPending{ticket, std::move(job), std::stop_source()};
    }
    wake_.notify_one();
    return ticket;
}

void TSearchWorker::Stop(int ticket)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    // Stopped before it starts, it still runs, with its stop requested, and ends at once.
    if (waiting_ && waiting_->Ticket == ticket)
        waiting_->Stop.request_stop();
    if (iRunning_ == ticket)
        running_.request_stop();
}

void TSearchWorker::Drop(int ticket)
{
    if (ticket == 0 || ticket != iCurrent_)
        return;
    iCurrent_ = 0;
    receiver_ = nullptr;
    const std::lock_guard<std::mutex> lock(mutex_);
    if (waiting_ && waiting_->Ticket == ticket)
        waiting_.reset();
    if (iRunning_ == ticket)
        running_.request_stop();
}

void TSearchWorker::Run()
{
    for (;;) {
        TPending job;
        std::stop_token stop;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return bQuit_ || waiting_.has_value(); });
            if (bQuit_)
                return;
            job = std::move(*waiting_);
            waiting_.reset();
            running_ = job.Stop;
            stop = running_.get_token();
            iRunning_ = job.Ticket;
        }
        const int ticket = job.Ticket;
        // Queued to the worker's thread, in the order handed back; a worker
        // deleted first takes them with it.
        const THandBack handBack = [this, ticket](std::function<void()> answer) {
            QMetaObject::invokeMethod(
                this, [this, ticket, answer = std::move(answer)] { Deliver(ticket, answer); }, Qt::QueuedConnection);
        };
        try {
            job.Job(stop, handBack);
        } catch (...) {
            // A job reports its own failures; one that escapes ends that job alone.
        }
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            iRunning_ = 0;
        }
        QMetaObject::invokeMethod(
            this, [this, ticket] { emit JobEnded(ticket); }, Qt::QueuedConnection);
    }
}

void TSearchWorker::Deliver(int ticket, const std::function<void()>& answer)
{
    if (ticket == iCurrent_ && receiver_)
        answer();
}

} // namespace tarnwick
