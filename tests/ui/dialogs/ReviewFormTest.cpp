// The review window: a game's turns as played at once, then filled in from the
// search worker with exactly what ReviewJournal finds, in both kinds of game;
// stopped on request with the turns reviewed kept; closed or destroyed while
// it runs without waiting for it and with nothing arriving after. A review held
// at a turn by the test makes each of these happen at a known point; waits are
// on signals, with a bound.

#include "TestArt.h"

#include "dialogs/ReviewForm.h"
#include "dialogs/ScoreGraph.h"
#include "game/Game.h"
#include "game/GameTestSupport.h"
#include "game/SelfPlay.h"
#include "hint/SearchWorker.h"

#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <condition_variable>
#include <memory>
#include <mutex>

using namespace tarnwick;
using namespace tarnwick::test;

Q_DECLARE_METATYPE(tarnwick::TReviewTurn)

namespace {

// The bound on a wait for the review's thread; a short game takes a fraction of it.
constexpr int WaitBound = 5000;

TGameJournal PlayedJournal(std::uint64_t deal, bool high, int maxTurns)
{
    TSelfPlayView view;
    TGame game(&view);
    game.NewGame(Settings(3, high), deal);
    SelfPlay(game, view, deal + 11, maxTurns);
    return game.Journal();
}

QString Text(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

bool WaitForEnd(QSignalSpy& finished)
{
    return !finished.isEmpty() || finished.wait(WaitBound);
}

bool WaitForCount(QSignalSpy& spy, int count)
{
    while (spy.size() < count)
        if (!spy.wait(WaitBound))
            return false;
    return true;
}

// The whole review, held once `turns` turns are handed back until the test
// opens the gate or, when it heeds its stop, the review is stopped. The review
// keeps the hold alive while it may run.
class THold : public std::enable_shared_from_this<THold> {
public:
    TReviewForm::TReview Review(int turns, bool heedsStop)
    {
        return
            [hold = shared_from_this(), turns, heedsStop](const TGameJournal& journal, const TReviewProgress& progress,
                                                          std::stop_token stop, const TReviewTurnDone& turnDone) {
                int done = 0;
                return ReviewJournal(journal, progress, stop, [&](const TReviewTurn& turn) {
                    turnDone(turn);
                    if (++done != turns)
                        return;
                    std::unique_lock<std::mutex> lock(hold->mutex_);
                    hold->open_.wait(lock, heedsStop ? stop : std::stop_token(), [&hold] { return hold->bOpen_; });
                    hold->bStopped_ = stop.stop_requested();
                });
            };
    }
    void Open()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            bOpen_ = true;
        }
        open_.notify_all();
    }
    bool Stopped()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return bStopped_;
    }

private:
    std::mutex mutex_;
    std::condition_variable_any open_;
    bool bOpen_ = false;
    bool bStopped_ = false;
};

TReviewTurn Turn(TJournalAction action, int swapped = 0, std::vector<TJournalCard> played = {})
{
    TReviewTurn turn;
    turn.Action = action;
    turn.iSwapped = swapped;
    turn.Played = std::move(played);
    return turn;
}

} // namespace

class ReviewFormTest : public QObject {
    Q_OBJECT

private slots:
    void turns_read_as_the_player_knows_them_data();
    void turns_read_as_the_player_knows_them();
    void where_names_the_line_of_the_cards_data();
    void where_names_the_line_of_the_cards();
    void rows_show_the_game_at_once_and_then_what_the_review_found_data();
    void rows_show_the_game_at_once_and_then_what_the_review_found();
    void the_chosen_turn_shows_its_board_with_the_best_move_over_it();
    void stop_keeps_the_turns_reviewed();
    void closing_while_it_runs_returns_at_once_and_nothing_arrives_after();
    void destroyed_while_it_runs_data();
    void destroyed_while_it_runs();
    void a_hint_asked_while_it_runs_ends_it_as_stopped();
    void a_journal_that_does_not_replay_is_told_and_its_turns_stay();
};

void ReviewFormTest::turns_read_as_the_player_knows_them_data()
{
    QTest::addColumn<TReviewTurn>("turn");
    QTest::addColumn<QString>("text");
    QTest::newRow("move with a Joker") << Turn(TJournalAction::Move, 0,
                                               {{6, 6, 24, false}, {7, 6, 25, false}, {8, 6, 5, true}})
                                       << QStringLiteral("8C 8D KD*");
    QTest::newRow("ten and ace") << Turn(TJournalAction::Move, 0, {{1, 1, 16, false}, {1, 2, 3, false}})
                                 << QStringLiteral("10C AS");
    QTest::newRow("swap") << Turn(TJournalAction::Swap, 3) << QStringLiteral("Swap, 3 cards");
    QTest::newRow("swap of one") << Turn(TJournalAction::Swap, 1) << QStringLiteral("Swap, 1 card");
    QTest::newRow("pass") << Turn(TJournalAction::Pass) << QStringLiteral("Pass");
    QTest::newRow("time-out swap") << Turn(TJournalAction::TimeOut, 1) << QStringLiteral("Time-out, 1 card");
    QTest::newRow("time-out pass") << Turn(TJournalAction::TimeOut, 0) << QStringLiteral("Time-out, pass");
}

