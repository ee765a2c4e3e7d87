// The results dialog over a real finished game: the charges and the count-down
// tick by tick in both scoring kinds, the replay of the run's snapshots, Escape,
// and the screenshot read back from the JPEG file against the painted board.

#include "dialogs/EndOfGameForm.h"
#include "Checked.h"
#include "FakeDialogBoxes.h"
#include "FireTimer.h"
#include "JpegReadBack.h"
#include "TestArt.h"
#include "art/CardArt.h"
#include "flow/GameResults.h"
#include "game/GameTestSupport.h"
#include "tabletop/BoardGeometry.h"
#include "tabletop/BoardPainter.h"
#include "tabletop/BoardWidget.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tarnwick;
using namespace tarnwick::test;

namespace {

// A finished game, its board on a widget, and the dialog over both.
struct TTable {
    // The order of the members matters. They are destroyed from the last to the first, and later
    // ones use earlier ones: the game reports to the view, the results read game and widget, and
    // the form points at the results and the boxes.
    TRecordingView view;
    TGame game{&view, 11};
    TBoardWidget widget;
    std::unique_ptr<TGameResults> results;
    TFakeDialogBoxes boxes;
    TEndOfGameForm form;

    explicit TTable(const TTestArt& art)
    {
        widget.SetImageLists(art.Lists());
        form.SetBoxes(&boxes);
    }

    // Ends a game where the rack holds `rack` after a pass with the deck empty.
    [[nodiscard]] bool Finish(bool high, const char* rack, int score, const std::vector<std::string>& rows = {})
    {
        return tarnwick::test::Checked([&] {
            game.NewGame(Settings(0, high, "Ann"));
            widget.SetBoard(&game.Board());
            // Without rows of its own a test gets a short default position, for those that care
            // only about the rack and the score.
            SetPosition(game, rows.empty() ? Rows({{"..", 6, 1}, {"..", 1, 6}, {"8C", 6, 6}}) : rows, rack, "", score);
            // The position was set by hand, so it is entered in the history explicitly. The replay
            // and the screenshot show snapshots and not the live board.
            game.TakeSnapshot();
            // The pass alone doesn't end the game: it answers Passed, and the Tick() after it
            // finds the game over.
            QCOMPARE(game.PassClick(), TOutcome::Passed);
            QCOMPARE(game.Tick(), TOutcome::GameOver);
            // Throws away what the view recorded while the game was set up, so a test sees only
            // what the dialog causes.
            view.Take();
            // Made once the game is over and kept in the table, so that the form's host lives as
            // long as the form needs it.
            results = std::make_unique<TGameResults>(game, widget);
            form.SetHost(results.get());
        });
    }

    // The activation without the timers running, so the test owns the ticks.
    void Open()
    {
        form.FormActivate();
        form.Timer1()->stop();
        form.Timer2()->stop();
    }

    QString CardsLeft() const { return form.PlayerCardsLeft(1)->text(); }
    QString Score() const { return form.PlayerScore(1)->text(); }
};

const TTestArt& Art()
{
    return TestArt();
}

QString Points(int score)
{
    return QString::number(score) + QStringLiteral(" Points");
}

} // namespace

// Timer1 drives the count-down and Timer2 the replay. Most tests stop both and call their handlers
// by hand, which gives exact tick numbers without waiting.
class EndOfGameFormTest : public QObject {
    Q_OBJECT

private slots:
    void opens_beside_the_main_window_with_the_player_leading();
    void charges_and_counts_down_tick_by_tick_data();
    void charges_and_counts_down_tick_by_tick();
    void the_replay_shows_every_snapshot_of_the_run();
    void escape_presses_the_first_enabled_button_and_ok_comes_on_time();
    void the_save_dialog_is_the_one_the_player_expects();
    void the_screenshot_is_the_final_board_with_its_caption();
    void overwriting_asks_first_and_no_keeps_the_file();
    void cancelling_the_save_dialog_resumes_the_replay();
    void a_failed_write_is_reported_and_the_replay_stays_stopped();
    void review_is_offered_for_a_game_whose_journal_replays();
};

