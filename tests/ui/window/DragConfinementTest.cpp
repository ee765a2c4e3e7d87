// Where a dragged card may go: the pointer rectangle of each kind of drag, the
// drop point and the drag image held inside it however far the mouse goes, and
// the confinement ended by every drop.

#include "DragDropTest.h"

#include <QTest>

using namespace dragdrop;

// Every drag confines the pointer to a rectangle that depends on what is dragged and on the state
// of the rack. The tests begin a drag through the fixture, compare the overlay and the confinement
// with the expected rectangle or push the pointer far past it, and then check that drops, a lost
// window or a new game lift the confinement again.
class ConfinementTest : public TDragDropTest {
    Q_OBJECT

private:
    // The rectangle is in screen coordinates, so anything taken from the overlay, which works in
    // window coordinates, must be mapped before the two are compared.
    QRect Screen(const char* name) const { return TDragController::ScreenRect(f.Named(name)); }

private slots:
    void init()
    {
        TDragDropTest::init();
        // No Joker is in the rack, so any slot can be marked; the tests below mark slot 7 when
        // they need a card marked.
        QVERIFY(f.Position({}, {"AC", "KD", "QH", "JS", "TC", "9D", "8H"}));
    }

    void each_drag_has_its_pointer_rectangle_data()
    {
        QTest::addColumn<QString>("drag");
        QTest::addColumn<QString>("area");
        // True means the area holds the whole picture, so the pointer's rectangle is smaller than
        // the area. False means only the pointer itself is held inside.
        QTest::addColumn<bool>("shrunk");
        QTest::newRow("rack card, nothing marked: the whole window") << "rack"
                                                                     << "Form1" << true;
        QTest::newRow("rack card, a card marked: rack, deck and buttons") << "rack marked"
                                                                          << "ChangeCardPanel" << true;
        QTest::newRow("provisional Joker: the rack only") << "provisional"
                                                          << "CardPanel" << true;
        QTest::newRow("board card: the whole window") << "board"
                                                      << "Form1" << false;
        QTest::newRow("deck back: rack, deck and buttons") << "deck"
                                                           << "ChangeCardPanel" << true;
    }

    void each_drag_has_its_pointer_rectangle()
    {
        QFETCH(QString, drag);
        QFETCH(QString, area);
        QFETCH(bool, shrunk);
        int slot = 1;
        if (drag == QLatin1String("rack marked")) {
            // Slot 7 is marked and slot 1 is then dragged: a mark on any other card is enough to
            // narrow the area.
            f.DoubleClickRack(7);
        } else if (drag == QLatin1String("provisional")) {
            // A card on the printed Joker of (6, 1) leaves a provisional Joker in its slot.
            QVERIFY(f.BoardCard(6, 2, "5S"));
            f.DragRackToSquare(slot, 6, 1);
            // The slot is not empty after the drag but holds the provisional Joker, which is why
            // the same slot can be pressed again below.
            QCOMPARE(f.Tag(slot), ProvisionalJokerCode);
        } else if (drag == QLatin1String("board")) {
            f.DragRackToSquare(1, 6, 6);
        }

        // The hot spot has to match the point where each kind of drag is pressed, because the
        // shrunken rectangle is worked out from it.
        QPoint hot = DefaultGrab();
        if (drag == QLatin1String("board")) {
            f.PressBoard(6, 6);
            hot = QPoint(20, 20);
        } else if (drag == QLatin1String("deck")) {
            f.PressDeck({10, 10});
            hot = QPoint(10, 10);
        } else {
            f.PressRack(slot);
        }
        QVERIFY(f.Overlay().IsActive());
        QVERIFY(f.Drag().Confinement()->IsActive());

        // Form1 is the window itself, so it is taken straight from the fixture; the other areas
        // are widgets looked up by name.
        const QRect whole = TDragController::ScreenRect(area == QLatin1String("Form1") ? f.W
                                                                                       : f.Named(area.toLatin1()));
        const QRect expected = shrunk ? ShrinkForPicture(whole, hot, f.Picture()) : whole;
        // The overlay and the confinement each keep a rectangle, and the two must agree, or
        // picture and pointer would stop at different places.
        QCOMPARE(f.Overlay().PointerRect(), expected);
        QCOMPARE(f.Drag().Confinement()->Rect(), expected);
        // Works the shrinking backwards as a second check. Take an area 400 wide from x = 0, a
        // picture 71 wide and a hot spot 30 in: the pointer may go from 30 to 359, which is 330
        // places. Moving back by 30 gives 0, and 330 + 71 - 1 gives 400 again.
        if (shrunk)
            QCOMPARE(QRect(expected.topLeft() - hot, expected.size() + f.Picture() - QSize(1, 1)), whole);
    }

