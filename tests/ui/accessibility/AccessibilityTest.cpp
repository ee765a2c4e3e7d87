// What a screen reader finds in the window, read through Qt's accessibility
// interfaces on the offscreen screen: the names built from the game's state
// (squares, rack cards, the clock's worth telling), the real window's tree
// after moves made by keys, and the events a listening reader is sent.

#include "DragDropFixture.h"
#include "WindowProbe.h"
#include "board/BoardFixture.h"

#include "accessibility/AccessibleNames.h"
#include "accessibility/Announcer.h"
#include "input/KeyboardPlay.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

using namespace dragdrop;

namespace {

// Every name in the accessible tree below `iface`, depth first.
void CollectNames(QAccessibleInterface* iface, QStringList& names)
{
    // A child lookup may yield null, and so may the query for the root; both end the walk here.
    if (!iface)
        return;
    // Elements without a name add an empty string, so the list has one entry per interface
    // visited.
    names.append(iface->text(QAccessible::Name));
    for (int i = 0; i < iface->childCount(); ++i)
        CollectNames(iface->child(i), names);
}

} // namespace

// init and cleanup run around all test functions, so those that test the naming functions alone
// also get a started window, though they do not use it.
class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    TDragDropFixture f;

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(f.W, key, modifiers);
        // Lets events that the key press has queued run before the caller looks at the result.
        QCoreApplication::processEvents();
    }
    // Turns the game's column and row, counted from 1, into the table's row and column, counted
    // from 0: Square(7, 6) asks for cellAt(5, 6). Gives null when the board has no accessible
    // table.
    QAccessibleInterface* Square(int col, int row) const
    {
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(f.Board());
        return board && board->tableInterface() ? board->tableInterface()->cellAt(row - 1, col - 1) : nullptr;
    }
    QString SquareName(int col, int row) const
    {
        QAccessibleInterface* square = Square(col, row);
        // A missing square gives a text that matches no expected name, so the comparison fails
        // readably instead of crashing on null.
        return square ? square->text(QAccessible::Name) : QStringLiteral("<none>");
    }
    QStringList WindowNames() const
    {
        QStringList names;
        CollectNames(QAccessible::queryAccessibleInterface(f.W), names);
        return names;
    }
    // Looked up by object name on each call; the result is null if the window has no such child.
    TAnnouncer* Announcer() const { return f.W->findChild<TAnnouncer*>(QStringLiteral("Announcer")); }