void EndOfGameFormTest::opens_beside_the_main_window_with_the_player_leading()
{
    TTable t(Art());
    QVERIFY(t.Finish(true, "4C 5D -- -- -- -- --", 500));
    QWidget mainWindow;
    mainWindow.setGeometry(100, 60, 792, 554);
    t.form.PlaceBeside(mainWindow);
    // pos() and frameGeometry() both count the window's frame, so the offset is measured from
    // outer corner to outer corner.
    QCOMPARE(t.form.pos(), mainWindow.frameGeometry().topLeft() + QPoint(412, 272));
    QCOMPARE(t.form.size(), QSize(374, 178));
    QCOMPARE(t.form.windowTitle(), QStringLiteral("Tarnwick Game Results"));

    t.Open();
    QCOMPARE(t.form.PlayerName(1)->text(), QStringLiteral("Ann"));
    QCOMPARE(t.CardsLeft(), QStringLiteral("2 Cards Left"));
    QCOMPARE(t.Score(), Points(500));
    // isVisibleTo() tells whether the panel would show along with the form, so the check works
    // although this test never calls show().
    QVERIFY(t.form.PlayerPanel(1)->isVisibleTo(&t.form));
    for (int row = 2; row <= 4; ++row)
        QVERIFY(!t.form.PlayerPanel(row)->isVisibleTo(&t.form));
    QVERIFY(t.form.IsLeader(1));
    QCOMPARE(t.form.PlayerPanel(1)->frameShadow(), QFrame::Raised);
    // The expected highlight is read from the Active group by name, so it doesn't depend on
    // whether the form is active at the moment.
    QCOMPARE(t.form.PlayerPanel(1)->palette().color(QPalette::Window),
             t.form.palette().color(QPalette::Active, QPalette::Highlight));
    // OK has to wait for the end of the count-down, while the screenshot is on offer from the
    // start.
    QVERIFY(!t.form.OKBtn()->isEnabled());
    QVERIFY(t.form.BitBtn1()->isEnabled());
    QCOMPARE(t.form.OKBtn()->text(), QStringLiteral("&OK"));
    QCOMPARE(t.form.BitBtn1()->text(), QStringLiteral("&Save Game Screenshot"));

    // A name of sixteen wide letters still fits its column.
    TTable wide(Art());
    wide.game.NewGame(Settings(0, true, "WWWWWWWWWWWWWWWW"));
    wide.widget.SetBoard(&wide.game.Board());
    wide.game.EndGameNow();
    wide.game.Tick();
    TGameResults results(wide.game, wide.widget);
    wide.form.SetHost(&results);
    wide.Open();
    QLabel* name = wide.form.PlayerName(1);
    QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) <= name->width());
    QVERIFY(name->geometry().right() < wide.form.PlayerCardsLeft(1)->geometry().left());
}

void EndOfGameFormTest::charges_and_counts_down_tick_by_tick_data()
{
    QTest::addColumn<bool>("high");
    QTest::addColumn<QString>("rack");
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("afterPenalty");
    QTest::addColumn<QString>("message");

    // Each row starts from 500 points. A Joker costs 50, taken off in a high scoring game and
    // added in a low one: two of them give 500 - 100 = 400 or 500 + 100 = 600. Without a Joker
    // there is no message and the score stays.
    QTest::newRow("nothing held") << true << "-- -- -- -- -- -- --" << 0 << 500 << "";
    QTest::newRow("one card, high") << true << "4C -- -- -- -- -- --" << 1 << 500 << "";
    QTest::newRow("one Joker, low")
        << false << "JK -- -- -- -- -- --" << 1 << 550
        << "You have received a penalty of 50 points for having a Joker at the end of the game";
    QTest::newRow("two Jokers and a card, high")
        << true << "JK JK 4C -- -- -- --" << 3 << 400
        << "You have received a penalty of 100 points for having 2 Jokers at the end of the game";
    QTest::newRow("two Jokers and a card, low")
        << false << "JK JK 4C -- -- -- --" << 3 << 600
        << "You have received a penalty of 100 points for having 2 Jokers at the end of the game";
}