void ReviewFormTest::turns_read_as_the_player_knows_them()
{
    QFETCH(TReviewTurn, turn);
    QFETCH(QString, text);
    QCOMPARE(TReviewForm::PlayedText(turn), text);
}

void ReviewFormTest::where_names_the_line_of_the_cards_data()
{
    QTest::addColumn<TReviewTurn>("turn");
    QTest::addColumn<QString>("where");
    QTest::newRow("in a row, placed out of order")
        << Turn(TJournalAction::Move, 0, {{6, 6, 1, false}, {4, 6, 2, false}, {8, 6, 3, false}})
        << QStringLiteral("row 6, col 4\u20138");
    QTest::newRow("in a column") << Turn(TJournalAction::Move, 0, {{3, 5, 1, false}, {3, 2, 2, false}})
                                 << QStringLiteral("col 3, row 2\u20135");
    QTest::newRow("one card") << Turn(TJournalAction::Move, 0, {{11, 1, 1, false}}) << QStringLiteral("col 11, row 1");
    QTest::newRow("no cards") << Turn(TJournalAction::Swap, 2) << QString();
}

void ReviewFormTest::where_names_the_line_of_the_cards()
{
    QFETCH(TReviewTurn, turn);
    QFETCH(QString, where);
    QCOMPARE(TReviewForm::WhereText(turn.Played), where);
}

void ReviewFormTest::rows_show_the_game_at_once_and_then_what_the_review_found_data()
{
    QTest::addColumn<bool>("high");
    QTest::newRow("high-scoring") << true;
    QTest::newRow("low-scoring") << false;
}

void ReviewFormTest::rows_show_the_game_at_once_and_then_what_the_review_found()
{
    QFETCH(bool, high);
    const TGameJournal journal = PlayedJournal(high ? 808 : 909, high, 14);
    const TReviewResult expected = ReviewJournal(journal);
    QCOMPARE(expected.Status, TReviewStatus::Done);
    const std::vector<TReviewTurn>& turns = expected.Review.Turns;
    QCOMPARE(static_cast<int>(turns.size()), journal.Turns());

    TReviewForm form;
    form.SetImageLists(TestArt().Lists());
    QSignalSpy reviewed(&form, &TReviewForm::TurnReviewed);
    QSignalSpy finished(&form, &TReviewForm::Finished);
    form.Start(journal);

    // Before the thread has handed anything back: every turn as played.
    QTableWidget* table = form.TurnTable();
    QCOMPARE(table->rowCount(), journal.Turns());
    for (int row = 0; row < table->rowCount(); ++row) {
        const TReviewTurn& turn = turns[static_cast<std::size_t>(row)];
        QCOMPARE(Text(table, row, TReviewForm::ColTurn), QString::number(turn.iTurn));
        QCOMPARE(Text(table, row, TReviewForm::ColPlayed), TReviewForm::PlayedText(turn));
        QCOMPARE(Text(table, row, TReviewForm::ColWhere), TReviewForm::WhereText(turn.Played));
        QCOMPARE(Text(table, row, TReviewForm::ColPoints), TReviewForm::PointsText(turn.iPoints));
        QCOMPARE(Text(table, row, TReviewForm::ColMissed), QString());
    }
    QVERIFY(form.Running());
    QVERIFY(form.CancelBtn()->isEnabled());

    QVERIFY(WaitForEnd(finished));
    QCOMPARE(finished.first().first().value<TReviewStatus>(), TReviewStatus::Done);
    QCOMPARE(reviewed.size(), journal.Turns());
    QVERIFY(!form.Running());
    QVERIFY(!form.CancelBtn()->isEnabled());
    QCOMPARE(form.Progress()->value(), journal.Turns());

    QStringList actions;
    for (int row = 0; row < table->rowCount(); ++row) {
        const TReviewTurn& turn = turns[static_cast<std::size_t>(row)];
        QCOMPARE(Text(table, row, TReviewForm::ColBest), TReviewForm::BestText(turn));
        QCOMPARE(Text(table, row, TReviewForm::ColBestPoints), TReviewForm::PointsText(turn.iBestPoints));
        QCOMPARE(Text(table, row, TReviewForm::ColMissed), QString::number(turn.iMissed));
        actions << Text(table, row, TReviewForm::ColPlayed).section(QLatin1Char(','), 0, 0);
    }
    // The self-player swaps and lets the clock run out now and then: those rows say so.
    QVERIFY2(actions.contains(QStringLiteral("Swap")) || actions.contains(QStringLiteral("Time-out")),
             qPrintable(actions.join(QLatin1Char('|'))));

    const TReviewSummary& summary = expected.Review.Summary;
    QVERIFY(summary.iMissed > 0);
    QCOMPARE(form.FigureLabel()->text(), QLocale().toString(summary.MissedPerTurn, 'f', 2));
    QVERIFY2(form.SummaryLabel()->text().contains(TReviewForm::PointsText(summary.iBestPoints)),
             qPrintable(form.SummaryLabel()->text()));
    QCOMPARE(form.ExplanationLabel()->text(), QString::fromStdString(ReviewExplanation()));
}