private slots:
    void square_names_say_what_lies_on_or_is_printed_on_a_square()
    {
        // One position and the one square asked about. The two flags apply to that square alone,
        // and `what` labels the case in a failure message.
        struct TCase {
            const char* what;
            std::vector<TPlaced> earlier;
            std::vector<TPlaced> move;
            int col, row;
            bool bAllowed, bStopEnd;
            const char* name;
        };
        // A placed card is written as code@column,row, and a trailing star marks a Joker standing
        // for that card. Column 2, row 10 reads as B10. The two Queens on D4 show that the premium
        // is named for the Queen of Hearts but not for the Queen of Spades.
        const std::vector<TCase> cases = {
            {"a card of an earlier move", {"8C@6,6"}, {}, 6, 6, false, false, "F6, Eight of Clubs"},
            {"a card of this move", {"8C@6,6"}, {"8D@7,6"}, 7, 6, false, false, "G6, Eight of Diamonds, this move"},
            {"a Joker standing for a card", {"7H*@5,6"}, {}, 5, 6, false, false, "E6, Joker as Seven of Hearts"},
            {"a premium square's card", {"QH@4,4"}, {}, 4, 4, false, false, "D4, Queen of Hearts, premium times 2"},
            {"another card on a premium square", {"QS@4,4"}, {}, 4, 4, false, false, "D4, Queen of Spades"},
            {"empty premium square", {}, {}, 2, 10, true, false, "B10, empty, premium Ace of Spades times 3, allowed"},
            {"the empty middle square", {}, {}, 6, 6, true, false, "F6, empty, START HERE, allowed"},
            {"a printed Joker", {}, {}, 6, 1, false, false, "F1, printed Joker"},
            {"a stop end", {"8C@6,6"}, {}, 11, 11, false, true, "K11, stop end"},
            {"a plain empty square", {}, {}, 1, 1, false, false, "A1, empty"},
        };
        for (const TCase& c : cases) {
            TBoard board;
            // SetPosition takes plain cards: a Joker ("7H*") is marked on its square afterwards.
            std::vector<TPlaced> earlier = c.earlier;
            // "7H*" loses its star before it is copied here, so both lists hold the plain "7H".
            // The loop works on a copy, which leaves the case table as it is.
            std::vector<TPlaced> jokers;
            for (TPlaced& p : earlier)
                if (p.card.ends_with('*')) {
                    p.card.pop_back();
                    jokers.push_back(p);
                }
            test::SetPosition(board, earlier, c.move);
            for (const TPlaced& p : jokers)
                board.JokerSlots[p.col][p.row] = true;
            // Clears whatever marks the position has before the case sets its own, so that
            // "allowed" and "stop end" in a name come from the case's flags and not from the
            // board's rules.
            FillGrid(board.AllowedSlots, false);
            FillGrid(board.StopEnds, false);
            board.AllowedSlots[c.col][c.row] = c.bAllowed;
            board.StopEnds[c.col][c.row] = c.bStopEnd;
            // Works out the name a second time for the message, so that a failure shows the case
            // and the name that was really built.
            QVERIFY2(TAccessibleNames::SquareName(board, c.col, c.row) == QLatin1String(c.name),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.what),
                                                             TAccessibleNames::SquareName(board, c.col, c.row))));
        }
    }

    // Covers the kinds of rack code side by side: a plain card, a card marked for swapping, a
    // Joker, a Joker that has to wait a move, and an empty slot. The slot number is spoken as it
    // is passed.
    void rack_card_names_say_the_card_and_its_mark()
    {
        QCOMPARE(TAccessibleNames::RackCardName(1, Code("7H")), QStringLiteral("Card 1: Seven of Hearts"));
        QCOMPARE(TAccessibleNames::RackCardName(2, Code("TD")), QStringLiteral("Card 2: Ten of Diamonds"));
        QCOMPARE(TAccessibleNames::RackCardName(3, Marked("AS")),
                 QStringLiteral("Card 3: Ace of Spades, marked for swapping"));
        QCOMPARE(TAccessibleNames::RackCardName(4, JokerCode), QStringLiteral("Card 4: Joker"));
        QCOMPARE(TAccessibleNames::RackCardName(5, ProvisionalJokerCode),
                 QStringLiteral("Card 5: Joker, can be played next move"));
        QCOMPARE(TAccessibleNames::RackCardName(7, RackEmptyTag), QStringLiteral("Card 7: empty"));
    }

    // Steps the clock down second by second and collects the moments that would be spoken. The
    // function sees only the old and the new label text, so it has to read the seconds out of
    // them.
    void the_clock_is_told_at_whole_minutes_half_a_minute_and_the_last_ten_seconds()
    {
        const auto text = [](int seconds) { return QStringLiteral("Time Left: %1 seconds").arg(seconds); };
        QList<int> told;
        // The old text is always one second ahead: at 60 the pair is "61 seconds" and "60
        // seconds". The first new text is 119, so the two-minute mark is not among the expected
        // values.
        for (int seconds = 119; seconds >= 0; --seconds)
            if (TAccessibleNames::TimeWorthTelling(text(seconds + 1), text(seconds)))
                told.append(seconds);
        QCOMPARE(told, (QList<int>{60, 30, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
        // A new move's clock and a change of kind are told; the same text is not.
        QVERIFY(TAccessibleNames::TimeWorthTelling(text(3), text(120)));
        QVERIFY(TAccessibleNames::TimeWorthTelling(QString(), QStringLiteral("UNLIMITED TIME")));
        QVERIFY(!TAccessibleNames::TimeWorthTelling(text(45), text(45)));
    }

    // Starts each test function from the same position. Slot 1 holds the Eight of Diamonds, which
    // pairs with the Eight of Clubs in the middle; slot 2 holds the Four of Clubs. A failed check
    // here keeps the test function from running.
    void init()
    {
        QVERIFY(f.Start());
        QVERIFY(f.BoardCard(6, 6, "8C"));
        QVERIFY(f.Rack({"8D", "4C", "5C", "JK", "6C", "7C", "9C"}));
    }
    void cleanup() { f.Stop(); }

    // Plays one whole move by keys and reads the tree at three points: with the card just put
    // down, with the keyboard back in the rack, and after OK.
    void the_window_reads_as_a_board_a_rack_and_figures_after_keyboard_moves()
    {
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(f.Board());
        QVERIFY(board);
        QCOMPARE(board->role(), QAccessible::Table);
        QCOMPARE(board->childCount(), BoardSize * BoardSize);
        QCOMPARE(board->tableInterface()->rowCount(), BoardSize);
        QCOMPARE(SquareName(6, 6), QStringLiteral("F6, Eight of Clubs"));
        QCOMPARE(Square(7, 6)->role(), QAccessible::Cell);
        // Children are numbered row by row from 0: five full rows lie before row 6, and six cells
        // before column 7.
        QCOMPARE(board->indexOfChild(Square(7, 6)), 5 * BoardSize + 6);
        // Compared by pointer, so the cell has to return the very interface that the query for the
        // board gave.
        QCOMPARE(Square(7, 6)->parent(), board);

        QAccessibleInterface* slot = QAccessible::queryAccessibleInterface(f.Slot(1));
        QCOMPARE(slot->text(QAccessible::Name), QStringLiteral("Card 1: Eight of Diamonds"));
        QCOMPARE(slot->role(), QAccessible::ListItem);
        QCOMPARE(slot->childCount(), 0);

        // The Eight of Diamonds beside it by keys: the square names it, has the
        // keyboard, and is the board's focused child; the rack slot is empty.
        Key(Qt::Key_Tab);
        // Home and one step to the right end on G6, and Space puts the rack's first card there.
        Key(Qt::Key_Home);
        Key(Qt::Key_Right);
        Key(Qt::Key_Space);
        QCOMPARE(SquareName(7, 6), QStringLiteral("G6, Eight of Diamonds, this move"));
        QVERIFY(Square(7, 6)->state().focused);
        QVERIFY(!Square(6, 6)->state().focused);
        // Also a pointer comparison: the board has to hand out the same interface object each time
        // it is asked for this square.
        QCOMPARE(board->focusChild(), Square(7, 6));
        // The interface was fetched before the move, so this also shows that the name is built
        // when asked for and not kept from earlier.
        QCOMPARE(slot->text(QAccessible::Name), QStringLiteral("Card 1: empty"));
        // Back in the rack, the card with the frame has the keyboard instead.
        Key(Qt::Key_Tab);
        QVERIFY(!Square(7, 6)->state().focused);
        // The square stays selected when the keyboard leaves the board; only the focused state
        // moves to the rack.
        QVERIFY(Square(7, 6)->state().selected);
        // Slot 2, as slot 1 was emptied by the move.
        QVERIFY(QAccessible::queryAccessibleInterface(f.Slot(2))->state().focused);

        // Qt gives shortcuts such as Alt+O to the active window, so activation is awaited before
        // the key is sent.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(f.W));
        Key(Qt::Key_O, Qt::AltModifier);
        // Waits for the score figure to leave 150, as the move may not be settled when the key
        // press returns. The score is read after that.
        QTRY_VERIFY(f.Game().FormState().iScoreLabel != 150);
        const int score = f.Game().FormState().iScoreLabel;
        // The tree is read anew here: with the move finished, G6 is expected without the "this
        // move" it had above.
        const QStringList names = WindowNames();
        for (const QString& name :
             {TAccessibleNames::ScoreName(score), QStringLiteral("Board"), QStringLiteral("G6, Eight of Diamonds"),
              QStringLiteral("Card 2: Four of Clubs"), QStringLiteral("Sort, highest card first"), QStringLiteral("OK"),
              QStringLiteral("UNLIMITED TIME")})
            QVERIFY2(names.contains(name), qPrintable(name));
    }

    // Follows the two ways the window speaks up: a refusal, shown in the status bar and announced,
    // and changed figures after a finished move, which are announced.
    void refusals_and_changed_figures_are_announced()
    {
        QAccessibleInterface* hintPanel = QAccessible::queryAccessibleInterface(f.W->statusBar())->child(0);
        QCOMPARE(hintPanel->role(), QAccessible::StaticText);
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(Announcer());
        QCOMPARE(alert->role(), QAccessible::AlertMessage);

        Key(Qt::Key_Tab);
        Key(Qt::Key_Home);
        Key(Qt::Key_Right);
        // This first Space puts the card on G6. The second one, on the same square, is the drop
        // that gets refused.
        Key(Qt::Key_Space);
        // A refused drop: its reason in the status bar's first panel and in the alert.
        Key(Qt::Key_Space);
        QCOMPARE(hintPanel->text(QAccessible::Name), QStringLiteral("That square is taken"));
        // The alert is polled while the status panel is checked at once, since the announcement
        // may arrive a little later.
        QTRY_COMPARE(alert->text(QAccessible::Name), QStringLiteral("That square is taken"));

        // OK: the new score and the deck's count are said together, in one announcement.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(f.W));
        Key(Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(f.Game().FormState().iScoreLabel != 150);
        // A copy of the figures taken after the score has changed; the expected sentence is built
        // from it, score first, then the deck.
        const TFormState state = f.Game().FormState();
        QTRY_COMPARE(alert->text(QAccessible::Name), TAccessibleNames::ScoreName(state.iScoreLabel) +
                                                         QStringLiteral(". ") +
                                                         TAccessibleNames::DeckName(state.iDeckLabel));
        // A figure that did not change is not said again.
        f.W->UpdateFormState();
        QCoreApplication::processEvents();
        QCOMPARE(Announcer()->Text(), alert->text(QAccessible::Name));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
