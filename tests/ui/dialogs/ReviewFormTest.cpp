// The review window: a game's turns as played at once, then filled in from the
// review's own thread with exactly what ReviewJournal finds, in both kinds of
// game; stopped on request and on closing without waiting for the whole game.

#include "TestArt.h"

#include "dialogs/ReviewForm.h"
#include "dialogs/ScoreGraph.h"
#include "game/Game.h"
#include "game/GameTestSupport.h"
#include "game/SelfPlay.h"

#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <memory>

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
    void stop_keeps_the_turns_reviewed_and_closing_does_not_wait_for_the_game();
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

void ReviewFormTest::stop_keeps_the_turns_reviewed_and_closing_does_not_wait_for_the_game()
{
    // A long game: the first deal the self-player keeps going for 40 turns.
    TGameJournal journal;
    for (std::uint64_t deal = 1; journal.Turns() < 40 && deal < 50; ++deal)
        journal = PlayedJournal(deal, true, 60);
    QVERIFY(journal.Turns() >= 40);

    TReviewForm form;
    QSignalSpy reviewed(&form, &TReviewForm::TurnReviewed);
    QSignalSpy finished(&form, &TReviewForm::Finished);
    form.Start(journal);
    QVERIFY(reviewed.wait(WaitBound));
    form.CancelBtn()->click();
    QVERIFY(!form.CancelBtn()->isEnabled());
    QVERIFY(WaitForEnd(finished));
    QCOMPARE(finished.first().first().value<TReviewStatus>(), TReviewStatus::Cancelled);
    const int done = static_cast<int>(reviewed.size());
    QVERIFY2(done < journal.Turns(), "the review stopped before the end");
    QCOMPARE(Text(form.TurnTable(), done - 1, TReviewForm::ColMissed).isEmpty(), false);
    QCOMPARE(Text(form.TurnTable(), done, TReviewForm::ColMissed), QString());
    QVERIFY(form.SummaryLabel()->text().contains(QStringLiteral("stopped")));

    // Closed while it runs: the close stops the thread and returns at once.
    form.Start(journal);
    QVERIFY(form.Running());
    form.reject();
    QVERIFY(!form.Running());

    // Destroyed while it runs: nothing is handed to a form that is gone.
    auto gone = std::make_unique<TReviewForm>();
    gone->Start(journal);
    gone.reset();
    QCoreApplication::processEvents();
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
