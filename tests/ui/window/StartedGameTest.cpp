// The window with a game on it: the start position in the player box, the deck,
// the rack and the time panel; the buttons and timers following the game; the
// restart paths; and the pictures made at the screen's pixel density.

#include "WindowProbe.h"
#include "WindowUnderTest.h"

#include "art/CardArt.h"
#include "status/MessageBox.h"
#include "status/StatusBarPanels.h"
#include "tabletop/BoardWidget.h"
#include "tabletop/RackSlot.h"
#include "window/GameTimers.h"
#include "window/MainWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace tarnwick;
using namespace tarnwick::test;

// Checks the window while a game is on, against the game object behind it. Before each test init
// makes a new window and cleanup drops it afterwards, so no game carries over. A test calls Start,
// then acts through the game object, mouse clicks or the timer handlers, which it calls directly
// so that a second passes without waiting. The outcome is read back from labels, rack slots,
// buttons and recorded dialogs, which have to agree with the game.
class StartedGameTest : public QObject {
    Q_OBJECT

private:
    TWindowUnderTest window_;

    // Finds a label's text or a group box's title by object name. A missing widget or one of
    // another kind gives an empty string, since both casts then return null, so a misspelt name
    // fails in the comparison and does not crash.
    QString Text(const char* name) const
    {
        const QWidget* w = window_->findChild<QWidget*>(QString::fromLatin1(name));
        if (const auto* label = qobject_cast<const QLabel*>(w))
            return label->text();
        if (const auto* box = qobject_cast<const QGroupBox*>(w))
            return box->title();
        return {};
    }
    QPushButton* Button(const char* name) const { return window_->findChild<QPushButton*>(QString::fromLatin1(name)); }

    // Shows the window and starts its first game with these settings, whether
    // the activation or the direct call gets there first.
    [[nodiscard]] bool Start(int timeChoice, const char* name = "Ada")
    {
        // The caller must check the result, hence nodiscard and the QVERIFY round each call: a
        // QVERIFY that fails inside a helper leaves only the helper, and the test would go on
        // without a game.
        return window_.Start({name, timeChoice, true});
    }

private slots:
    void init() { window_.Make(); }

    void cleanup() { window_.Drop(); }

    void new_game_shows_the_start_position_data()
    {
        QTest::addColumn<int>("timeChoice");
        QTest::addColumn<QString>("timePanel");
        QTest::newRow("unlimited time") << 0 << QStringLiteral("UNLIMITED TIME");
        QTest::newRow("two minutes a move") << 1 << QStringLiteral("Time Left: 120 seconds");
        QTest::newRow("one minute a move") << 2 << QStringLiteral("Time Left: 60 seconds");
        QTest::newRow("thirty seconds a move") << 3 << QStringLiteral("Time Left: 30 seconds");
    }

    // The numbers hang together: seven cards dealt from 52 leave 45 in the deck. The count-down
    // timer runs only when moves have a time limit, so choice 0 expects it stopped, while the
    // other two timers run for each choice.
    void new_game_shows_the_start_position()
    {
        QFETCH(int, timeChoice);
        QFETCH(QString, timePanel);
        QVERIFY(Start(timeChoice));

        QCOMPARE(Text("Player1NameLbl"), QStringLiteral("Ada"));
        QCOMPARE(Text("Player1ScoreLbl"), QStringLiteral("150"));
        QCOMPARE(Text("Player1CardsLeftLbl"), QStringLiteral("7"));
        QCOMPARE(Text("cardCountLbl"), QStringLiteral("45"));
        QCOMPARE(Text("PlayerInformationBox"), QStringLiteral("One Player"));
        QCOMPARE(StatusBarOf(*window_)->PanelText(1), timePanel);
        QCOMPARE(WindowTimer(*window_, "CountDownTimer")->isActive(), timeChoice != 0);
        QVERIFY(WindowTimer(*window_, "AnimateTimer")->isActive());
        QVERIFY(WindowTimer(*window_, "AnimTimer")->isActive());
        QCOMPARE(WindowTimer(*window_, "AnimTimer")->interval(), 150);
        QCOMPARE(WindowTimer(*window_, "CountDownTimer")->interval(), 1000);
        QCOMPARE(WindowTimer(*window_, "AnimateTimer")->interval(), 1000);
        QCOMPARE(window_->Game().GameState(), gsPlaying);
        QVERIFY(!window_->Game().bStartPending());
        // Not asked for settings, so no tutorial either.
        QCOMPARE(window_.Dialogs.iTutorials, 0);
    }