void EndOfGameFormTest::charges_and_counts_down_tick_by_tick()
{
    QFETCH(bool, high);
    QFETCH(QString, rack);
    QFETCH(int, cards);
    QFETCH(int, afterPenalty);
    QFETCH(QString, message);
    TTable t(Art());
    QVERIFY(t.Finish(high, rack.toLatin1().constData(), 500));

    t.Open();
    // The timers are stopped but keep their intervals: 300 ms for a step of the count-down, 600 ms
    // for a picture of the replay.
    QCOMPARE(t.form.Timer1()->interval(), 300);
    QCOMPARE(t.form.Timer2()->interval(), 600);
    std::vector<std::string> expected;
    // The penalty is charged and announced on opening, before the first tick, so the view has
    // recorded this one line or nothing.
    if (!message.isEmpty())
        expected.push_back("message " + message.toStdString());
    QCOMPARE(t.view.Take(), expected);
    QCOMPARE(t.Score(), Points(afterPenalty));
    QCOMPARE(t.game.FormState().iScoreLabel, afterPenalty);
    QCOMPARE(t.CardsLeft(), TEndOfGameForm::CardsLeftText(cards));

    // Every card left costs 10 more, a Joker too, on top of the penalty. The last row goes from
    // 600 through 610 and 620 to 630.
    const int step = high ? -10 : 10;
    int score = afterPenalty;
    int left = cards;
    // Ten ticks pass without a change, then each tick takes one card, and the tick after the last
    // card ends the count-down. With 3 cards ticks 11 to 13 count and tick 14 enables OK; the loop
    // goes on to tick 17 to see that nothing more happens. With no cards, tick 11 is the end.
    for (int tick = 1; tick <= 11 + cards + 3; ++tick) {
        t.form.Timer1Timer();
        const bool counts = tick > 10 && tick <= 10 + cards;
        if (counts) {
            --left;
            score += step;
        }
        const auto sounds = t.view.Take();
        // One sound for each card counted, and silence while waiting and after the end.
        QCOMPARE(sounds.size(), std::size_t(counts ? 1 : 0));
        if (counts)
            QCOMPARE(sounds.front(), std::string("sound score.wav"));
        QCOMPARE(t.CardsLeft(), TEndOfGameForm::CardsLeftText(left));
        QCOMPARE(t.Score(), Points(score));
        // The main window's labels read the same numbers.
        QCOMPARE(t.game.FormState().iCardsLeftLabel, left);
        QCOMPARE(t.game.FormState().iScoreLabel, score);
        QCOMPARE(t.form.OKBtn()->isEnabled(), tick >= 11 + cards);
        QCOMPARE(t.form.IsCountDownFinished(), tick >= 11 + cards);
    }
    // The counter measures the wait and stands at 10 after it, however many cards were counted.
    QCOMPARE(t.form.TickCount(), 10);
    QVERIFY(t.form.IsLeader(1));
    // A literal text, since CardsLeftText() supplied the expected value in the checks above. None
    // left takes the plural.
    if (cards == 1 && !high)
        QCOMPARE(t.CardsLeft(), QStringLiteral("0 Cards Left"));
}

void EndOfGameFormTest::the_replay_shows_every_snapshot_of_the_run()
{
    TTable t(Art());
    // First game: the deal (1), two boards taken from the "Name" header (2, 3).
    t.game.NewGame(Settings());
    t.widget.SetBoard(&t.game.Board());
    QVERIFY(TPositionEditor(t.game).SetupBoardCard(6, 6, CodeToCard(Code("8C")), false));
    t.game.TakeSnapshot();
    QVERIFY(TPositionEditor(t.game).SetupBoardCard(7, 6, CodeToCard(Code("8D")), false));
    t.game.TakeSnapshot();
    t.game.EndGameNow();
    t.game.Tick();
    {
        // The block limits the life of this host, so that the second game below gets one of its
        // own.
        TGameResults results(t.game, t.widget);
        t.form.SetHost(&results);
        t.Open();
        QCOMPARE(t.form.ReplayIndex(), 1);
        std::vector<int> shown;
        for (int i = 0; i < 4; ++i) {
            t.form.Timer2Timer();
            shown.push_back(results.ShownSnapshot());
            // The widget is turned to a board of the host, filled from the history for each step.
            QCOMPARE(t.widget.Board(), &results.ReplayBoard());
            QCOMPARE(results.ReplayBoard().Cards, t.game.History().Cards(shown.back()));
            QCOMPARE(results.ReplayBoard().JokerSlots, t.game.History().Jokers(shown.back()));
        }
        // There are three snapshots, so the fourth tick starts over with the first.
        QCOMPARE(shown, (std::vector<int>{1, 2, 3, 1}));
        // The game's own board is only read.
        QVERIFY(t.game.Board().Occupied(6, 6) && t.game.Board().Occupied(7, 6));
        t.form.done(QDialog::Accepted);
        // The host is destroyed at the end of the block, so the form has to let go of it before
        // that.
        t.form.SetHost(nullptr);
    }
    // With the dialog done and the host gone, the widget must be back on the game's own board and
    // not on the replay board, which went with the host.
    QCOMPARE(t.widget.Board(), &t.game.Board());
    t.game.CloseResults();

    // The second game of the run replays the first game's boards first.
    t.game.NewGame(Settings());
    t.game.EndGameNow();
    t.game.Tick();
    TGameResults results(t.game, t.widget);
    t.form.SetHost(&results);
    t.Open();
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        t.form.Timer2Timer();
        shown.push_back(results.ShownSnapshot());
    }
    // A new game doesn't clear the history: snapshot 4 is the deal of the second game, and the
    // replay starts over after it.
    QCOMPARE(shown, (std::vector<int>{1, 2, 3, 4, 1}));
    t.form.SetHost(nullptr);
}

