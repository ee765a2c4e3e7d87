// The window's one search thread: answers arrive on the window's thread in
// order and only from the newest job; a new job stops the running one and
// never waits for it; a stopped job's answers still come, a dropped one's never
// do; deleting the worker stops its job and waits for it. The jobs here block
// until their stop or a gate opens, so no test sleeps or polls.

#include "hint/SearchWorker.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

using namespace tarnwick;

namespace {

// The bound on a wait for the worker; the jobs take no time of their own.
constexpr int WaitBound = 10000;

// What jobs wait for, shared with the worker's thread.
class TGate {
public:
    // Until the gate opens or, with `stop`, until a stop is requested; true if it opened.
    bool Wait(const std::stop_token& stop)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return open_.wait(lock, stop, [this] { return bOpen_; });
    }
    void WaitOpen()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        open_.wait(lock, [this] { return bOpen_; });
    }
    void Open()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            bOpen_ = true;
        }
        open_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable_any open_;
    bool bOpen_ = false;
};

// Where answers land: on the thread it lives on, each one a signal.
class TReceiver : public QObject {
    Q_OBJECT

public:
    QStringList Got;
    QThread* Thread = nullptr;
    void Take(const QString& answer)
    {
        Got << answer;
        Thread = QThread::currentThread();
        emit Answered(answer);
    }

signals:
    void Answered(const QString& answer);
};

// A job that hands back `first`, waits at `gate` (for its stop too when
// `stoppable`), notes whether it was stopped, and hands back `last`.
TSearchWorker::TJob GatedJob(TReceiver* receiver, std::shared_ptr<TGate> gate, bool stoppable, QString first,
                             QString last, std::shared_ptr<std::atomic<int>> stopped)
{
    return [=](std::stop_token stop, const TSearchWorker::THandBack& handBack) {
        if (!first.isEmpty())
            handBack([receiver, first] { receiver->Take(first); });
        if (stoppable)
            gate->Wait(stop);
        else
            gate->WaitOpen();
        if (stop.stop_requested())
            ++*stopped;
        handBack([receiver, last] { receiver->Take(last); });
    };
}

// Waits, within the bound, for JobEnded(ticket).
bool WaitForEnd(QSignalSpy& ended, int ticket)
{
    const auto seen = [&ended, ticket] {
        for (const QList<QVariant>& call : ended)
            if (call.first().toInt() == ticket)
                return true;
        return false;
    };
    while (!seen())
        if (!ended.wait(WaitBound))
            return false;
    return true;
}

QList<int> Tickets(const QSignalSpy& ended)
{
    QList<int> tickets;
    for (const QList<QVariant>& call : ended)
        tickets << call.first().toInt();
    return tickets;
}

// A worker, a receiver of its answers, and the spies on both.
struct TRig {
    TSearchWorker worker;
    TReceiver receiver;
    QSignalSpy ended{&worker, &TSearchWorker::JobEnded};
    QSignalSpy answered{&receiver, &TReceiver::Answered};
};

} // namespace

class SearchWorkerTest : public QObject {
    Q_OBJECT

private slots:
    void answers_arrive_in_order_on_the_worker_thread()
    {
        TSearchWorker worker;
        TReceiver receiver;
        QSignalSpy ended(&worker, &TSearchWorker::JobEnded);
        const int ticket = worker.Start(&receiver, [&receiver](std::stop_token, const auto& handBack) {
            for (const char* answer : {"1", "2", "3"})
                handBack([&receiver, answer] { receiver.Take(QString::fromLatin1(answer)); });
        });
        QVERIFY(WaitForEnd(ended, ticket));
        QCOMPARE(receiver.Got, QStringList({"1", "2", "3"}));
        QCOMPARE(receiver.Thread, QThread::currentThread());
    }

    void a_new_job_stops_the_running_one_without_waiting_and_drops_its_answers()
    {
        TRig rig;
        auto& [worker, receiver, ended, answered] = rig;
        auto gate = std::make_shared<TGate>();
        auto stopped = std::make_shared<std::atomic<int>>(0);

        const int stale = worker.Start(&receiver, GatedJob(&receiver, gate, true, "stale begun", "stale", stopped));
        QVERIFY(answered.wait(WaitBound));
        // The stale job holds until its stop (its gate never opens): the fresh
        // one runs, and Start returned, without waiting for it to finish.
        auto open = std::make_shared<TGate>();
        open->Open();
        const int fresh = worker.Start(&receiver, GatedJob(&receiver, open, false, {}, "fresh", stopped));
        QVERIFY(WaitForEnd(ended, fresh));
        QCOMPARE(Tickets(ended), QList<int>({stale, fresh}));
        QCOMPARE(stopped->load(), 1);
        QCOMPARE(receiver.Got, QStringList({"stale begun", "fresh"}));
        gate->Open();
    }