    void rack_shows_the_seven_dealt_cards()
    {
        QVERIFY(Start(0));
        for (int slot = 1; slot <= 7; ++slot) {
            const TRackSlot* rack = RackSlotOf(*window_, slot);
            const int tag = window_->Game().RackTag(slot);
            // Codes run from 0 to 51, one for each card. The same code selects the picture in the
            // slot, which is why the two can be compared directly below.
            QVERIFY(tag >= 0 && tag <= 51);
            QVERIFY(rack->isVisible());
            QCOMPARE(rack->ShownPicture(), tag);
            QVERIFY(!rack->CardImage()->pixmap().isNull());
        }
    }

    void only_player_one_shows_in_the_player_box()
    {
        QVERIFY(Start(0));
        for (int player = 1; player <= 4; ++player)
            for (const char* kind : {"Player%1NameLbl", "Player%1ScoreLbl", "Player%1CardsLeftLbl"}) {
                // The test asks for visibility and not for presence, as the labels of players 2 to
                // 4 exist but stay hidden. Three patterns and four players make twelve labels; arg
                // puts the player's number in place of %1.
                const QWidget* w = window_->findChild<QWidget*>(QString::fromLatin1(kind).arg(player));
                QCOMPARE(w->isVisible(), player == 1);
            }
    }

    void the_player_on_turn_is_marked_in_the_name_panel()
    {
        QVERIFY(Start(0));
        const auto* name = window_->findChild<QLabel*>(QStringLiteral("Player1NameLbl"));
        QCOMPARE(name->frameShadow(), QFrame::Sunken);
        QCOMPARE(name->toolTip(), QStringLiteral("You are the current player"));
        // The expected colour comes from the window's own palette, so the test holds under
        // different desktop colours.
        QCOMPARE(name->palette().color(QPalette::WindowText),
                 window_->palette().color(QPalette::Active, QPalette::Highlight));
    }

    void another_activation_during_a_game_starts_nothing()
    {
        QVERIFY(Start(0));
        // Eight places let the slot numbers 1 to 7 serve as indexes; place 0 stays unused.
        std::array<int, 8> before{};
        for (int slot = 1; slot <= 7; ++slot)
            before[static_cast<std::size_t>(slot)] = window_->Game().RackTag(slot);
        const int snapshots = window_->Game().History().Last();
        window_->FormActivate();
        for (int slot = 1; slot <= 7; ++slot)
            QCOMPARE(window_->Game().RackTag(slot), before[static_cast<std::size_t>(slot)]);
        // Starting a game adds to the history, so an unchanged last index also rules out a new
        // deal that happened to give the same rack.
        QCOMPARE(window_->Game().History().Last(), snapshots);
    }

    void one_second_counts_down_once_though_both_timers_tick()
    {
        QVERIFY(Start(2));
        // Time choice 2 gives 60 seconds. Both handlers run here as they would within one second,
        // and the panel must read 59; 58 would mean that each had taken a second off.
        Child<TGameTimers>(*window_)->CountDownTimerTimer();
        Child<TGameTimers>(*window_)->EndOfGameTimerTimer();
        QCOMPARE(StatusBarOf(*window_)->PanelText(1), QStringLiteral("Time Left: 59 seconds"));
    }

    void buttons_follow_the_game_data()
    {
        QTest::addColumn<bool>("markFirstCard");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("pass");
        QTest::addColumn<bool>("undo");
        QTest::newRow("nothing placed or marked: PASS only") << false << false << true << false;
        QTest::newRow("a card marked for swapping: OK and UNDO") << true << true << false << true;
    }

    // One marked card turns all three buttons round: OK and UNDO open, PASS closes. The buttons
    // are read without running the event loop in between, so their state has to be set during the
    // double click itself.
    void buttons_follow_the_game()
    {
        QFETCH(bool, markFirstCard);
        QFETCH(bool, ok);
        QFETCH(bool, pass);
        QFETCH(bool, undo);
        QVERIFY(Start(0));
        if (markFirstCard)
            window_->Game().DoubleClickRackCard(1);
        QCOMPARE(Button("OKBtn")->isEnabled(), ok);
        QCOMPARE(Button("PassBtn")->isEnabled(), pass);
        QCOMPARE(Button("UndoBtn")->isEnabled(), undo);
    }

