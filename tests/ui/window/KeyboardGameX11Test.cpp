// A whole game played with the keyboard alone, on a real X server (run under
// Xvfb): every key of the game comes from the server through xdotool, each move
// and each Joker picked in the card picker. The window's other dialogs (the
// tutorial, the setup, the results) are answered by the fake, START and then
// QUIT; the real program's dialogs by keys are keyboard-x11.sh and
// whole-cycle-x11.sh. The test only reads the game to choose its keys, the way
// a player reads the screen; it calls nothing that plays.
//
// The moves are the hint's best ones; a position without one swaps every card
// it can, and once the deck is empty, passes. With TARNWICK_SCREENSHOT_DIR set,
// the screen is saved with the focus frames on it during the first move.

#include "FakeWindowDialogs.h"
#include "WindowProbe.h"

#include "dialogs/PickCardForm.h"
#include "game/Game.h"
#include "input/KeyboardPlay.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

using namespace tarnwick;
using namespace tarnwick::test;

namespace {

bool XDoTool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// One thing the player does: keys, and how to see that they took.
struct TStep {
    QString What;
    std::function<QStringList()> Keys; // worked out when the step starts, from the frames as they stand
    std::function<bool()> Done;
};

} // namespace

class KeyboardGameX11Test : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;
    TMainWindow* W = nullptr;
    TFakeWindowDialogs dialogs_;
    QTimer poll_;
    std::deque<TStep> steps_;
    bool bStepRunning_ = false;
    QElapsedTimer stepClock_;
    QStringList failures_;
    QWidget* handledModal_ = nullptr;
    QElapsedTimer modalClock_;
    int iPickTarget_ = -1;
    int iExpectedTag_ = -1;
    int iPlaced_ = 0;
    int iMovesCommitted_ = 0;
    int iSwaps_ = 0;
    int iPicks_ = 0;
    bool bShotTaken_ = false;
    bool bDone_ = false;

    TGame& Game() const { return W->Game(); }
    TKeyboardPlay& Keys() const { return *KeyboardPlayOf(*W); }

    void Fail(const QString& why)
    {
        if (!failures_.contains(why))
            failures_ << why;
    }

    // Keys to the window `target`, which gets the X keyboard first: there is no window manager to give it.
    void Send(QWidget* target, const QStringList& keys)
    {
        XDoTool({QStringLiteral("windowfocus"), QString::number(target->winId())});
        QStringList arguments{QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                              QStringLiteral("15")};
        arguments << keys;
        if (!XDoTool(arguments))
            Fail(QStringLiteral("xdotool refused ") + keys.join(QLatin1Char(' ')));
    }

    // ------------------------------------------------ keys that move the frames
    // From wherever the board's frame stands to (col, row); the keyboard ends on the board.
    QStringList ToSquare(int col, int row) const
    {
        QStringList keys;
        if (Keys().Area() == TKeyboardPlay::TArea::Rack)
            keys << QStringLiteral("Tab");
        keys << QStringLiteral("Home");
        for (int c = MiddleCol; c != col; c += col > c ? 1 : -1)
            keys << (col > c ? QStringLiteral("Right") : QStringLiteral("Left"));
        for (int r = MiddleRow; r != row; r += row > r ? 1 : -1)
            keys << (row > r ? QStringLiteral("Down") : QStringLiteral("Up"));
        return keys;
    }
    // From the board (or the rack) to rack slot `slot`: Home, then Right over the cards before it.
    QStringList ToCard(int slot, bool fromBoard) const
    {
        QStringList keys;
        if (fromBoard)
            keys << QStringLiteral("Tab");
        keys << QStringLiteral("Home");
        for (int s = 1; s < slot; ++s)
            if (Game().RackTag(s) != RackEmptyTag)
                keys << QStringLiteral("Right");
        return keys;
    }

    // ------------------------------------------------ a turn
    void PlanTurn()
    {
        const TMoveAnalysis analysis = Game().Analyse(1, false);
        if (!analysis.Moves.empty()) {
            for (const TMoveCard& card : analysis.Moves.front().Cards) {
                steps_.push_back(
                    {QStringLiteral("card from slot %1 to %2,%3").arg(card.Slot).arg(card.Col).arg(card.Row),
                     [this, card] {
                         iPickTarget_ = card.Pick;
                         iExpectedTag_ = Game().RackTag(card.Slot);
                         QStringList keys = ToSquare(card.Col, card.Row);
                         keys << ToCard(card.Slot, true) << QStringLiteral("space");
                         return keys;
                     },
                     [this, card] {
                         const TBoard& board = Game().Board();
                         if (!board.Occupied(card.Col, card.Row) || board.NotInMove(card.Col, card.Row))
                             return false;
                         const int code = CardToCode(board.Cards[card.Col][card.Row]);
                         if (card.Pick < 0 && code != iExpectedTag_)
                             Fail(QStringLiteral("card %1 on %2,%3 instead of %4")
                                      .arg(code)
                                      .arg(card.Col)
                                      .arg(card.Row)
                                      .arg(iExpectedTag_));
                         return true;
                     }});
            }
            steps_.push_back({QStringLiteral("OK"), [] { return QStringList{QStringLiteral("alt+o")}; },
                              [this] {
                                  if (Game().Board().PlayerMovesMade() != 0)
                                      return false;
                                  ++iMovesCommitted_;
                                  return true;
                              }});
            return;
        }
        if (Game().FormState().iDeckLabel > 0) {
            if (iSwaps_ >= 40) {
                Fail(QStringLiteral("forty swaps without a card to place"));
                return;
            }
            // Nothing to place: every card that can be marked, then OK swaps them.
            steps_.push_back({QStringLiteral("marks"),
                              [this] {
                                  QStringList keys = ToCard(1, Keys().Area() == TKeyboardPlay::TArea::Board);
                                  for (int slot = 1; slot <= RackSize; ++slot) {
                                      if (Game().RackTag(slot) == RackEmptyTag)
                                          continue;
                                      if (!IsJokerTag(Game().RackTag(slot)))
                                          keys << QStringLiteral("d");
                                      keys << QStringLiteral("Right");
                                  }
                                  return keys;
                              },
                              [this] { return Game().CountSwapMarks() > 0; }});
            steps_.push_back({QStringLiteral("swap"), [] { return QStringList{QStringLiteral("alt+o")}; },
                              [this] {
                                  if (Game().CountSwapMarks() != 0)
                                      return false;
                                  ++iSwaps_;
                                  return true;
                              }});
            return;
        }
        steps_.push_back({QStringLiteral("PASS"), [] { return QStringList{QStringLiteral("alt+p")}; },
                          [this] { return Game().GameState() != gsPlaying; }});
    }

    // ------------------------------------------------ the card picker
    void AnswerPicker(TPickCardForm* picker)
    {
        const bool bNew = picker != handledModal_;
        if (bNew) {
            handledModal_ = picker;
            modalClock_.start();
        }
        // One key per look: the highlight walks to the card the move wants.
        if (modalClock_.elapsed() < 300)
            return;
        const int shown = picker->HighlightedCode();
        if (iPickTarget_ < 0) {
            Fail(QStringLiteral("the card picker could not be answered"));
            picker->done(QDialog::Rejected);
            return;
        }
        const int col = shown % TPickCardForm::Columns;
        const int row = shown / TPickCardForm::Columns;
        const int targetCol = iPickTarget_ % TPickCardForm::Columns;
        const int targetRow = iPickTarget_ / TPickCardForm::Columns;
        const QString vertical = row < targetRow ? QStringLiteral("Down") : QStringLiteral("Up");
        const QString horizontal = col < targetCol ? QStringLiteral("Right") : QStringLiteral("Left");
        QString key;
        if (shown == iPickTarget_) {
            key = QStringLiteral("Return");
            ++iPicks_;
        } else if (shown < 0) {
            key = QStringLiteral("Down"); // lights the first card that may be picked
        } else if (row != targetRow &&
                   (col == targetCol || !picker->IsExcluded(TPickCardForm::CellCode(col, targetRow)))) {
            // Greyed cards are stepped over: go by the way whose corner is not greyed.
            key = vertical;
        } else if (col != targetCol) {
            key = horizontal;
        } else {
            key = vertical;
        }
        Send(picker, {key});
        modalClock_.start();
    }

    void Poll()
    {
        if (bDone_)
            return;
        TPickCardForm* picker = PickCardFormOf(*W);
        if (picker->isVisible()) {
            AnswerPicker(picker);
            return;
        }
        handledModal_ = nullptr;
        if (!W->isVisible()) {
            bDone_ = dialogs_.SettingsAsked.size() >= 2;
            return;
        }
        if (bStepRunning_) {
            const TStep& step = steps_.front();
            if (step.Done()) {
                if (step.What.startsWith(QLatin1String("card")))
                    ++iPlaced_;
                steps_.pop_front();
                bStepRunning_ = false;
                TakeShot();
            } else if (stepClock_.elapsed() > 10000) {
                Fail(QStringLiteral("no effect of the keys for: ") + step.What);
                bDone_ = true;
            }
            return;
        }
        const TDPGlobals& globals = Game().GameGlobals();
        if (Game().GameState() != gsPlaying || globals.iCurrentPlayer != globals.iLocalPlayer)
            return;
        if (steps_.empty())
            PlanTurn();
        if (steps_.empty())
            return;
        bStepRunning_ = true;
        stepClock_.start();
        const QStringList keys = steps_.front().Keys();
        qInfo("%s: %s", qPrintable(steps_.front().What), qPrintable(keys.join(QLatin1Char(' '))));
        Send(W, keys);
    }

    void TakeShot()
    {
        const QByteArray dir = qgetenv("TARNWICK_SCREENSHOT_DIR");
        if (bShotTaken_ || dir.isEmpty() || iPlaced_ != 1)
            return;
        bShotTaken_ = true;
        QCoreApplication::processEvents();
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"),
                           QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("keyboard-focus.png"))});
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QFAIL("needs an X server");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QFAIL("needs xdotool");
        QVERIFY(home_.isValid());
        // The setup writes the settings file: into a folder of the test's own.
        qputenv("XDG_CONFIG_HOME", home_.path().toLocal8Bit());
        qputenv("HOME", home_.path().toLocal8Bit());
    }

    void whole_game_with_the_keyboard_alone()
    {
        // A deal the hint plays to its end in 23 turns, with one swap and one Joker
        // for the picker; a swap hands its cards back to the deck, so a deal
        // whose last cards fit nowhere would swap for ever.
        W = new TMainWindow(37);
        W->SetDialogs(dialogs_);
        W->SetAskForSettings(true);
        dialogs_.SettingsAnswers = {TFakeWindowDialogs::Start(QStringLiteral("Keys")), TFakeWindowDialogs::Quit()};
        // The picker is answered by keys from the X server, from the poll: its
        // showing lasts until they have reached it.
        dialogs_.OnCardPicker = [](TPickCardForm& picker) {
            (void)QTest::qWaitFor([&picker] { return !picker.isVisible(); }, 60000);
        };
        W->show();
        W->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(W));
        connect(&poll_, &QTimer::timeout, this, &KeyboardGameX11Test::Poll);
        poll_.start(40);
        QTimer::singleShot(0, W, &TMainWindow::FormActivate);

        QTRY_VERIFY_WITH_TIMEOUT(bDone_ || !failures_.isEmpty(), 540000);
        poll_.stop();
        QVERIFY2(failures_.isEmpty(), qPrintable(failures_.join(QStringLiteral("; "))));

        // The game ran to its results, and the next setup's QUIT closed the window.
        QCOMPARE(dialogs_.ResultsShown.size(), std::size_t(1));
        QCOMPARE(dialogs_.SettingsAsked.size(), std::size_t(2));
        QCOMPARE(dialogs_.iTutorials, 1);
        QVERIFY2(dialogs_.RuleDialogs.empty(), "a rule dialog came up: the keys made a move the hint did not");
        QVERIFY(!W->isVisible());
        QVERIFY(iMovesCommitted_ >= 10);
        QVERIFY(iPlaced_ >= 40);
        qInfo("%d cards placed in %d moves, %d swaps, %d Jokers picked, all by keys", iPlaced_, iMovesCommitted_,
              iSwaps_, iPicks_);
        delete W;
        W = nullptr;
    }
};

QTEST_MAIN(KeyboardGameX11Test)
#include "KeyboardGameX11Test.moc"