void EndOfGameFormTest::escape_presses_the_first_enabled_button_and_ok_comes_on_time()
{
    TTable t(Art());
    QVERIFY(t.Finish(true, "4C -- -- -- -- -- --", 500));
    int saveDialogs = 0;
    t.form.SetSaveFileDialog([&](QWidget*) {
        // Counts the presses of the screenshot button. The empty name returned below is what a
        // cancelled save dialog gives.
        ++saveDialogs;
        return QString();
    });
    // Shown as Run() shows it; the count-down's own timer is stepped, not waited for.
    t.form.show();
    // Open() isn't used here, so the running timers show that show() activates the form by itself.
    QVERIFY(t.form.Timer1()->isActive());
    QVERIFY(t.form.Timer2()->isActive());
    QCOMPARE(t.form.Timer1()->interval(), TEndOfGameForm::CountDownInterval);
    QCOMPARE(TEndOfGameForm::CountDownInterval, 300);

    QVERIFY(FireTimer(*t.form.Timer1()));
    QVERIFY(!t.form.OKBtn()->isEnabled());
    QTest::keyClick(&t.form, Qt::Key_Escape); // OK is still disabled: the screenshot
    QCOMPARE(saveDialogs, 1);
    QVERIFY(t.form.isVisible());

    // One card left: OK comes on the twelfth tick.
    int ticks = 1;
    while (!t.form.OKBtn()->isEnabled() && ticks < 100) {
        QVERIFY(FireTimer(*t.form.Timer1()));
        ++ticks;
    }
    // Ten ticks of waiting, one for the card and one that enables OK. The tick fired before the
    // loop is the first of them.
    QCOMPARE(ticks, 12);
    QVERIFY(!t.form.Timer1()->isActive());
    QTest::keyClick(&t.form, Qt::Key_Escape); // now OK
    // Unchanged, so this time Escape went to OK and not to the screenshot button.
    QCOMPARE(saveDialogs, 1);
    QVERIFY(!t.form.isVisible());
    QCOMPARE(t.form.result(), int(QDialog::Accepted));
    QVERIFY(!t.form.Timer1()->isActive());
    QVERIFY(!t.form.Timer2()->isActive());
    QCOMPARE(t.game.FormState().iCardsLeftLabel, 0);
    QVERIFY(t.boxes.Shown.empty());
}

void EndOfGameFormTest::the_save_dialog_is_the_one_the_player_expects()
{
    // Only built and looked at, never run. It has no parent to delete it, so the pointer here owns
    // it.
    std::unique_ptr<QFileDialog> dialog(TEndOfGameForm::MakeSaveDialog(nullptr));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Save a Tarnwick Board Screenshot"));
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog->nameFilters().size(), 1);
    QVERIFY(dialog->nameFilters().front().startsWith(QStringLiteral("JPEG Image (*.JPG")));
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("jpg"));
    // Qt's own question about overwriting is off because the form asks one itself; with both, the
    // player would be asked twice.
    QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).completeBaseName(), QStringLiteral("TWK_Board"));
}

