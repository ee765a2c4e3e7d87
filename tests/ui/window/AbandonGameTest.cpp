// Leaving a game: "Start a New Game", "Play a Numbered Deal...", Exit and the
// title bar's close ask "Abandon the game in progress?" once a turn of the
// game has ended, and only then. No keeps the game as it was, its clock too;
// Yes goes on as the action always did. The question itself, on the real
// dialogs: a Yes/No box whose default, Enter, is No.

#include "BoxAnswer.h"
#include "Checked.h"
#include "WindowProbe.h"
#include "WindowUnderTest.h"

#include "dialogs/QtWindowDialogs.h"
#include "window/GameTimers.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace tarnwick;
using namespace tarnwick::test;

namespace {

// The tests run every way of leaving against every state, since all four must follow the same rule
// about asking.
enum class TLeave { NewGame, NumberedDeal, Exit, Close };
// What the player has done before leaving. Only Swapped includes a finished turn; a card merely
// laid out does not yet count as a game under way.
enum class TBefore { JustDealt, CardLaidOut, Swapped };

// The parts of a game that answering No must leave alone. One snapshot is taken before leaving and
// a second one after the question, and the two are compared. Board and messages are represented by
// their counts.
struct TSnapshot {
    std::optional<std::uint64_t> Deal;
    int iCountDown = 0;
    int iScore = 0;
    TRack Rack;
    int iBoardCards = 0;
    std::size_t iMessages = 0;

    explicit TSnapshot(const TGame& game)
        : Deal(game.DealNumber()), iCountDown(game.iCountDownTag()), iScore(game.GameGlobals().aPlayerScore[1]),
          Rack(game.playerCardImages()), iBoardCards(game.Board().CardCount()), iMessages(game.Messages().size())
    {
    }
    // The fields are compared one by one, so a field added to the struct has no effect on the test
    // until it is added here too.
    bool operator==(const TSnapshot& other) const
    {
        return Deal == other.Deal && iCountDown == other.iCountDown && iScore == other.iScore && Rack == other.Rack &&
               iBoardCards == other.iBoardCards && iMessages == other.iMessages;
    }
};

} // namespace

Q_DECLARE_METATYPE(TLeave)
Q_DECLARE_METATYPE(TBefore)

class AbandonGameTest : public QObject {
    Q_OBJECT

private:
    // The number the scripted dialog hands back when a numbered deal is asked for; the new game is
    // later checked against it.
    static constexpr std::uint64_t TypedDeal = 123456789;

    // Built by init() and dropped by cleanup(), which Qt Test runs around every data row, so each
    // row starts with a new window.
    TWindowUnderTest window_;

    TGame& Game() { return window_->Game(); }

    // A one-minute game whose window timers are too slow to fall during the
    // test: every second is fed by hand.
    [[nodiscard]] bool Start()
    {
        // QVERIFY and QCOMPARE leave the enclosing function with a plain return, which a function
        // returning bool cannot contain. They run inside a lambda instead, and Checked supplies
        // the result.
        return tarnwick::test::Checked([&] {
            QVERIFY(window_.Start({"Ada", 2, true}));
            QCOMPARE(Game().GameState(), gsPlaying);
            for (QTimer* timer : {WindowTimer(*window_, "CountDownTimer"), WindowTimer(*window_, "AnimateTimer")}) {
                // 3600 * 1000 milliseconds is one hour. The timers keep running instead of being
                // stopped, because the tests ask later whether the countdown timer is active.
                timer->setInterval(3600 * 1000);
                timer->start();
            }
        });
    }

    // Calls the timer's handler directly, once per second wanted, so a minute of game time passes
    // in no real time.
    void Seconds(int n)
    {
        for (int i = 0; i < n; ++i)
            Child<TGameTimers>(*window_)->EndOfGameTimerTimer();
    }

    // Goes through the same actions and the same close event as a player would. The actions are
    // found by object name; if one were renamed, findChild would return null and the call on it
    // would crash.
    void Leave(TLeave leave)
    {
        switch (leave) {
        case TLeave::NewGame:
            window_->findChild<QAction*>(QStringLiteral("StartaNewGame1"))->trigger();
            break;
        case TLeave::NumberedDeal:
            window_->findChild<QAction*>(QStringLiteral("PlayaNumberedDeal1"))->trigger();
            break;
        case TLeave::Exit:
            window_->findChild<QAction*>(QStringLiteral("Exit1"))->trigger();
            break;
        case TLeave::Close:
            window_->close();
            break;
        }
    }

private slots:
    void init() { window_.Make(); }

    void cleanup() { window_.Drop(); }

    void leaving_asks_only_mid_game_data()
    {
        QTest::addColumn<TLeave>("leave");
        QTest::addColumn<TBefore>("before");
        QTest::addColumn<bool>("yes");
        const struct {
            const char* name;
            TLeave leave;
        } leaves[] = {{"new game", TLeave::NewGame},
                      {"numbered deal", TLeave::NumberedDeal},
                      {"exit", TLeave::Exit},
                      {"close", TLeave::Close}};
        // Four ways with four rows each make 16 rows. In the first two rows of each way no
        // question is expected, so the answer given there is never meant to be used.
        for (const auto& leave : leaves) {
            QTest::addRow("%s, just dealt", leave.name) << leave.leave << TBefore::JustDealt << false;
            QTest::addRow("%s, a card laid out", leave.name) << leave.leave << TBefore::CardLaidOut << false;
            QTest::addRow("%s, after a swap, No", leave.name) << leave.leave << TBefore::Swapped << false;
            QTest::addRow("%s, after a swap, Yes", leave.name) << leave.leave << TBefore::Swapped << true;
        }
    }