    void a_waiting_job_replaced_never_runs()
    {
        TRig rig;
        auto& [worker, receiver, ended, answered] = rig;
        auto gate = std::make_shared<TGate>();
        auto stopped = std::make_shared<std::atomic<int>>(0);
        auto open = std::make_shared<TGate>();
        open->Open();

        // The first job heeds only its gate, so the next two queue behind it.
        const int first = worker.Start(&receiver, GatedJob(&receiver, gate, false, "first begun", "first", stopped));
        QVERIFY(answered.wait(WaitBound));
        worker.Start(&receiver, GatedJob(&receiver, open, false, {}, "replaced", stopped));
        const int last = worker.Start(&receiver, GatedJob(&receiver, open, false, {}, "last", stopped));
        gate->Open();
        QVERIFY(WaitForEnd(ended, last));
        QCOMPARE(Tickets(ended), QList<int>({first, last}));
        QCOMPARE(receiver.Got, QStringList({"first begun", "last"}));
        // The first job was asked to stop; the last one was not.
        QCOMPARE(stopped->load(), 1);
    }

    void a_stopped_job_still_answers_a_dropped_one_never_data()
    {
        QTest::addColumn<bool>("drop");
        QTest::addColumn<QStringList>("got");
        QTest::newRow("stopped") << false << QStringList({"begun", "ended"});
        QTest::newRow("dropped") << true << QStringList({"begun"});
    }

    void a_stopped_job_still_answers_a_dropped_one_never()
    {
        QFETCH(bool, drop);
        QFETCH(QStringList, got);
        TRig rig;
        auto& [worker, receiver, ended, answered] = rig;
        auto gate = std::make_shared<TGate>();
        auto stopped = std::make_shared<std::atomic<int>>(0);
        const int ticket = worker.Start(&receiver, GatedJob(&receiver, gate, true, "begun", "ended", stopped));
        QVERIFY(answered.wait(WaitBound));
        if (drop)
            worker.Drop(ticket);
        else
            worker.Stop(ticket);
        // The gate never opens: the job ends because it was stopped.
        QVERIFY(WaitForEnd(ended, ticket));
        QCOMPARE(stopped->load(), 1);
        QCOMPARE(receiver.Got, got);
        gate->Open();
    }

    void a_job_stopped_or_dropped_before_it_runs()
    {
        TRig rig;
        auto& [worker, receiver, ended, answered] = rig;
        auto gate = std::make_shared<TGate>();
        auto open = std::make_shared<TGate>();
        open->Open();
        auto stopped = std::make_shared<std::atomic<int>>(0);

        // Stopped while it waits: it runs with its stop already requested.
        const int first = worker.Start(&receiver, GatedJob(&receiver, gate, false, "first begun", "first", stopped));
        QVERIFY(answered.wait(WaitBound));
        const int waiting = worker.Start(&receiver, GatedJob(&receiver, open, false, {}, "waited", stopped));
        worker.Stop(waiting);
        gate->Open();
        QVERIFY(WaitForEnd(ended, waiting));
        QCOMPARE(stopped->load(), 2);
        QCOMPARE(receiver.Got, QStringList({"first begun", "waited"}));

        // Dropped while it waits: it never runs.
        auto gate2 = std::make_shared<TGate>();
        const int second = worker.Start(&receiver, GatedJob(&receiver, gate2, false, "second begun", "x", stopped));
        QVERIFY(answered.wait(WaitBound));
        const int dropped = worker.Start(&receiver, GatedJob(&receiver, open, false, "never", "never", stopped));
        worker.Drop(dropped);
        gate2->Open();
        QVERIFY(WaitForEnd(ended, second));
        QVERIFY(!Tickets(ended).contains(dropped));
        // One more job through the queue: had the dropped one run, it would have ended before.
        const int after = worker.Start(&receiver, [](std::stop_token, const auto&) {});
        QVERIFY(WaitForEnd(ended, after));
        QCOMPARE(Tickets(ended), QList<int>({first, waiting, second, after}));
        QCOMPARE(receiver.Got, QStringList({"first begun", "waited", "second begun"}));
    }

    void a_receiver_gone_is_handed_nothing()
    {
        TSearchWorker worker;
        QSignalSpy ended(&worker, &TSearchWorker::JobEnded);
        auto gate = std::make_shared<TGate>();
        auto stopped = std::make_shared<std::atomic<int>>(0);
        auto receiver = std::make_unique<TReceiver>();
        QSignalSpy answered(receiver.get(), &TReceiver::Answered);
        const int ticket = worker.Start(receiver.get(),
                                        GatedJob(receiver.get(), gate, false, "begun", "ended", stopped));
        QVERIFY(answered.wait(WaitBound));
        receiver.reset();
        gate->Open();
        // The answer after its receiver went is dropped: a call to it would fault under the sanitizers.
        QVERIFY(WaitForEnd(ended, ticket));
    }

    void deleting_the_worker_stops_its_job_and_waits_for_it()
    {
        TReceiver receiver;
        QSignalSpy answered(&receiver, &TReceiver::Answered);
        auto gate = std::make_shared<TGate>();
        auto stopped = std::make_shared<std::atomic<int>>(0);
        auto worker = std::make_unique<TSearchWorker>();
        worker->Start(&receiver, GatedJob(&receiver, gate, true, "begun", "ended", stopped));
        QVERIFY(answered.wait(WaitBound));
        // The gate never opens: the delete returns only once the job has seen its stop.
        worker.reset();
        QCOMPARE(stopped->load(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(receiver.Got, QStringList({"begun"}));
        gate->Open();
    }
};

QTEST_GUILESS_MAIN(SearchWorkerTest)
#include "SearchWorkerTest.moc"