    void drop_point_is_held_inside_the_rectangle()
    {
        // With a card marked, the picture cannot leave rack, deck and buttons: let
        // go far below the deck, the card lands on the deck all the same.
        f.DoubleClickRack(7);
        const int slot = 2;
        f.PressRack(slot);
        // 2000 pixels below the point that would drop the card on the deck, with x left alone, so
        // holding the pointer inside brings it back over the deck.
        const QPoint farBelow = f.DeckOrigin() + DefaultGrab() + QPoint(0, 2000);
        f.MoveRack(slot, farBelow);
        // The lower right corner is the one that would leave first on the way down.
        QVERIFY(Screen("ChangeCardPanel").contains(f.W->mapToGlobal(f.Overlay().PictureRect().bottomRight())));
        // The release is sent with the far point as well, so that position too must be held inside
        // before the drop is worked out.
        f.ReleaseRack(slot, farBelow);

        QCOMPARE(f.Tag(slot), Marked("KD"));
        QCOMPARE(f.Whoops(), 0);
    }

    void drop_on_the_board_is_held_out_while_cards_are_marked()
    {
        // The mark on slot 7 is what keeps the board out of reach. The drop therefore misses the
        // square, and the card returns to slot 1 with the sound of a refusal.
        f.DoubleClickRack(7);
        f.DragRackToSquare(1, 6, 6);
        QCOMPARE(f.Game().Board().CardCount(), 0);
        QCOMPARE(f.Tag(1), Code("AC"));
        QCOMPARE(f.Whoops(), 1);
    }

    void drag_image_never_leaves_the_window_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("far left") << QPoint(-3000, 0);
        QTest::newRow("far right") << QPoint(3000, 0);
        QTest::newRow("far above") << QPoint(0, -3000);
        QTest::newRow("far below, right") << QPoint(3000, 3000);
    }

    void drag_image_never_leaves_the_window()
    {
        QFETCH(QPoint, offset);
        f.PressRack(4);
        const QPoint start = f.RackOrigin(4) + DefaultGrab();
        f.MoveRack(4, start + offset);
        // Checked while the card is still held, since the overlay has a picture to measure only
        // during the drag.
        QVERIFY(f.W->rect().contains(f.Overlay().PictureRect()));
        f.ReleaseRack(4, start + offset);
        QVERIFY(!f.Drag().Confinement()->IsActive());
        // Wherever the window's edge is, the card either lies somewhere or is back.
        QVERIFY(f.Tag(4) == Code("JS") || f.Game().Board().CardCount() == 1);
    }

    void every_drop_ends_the_confinement_data()
    {
        QTest::addColumn<QString>("drop");
        QTest::newRow("rack card placed") << "placed";
        QTest::newRow("rack card refused") << "refused";
        QTest::newRow("rack card onto the deck") << "deck";
        QTest::newRow("deck back onto a card") << "deck back";
        QTest::newRow("board card back into the rack") << "board";
    }

    void every_drop_ends_the_confinement()
    {
        QFETCH(QString, drop);
        if (drop == QLatin1String("placed"))
            f.DragRackToSquare(3, 6, 6);
        else if (drop == QLatin1String("refused"))
            f.DragRackToSquare(3, 2, 2);
        else if (drop == QLatin1String("deck"))
            f.DragRackToDeck(3);
        else if (drop == QLatin1String("deck back"))
            f.DragDeckToRack(3);
        else {
            // The card must first be laid out by one complete drag, so this row ends two
            // confinements, and the checks below see the state after the second.
            f.DragRackToSquare(3, 6, 6);
            f.DragBoard(6, 6, f.RackOrigin(3));
        }
        // Confinement, overlay, controller and game each keep their own sign that a drag is on, so
        // all four have to be cleared, whether the drop was accepted or refused.
        QVERIFY(!f.Drag().Confinement()->IsActive());
        QVERIFY(!f.Overlay().IsActive());
        QCOMPARE(f.Drag().Current(), TDragController::TDrag::None);
        QVERIFY(!f.Game().bCardDragging());
    }

    void losing_the_window_mid_drag_puts_the_card_back()
    {
        f.PressRack(2);
        QVERIFY(f.Drag().Confinement()->IsActive());
        QEvent deactivate(QEvent::WindowDeactivate);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack, and the drag is already over when the next line runs.
        QApplication::sendEvent(f.W, &deactivate);
        QVERIFY(!f.Drag().Confinement()->IsActive());
        QVERIFY(!f.Overlay().IsActive());
        QVERIFY(f.Slot(2)->LooksOccupied());
        QCOMPARE(f.Tag(2), Code("KD"));
        QVERIFY(!f.Game().bCardDragging());
        // The release that comes late changes nothing.
        f.ReleaseRack(2, f.SquareOrigin(6, 6));
        // The late release is over a square of the board, so a drag still alive could have laid
        // the card there and made the count 1.
        QCOMPARE(f.Game().Board().CardCount(), 0);
    }

    void a_new_game_releases_the_pointer()
    {
        f.PressRack(2);
        // No release is sent after this: starting the new game must end the drag by itself, or the
        // pointer would stay confined for a card that is gone.
        f.W->StartaNewGame1Click();
        QVERIFY(!f.Drag().Confinement()->IsActive());
        QVERIFY(!f.Overlay().IsActive());
        QCOMPARE(f.Drag().Current(), TDragController::TDrag::None);
    }
};

QTEST_MAIN(ConfinementTest)
#include "DragConfinementTest.moc"
