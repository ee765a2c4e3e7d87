// The move time limit on the real window, driven by its own QTimers: a game
// left alone in the 30-second game, the time-out with the deck empty, and
// seconds that fall while a dialog of the game is up. The timers (the
// window's, found by their object names) are set too slow to fall during the
// test, and the test makes each second fall by hand, through the timers'
// timeout signals: every second still goes through the same timer slots, the
// same drop rule and the same game calls, and no test waits for the clock.

#include "Checked.h"
#include "FireTimer.h"
#include "WindowProbe.h"
#include "WindowUnderTest.h"

#include "status/MessageBox.h"
#include "status/StatusBarPanels.h"
#include "window/GameTimers.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace tarnwick;
using namespace tarnwick::test;

class TimeLimitTest : public QObject {
    Q_OBJECT

private:
    // More seconds than any of the tests needs; a broken clock cannot hang the run.
    static constexpr int SecondsAtMost = 2000;

    TWindowUnderTest window_;
    QStringList faults_;
    int lowestSecondsShown_ = 1000;
    int timeOuts_ = 0;
    int lastScore_ = 0;
    bool bWatchScore_ = true;

    int Score() const { return window_->Game().GameGlobals().aPlayerScore[1]; }

    [[nodiscard]] bool Start()
    {
        return tarnwick::test::Checked([&] {
            QVERIFY(window_.Start({"Ada", 3, true})); // 30 seconds a move, the high-scoring game
            QCOMPARE(window_->Game().GameState(), gsPlaying);
            lastScore_ = Score();
            for (QTimer* timer : {WindowTimer(*window_, "CountDownTimer"), WindowTimer(*window_, "AnimateTimer")}) {
                timer->setInterval(3600 * 1000);
                if (timer->isActive())
                    timer->start();
                // Connected after the window's own slots, so each look sees the second just counted.
                connect(timer, &QTimer::timeout, this, [this] { Look(); });
            }
        });
    }

    // One second on the clock: each one-second timer of the window that runs
    // falls once, as both would; then what the game posted (the next game
    // after the results) runs.
    void Second()
    {
        for (const char* name : {"AnimateTimer", "CountDownTimer"})
            if (QTimer* timer = WindowTimer(*window_, name); timer->isActive())
                QVERIFY(FireTimer(*timer));
        QCoreApplication::processEvents();
    }

    // Seconds until `done`; false if it never came.
    template <typename TDone>
    bool SecondsUntil(TDone done)
    {
        for (int i = 0; i < SecondsAtMost && !done(); ++i)
            Second();
        return done();
    }

    // After every second: the count-down shown is never below zero, the score
    // moves only by the 10-point charge of a time-out, and the rack stays full.
    void Look()
    {
        const QString text = StatusBarOf(*window_)->PanelText(1);
        static const QRegularExpression shown(QStringLiteral("^Time Left: (-?\\d+) seconds$"));
        if (const QRegularExpressionMatch match = shown.match(text); match.hasMatch())
            lowestSecondsShown_ = std::min(lowestSecondsShown_, match.captured(1).toInt());
        else if (!text.isEmpty())
            faults_ << QStringLiteral("time panel shows \"%1\"").arg(text);
        const int score = Score();
        if (bWatchScore_ && score != lastScore_) {
            if (score != lastScore_ - 10)
                faults_ << QStringLiteral("score moved from %1 to %2").arg(lastScore_).arg(score);
            ++timeOuts_;
            lastScore_ = score;
        }
    }

private slots:
    void init()
    {
        window_.Make();
        faults_.clear();
        lowestSecondsShown_ = 1000;
        timeOuts_ = 0;
        bWatchScore_ = true;
    }

    void cleanup() { window_.Drop(); }