    void a_marked_card_shows_the_deck_back_until_undone()
    {
        QVERIFY(Start(0));
        // The code is kept from before the mark, so that the last comparison proves UNDO brings
        // back the same card and not just some face.
        const int tag = window_->Game().RackTag(3);
        window_->Game().DoubleClickRackCard(3);
        QCOMPARE(RackSlotOf(*window_, 3)->ShownPicture(), DeckBackIndex);
        QTest::mouseClick(Button("UndoBtn"), Qt::LeftButton);
        QCOMPARE(RackSlotOf(*window_, 3)->ShownPicture(), tag);
        QVERIFY(!Button("UndoBtn")->isEnabled());
    }

    void ok_swaps_a_marked_card_and_writes_the_message()
    {
        QVERIFY(Start(0));
        window_->Game().DoubleClickRackCard(2);
        QTest::mouseClick(Button("OKBtn"), Qt::LeftButton);
        QCOMPARE(MessageMemoOf(*window_)->LineCount(), 1);
        QCOMPARE(MessageMemoOf(*window_)->Line(0), QStringLiteral(" You have swapped 1 card"));
        // Swapping one card costs ten points, 150 to 140, while the deck count stays at 45.
        QCOMPARE(Text("Player1ScoreLbl"), QStringLiteral("140"));
        QCOMPARE(Text("cardCountLbl"), QStringLiteral("45"));
        QVERIFY(!Button("OKBtn")->isEnabled());
    }

    void pass_with_cards_in_the_deck_shows_the_knocking_rules()
    {
        QVERIFY(Start(0));
        QTest::mouseClick(Button("PassBtn"), Qt::LeftButton);
        // The size is checked before front is called, as front on an empty container is undefined.
        // The checks after it show that the click led to the rules only: no message was written
        // and the game is still in play.
        QCOMPARE(window_.Dialogs.RuleDialogs.size(), std::size_t(1));
        QCOMPARE(window_.Dialogs.RuleDialogs.front().first, TRuleDialog::KnockingRules);
        QCOMPARE(MessageMemoOf(*window_)->LineCount(), 0);
        QCOMPARE(window_->Game().GameState(), gsPlaying);
    }

    void ok_tick_animates_while_a_card_is_marked_and_stops_after_undo()
    {
        QVERIFY(Start(0));
        QList<int> idle;
        // Four ticks are enough to go through all four frames, so an idle button that moved would
        // show up in the list.
        for (int i = 0; i < 4; ++i) {
            Child<TGameTimers>(*window_)->OkAnimationTimerTimer();
            idle << OkFrameShown(*window_);
        }
        QCOMPARE(idle, (QList<int>{0, 0, 0, 0}));

        window_->Game().DoubleClickRackCard(5);
        QList<int> marked;
        for (int i = 0; i < 4; ++i) {
            Child<TGameTimers>(*window_)->OkAnimationTimerTimer();
            marked << OkFrameShown(*window_);
        }
        // Sorting frees the test from the frame the animation starts on: 1, 2, 3, 0 passes as well
        // as 0, 1, 2, 3, but a frame shown twice or left out fails.
        std::sort(marked.begin(), marked.end());
        QCOMPARE(marked, (QList<int>{0, 1, 2, 3}));

        window_->UndoBtnOldClick();
        // The first tick after the undo must bring the frame back to 0 from wherever it stood, and
        // the second shows that it stays there.
        Child<TGameTimers>(*window_)->OkAnimationTimerTimer();
        QCOMPARE(OkFrameShown(*window_), 0);
        Child<TGameTimers>(*window_)->OkAnimationTimerTimer();
        QCOMPARE(OkFrameShown(*window_), 0);
    }

    void start_a_new_game_deals_afresh()
    {
        QVERIFY(Start(0));
        window_->Game().DoubleClickRackCard(2);
        QTest::mouseClick(Button("OKBtn"), Qt::LeftButton);
        // The swap put the game under way: the player is asked, and gives it up.
        window_.Dialogs.AbandonAnswers.push_back(true);
        // The answer had to be queued beforehand, because the question is asked during this call.
        // Afterwards the score is back from 140 to 150 and the swap message is gone.
        window_->StartaNewGame1Click();
        QCOMPARE(window_.Dialogs.iAbandonQuestions, 1);
        QCOMPARE(MessageMemoOf(*window_)->LineCount(), 0);
        QCOMPARE(Text("Player1ScoreLbl"), QStringLiteral("150"));
        QCOMPARE(Text("cardCountLbl"), QStringLiteral("45"));
        QCOMPARE(window_->Game().CountSwapMarks(), 0);
        QCOMPARE(window_->Game().GameState(), gsPlaying);
    }

