// Marking rack cards for swapping with the mouse: a card dropped on the deck,
// a double-click, the deck back dragged onto a card; the limit the deck sets,
// Jokers, and the refusals while cards of the move lie on the board.

#include "DragDropTest.h"
#include "WindowProbe.h"

#include <QTest>

using namespace dragdrop;

namespace {

// A test that fetches one of these runs once for each way of marking, so the three gestures are
// held to the same rules.
enum class TMarkBy { DropOnDeck, DoubleClick, DeckDrag };

} // namespace

// Needed for the enum to travel through the test data as a QVariant. It stands outside the unnamed
// namespace because the macro must be used at global scope.
Q_DECLARE_METATYPE(TMarkBy)

class DeckDragTest : public TDragDropTest {
    Q_OBJECT

private:
    // Takes a rack slot counted from 1. The same call marks an unmarked card and unmarks a marked
    // one.
    void MarkBy(TMarkBy how, int slot)
    {
        switch (how) {
        case TMarkBy::DropOnDeck:
            f.DragRackToDeck(slot);
            break;
        case TMarkBy::DoubleClick:
            f.DoubleClickRack(slot);
            break;
        case TMarkBy::DeckDrag:
            f.DragDeckToRack(slot);
            break;
        }
    }

    // Shared by the four _data functions whose tests take only the gesture, so a new way of
    // marking added here reaches all of them.
    static void AddWays()
    {
        QTest::addColumn<TMarkBy>("how");
        QTest::newRow("dropped on the deck") << TMarkBy::DropOnDeck;
        QTest::newRow("double-clicked") << TMarkBy::DoubleClick;
        QTest::newRow("deck dragged onto it") << TMarkBy::DeckDrag;
    }

private slots:
    void init()
    {
        // This init() hides the one of the base class, which Qt Test would otherwise run, so the
        // base must be called first to set up the fixture used on the next line.
        TDragDropTest::init();
        // The board is empty and every slot is known: slot 7 holds the Joker, and the other six
        // hold cards that can be marked.
        QVERIFY(f.Position({}, {"AC", "KD", "QH", "JS", "TC", "9D", "JK"}));
    }

    void card_is_marked_and_unmarked_data() { AddWays(); }

    void card_is_marked_and_unmarked()
    {
        QFETCH(TMarkBy, how);
        MarkBy(how, 2);
        // The tag still tells which card it is, and only the picture changes to the deck back.
        // That is how the second gesture can bring back the same KD.
        QCOMPARE(f.Tag(2), Marked("KD"));
        QCOMPARE(f.Slot(2)->ShownPicture(), DeckBackIndex);
        QVERIFY(f.Slot(2)->LooksOccupied());
        QVERIFY(f.Named("OKBtn")->isEnabled());
        QCOMPARE(f.Whoops(), 0);

        // The same gesture again takes the mark off, and with no mark left OK is disabled once
        // more.
        MarkBy(how, 2);
        QCOMPARE(f.Tag(2), Code("KD"));
        QCOMPARE(f.Slot(2)->ShownPicture(), Code("KD"));
        QVERIFY(!f.Named("OKBtn")->isEnabled());
        QVERIFY(!f.Game().bCardDragging());
    }

    void no_more_cards_are_marked_than_the_deck_can_replace_data() { AddWays(); }

    void no_more_cards_are_marked_than_the_deck_can_replace()
    {
        QFETCH(TMarkBy, how);
        // With two cards left in the deck, two marks are the limit, and the third attempt has to
        // leave QH as it was.
        QVERIFY(f.DeckOf({"2C", "2D"}));
        MarkBy(how, 1);
        MarkBy(how, 2);
        QCOMPARE(f.Game().CountSwapMarks(), 2);

        MarkBy(how, 3);
        QCOMPARE(f.Tag(3), Code("QH"));
        QCOMPARE(f.Game().CountSwapMarks(), 2);

        // At the limit only further marking is refused. Unmarking slot 1 brings the count from 2
        // down to 1.
        MarkBy(how, 1); // a marked one can still be unmarked
        QCOMPARE(f.Tag(1), Code("AC"));
        QCOMPARE(f.Game().CountSwapMarks(), 1);
    }

    void joker_is_never_marked_data() { AddWays(); }

    void joker_is_never_marked()
    {
        QFETCH(TMarkBy, how);
        // Slot 7 holds the Joker. Its tag, its picture and its occupied look must all be
        // unchanged, whichever gesture was tried.
        MarkBy(how, 7);
        QCOMPARE(f.Tag(7), JokerCode);
        QVERIFY(f.Slot(7)->LooksOccupied());
        QCOMPARE(f.Slot(7)->ShownPicture(), JokerCode);
    }

