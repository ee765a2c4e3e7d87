// The tutorial window: the recorded game played back from state 1 at every
// activation, the wrap after state 74, the pause while another window is
// active, and a missing or damaged recording shown as the empty board with a
// message instead of a crash.

#include "dialogs/HowToPlayForm.h"
#include "FireTimer.h"
#include "RecordedGame.h"
#include "TestArt.h"
#include "art/CardArt.h"
#include "tabletop/BoardGeometry.h"
#include "tabletop/BoardWidget.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace tarnwick;

namespace {

// What the tutorial's board must look like for one recorded state (or, for
// null, the empty board with its printed Jokers).
QImage Expected(const test::TTestArt& art, const TExportedBoard* state, qreal dpr)
{
    // A default TBoard stands for the empty board, so null needs no branch of its own beyond
    // skipping the recorded state.
    TBoard board;
    board.ClearAllowedSlots();
    if (state) {
        board.Cards = state->Cards;
        board.JokerSlots = state->Jokers;
        // Follows both assignments so that it works on the recorded cards and Jokers; called
        // earlier it would see the empty board.
        board.UpdateStopEnds();
    }
    // dpr has to be the ratio of the window under test. At ratio 2 a grab of the 497 x 528 board
    // is 994 x 1056 pixels, and images of different sizes never compare equal.
    QImage image = MakeBoardBitmap(dpr, THowToPlayForm::BoardWidth, THowToPlayForm::BoardHeight);
    PaintBoard(board, art.Lists(), true, image);
    // Both helpers end in Format_RGB32, because QImage equality also compares the format, and this
    // one ignores alpha.
    return image.convertToFormat(QImage::Format_RGB32);
}

// Renders the board widget with its child widgets into an image, without reading the screen, so
// windows lying on top do not show up in the result.
QImage Shown(THowToPlayForm& form)
{
    return form.Board1()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Qt Test runs the private slots in the order of declaration, with initTestCase once before them;
// a new case must be declared there to run. Each case builds its own form, so only the art is
// shared.
class HowToPlayFormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { art_ = &test::TestArt(); }
    void cleanupTestCase() {}

    void laid_out_with_the_quick_rules_fitting();
    void shipped_game_plays_from_the_empty_board_and_wraps_after_74();
    void every_activation_starts_again_and_deactivation_pauses();
    void combinations_button_pauses_and_calls_the_owner();
    void missing_or_damaged_recording_shows_the_empty_board_and_a_message();

private:
    // Borrowed, not owned: initTestCase points it at the object TestArt() refers to, and the cases
    // only read it.
    const test::TTestArt* art_ = nullptr;
};

void HowToPlayFormTest::laid_out_with_the_quick_rules_fitting()
{
    THowToPlayForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), QStringLiteral("How To Play Tarnwick Solitaire..."));
    QCOMPARE(form.size(), QSize(675, 572));
    auto* group = form.findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    QVERIFY(group);
    QCOMPARE(group->geometry(), QRect(0, 0, 501, 547));
    QCOMPARE(group->title(), QStringLiteral(" Here is an example of a Tarnwick Solitaire game in progress... "));
    QCOMPARE(form.Board1()->size(), QSize(497, 528));
    // geometry() is relative to the parent and rect() to the widget itself, so this holds as a
    // check only while the board is a direct child of the group box.
    QVERIFY(group->rect().contains(form.Board1()->geometry()));
    QCOMPARE(form.BitBtn1()->geometry(), QRect(504, 8, 169, 57));
    QCOMPARE(form.BitBtn1()->text(), QStringLiteral("&Continue"));
    QVERIFY(form.BitBtn1()->isDefault());
    QCOMPARE(form.Memo1()->geometry(), QRect(504, 72, 169, 419));
    QCOMPARE(form.BitBtn2()->geometry(), QRect(504, 496, 169, 49));
    QCOMPARE(form.Timer1()->interval(), 1000);

    // The box under the board covers none of the window's controls and shows its words whole.
    QCheckBox* box = form.ShowAtStartBox();
    QCOMPARE(box->text(), QStringLiteral("&Show this tutorial at start"));
    QVERIFY(box->isVisible() && box->isChecked());
    // The group box ends at row 546 of a window 572 high, which leaves 25 rows for the check box
    // below it.
    QVERIFY(form.rect().contains(box->geometry()));
    for (const QWidget* control : {static_cast<QWidget*>(group), static_cast<QWidget*>(form.BitBtn1()),
                                   static_cast<QWidget*>(form.Memo1()), static_cast<QWidget*>(form.BitBtn2())})
        QVERIFY2(!box->geometry().intersects(control->geometry()), qPrintable(control->objectName()));
    QVERIFY2(box->sizeHint().width() <= box->width() && box->sizeHint().height() <= box->height(),
             qPrintable(QStringLiteral("%1 x %2").arg(box->sizeHint().width()).arg(box->sizeHint().height())));
    // Cleared first so that the click has something to change: the box started checked, and the
    // final true can only come from the click. The click lands near the left edge, since a
    // QCheckBox reacts on its indicator and text, not on blank space to the right.
    form.SetShowAtStart(false);
    QVERIFY(!form.ShowAtStart());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QVERIFY(form.ShowAtStart());

    // Every line of the rules shows whole, without scrolling either way.
    QCOMPARE(form.Memo1()->toPlainText().split(QLatin1Char('\n')), THowToPlayForm::QuickRules());
    QCOMPARE(THowToPlayForm::QuickRules().size(), 27);
    // The viewport is the area inside the frame and scroll bars, so text that fits it needs no
    // scrolling.
    const QSize view = form.Memo1()->viewport()->size();
    QTextDocument* text = form.Memo1()->document();
    QVERIFY2(text->idealWidth() <= view.width(),
             qPrintable(QStringLiteral("%1 > %2").arg(text->idealWidth()).arg(view.width())));
    QVERIFY2(text->size().height() <= view.height(),
             qPrintable(QStringLiteral("%1 > %2").arg(text->size().height()).arg(view.height())));

    form.FormActivate();
    QCOMPARE(form.BitBtn2()->text(), QStringLiteral("&View Card\nCombinations"));
    const QFontMetrics metrics(form.BitBtn2()->font());
    // 169 is the button's width. Text, icon and 16 pixels of allowance must fit in it, so with an
    // icon 32 wide a line could take up to 121.
    for (const QString& line : {QStringLiteral("View Card"), QStringLiteral("Combinations")})
        QVERIFY(metrics.horizontalAdvance(line) + form.BitBtn2()->iconSize().width() + 16 <= 169);
}