    void leaving_asks_only_mid_game()
    {
        QFETCH(TLeave, leave);
        QFETCH(TBefore, before);
        QFETCH(bool, yes);
        QVERIFY(Start());
        // Moves the clock off its starting value, so a clock that was kept can be told from one
        // set back to 60.
        Seconds(7);
        if (before == TBefore::CardLaidOut)
            QCOMPARE(Game().PlayRackCard(1, 6, 6), TOutcome::Placed);
        if (before == TBefore::Swapped) {
            QCOMPARE(Game().DoubleClickRackCard(2), TOutcome::Moved);
            // The double-click only marks the card; the OK click is what ends the turn and so puts
            // the game under way.
            window_->OKBtnOldClick();
            Seconds(5);
        }
        const bool midGame = before == TBefore::Swapped;
        QCOMPARE(Game().bGameUnderWay(), midGame);
        // Taken after all the preparation and directly before leaving, so any difference found
        // later comes from the question.
        const TSnapshot kept(Game());

        // The answers are queued beforehand because Leave() returns only when the whole action is
        // over. The deal number is queued in every row, though only the numbered deal uses it.
        window_.Dialogs.AbandonAnswers.push_back(yes);
        window_.Dialogs.DealNumberAnswers.push_back(TypedDeal);
        // The player takes a while over the question.
        int whileAsked = -1;
        window_.Dialogs.WhileOpen = [&] {
            // whileAsked starts at -1, meaning not yet recorded. Together with the question count
            // this makes the block run during the abandon question, and not again for a deal
            // number dialog that follows it.
            if (window_.Dialogs.iAbandonQuestions == 1 && whileAsked < 0) {
                // 62 seconds is more than the whole minute of a move, so a clock that kept running
                // behind the question would have run out.
                Seconds(62);
                whileAsked = Game().iCountDownTag();
            }
        };
        Leave(leave);
        // The lambda refers to local variables of this test, so it is removed before they go out
        // of scope.
        window_.Dialogs.WhileOpen = nullptr;

        QCOMPARE(window_.Dialogs.iAbandonQuestions, midGame ? 1 : 0);
        if (midGame && !yes) {
            QCOMPARE(whileAsked, kept.iCountDown);
            QVERIFY(TSnapshot(Game()) == kept);
            QCOMPARE(Game().GameState(), gsPlaying);
            QVERIFY(window_->isVisible());
            // After No the deal number dialog must not have been opened at all: the question comes
            // before it.
            QVERIFY(window_.Dialogs.DealNumbersOffered.empty());
            QVERIFY(WindowTimer(*window_, "CountDownTimer")->isActive());
            // The clock stood still during the question but must not stay frozen: one second fed
            // now takes exactly one off.
            Seconds(1);
            QCOMPARE(Game().iCountDownTag(), kept.iCountDown - 1);
            return;
        }
        switch (leave) {
        case TLeave::NewGame:
        case TLeave::NumberedDeal:
            QCOMPARE(Game().GameState(), gsPlaying);
            // Reached by a Yes and by the rows where nothing was asked; in both cases the action
            // has to be carried out in full.
            QVERIFY(Game().DealNumber() != kept.Deal);
            if (leave == TLeave::NumberedDeal)
                QCOMPARE(Game().DealNumber(), std::optional<std::uint64_t>(TypedDeal));
            QCOMPARE(Game().Board().CardCount(), 0);
            // A full minute again, so the 7 seconds used up in the old game are not carried over.
            QCOMPARE(Game().iCountDownTag(), 60);
            QVERIFY(!Game().bGameUnderWay());
            break;
        case TLeave::Exit:
        case TLeave::Close:
            QVERIFY(!window_->isVisible());
            QVERIFY(!WindowTimer(*window_, "CountDownTimer")->isActive());
            break;
        }
    }

    // The real question: its words, Yes and No with No the default, so Enter
    // and Escape keep the game; only a click on Yes gives it up.
    void the_real_question_defaults_to_no_data()
    {
        AddBoxAnswerRows(QMessageBox::No, QMessageBox::No, "Yes", QMessageBox::Yes);
    }

    void the_real_question_defaults_to_no()
    {
        QFETCH(TBoxAnswer, answer);
        QFETCH(int, closedWith);
        // The box has the window as its parent as well as the unique_ptr as its owner. The pointer
        // deletes it when the test ends, before cleanup() drops the window, so it is never deleted
        // twice.
        const std::unique_ptr<QMessageBox> box = TQtWindowDialogs::AbandonBox(window_.get());
        QCOMPARE(box->parentWidget(), window_.get());
        QCOMPARE(box->windowTitle(), QStringLiteral("Tarnwick"));
        QCOMPARE(box->text(), QStringLiteral("Abandon the game in progress?"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box->standardButton(box->defaultButton()), QMessageBox::No);
        QCOMPARE(int(answer(*box)), closedWith);
    }
};

QTEST_MAIN(AbandonGameTest)
#include "AbandonGameTest.moc"