void ReviewFormTest::the_chosen_turn_shows_its_board_with_the_best_move_over_it()
{
    const TGameJournal journal = PlayedJournal(808, true, 40);
    const TReviewResult expected = ReviewJournal(journal);
    int missed = -1; // a move that was not the best: its board and its best differ
    for (std::size_t i = 1; i < expected.Review.Turns.size() && missed < 0; ++i)
        if (expected.Review.Turns[i].Action == TJournalAction::Move && expected.Review.Turns[i].iMissed > 0)
            missed = static_cast<int>(i);
    QVERIFY(missed > 0);

    TReviewForm form;
    form.SetImageLists(TestArt().Lists());
    QSignalSpy finished(&form, &TReviewForm::Finished);
    form.Start(journal);
    QCOMPARE(form.TurnTable()->currentRow(), 0);
    // Nothing has come back from the thread yet: the board without the best move.
    form.SelectTurn(missed);
    const QImage before = form.BoardPicture();
    QCOMPARE(form.TurnTable()->currentRow(), missed);
    QCOMPARE(form.Graph()->Selected(), missed);
    QCOMPARE(before.size(), QSize(372, 397));
    form.SelectTurn(missed - 1);
    QVERIFY(form.BoardPicture() != before);

    QVERIFY(WaitForEnd(finished));
    form.SelectTurn(missed);
    QVERIFY2(form.BoardPicture() != before, "the best move lies over the board as ghost cards");
    // The graph's pick comes back to the table.
    emit form.Graph()->TurnClicked(0);
    QCOMPARE(form.TurnTable()->currentRow(), 0);
}

void ReviewFormTest::stop_keeps_the_turns_reviewed()
{
    const TGameJournal journal = PlayedJournal(808, true, 14);
    const TReviewResult expected = ReviewJournal(journal);
    QVERIFY(journal.Turns() > 4);
    auto hold = std::make_shared<THold>();
    TReviewForm form;
    form.SetReview(hold->Review(3, true));
    QSignalSpy reviewed(&form, &TReviewForm::TurnReviewed);
    QSignalSpy finished(&form, &TReviewForm::Finished);
    form.Start(journal);
    QVERIFY(WaitForCount(reviewed, 3));
    form.CancelBtn()->click();
    QVERIFY(!form.CancelBtn()->isEnabled());
    QVERIFY(form.Progress()->format().startsWith(QStringLiteral("Stopping")));

    // The hold never opens: the review ends because it was stopped.
    QVERIFY(WaitForEnd(finished));
    QVERIFY(hold->Stopped());
    QCOMPARE(finished.first().first().value<TReviewStatus>(), TReviewStatus::Cancelled);
    QCOMPARE(reviewed.size(), 3);
    QVERIFY(!form.Running());
    for (int row = 0; row < 3; ++row)
        QCOMPARE(Text(form.TurnTable(), row, TReviewForm::ColMissed),
                 QString::number(expected.Review.Turns[static_cast<std::size_t>(row)].iMissed));
    QCOMPARE(Text(form.TurnTable(), 3, TReviewForm::ColMissed), QString());
    QVERIFY2(form.SummaryLabel()->text().contains(
                 QStringLiteral("stopped: these are its first 3 of %1 turns").arg(journal.Turns())),
             qPrintable(form.SummaryLabel()->text()));
    QCOMPARE(form.Progress()->value(), 3);
}