void EndOfGameFormTest::the_screenshot_is_the_final_board_with_its_caption()
{
    TTable t(Art());
    QVERIFY(t.Finish(true, "JK 4C -- -- -- -- --", 40,
                     Rows({{"8C", 6, 6}, {"8D", 7, 6}, {"8H", 8, 6}, {"KS", 6, 7}, {"KH", 6, 8}, {"..", 6, 1}})));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TWK_Board.jpg"));
    t.form.SetSaveFileDialog([&](QWidget*) { return path; });
    const QDate day(2026, 12, 15);
    // A fixed day lets the test draw the same caption again for the comparison.
    t.form.SetCaptionDate(day);
    t.Open();
    // Count down to the end: 40 - 50 - 2 x 10 = -30.
    while (!t.form.IsCountDownFinished())
        t.form.Timer1Timer();
    t.form.Timer2Timer(); // the replay was showing the deal
    // The replay stands at an earlier board now, so the button has to bring back the last snapshot
    // before it saves.
    t.form.BitBtn1Click();
    QVERIFY(!t.form.IsReplayHeld());
    QVERIFY(t.form.Timer2()->isActive());

    const auto back = ReadJpeg(path);
    QVERIFY2(!back.Image.isNull(), back.Error.c_str());
    QCOMPARE(back.Warnings, 0L);
    QCOMPARE(back.Image.size(), QSize(TBoardGeometry::Width, TBoardGeometry::Height));
    QCOMPARE(back.LumaQuantizer, 10); // quality 70

    // The final snapshot painted on its own, with and without the caption.
    TBoard final;
    // The expected picture is rebuilt from the last snapshot and not taken from the widget, where
    // the replay may show another board.
    QVERIFY(t.game.History().CopyToBoard(t.game.History().Last(), final));
    final.UpdateStopEnds();
    QImage plain = MakeBoardBitmap(1.0);
    PaintBoard(final, Art().Lists(), false, plain);
    QImage captioned = plain.copy();
    const QString caption = TEndOfGameForm::CaptionText(QStringLiteral("Ann"), -30, day);
    QCOMPARE(caption, QStringLiteral("Ann scored -30 on ") + QLocale().toString(day, QLocale::ShortFormat));
    TEndOfGameForm::DrawCaption(captioned, caption);

    // Setting this variable writes both pictures to /tmp for a look by eye; it changes none of the
    // checks.
    if (qEnvironmentVariableIsSet("RESULTS_TEST_DUMP")) {
        back.Image.save(QStringLiteral("/tmp/results-back.png"));
        plain.save(QStringLiteral("/tmp/results-plain.png"));
    }
    // Below the caption the file is the board (the felt's grain costs JPEG a
    // few levels everywhere); square by square too, and a square that shows a
    // card in the file and felt in a wrong picture is far off.
    const QRect below(0, 30, plain.width(), plain.height() - 30);
    const double overall = MeanChannelDifference(back.Image, plain, below);
    QVERIFY2(overall < 7.0, qPrintable(QString::number(overall)));
    // The mean over the whole board would hide a single wrong square among the 110, so the worst
    // square has a limit of its own.
    double worstSquare = 0;
    for (int row = 2; row <= 11; ++row)
        for (int col = 1; col <= 11; ++col) {
            const QRect square(TBoardGeometry::PictureOrigin(col, row), QSize(43, 46));
            worstSquare = std::max(worstSquare, MeanChannelDifference(back.Image, plain, square));
        }
    QVERIFY2(worstSquare < 20.0, qPrintable(QString::number(worstSquare)));
    // The counter-check. The square at column 6, row 8 holds the king of hearts in the final
    // position; compared with the first snapshot it must differ by more than 60, three times the
    // limit above. This shows that the limit of 20 can tell a card from an empty square.
    QImage deal = MakeBoardBitmap(1.0);
    TBoard dealBoard;
    QVERIFY(t.game.History().CopyToBoard(t.game.History().First(), dealBoard));
    PaintBoard(dealBoard, Art().Lists(), false, deal);
    const QRect kingOfHearts(TBoardGeometry::PictureOrigin(6, 8), QSize(43, 46));
    const double wrong = MeanChannelDifference(back.Image, deal, kingOfHearts);
    QVERIFY2(wrong > 3 * 20.0, qPrintable(QString::number(wrong)));
    // The caption band matches the captioned board, not the plain one, and is blue on top.
    const QRect band(0, 0, 330, 28);
    const double toCaptioned = MeanChannelDifference(back.Image, captioned, band);
    const double toPlain = MeanChannelDifference(back.Image, plain, band);
    // Near the captioned board alone would prove little if the caption changed few pixels, so the
    // plain board has to be more than twice as far off.
    QVERIFY2(toCaptioned < 16.0 && toPlain > 2 * toCaptioned,
             qPrintable(QStringLiteral("%1 %2").arg(toCaptioned).arg(toPlain)));
    int blue = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x) {
            const QRgb p = back.Image.pixel(x, y);
            // Adds 1 for each pixel that is clearly blue and 0 for others. The wide limits leave
            // room for the colours that JPEG shifts at the edges of letters.
            blue += qBlue(p) > 170 && qRed(p) < 90 && qGreen(p) < 90;
        }
    QVERIFY2(blue > 150, qPrintable(QString::number(blue)));
}