void HowToPlayFormTest::shipped_game_plays_from_the_empty_board_and_wraps_after_74()
{
    TRecordedGame recorded = LoadRecordedGame();
    QVERIFY2(recorded.Problem.isEmpty(), qPrintable(recorded.Problem));
    QCOMPARE(static_cast<int>(recorded.Frames.size()), 74);
    // Copied before the move below hands the frames to the form; the comparisons still need them.
    const std::vector<TExportedBoard> frames = recorded.Frames;

    THowToPlayForm form;
    form.SetRecordedGame(std::move(recorded.Frames), recorded.Problem);
    form.SetImageLists(art_->Lists());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const qreal dpr = form.devicePixelRatioF();
    // Called directly to start from state 1 whatever the window system did on show. No event loop
    // runs after this, so the one-second timer cannot slip in a step between the manual ones.
    form.FormActivate();
    QVERIFY(!form.ProblemLabel()->isVisible());

    // State 1 is the empty board with its four printed Jokers, state 2 its first card.
    QCOMPARE(form.Playback().ShownFrame(), 1);
    QCOMPARE(Shown(form), Expected(*art_, nullptr, dpr));
    // The same picture must match both the null board and the first recorded frame, which proves
    // that the recording opens with an empty board. ShownFrame() counts from 1 and the vector from
    // 0, so state 1 is frames[0].
    QCOMPARE(Shown(form), Expected(*art_, &frames[0], dpr));
    form.Timer1Timer();
    QCOMPARE(form.Playback().ShownFrame(), 2);
    QCOMPARE(Shown(form), Expected(*art_, &frames[1], dpr));

    // 72 steps, from state 2 to state 74.
    for (int frame = 3; frame <= 74; ++frame)
        form.Timer1Timer();
    QCOMPARE(form.Playback().ShownFrame(), 74);
    QCOMPARE(Shown(form), Expected(*art_, &frames[73], dpr));
    form.Timer1Timer();
    QCOMPARE(form.Playback().ShownFrame(), 1);
    QCOMPARE(Shown(form), Expected(*art_, nullptr, dpr));
}

void HowToPlayFormTest::every_activation_starts_again_and_deactivation_pauses()
{
    TRecordedGame recorded = LoadRecordedGame();
    THowToPlayForm form;
    form.SetRecordedGame(std::move(recorded.Frames), recorded.Problem);
    form.SetImageLists(art_->Lists());
    QVERIFY(!form.Timer1()->isActive());

    form.show();
    // Here activation comes through the window system instead of a direct FormActivate call, so
    // the wiring of the events is tested too.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(form.Timer1()->isActive());
    QCOMPARE(form.Playback().ShownFrame(), 1);
    // Each step of the timer shows the next state.
    QVERIFY(FireTimer(*form.Timer1()));
    QCOMPARE(form.Playback().ShownFrame(), 2);
    QVERIFY(FireTimer(*form.Timer1()));
    QCOMPARE(form.Playback().ShownFrame(), 3);

    // Another window on top: the playback stands still.
    QWidget other;
    other.setGeometry(700, 0, 80, 80);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!form.Timer1()->isActive());
    // Losing activation keeps the state reached; the return to state 1 belongs to the next
    // activation.
    QCOMPARE(form.Playback().ShownFrame(), 3);

    // Back again: from state 1 once more.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(form.Timer1()->isActive());
    QCOMPARE(form.Playback().ShownFrame(), 1);

    form.hide();
    QVERIFY(!form.Timer1()->isActive());
}

