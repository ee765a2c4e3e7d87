// The statistics dialog shows the summary it is given and asks before a reset;
// the numbered-deal dialog refuses what is no deal number and says why; the
// command line reads its options.

#include "dialogs/StatisticsForm.h"
#include "FakeDialogBoxes.h"
#include "app/CommandLine.h"
#include "dialogs/DealNumberForm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace tarnwick;

namespace {

// Feeds hand-made game records, typed text and argument lists to the dialogs and the command line
// parser, then checks what comes out. Records from Game() pass through Summarize() into
// TStatisticsForm, whose labels, tables and buttons are read back. The forms are worked as a
// player would work them, by clicks and keys, and a fake message box supplies the answer to the
// reset question. Command line and display cases are tables of rows, run through
// ParseCommandLine() and NoDisplayReason() without opening a window.
TGameRecord Game(int score, bool high, const std::string& name)
{
    TGameRecord game;
    game.Date = "2026-12-15T20:30:00Z";
    game.Name = name;
    game.bHighScoring = high;
    game.iScore = score;
    // The largest unsigned 64-bit number, 2^64 - 1. A table that passed the deal through a signed
    // or floating type would show something else.
    game.Deal = 18446744073709551615u;
    return game;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the rows for
// the slot named before that ending. The class has no fields: each test builds its own forms, so
// the order of the tests does not matter.
class StatisticsFormTest : public QObject {
    Q_OBJECT

private slots:
    void summary_and_ten_best_per_kind()
    {
        // Twelve high-scoring games are two more than the list of ten can show, and their scores
        // rise, so the newest game is also the best.
        std::vector<TGameRecord> games;
        for (int i = 1; i <= 12; ++i)
            games.push_back(Game(i * 10, true, "Player " + std::to_string(i)));
        games.push_back(Game(-35, false, "Low Lou"));
        TStatisticsForm form;
        form.SetStatistics(Summarize(games));

        // The scores 10, 20 ... 120 add up to 780, and 780 / 12 gives the average 65.0, shown with
        // one decimal. The low-scoring game must not be counted here.
        QCOMPARE(form.Value(true, TStatisticsForm::Games)->text(), QStringLiteral("12"));
        QCOMPARE(form.Value(true, TStatisticsForm::Best)->text(), QStringLiteral("120"));
        QCOMPARE(form.Value(true, TStatisticsForm::Average)->text(), QStringLiteral("65.0"));
        QCOMPARE(form.Value(true, TStatisticsForm::Last)->text(), QStringLiteral("120"));
        QTableWidget* high = form.BestTable(true);
        QCOMPARE(high->item(0, 1)->text(), QStringLiteral("120"));
        QCOMPARE(high->item(0, 2)->text(), QStringLiteral("Player 12"));
        QCOMPARE(high->item(0, 4)->text(), QStringLiteral("18446744073709551615"));
        // Only the presence of a date is checked, not the form it is shown in.
        QVERIFY(!high->item(0, 3)->text().isEmpty());
        // Rows go down from the best score, so row 9 holds 120 - 9 * 10 = 30, and the games with
        // 20 and 10 points drop off the list.
        QCOMPARE(high->item(9, 1)->text(), QStringLiteral("30"));

        QCOMPARE(form.Value(false, TStatisticsForm::Games)->text(), QStringLiteral("1"));
        QCOMPARE(form.Value(false, TStatisticsForm::Best)->text(), QStringLiteral("-35"));
        QCOMPARE(form.BestTable(false)->item(0, 2)->text(), QStringLiteral("Low Lou"));
        // item() gives null for a cell that was never filled: one low-scoring game fills row 0
        // only.
        QVERIFY(!form.BestTable(false)->item(1, 1));
        QVERIFY(form.ResetBtn()->isEnabled());

        // Every row of the ten shows whole: the table needs no scroll bar.
        form.show();
        // Sizes are measured only once the window is on screen, when its layout has been done.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The top of the tenth row plus its height is its bottom edge, which must lie inside the
        // visible part of the table.
        QVERIFY(high->viewport()->height() >= high->rowViewportPosition(9) + high->rowHeight(9));
    }

    void a_listed_game_that_kept_its_journal_can_be_reviewed()
    {
        TGameJournal low;
        low.Deal = 5;
        low.bHighScoring = false;
        // Ordered by score, Old (300) takes row 0 of the high-scoring table and New (200) row 1,
        // while Low is alone in the other table. Old is given no journal below.
        std::vector<TGameRecord> games = {Game(300, true, "Old"), Game(200, true, "New"), Game(90, false, "Low")};
        games[1].Journal = TGameJournal{7, true, 2, {}};
        games[2].Journal = low;
        TStatisticsForm form;
        std::vector<TGameJournal> reviewed;
        form.SetStatistics(Summarize(games));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTableWidget* high = form.BestTable(true);
        // Row 1 does have a journal, so the button can be off only because SetReview() has not
        // been called yet.
        high->selectRow(1);
        QVERIFY2(!form.ReviewBtn()->isEnabled(), "no review given, none offered");

        form.SetReview([&](const TGameJournal& journal) { reviewed.push_back(journal); });
        // Giving the statistics again drops the earlier choice of row 1, so the button stays off
        // although a review is now possible.
        form.SetStatistics(Summarize(games));
        QVERIFY2(!form.ReviewBtn()->isEnabled(), "no row chosen");
        // The better game, first in the list, is one recorded before journals were kept.
        high->selectRow(0);
        QVERIFY(!form.ReviewBtn()->isEnabled());
        high->selectRow(1);
        QVERIFY(form.ReviewBtn()->isEnabled());
        form.ReviewBtn()->click();
        QCOMPARE(reviewed.size(), std::size_t(1));
        QCOMPARE(reviewed.back(), *games[1].Journal);
        // The other tab has no row chosen until one is.
        form.Tabs()->setCurrentIndex(1);
        // Row 1 of the high-scoring table was chosen before the switch, so the button has to
        // follow the tab in front and not the last row chosen anywhere.
        QVERIFY(!form.ReviewBtn()->isEnabled());
        QTableWidget* lowTable = form.BestTable(false);
        lowTable->selectRow(0);
        // The signal is emitted directly, which runs the form's double-click handling without
        // working out a mouse position. It must reach the same review function as the button.
        emit lowTable->cellDoubleClicked(0, 2);
        QCOMPARE(reviewed.size(), std::size_t(2));
        QCOMPARE(reviewed.back(), low);
        QVERIFY(form.ReviewBtn()->isEnabled());
        // A double click on a game without its journal opens nothing.
        form.Tabs()->setCurrentIndex(0);
        emit high->cellDoubleClicked(0, 2);
        QCOMPARE(reviewed.size(), std::size_t(2));
    }

    void nothing_recorded_shows_dashes_and_no_reset()
    {
        TStatisticsForm form;
        // With no games there is no best score and nothing to divide by, so both show a dash,
        // while the count is still a plain 0.
        form.SetStatistics(Summarize({}));
        for (const bool kind : {true, false}) {
            QCOMPARE(form.Value(kind, TStatisticsForm::Games)->text(), QStringLiteral("0"));
            QCOMPARE(form.Value(kind, TStatisticsForm::Best)->text(), QStringLiteral("-"));
            QCOMPARE(form.Value(kind, TStatisticsForm::Average)->text(), QStringLiteral("-"));
        }
        QVERIFY(!form.ResetBtn()->isEnabled());
    }

    void reset_answers_only_after_yes_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No keeps the dialog, then Close") << false;
        QTest::newRow("Yes answers Reset") << true;
    }

    void reset_answers_only_after_yes()
    {
        QFETCH(bool, yes);
        TStatisticsForm form;
        TFakeDialogBoxes boxes;
        // The fake stands in for the real message box, so click() returns without waiting for a
        // person. It must be set before the button is pressed.
        boxes.Answers = {yes};
        form.SetBoxes(&boxes);
        // The second argument picks the tab to open on: false gives the low-scoring tab, index 1,
        // and true gives index 0, as the last check shows.
        form.FormActivate(Summarize({Game(5, false, "A")}), false);
        form.show();
        QCOMPARE(form.Tabs()->currentIndex(), 1);
        // Choice() starts at Close, so a caller reads Reset only after the question was answered
        // with Yes.
        QCOMPARE(form.Choice(), TStatisticsForm::TChoice::Close);

        form.ResetBtn()->click();
        QCOMPARE(boxes.Shown.size(), std::size_t(1));
        QVERIFY(boxes.Shown[0].bQuestion);
        QCOMPARE(boxes.Shown[0].Kind, TDialogBoxes::TKind::Question);
        QCOMPARE(boxes.Shown[0].Title, QStringLiteral("Tarnwick Statistics"));
        QCOMPARE(boxes.Shown[0].Text, QString::fromLatin1(TStatisticsForm::ResetQuestion));
        // Yes closes the dialog by itself; No leaves it open, and the Close button has to end it.
        QCOMPARE(form.isVisible(), !yes);
        if (!yes) {
            QCOMPARE(form.Choice(), TStatisticsForm::TChoice::Close);
            form.CloseBtn()->click();
            QVERIFY(!form.isVisible());
        }
        QCOMPARE(form.Choice() == TStatisticsForm::TChoice::Reset, yes);

        // The next opening starts from Close again.
        form.FormActivate(Summarize({Game(5, false, "A")}), true);
        // Without this, a form used twice would report the Reset of its earlier opening.
        QCOMPARE(form.Choice(), TStatisticsForm::TChoice::Close);
        QCOMPARE(form.Tabs()->currentIndex(), 0);
    }

    void deal_number_refused_with_a_reason_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QString() << QStringLiteral("Type the number");
        QTest::newRow("letters") << QStringLiteral("seven") << QStringLiteral("digits 0 to 9");
        QTest::newRow("negative") << QStringLiteral("-1") << QStringLiteral("digits 0 to 9");
        // This is 2^64, one more than the largest deal number.
        QTest::newRow("too large") << QStringLiteral("18446744073709551616") << QStringLiteral("at most");
    }