void EndOfGameFormTest::overwriting_asks_first_and_no_keeps_the_file()
{
    TTable t(Art());
    QVERIFY(t.Finish(true, "-- -- -- -- -- -- --", 500));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TWK_Board.jpg"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("older picture");
    old.close();
    t.form.SetSaveFileDialog([&](QWidget*) { return path; });
    t.Open();
    // Open() stopped this timer. It is started again so that finding it stopped after the answer
    // No means something.
    t.form.Timer2()->start();
    // The answers are used in turn: No for the first click, Yes for the second.
    t.boxes.Answers = {false, true};
    t.form.BitBtn1Click();
    QCOMPARE(t.boxes.Shown.size(), std::size_t(1));
    const TFakeDialogBoxes::TBox asked = t.boxes.Shown[0];
    QVERIFY(asked.bQuestion);
    QCOMPARE(asked.Kind, TDialogBoxes::TKind::Warning);
    QCOMPARE(asked.Title, QStringLiteral("Tarnwick Game Results"));
    // The question as it always read; the path is one unbreakable word that reads the same.
    QString shown = asked.Text;
    // U+2060 is the word joiner and has no width, U+00A0 is the no-break space. With the one
    // removed and the other turned into a blank, the text must read as usual.
    shown.remove(QChar(0x2060)).replace(QChar(0x00A0), QLatin1Char(' '));
    QCOMPARE(shown, QStringLiteral("Are you sure you want to overwrite ") + QDir::toNativeSeparators(path));
    // 35 is the length of "Are you sure you want to overwrite " with its closing blank, so this
    // leaves the path as it is shown.
    const QString shownPath = asked.Text.mid(35);
    QVERIFY(!shownPath.contains(QLatin1Char(' ')));
    // A line could be broken after a slash, so each one is followed by a word joiner. Equal counts
    // mean that none was missed.
    QCOMPARE(shownPath.count(QLatin1Char('/')), shownPath.count(QStringLiteral("/\u2060")));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("older picture"));
    old.close();
    // After No the replay stays held on the final board, and the next click can save that board.
    QVERIFY(t.form.IsReplayHeld());
    QVERIFY(!t.form.Timer2()->isActive());
    QCOMPARE(t.results->ShownSnapshot(), t.game.History().Last());

    t.form.BitBtn1Click();
    QCOMPARE(t.boxes.Shown.size(), std::size_t(2));
    QCOMPARE(t.boxes.Shown[1].Text, asked.Text);
    // Reading back as a picture of the full board shows that the older content was replaced.
    QCOMPARE(ReadJpeg(path).Image.size(), QSize(TBoardGeometry::Width, TBoardGeometry::Height));
    QVERIFY(!t.form.IsReplayHeld());
    QVERIFY(t.form.Timer2()->isActive());
}