void HowToPlayFormTest::combinations_button_pauses_and_calls_the_owner()
{
    THowToPlayForm form;
    int calls = 0;
    // Starts as true so that the later check can pass only if the callback really ran and saw the
    // timer stopped.
    bool timerRanDuringCall = true;
    form.SetShowCombinations([&] {
        ++calls;
        timerRanDuringCall = form.Timer1()->isActive();
    });
    form.FormActivate();
    // Without a running timer beforehand, finding it stopped during the call would prove nothing.
    QVERIFY(form.Timer1()->isActive());
    QTest::mouseClick(form.BitBtn2(), Qt::LeftButton);
    QCOMPARE(calls, 1);
    QVERIFY(!timerRanDuringCall);

    // Without an owner's dialog the button is harmless.
    THowToPlayForm alone;
    alone.FormActivate();
    alone.BitBtn2Click();
}

void HowToPlayFormTest::missing_or_damaged_recording_shows_the_empty_board_and_a_message()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString shipped = QStringLiteral(TARNWICK_TUTORIAL_RECORDING);
    QFile source(shipped);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray whole = source.readAll();
    // Returns a null path on failure, which the loop below reports under the case's name. An empty
    // file passes, as 0 bytes written equals a size of 0.
    auto write = [&](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    };
    // Sets the length without building the content in memory; the size used below is 16777217
    // bytes, one more than 16 MiB.
    auto sparse = [&](const char* name, qint64 size) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(size) ? path : QString();
    };
    QByteArray renamed = whole;
    // Swaps two letters, so the length stays the same and only the card's name is wrong. The
    // shipped recording must contain this text, or the copy would load normally and the case would
    // fail.
    renamed.replace("Value:Eight", "Value:Eigth");
    // Fixed bytes from a formula, so every run tests the same file: the first are 13 and 151, and
    // all lie in 0 to 250. The largest product, about 554 million, fits an int.
    QByteArray random(70000, '\0');
    for (int i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 7919 + 13) % 251);

    const struct {
        const char* Name;
        QString Path;
    } cases[] = {
        {"missing", dir.filePath(QStringLiteral("nowhere.twk"))},
        {"a directory", dir.path()},
        {"empty", write("empty.twk", {})},
        {"cut short", write("short.twk", whole.left(whole.size() / 3))},
        {"a card misspelt", write("renamed.twk", renamed)},
        {"binary junk", write("junk.twk", random)},
        {"far too large", sparse("huge.twk", 16 * 1024 * 1024 + 1)},
    };
    for (const auto& c : cases) {
        QVERIFY2(!c.Path.isEmpty(), c.Name);
        TRecordedGame recorded = LoadRecordedGame(c.Path);
        // Loading is all or nothing: even the file cut to a third, whose beginning is intact, must
        // yield no frames.
        QVERIFY2(recorded.Frames.empty(), c.Name);
        QVERIFY2(recorded.Problem.startsWith(QStringLiteral("The recorded game could not be loaded")), c.Name);
        QVERIFY2(recorded.Problem.contains(c.Path), c.Name);

        THowToPlayForm form;
        form.SetRecordedGame(std::move(recorded.Frames), recorded.Problem);
        form.SetImageLists(art_->Lists());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.FormActivate();
        QVERIFY2(form.ProblemLabel()->isVisible(), c.Name);
        QCOMPARE(form.ProblemLabel()->text(), recorded.Problem);
        // With no frames there is nothing to step through, so ticks must leave the shown frame at
        // 0 and not wrap to 1.
        for (int tick = 0; tick < 3; ++tick)
            form.Timer1Timer();
        QCOMPARE(form.Playback().ShownFrame(), 0);
        // The empty board under the message.
        QImage shown = Shown(form);
        const QImage expected = Expected(*art_, nullptr, form.devicePixelRatioF());
        // Only the top 100 pixel rows are compared, a strip the message must leave free; the label
        // makes the rest differ from the plain board. copy() counts device pixels, so at ratio 2
        // the strip covers 50 logical rows.
        QCOMPARE(shown.copy(0, 0, 497, 100), expected.copy(0, 0, 497, 100));
    }
}

// Q_OBJECT is used in a .cpp file, so the generated moc code has to be included here, after the
// class it refers to.
QTEST_MAIN(HowToPlayFormTest)
#include "HowToPlayFormTest.moc"