    void deal_number_refused_with_a_reason()
    {
        QFETCH(QString, text);
        QFETCH(QString, reason);
        TDealNumberForm form;
        form.FormActivate(std::nullopt);
        form.show();
        form.NumberEdit()->setText(text);
        QTest::keyClick(form.NumberEdit(), Qt::Key_Return);
        // Each row names only a fragment of the complaint, so the rest of the sentence may be
        // reworded without breaking the test.
        QVERIFY2(form.ProblemLabel()->text().contains(reason), qPrintable(form.ProblemLabel()->text()));
        QVERIFY(form.isVisible());
        // A new attempt clears the complaint; a good number closes the dialog.
        form.NumberEdit()->clear();
        // The blanks around the number are ignored: " 77 " is read as 77.
        QTest::keyClicks(form.NumberEdit(), QStringLiteral(" 77 "));
        QVERIFY(form.ProblemLabel()->text().isEmpty());
        QTest::keyClick(form.NumberEdit(), Qt::Key_Return);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.Number(), std::optional<std::uint64_t>(77));
    }

    void deal_number_suggested_and_cancelled()
    {
        TDealNumberForm form;
        // This number is above 2^63 - 1, the largest signed 64-bit value, so a signed conversion
        // would suggest a negative deal.
        form.FormActivate(12345678901234567890u);
        form.show();
        QCOMPARE(form.NumberEdit()->text(), QStringLiteral("12345678901234567890"));
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        // A suggestion is not an answer: after Escape there is no number, even though the edit
        // held a good one.
        QCOMPARE(form.Number(), std::nullopt);
    }

    void command_line_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The action travels as an int, so the enum needs no meta type declaration to serve as
        // test data.
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("deal");
        QTest::addColumn<QString>("text");
        const auto P = TCommandLine::Play;
        const auto R = TCommandLine::Refuse;
        QTest::newRow("nothing") << QStringList{} << int(P) << QString() << QString();
        QTest::newRow("deal") << QStringList{"--deal", "42"} << int(P) << "42" << QString();
        QTest::newRow("deal=") << QStringList{"--deal=18446744073709551615"} << int(P) << "18446744073709551615"
                               << QString();
        // The parser gets the raw list, so it has to step over Qt's option together with its
        // value; otherwise "offscreen" would be refused as a stray argument.
        QTest::newRow("Qt's own option") << QStringList{"-platform", "offscreen", "--deal", "7"} << int(P) << "7"
                                         << QString();
        QTest::newRow("help") << QStringList{"--help"} << int(TCommandLine::ShowHelp) << QString()
                              << "Usage: tarnwick [options]";
        QTest::newRow("-h") << QStringList{"-h"} << int(TCommandLine::ShowHelp) << QString() << "--deal <N>";
        QTest::newRow("version") << QStringList{"--version"} << int(TCommandLine::ShowVersion) << QString()
                                 << "Tarnwick Solitaire";
        QTest::newRow("bad deal") << QStringList{"--deal", "12x"} << int(R) << QString() << "digits 0 to 9";
        // This has 20 digits, as many as the largest deal number, so counting digits could not
        // tell that it is too large.
        QTest::newRow("deal too large") << QStringList{"--deal", "99999999999999999999"} << int(R) << QString()
                                        << "at most";
        QTest::newRow("deal without number") << QStringList{"--deal"} << int(R) << QString()
                                             << "tarnwick: --deal needs a deal number, 0 to 18446744073709551615";
        QTest::newRow("deal= without number") << QStringList{"--deal="} << int(R) << QString()
                                              << "tarnwick: --deal needs a deal number, 0 to 18446744073709551615";
        QTest::newRow("deal of blanks") << QStringList{"--deal", " "} << int(R) << QString()
                                        << "--deal needs a deal number";
        QTest::newRow("unknown option") << QStringList{"--colour"} << int(R) << QString()
                                        << "tarnwick: unknown option \"--colour\"";
        QTest::newRow("stray argument") << QStringList{"42"} << int(R) << QString()
                                        << "tarnwick: unexpected argument \"42\"";
        // A stray argument wins over everything valid before it: the good deal is not returned,
        // and the next two rows show the same for version and help.
        QTest::newRow("deal and a stray argument")
            << QStringList{"--deal", "42", "extra"} << int(R) << QString() << "unexpected argument \"extra\"";
        QTest::newRow("version and a stray argument")
            << QStringList{"-v", "extra"} << int(R) << QString() << "unexpected argument \"extra\"";
        QTest::newRow("help and a stray argument")
            << QStringList{"--help", "x"} << int(R) << QString() << "unexpected argument \"x\"";
    }

    // The style check relies on "tarnwick: " being 10 characters long, so that at(10) is the first
    // character of the clause. startsWith() has to come first, as it guards that index.
    void command_line()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, deal);
        QFETCH(QString, text);
        // The list starts with the program's path, as a real one does, and the parser must not
        // take it for a stray argument.
        arguments.prepend(QStringLiteral("/usr/games/tarnwick"));
        const TCommandLine line = ParseCommandLine(arguments);
        QCOMPARE(int(line.Action), action);
        // A missing deal is turned into an empty string, so that one text column can express both
        // a number and none.
        QCOMPARE(line.Deal ? QString::number(*line.Deal) : QString(), deal);
        QVERIFY2(line.Text.contains(text), qPrintable(line.Text));
        // Every refusal in one style: the program's name, a clause, no full stop.
        if (action == int(TCommandLine::Refuse))
            QVERIFY2(line.Text.startsWith(QStringLiteral("tarnwick: ")) && !line.Text.at(10).isUpper() &&
                         !line.Text.endsWith(QLatin1Char('.')),
                     qPrintable(line.Text));
    }

    void no_display_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<bool>("refused");
        QTest::newRow("nothing set") << QString() << QByteArray() << QByteArray() << true;
        QTest::newRow("X display") << QString() << QByteArray(":0") << QByteArray() << false;
        // A Wayland display alone does not help when no platform is named, because xcb is then
        // assumed and needs an X display.
        QTest::newRow("Wayland only, Qt's default xcb") << QString() << QByteArray() << QByteArray("wayland-0") << true;
        QTest::newRow("wayland asked, Wayland there") << "wayland" << QByteArray() << QByteArray("wayland-0") << false;
        // An X display is present but was not asked for, so it does not count.
        QTest::newRow("wayland asked, none there") << "wayland" << QByteArray(":0") << QByteArray() << true;
        // One usable platform in the list is enough: wayland has no display here, but xcb does.
        QTest::newRow("list falls back to xcb") << "wayland;xcb" << QByteArray(":1") << QByteArray() << false;
        QTest::newRow("offscreen needs none") << "offscreen" << QByteArray() << QByteArray() << false;
        // What follows the colon is options for the platform and must be cut off before the name
        // is compared; the xcb row below checks the same for a refusal.
        QTest::newRow("offscreen with options")
            << "offscreen:fontengine=freetype" << QByteArray() << QByteArray() << false;
        QTest::newRow("xcb with options, no display") << "xcb:foo" << QByteArray() << QByteArray() << true;
    }

    void no_display()
    {
        QFETCH(QString, platform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(bool, refused);
        const QString reason = NoDisplayReason(platform, display, wayland);
        // An empty reason means that the program may start.
        QCOMPARE(!reason.isEmpty(), refused);
        if (refused)
            QVERIFY2(reason.startsWith(QStringLiteral("tarnwick: cannot open a display")), qPrintable(reason));
    }
};

// Supplies main() with an application object for the widgets. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(StatisticsFormTest)
#include "StatisticsFormTest.moc"