    void cards_left_header_ends_the_game_and_the_next_one_starts()
    {
        QVERIFY(Start(0));
        const int snapshots = window_->Game().History().Last();
        QWidget* header = window_->findChild<QWidget*>(QStringLiteral("Panel11"));
        QTest::mouseDClick(header, Qt::LeftButton);
        QCOMPARE(window_->Game().GameState(), gsGameOver);

        // The double click only ends the game; it takes this one-second tick, called by hand, to
        // open the results.
        Child<TGameTimers>(*window_)->EndOfGameTimerTimer();
        QCOMPARE(window_.Dialogs.ResultsShown.size(), std::size_t(1));
        // The next game starts from the event loop, once the tick that ended this one has returned.
        QCoreApplication::processEvents();
        QCOMPARE(window_->Game().GameState(), gsPlaying);
        // The index must be past that of the first start, which shows that the history runs on
        // from one game to the next.
        QVERIFY(window_->Game().History().Last() > snapshots);
        QCOMPARE(Text("Player1ScoreLbl"), QStringLiteral("150"));
    }

    void name_header_click_takes_a_snapshot()
    {
        QVERIFY(Start(0));
        const int snapshots = window_->Game().History().Last();
        QTest::mouseClick(window_->findChild<QWidget*>(QStringLiteral("Panel9")), Qt::LeftButton);
        // Exactly one more is expected, so press and release must not each take a snapshot.
        QCOMPARE(window_->Game().History().Last(), snapshots + 1);
    }

    void sort_bar_click_sorts_the_rack_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<bool>("highToLow");
        QTest::newRow("left bar: highest first") << QStringLiteral("Panel12") << true;
        QTest::newRow("right bar: lowest first") << QStringLiteral("Panel13") << false;
    }

    void sort_bar_click_sorts_the_rack()
    {
        QFETCH(QString, bar);
        QFETCH(bool, highToLow);
        QVERIFY(Start(0));
        QTest::mouseClick(window_->findChild<QWidget*>(bar), Qt::LeftButton);
        // A smaller code is a higher card.
        for (int slot = 1; slot < 7; ++slot) {
            const int a = window_->Game().RackTag(slot);
            const int b = window_->Game().RackTag(slot + 1);
            // Dividing by 4 puts four neighbouring codes on one level: 20, 21, 22 and 23 all give
            // 5. Equal levels pass in both directions, so the order within such a group is left
            // open.
            QVERIFY2(highToLow ? a / 4 <= b / 4 : a / 4 >= b / 4, qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
            QCOMPARE(RackSlotOf(*window_, slot)->ShownPicture(), a);
        }
    }

    void pictures_are_made_at_the_screen_pixel_ratio()
    {
        QVERIFY(Start(0));
        const qreal dpr = window_->devicePixelRatioF();
        QCOMPARE(CardImagesOf(*window_).DevicePixelRatio(), dpr);
        QCOMPARE(CardImagesOf(*window_).Count(), CardImageCount);
        QCOMPARE(BoardCardImagesOf(*window_).Count(), BoardImageCount);
        const QPixmap card = RackSlotOf(*window_, 1)->CardImage()->pixmap();
        QCOMPARE(card.devicePixelRatio(), dpr);
        // At a ratio of 1.5, for example, a card is 43 x 1.5 = 64.5, rounded to 65 pixels, and the
        // board below is 496 x 1.5 = 744.
        QCOMPARE(card.width(), qRound(43 * dpr));
        // Painting by a direct call makes sure the bitmap is drawn before its ratio and width are
        // read.
        BoardOf(*window_)->PaintBitmap();
        QCOMPARE(BoardOf(*window_)->BoardBitmap().devicePixelRatio(), dpr);
        QCOMPARE(BoardOf(*window_)->BoardBitmap().width(), qRound(496 * dpr));
        // When the run sets a scale factor, the ratio must equal it; otherwise a run meant for a
        // scaled screen could pass at ratio 1 without testing any scaling.
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(dpr, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
};

QTEST_MAIN(StartedGameTest)
#include "StartedGameTest.moc"
