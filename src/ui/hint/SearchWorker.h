#pragma once
// The one thread the window's searches run on, the hint's and the review's.
// One job runs and one waits: a new job stops the running one and takes the
// waiting one's place, so asking anew never waits for a stale search. What a
// job hands back reaches the worker's own thread through its event loop, and
// only while the job is the newest asked for and not dropped. Deleting the
// worker stops the running job and waits for it, which the search's stop bounds.

#include <QObject>
#include <QPointer>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace tarnwick {

class TSearchWorker : public QObject {
    Q_OBJECT

public:
    // Called on the worker's thread: queues `answer` for the worker's own thread.
    using THandBack = std::function<void(std::function<void()> answer)>;
    // Runs on the worker's thread and touches nothing the other thread owns;
    // `stop` is requested once the job is replaced, stopped or dropped, or the
    // worker goes. A job reports its own failures.
    using TJob = std::function<void(std::stop_token stop, const THandBack& handBack)>;

    explicit TSearchWorker(QObject* parent = nullptr);
    ~TSearchWorker() override;
    TSearchWorker(const TSearchWorker&) = delete;
    TSearchWorker& operator=(const TSearchWorker&) = delete;

    // Queues `job` in place of the one waiting and stops the one running;
    // never waits. Its answers are for `receiver` and dropped once it is gone.
    // Returns the job's ticket. Throws std::system_error when no thread can be made.
    int Start(QObject* receiver, TJob job);
    // Asks job `ticket` to stop; what it hands back still arrives.
    void Stop(int ticket);
    // Stops job `ticket`, or forgets it before it runs; nothing it hands back arrives.
    void Drop(int ticket);

signals:
    // The worker's thread is done with job `ticket`, whether its answers count or
    // not: whatever it handed back was queued before, and has arrived or been dropped.
    void JobEnded(int ticket);

private:
    struct TPending {
        int Ticket = 0;
        TJob Job;
        std::stop_source Stop;
    };
    void Run();
    void Deliver(int ticket, const std::function<void()>& answer);

    // On the worker's own thread only.
    int iNext_ = 0;
    int iCurrent_ = 0; // the newest job while its answers count; 0 when none does
    QPointer<QObject> receiver_;

    std::mutex mutex_; // guards what follows, shared with the search thread
    std::condition_variable wake_;
    std::optional<TPending> waiting_;
    int iRunning_ = 0;
    std::stop_source running_{std::nostopstate};
    bool bQuit_ = false;

    // Last: joined before anything it reads is gone.
    std::thread thread_;
};

} // namespace tarnwick