    void a_refused_drop_on_the_deck_whoops()
    {
        // The refusal comes from the card, the Joker in slot 7, and not from the deck or the
        // board.
        f.DragRackToDeck(7);
        QCOMPARE(f.Whoops(), 1);
    }

    void with_cards_of_the_move_on_the_board_nothing_is_marked_data() { AddWays(); }

    void with_cards_of_the_move_on_the_board_nothing_is_marked()
    {
        QFETCH(TMarkBy, how);
        // Slot 1 goes onto the board and the marking is tried on slot 2, so the card refused is
        // one that could be marked if the board were empty.
        f.DragRackToSquare(1, 6, 6);
        QCOMPARE(f.Game().Board().PlayerMovesMade(), 1);
        // Drops any sound of laying the card out, so the count at the end covers only the attempt
        // to mark.
        f.Sounds->Clear();

        MarkBy(how, 2);

        QCOMPARE(f.Tag(2), Code("KD"));
        QCOMPARE(f.Game().CountSwapMarks(), 0);
        // A drop and a deck drag are refusals; a double-click simply does nothing.
        QCOMPARE(f.Whoops(), how == TMarkBy::DoubleClick ? 0 : 1);
    }

    void deck_drag_is_refused_data()
    {
        QTest::addColumn<QString>("why");
        QTest::newRow("a card of the move on the board") << QStringLiteral("move");
        QTest::newRow("the deck is empty") << QStringLiteral("empty deck");
        QTest::newRow("the right button") << QStringLiteral("right button");
    }

    void deck_drag_is_refused()
    {
        QFETCH(QString, why);
        Qt::MouseButton button = Qt::LeftButton;
        // Each row sets up one obstacle and leaves the rest in order. A value matching neither
        // string falls through to the right button case.
        if (why == QLatin1String("move"))
            f.DragRackToSquare(1, 6, 6);
        else if (why == QLatin1String("empty deck"))
            QVERIFY(f.DeckOf({}));
        else
            button = Qt::RightButton;
        f.Sounds->Clear();

        f.PressDeck({10, 10}, button);

        // The refusal comes with the press itself: the sound is already heard here, no drag has
        // begun, and nothing waits for the release.
        QCOMPARE(f.Whoops(), 1);
        QVERIFY(!f.Overlay().IsActive());
        QVERIFY(!f.Game().bCardDragging());
        QCOMPARE(f.Drag().Current(), TDragController::TDrag::None);
        // Ends the press, so that no mouse button is left down for what comes after.
        QTest::mouseRelease(f.Deck(), button, {}, {10, 10});
    }

    void deck_back_is_dragged_with_its_own_picture()
    {
        f.PressDeck({12, 7});
        QCOMPARE(f.Drag().Current(), TDragController::TDrag::Deck);
        QCOMPARE(f.Overlay().Picture(), CardImagesOf(*f.W).Image(DeckBackIndex));
        // The hot spot follows the point pressed, so the deck back does not jump under the pointer
        // when the drag begins.
        QCOMPARE(f.Overlay().HotSpot(), QPoint(12, 7));
        QVERIFY(f.Game().bCardDragging());
        QTest::mouseRelease(f.Deck(), Qt::LeftButton, {}, {12, 7});
        QVERIFY(!f.Game().bCardDragging());
        QVERIFY(!f.Overlay().IsActive());
    }

    void deck_back_let_go_over_overlapping_slots_marks_the_upper_one()
    {
        // The pointer over the strip where slot 4 lies on slot 3.
        const QPoint pointer = TDragDropFixture::Origin(f.Slot(4)) + QPoint(5, 20);
        // The point is 5 pixels in from the left edge of slot 4, where slot 3 lies beneath it.
        // Both slots contain it, and the one on top has to win.
        f.DragDeck(pointer);
        QCOMPARE(f.Tag(4), Marked("JS"));
        QCOMPARE(f.Tag(3), Code("QH"));
    }

    void deck_back_let_go_beside_the_rack_does_nothing()
    {
        // Letting the deck back go over the OK button is no refusal: no card is marked and no
        // sound is heard, unlike a press on the deck that is turned down.
        f.DragDeck(TDragDropFixture::Origin(f.Named("OKBtn")) + QPoint(20, 10));
        QCOMPARE(f.Game().CountSwapMarks(), 0);
        QCOMPARE(f.Whoops(), 0);
        QVERIFY(!f.Game().bCardDragging());
    }
};

QTEST_MAIN(DeckDragTest)
#include "DeckDragTest.moc"