    void a_game_left_alone_swaps_one_card_a_turn_and_is_charged_each_time()
    {
        QVERIFY(Start());
        const int start = Score();
        const int deck = window_->Game().Deck().Count();
        constexpr int Turns = 5;
        QVERIFY(SecondsUntil([&] { return timeOuts_ >= Turns; }));
        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join(QStringLiteral("; "))));
        QCOMPARE(Score(), start - 10 * timeOuts_);
        QCOMPARE(window_->Game().GameState(), gsPlaying);
        QCOMPARE(window_->Game().CountRackCards(), RackSize);
        // A swap hands a card back and draws one: the deck's count stays.
        QCOMPARE(window_->Game().Deck().Count(), deck);
        QVERIFY(WindowTimer(*window_, "CountDownTimer")->isActive());
        QCOMPARE(lowestSecondsShown_, 0);
        int charged = 0;
        for (int i = 0; i < MessageMemoOf(*window_)->LineCount(); ++i)
            charged += MessageMemoOf(*window_)->Line(i).contains(QStringLiteral("time limit")) ? 1 : 0;
        QVERIFY2(charged >= Turns, qPrintable(QString::number(charged)));
    }

    void with_the_deck_empty_the_time_out_passes_and_the_results_follow()
    {
        QVERIFY(Start());
        QVERIFY(TPositionEditor(window_->Game()).SetupDeck({}));
        QCOMPARE(window_->Game().FormState().iDeckLabel, 0);
        // The results charge the cards left; only the panel is watched from here.
        bWatchScore_ = false;
        bool resultsShown = false;
        QStringList lines;
        window_.Dialogs.OnResults = [&](TResultsHost& host) {
            resultsShown = true;
            for (int i = 0; i < MessageMemoOf(*window_)->LineCount(); ++i)
                lines << MessageMemoOf(*window_)->Line(i);
            TWindowDialogs().ShowResults(host);
        };
        QVERIFY(SecondsUntil([&] { return resultsShown; }));
        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join(QStringLiteral("; "))));
        QVERIFY2(lines.join(QLatin1Char('|')).contains(QStringLiteral("within the time limit and have passed")),
                 qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY2(!lines.join(QLatin1Char('|')).contains(QStringLiteral("swapped")),
                 qPrintable(lines.join(QLatin1Char('|'))));
        QCOMPARE(lowestSecondsShown_, 0);
    }

    void seconds_that_fall_while_a_dialog_is_up_are_dropped()
    {
        QVERIFY(Start());
        QVERIFY(SecondsUntil([&] { return window_->Game().iCountDownTag() < 25; }));
        // PASS with cards in the deck shows the knocking rules from inside the
        // game's call; the timers run on while it is up.
        int whileUp = -1;
        int afterWaiting = -1;
        int ticksWhileUp = 0;
        bool bUp = false;
        connect(WindowTimer(*window_, "CountDownTimer"), &QTimer::timeout, this, [&] {
            if (bUp)
                ++ticksWhileUp;
        });
        window_.Dialogs.OnRuleDialog = [&](TRuleDialog) {
            bUp = true;
            whileUp = window_->Game().iCountDownTag();
            for (int i = 0; i < 60; ++i)
                Second();
            afterWaiting = window_->Game().iCountDownTag();
            bUp = false;
        };
        QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("PassBtn")), Qt::LeftButton);
        QVERIFY(whileUp > 0);
        QVERIFY2(ticksWhileUp >= 20, qPrintable(QString::number(ticksWhileUp)));
        QCOMPARE(afterWaiting, whileUp);
        // Once the dialog is gone the clock runs on, one second at a time:
        // the seconds dropped are not fed in a burst.
        int firstAfter = -1;
        connect(WindowTimer(*window_, "AnimateTimer"), &QTimer::timeout, this, [&] {
            if (firstAfter < 0)
                firstAfter = window_->Game().iCountDownTag();
        });
        QVERIFY(SecondsUntil([&] { return window_->Game().iCountDownTag() < whileUp; }));
        QCOMPARE(firstAfter, whileUp - 1);
        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join(QStringLiteral("; "))));
    }

    // The clock stands while a window covers the game: the Help menu's
    // windows, the other windows of the menus and the rule dialog of a refused
    // PASS, each held open past the time limit of a one-minute game with 16
    // seconds left. The seconds are fed by hand, 62 of them while the window is
    // up; the window's own timers are set so slow that none of theirs falls.
    void a_window_held_open_past_the_limit_stops_the_clock_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::newRow("Show All Valid Card Combinations") << QStringLiteral("ShowAllValidCardCombinations1");
        QTest::newRow("Show Game Rules Tutorial") << QStringLiteral("ShowGameRulesTutorial1");
        QTest::newRow("Keyboard") << QStringLiteral("Keyboard1");
        QTest::newRow("Statistics") << QStringLiteral("Statistics1");
        QTest::newRow("Play a Numbered Deal, cancelled") << QStringLiteral("PlayaNumberedDeal1");
        QTest::newRow("Change Deck Pattern, cancelled") << QStringLiteral("ChangeDeckPattern1");
        QTest::newRow("knocking rules of a refused PASS") << QStringLiteral("PassBtn");
    }

    void a_window_held_open_past_the_limit_stops_the_clock()
    {
        QFETCH(QString, opened);
        QVERIFY(window_.Start({"Ada", 2, true})); // a minute a move
        for (QTimer* timer : {WindowTimer(*window_, "CountDownTimer"), WindowTimer(*window_, "AnimateTimer")}) {
            QVERIFY(timer->isActive());
            timer->setInterval(3600 * 1000);
            timer->start();
        }
        const TGame& game = window_->Game();
        for (int second = 0; second < 44; ++second)
            Child<TGameTimers>(*window_)->EndOfGameTimerTimer();
        QCOMPARE(game.iCountDownTag(), 16);
        const int score = Score();
        const TRack rack = game.playerCardImages();

        int whileOpen = -1;
        window_.Dialogs.WhileOpen = [&] {
            for (int second = 0; second < 62; ++second)
                Child<TGameTimers>(*window_)->EndOfGameTimerTimer();
            whileOpen = game.iCountDownTag();
        };
        if (QAction* item = window_->findChild<QAction*>(opened))
            item->trigger();
        else
            QTest::mouseClick(window_->findChild<QPushButton*>(opened), Qt::LeftButton);
        window_.Dialogs.WhileOpen = nullptr;

        QCOMPARE(whileOpen, 16);
        QCOMPARE(game.iCountDownTag(), 16);
        QCOMPARE(StatusBarOf(*window_)->PanelText(1), QStringLiteral("Time Left: 16 seconds"));
        QCOMPARE(Score(), score);
        QVERIFY(game.playerCardImages() == rack);
        QCOMPARE(MessageMemoOf(*window_)->LineCount(), 0);
        // Closed, the clock goes on from where it stood.
        Child<TGameTimers>(*window_)->EndOfGameTimerTimer();
        QCOMPARE(game.iCountDownTag(), 15);
        QCOMPARE(StatusBarOf(*window_)->PanelText(1), QStringLiteral("Time Left: 15 seconds"));
    }
};

QTEST_MAIN(TimeLimitTest)
#include "TimeLimitTest.moc"