void ReviewFormTest::closing_while_it_runs_returns_at_once_and_nothing_arrives_after()
{
    const TGameJournal journal = PlayedJournal(808, true, 14);
    // The hold heeds no stop: a close that waited for the review would never return.
    auto hold = std::make_shared<THold>();
    TSearchWorker worker;
    TReviewForm form(nullptr, &worker);
    form.SetReview(hold->Review(1, false));
    QSignalSpy reviewed(&form, &TReviewForm::TurnReviewed);
    QSignalSpy finished(&form, &TReviewForm::Finished);
    QSignalSpy ended(&worker, &TSearchWorker::JobEnded);
    form.Start(journal);
    QVERIFY(WaitForCount(reviewed, 1));
    QVERIFY(form.Running());

    form.reject();
    QVERIFY(!form.Running());
    hold->Open();
    // The review goes on to its next turn, sees its stop and ends; what it
    // handed back on the way was dropped.
    QVERIFY(WaitForEnd(ended));
    QVERIFY(hold->Stopped());
    QCOMPARE(reviewed.size(), 1);
    QVERIFY(finished.isEmpty());
    QCOMPARE(Text(form.TurnTable(), 1, TReviewForm::ColMissed), QString());
}

void ReviewFormTest::destroyed_while_it_runs_data()
{
    QTest::addColumn<bool>("windowsWorker");
    QTest::newRow("on the window's worker") << true;
    QTest::newRow("on a worker of its own") << false;
}

void ReviewFormTest::destroyed_while_it_runs()
{
    QFETCH(bool, windowsWorker);
    const TGameJournal journal = PlayedJournal(808, true, 14);
    auto hold = std::make_shared<THold>();
    TSearchWorker worker;
    QSignalSpy ended(&worker, &TSearchWorker::JobEnded);
    auto form = std::make_unique<TReviewForm>(nullptr, windowsWorker ? &worker : nullptr);
    // On the window's worker, the hold heeds no stop: the destruction must not
    // wait. On its own, the destruction waits for its worker, bounded by the stop.
    form->SetReview(hold->Review(1, !windowsWorker));
    QSignalSpy reviewed(form.get(), &TReviewForm::TurnReviewed);
    form->Start(journal);
    QVERIFY(WaitForCount(reviewed, 1));
    form.reset();
    if (windowsWorker) {
        hold->Open();
        // Whatever the review hands back after is dropped, not handed to a form
        // that is gone (the sanitizers would see it).
        QVERIFY(WaitForEnd(ended));
    }
    QVERIFY(hold->Stopped());
    QCoreApplication::processEvents();
}

void ReviewFormTest::a_hint_asked_while_it_runs_ends_it_as_stopped()
{
    const TGameJournal journal = PlayedJournal(808, true, 14);
    const TReviewResult expected = ReviewJournal(journal);
    auto hold = std::make_shared<THold>();
    TSearchWorker worker;
    TReviewForm form(nullptr, &worker);
    form.SetReview(hold->Review(2, true));
    QSignalSpy reviewed(&form, &TReviewForm::TurnReviewed);
    QSignalSpy finished(&form, &TReviewForm::Finished);
    form.Start(journal);
    QVERIFY(WaitForCount(reviewed, 2));

    // Another search on the worker takes its place and stops it.
    QObject other;
    worker.Start(&other, [](std::stop_token, const TSearchWorker::THandBack&) {});
    QVERIFY(WaitForEnd(finished));
    QVERIFY(hold->Stopped());
    QCOMPARE(finished.first().first().value<TReviewStatus>(), TReviewStatus::Cancelled);
    QCOMPARE(reviewed.size(), 2);
    QVERIFY(!form.Running());
    const TReviewSummary summary = SummaryOf({expected.Review.Turns[0], expected.Review.Turns[1]});
    QVERIFY2(form.SummaryLabel()->text().contains(TReviewForm::PointsText(summary.iBestPoints)),
             qPrintable(form.SummaryLabel()->text()));
    QVERIFY(form.SummaryLabel()->text().contains(QStringLiteral("first 2 of")));
}

void ReviewFormTest::a_journal_that_does_not_replay_is_told_and_its_turns_stay()
{
    TGameJournal journal = PlayedJournal(808, true, 8);
    // A score the game never reached: the replay stops at that turn.
    int turns = 0;
    for (TJournalEntry& entry : journal.Entries)
        if (EndsTurn(entry.Action) && ++turns == 4)
            entry.iScore += 7;

    TReviewForm form;
    QSignalSpy finished(&form, &TReviewForm::Finished);
    form.Start(journal);
    QVERIFY(WaitForEnd(finished));
    QCOMPARE(finished.first().first().value<TReviewStatus>(), TReviewStatus::Failed);
    QCOMPARE(form.TurnTable()->rowCount(), journal.Turns());
    QVERIFY2(form.SummaryLabel()->text().contains(QStringLiteral("could not be replayed")),
             qPrintable(form.SummaryLabel()->text()));

    finished.clear();
    form.Start(TGameJournal{});
    QVERIFY(WaitForEnd(finished));
    QCOMPARE(form.TurnTable()->rowCount(), 0);
    QCOMPARE(form.SummaryLabel()->text(), QStringLiteral("No turn of this game was played."));
}

QTEST_MAIN(ReviewFormTest)
#include "ReviewFormTest.moc"