void EndOfGameFormTest::cancelling_the_save_dialog_resumes_the_replay()
{
    TTable t(Art());
    QVERIFY(t.Finish(true, "-- -- -- -- -- -- --", 500));
    t.form.SetSaveFileDialog([](QWidget*) { return QString(); });
    t.Open();
    const int last = t.game.History().Last();
    // With a single snapshot the last and the first would be the same, and the steps below could
    // not tell them apart.
    QVERIFY(last >= 2);
    t.form.BitBtn1Click();
    QCOMPARE(t.results->ShownSnapshot(), last);
    // Open() had stopped this timer, so the cancelled dialog started it again. A No to overwriting
    // leaves it stopped.
    QVERIFY(t.form.Timer2()->isActive());
    // The final board once more, then the run from its first snapshot.
    t.form.Timer2Timer();
    QCOMPARE(t.results->ShownSnapshot(), last);
    t.form.Timer2Timer();
    QCOMPARE(t.results->ShownSnapshot(), t.game.History().First());
}

void EndOfGameFormTest::a_failed_write_is_reported_and_the_replay_stays_stopped()
{
    TTable t(Art());
    QVERIFY(t.Finish(true, "-- -- -- -- -- -- --", 500));
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("gone"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/TWK_Board.jpg");
    // The folder goes while the player is in the save dialog.
    t.form.SetSaveFileDialog([&](QWidget*) {
        QDir(folder).removeRecursively();
        return path;
    });
    t.Open();
    t.form.Timer2()->start();
    t.form.BitBtn1Click();
    QCOMPARE(t.boxes.Shown.size(), std::size_t(1));
    const TFakeDialogBoxes::TBox told = t.boxes.Shown[0];
    QVERIFY(!told.bQuestion);
    QCOMPARE(told.Kind, TDialogBoxes::TKind::Critical);
    QCOMPARE(told.Title, QStringLiteral("Tarnwick Game Results"));
    QVERIFY2(told.Text.startsWith(QStringLiteral("Unable to write to ")), qPrintable(told.Text));
    QVERIFY(told.Text.contains(QStringLiteral("TWK_Board.jpg")));
    QVERIFY(!QFileInfo::exists(path));
    // A failed write holds the replay as a No to overwriting does, while a saved picture or a
    // cancelled save dialog lets it go on.
    QVERIFY(t.form.IsReplayHeld());
    QVERIFY(!t.form.Timer2()->isActive());
}

void EndOfGameFormTest::review_is_offered_for_a_game_whose_journal_replays()
{
    std::vector<TGameJournal> reviewed;
    // Takes the place of the review window and keeps a copy of each journal handed over.
    const auto review = [&](const TGameJournal& journal) { reviewed.push_back(journal); };

    // A position set up by hand: its journal does not replay it.
    TTable setUp(Art());
    QVERIFY(setUp.Finish(true, "4C 5D -- -- -- -- --", 500));
    setUp.results->SetReview(review);
    setUp.Open();
    QCOMPARE(setUp.form.ReviewBtn()->text(), QStringLiteral("&Review..."));
    QVERIFY(!setUp.form.ReviewBtn()->isEnabled());

    // A game dealt from its number and ended from the "Cards Left" header.
    TTable dealt(Art());
    dealt.game.NewGame(Settings(0, true, "Ann"), 5);
    dealt.widget.SetBoard(&dealt.game.Board());
    dealt.game.EndGameNow();
    QCOMPARE(dealt.game.Tick(), TOutcome::GameOver);
    dealt.results = std::make_unique<TGameResults>(dealt.game, dealt.widget);
    dealt.form.SetHost(dealt.results.get());
    dealt.Open();
    QVERIFY2(!dealt.form.ReviewBtn()->isEnabled(), "nowhere to open a review");
    dealt.results->SetReview(review);
    // Opened again after the callback was set, so the button's state belongs to an opening that
    // has somewhere to send the journal.
    dealt.Open();
    QVERIFY(dealt.form.ReviewBtn()->isEnabled());
    QVERIFY2(!dealt.form.OKBtn()->isEnabled(), "available before the count-down ends");
    dealt.form.ReviewBtn()->click();
    QCOMPARE(reviewed.size(), std::size_t(1));
    // The review gets the journal of the game just finished, compared here by its content.
    QCOMPARE(reviewed.front(), dealt.game.Journal());

    // The two buttons share OK's row and neither covers the other.
    QVERIFY(!dealt.form.ReviewBtn()->geometry().intersects(dealt.form.OKBtn()->geometry()));
    QCOMPARE(dealt.form.ReviewBtn()->geometry().top(), dealt.form.OKBtn()->geometry().top());
}

QTEST_MAIN(EndOfGameFormTest)
#include "EndOfGameFormTest.moc"
