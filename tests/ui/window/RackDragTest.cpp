// A rack card dragged with the mouse onto the board, onto another rack slot or
// where nothing takes it: what the game does with it, what the rack shows, the
// drag image while it is held and the sound of a refusal.

#include "DragDropTest.h"
#include "WindowProbe.h"

#include <QTest>

using namespace dragdrop;

// Presses, moves and releases the mouse on rack slots through the fixture f, then reads the result
// back from the game, the slots, the drag overlay and the counted sounds. DragRack does a whole
// drag and takes the place where the picture's top left corner should end; PressRack, MoveRack and
// ReleaseRack do it in steps and take the pointer's place, which is that corner plus the grab
// point. The tests count on f starting afresh, with no refusal counted, no drag under way and an
// empty board.
class RackDragTest : public TDragDropTest {
    Q_OBJECT

private slots:
    // ---------------------------------------------------------------- onto the board
    void card_dropped_on_the_middle_square_is_placed_data()
    {
        // The same target with three different grab points shows that the square is found from
        // where the picture lies, not from where the pointer is.
        QTest::addColumn<int>("slot");
        QTest::addColumn<QPoint>("grab");
        QTest::newRow("first slot, grabbed near its corner") << 1 << QPoint(2, 2);
        QTest::newRow("middle slot, grabbed in its middle") << 4 << QPoint(21, 23);
        QTest::newRow("last slot, grabbed at its far corner") << 7 << QPoint(40, 43);
    }

    void card_dropped_on_the_middle_square_is_placed()
    {
        QFETCH(int, slot);
        QFETCH(QPoint, grab);
        // Read before the drag, since the slot is empty afterwards. The check makes sure there was
        // a card to drag.
        const int tag = f.Tag(slot);
        QVERIFY(IsCardTag(tag));

        // (6, 6) is the middle square, which the first move has to use; the refused drops below
        // include one beside it.
        f.DragRack(slot, f.SquareOrigin(6, 6), grab);

        QCOMPARE(CardToCode(f.At(6, 6)), tag);
        QCOMPARE(f.Game().Board().PlayerMovesMade(), 1);
        // Placing the card empties its slot and hides the slot's panel. The lifted state has to
        // end as well, or the slot would still count as being dragged from.
        QCOMPARE(f.Tag(slot), RackEmptyTag);
        QVERIFY(!f.Slot(slot)->isVisible());
        QVERIFY(!f.Slot(slot)->IsLifted());
        QCOMPARE(f.Whoops(), 0);
        QVERIFY(f.Named("OKBtn")->isEnabled());
        QVERIFY(f.Named("UndoBtn")->isEnabled());
        QVERIFY(!f.Game().bCardDragging());
        QVERIFY(!f.Overlay().IsActive());
    }

    void picture_half_over_the_board_edge_lands_on_the_nearest_square()
    {
        // Past the first move, with a card on (2, 6): a picture held mostly
        // left of the board lands on the nearest square, in column 1.
        QVERIFY(f.BoardCard(2, 6, "9H"));
        QVERIFY(f.Rack({"9C", "4D", "5D", "6D", "7D", "8D", "KS"}));
        const QPoint origin = f.SquareOrigin(1, 6);
        // Twenty pixels to the left and three down, so the picture does not lie exactly on the
        // square it is expected to land on.
        f.DragRack(1, origin + QPoint(-20, 3));
        QCOMPARE(f.At(1, 6), Card("9C"));
        QCOMPARE(f.Whoops(), 0);
    }

    // ---------------------------------------------------------------- refused
    void refused_drop_returns_the_card_with_whoops_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("first move beside the middle square") << QStringLiteral("square 6,5");
        // Dropping a card back on its own slot counts as a refusal too, with the sound, although
        // the card ends up where it was.
        QTest::newRow("onto its own slot") << QStringLiteral("own slot");
        QTest::newRow("onto the logo") << QStringLiteral("LogoImage");
        QTest::newRow("onto the message box") << QStringLiteral("MessageMemo");
        QTest::newRow("onto the player box") << QStringLiteral("GroupBox2");
    }

    void refused_drop_returns_the_card_with_whoops()
    {
        QFETCH(QString, where);
        const int slot = 3;
        const int tag = f.Tag(slot);
        // Except for the card's own slot, the text names a square or a control, and f.Place turns
        // it into a position.
        const QPoint topLeft = where == QLatin1String("own slot") ? f.RackOrigin(slot) : f.Place(where, {30, 5});

        f.DragRack(slot, topLeft);

        QCOMPARE(f.Tag(slot), tag);
        // The tag is what the game holds, while the next two checks look at what the slot shows; a
        // card put back in the game could still be missing on screen.
        QVERIFY(f.Slot(slot)->LooksOccupied());
        QCOMPARE(f.Slot(slot)->ShownPicture(), tag);
        QCOMPARE(f.Whoops(), 1);
        QCOMPARE(f.Game().Board().CardCount(), 0);
        QVERIFY(!f.Game().bCardDragging());
        // The pointer is confined during a drag, and a refusal has to let it go again.
        QVERIFY(!f.Drag().Confinement()->IsActive());
    }

    void other_buttons_are_refused_before_any_drag_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("right button") << static_cast<int>(Qt::RightButton);
        QTest::newRow("middle button") << static_cast<int>(Qt::MiddleButton);
    }

    void other_buttons_are_refused_before_any_drag()
    {
        QFETCH(int, button);
        const auto b = static_cast<Qt::MouseButton>(button);
        f.PressRack(2, DefaultGrab(), b);
        // The refusal sounds on the press. The count is still 1 after the release below, because
        // there is no drag to end and so nothing more to refuse.
        QCOMPARE(f.Whoops(), 1);
        QCOMPARE(f.Drag().Current(), TDragController::TDrag::None);
        QVERIFY(!f.Overlay().IsActive());
        QVERIFY(f.Slot(2)->LooksOccupied());
        f.ReleaseRack(2, f.RackOrigin(2) + DefaultGrab(), b);
        QCOMPARE(f.Whoops(), 1);
        QVERIFY(f.Slot(2)->LooksOccupied());
    }

    void empty_slot_cannot_be_picked_up()
    {
        // "--" stands for an empty slot, here slot 2.
        QVERIFY(f.Rack({"AC", "--", "5D"}));
        f.PressRack(2);
        QCOMPARE(f.Whoops(), 1);
        QCOMPARE(f.Drag().Current(), TDragController::TDrag::None);
        QVERIFY(!f.Game().bCardDragging());
        f.ReleaseRack(2, f.RackOrigin(2));
        QCOMPARE(f.Tag(2), RackEmptyTag);
    }

    // ---------------------------------------------------------------- while held
    void held_card_follows_the_pointer_and_its_slot_looks_empty()
    {
        const int slot = 5;
        const int tag = f.Tag(slot);
        const QPoint grab(13, 17);
        // The press alone starts the drag: the checks that follow hold before the pointer has
        // moved.
        f.PressRack(slot, grab);

        QCOMPARE(f.Drag().Current(), TDragController::TDrag::RackCard);
        QVERIFY(f.Game().bCardDragging());
        QVERIFY(f.Slot(slot)->IsLifted());
        QVERIFY(!f.Slot(slot)->LooksOccupied());
        QVERIFY(f.Slot(slot)->isVisible()); // the button stays held on it
        QVERIFY(f.Overlay().IsActive());
        QCOMPARE(f.Overlay().HotSpot(), grab);
        QCOMPARE(f.Drag().DragHotSpot, grab);
        QCOMPARE(f.Overlay().Picture(), CardImagesOf(*f.W).Image(tag));
        // The overlay is a child of the window and covers all of it, so the picture can be drawn
        // anywhere in the window, and its rectangle is in window coordinates.
        QCOMPARE(f.Overlay().parentWidget(), static_cast<QWidget*>(f.W));
        QCOMPARE(f.Overlay().geometry(), f.W->rect());

        const QPoint pointer = f.SquareOrigin(3, 8) + grab;
        f.MoveRack(slot, pointer);
        QCOMPARE(f.Overlay().PointerPos(), pointer);
        // Pointer minus grab point is the picture's top left corner on screen. With the pointer at
        // the square's origin plus (13, 17), the corner lies exactly on that origin.
        QCOMPARE(f.Overlay().PictureRect(), QRect(f.W->mapFromGlobal(pointer - grab), f.Picture()));

        // A tick of the game's timers keeps the slot looking empty.
        f.W->UpdateFormState();
        QVERIFY(!f.Slot(slot)->LooksOccupied());

        // Let go over its own slot, so the card goes back and the slot looks occupied again.
        f.ReleaseRack(slot, f.RackOrigin(slot) + grab);
        QVERIFY(!f.Overlay().IsActive());
        QVERIFY(f.Slot(slot)->LooksOccupied());
        QVERIFY(!f.Game().bCardDragging());
    }

    void marked_card_is_dragged_as_the_deck_back_with_a_beep()
    {
        f.DoubleClickRack(2);
        QVERIFY(IsMarkedTag(f.Tag(2)));
        // Clears what the double click may have sounded, so that the one beep counted below comes
        // from the press.
        f.Sounds->Clear();

        f.PressRack(2);
        QCOMPARE(f.Sounds->iBeeps, 1);
        // The picture is the deck's back, yet the tag stays a marked card's tag, so the card can
        // be put back as it was.
        QCOMPARE(f.Overlay().Picture(), CardImagesOf(*f.W).Image(DeckBackIndex));
        f.ReleaseRack(2, f.RackOrigin(2) + DefaultGrab());
        QVERIFY(IsMarkedTag(f.Tag(2)));
    }

    void joker_is_dragged_with_the_joker_picture()
    {
        QVERIFY(f.Rack({"JK", "AC"}));
        f.PressRack(1);
        QCOMPARE(f.Overlay().Picture(), CardImagesOf(*f.W).Image(JokerCode));
        f.ReleaseRack(1, f.RackOrigin(1) + DefaultGrab());
        QCOMPARE(f.Tag(1), JokerCode);
    }

    // ---------------------------------------------------------------- within the rack
    void rack_cards_are_reordered_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("target");
        QTest::newRow("first onto last") << 1 << 7;
        QTest::newRow("last onto first") << 7 << 1;
        QTest::newRow("onto the right neighbour") << 3 << 4;
        QTest::newRow("onto the left neighbour") << 4 << 3;
    }

    // The two cards change places and nothing moves up: dragging slot 1 onto 7 puts the card of 7
    // into slot 1. Both tags are read beforehand, since the drag overwrites them.
    void rack_cards_are_reordered()
    {
        QFETCH(int, slot);
        QFETCH(int, target);
        const int a = f.Tag(slot);
        const int b = f.Tag(target);
        f.DragRackToRack(slot, target);
        QCOMPARE(f.Tag(slot), b);
        QCOMPARE(f.Tag(target), a);
        QCOMPARE(f.Slot(slot)->ShownPicture(), b);
        QCOMPARE(f.Slot(target)->ShownPicture(), a);
        QCOMPARE(f.Whoops(), 0);
    }

    void card_moved_onto_an_empty_slot_leaves_its_own_empty()
    {
        QVERIFY(f.Rack({"AC", "KD", "--", "QH", "JS", "TC", "9D"}));
        // The same exchange with an empty slot: slot 6 takes over the emptiness of slot 3 and
        // hides. It is not filled from slot 7.
        f.DragRackToRack(6, 3);
        QCOMPARE(f.Tag(3), Code("TC"));
        QCOMPARE(f.Tag(6), RackEmptyTag);
        QVERIFY(f.Slot(3)->isVisible());
        QVERIFY(!f.Slot(6)->isVisible());
    }

    // The picture's centre decides; where two slot pictures overlap the
    // lower-numbered slot takes the card, unless it is the card's own.
    void overlapping_slots_give_the_card_to_the_lower_one_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("expected");
        QTest::newRow("centre over slots 3 and 4: slot 3") << 6 << 3 << 3;
        QTest::newRow("centre over slots 1 and 2: slot 1") << 7 << 1 << 1;
        // Here slot 3 is the card's own, so it is passed over and slot 4 takes the card, although
        // 3 is the lower number.
        QTest::newRow("slot 3's own card over slots 3 and 4: slot 4") << 3 << 3 << 4;
        QTest::newRow("slot 4's card over slots 3 and 4: slot 3") << 4 << 3 << 3;
    }

    void overlapping_slots_give_the_card_to_the_lower_one()
    {
        QFETCH(int, slot);
        QFETCH(int, left);
        QFETCH(int, expected);
        // Seven different cards, so that an exchange with the wrong slot cannot go unnoticed.
        QVERIFY(f.Rack({"AC", "KD", "QH", "JS", "TC", "9D", "8H"}));
        const int moving = f.Tag(slot);
        const int taken = f.Tag(expected);
        // A centre 6 pixels inside the right-hand neighbour's picture, which
        // the left slot's picture still covers.
        const QPoint centre = f.RackOrigin(left + 1) + QPoint(6, 20);
        // Proves that the point really lies in both pictures. Slots are 32 pixels apart, so 6
        // pixels into the right-hand picture is 38 into the left one, which is 44 wide.
        QVERIFY(f.Slot(left)->CardImage()->rect().contains(f.Slot(left)->CardImage()->mapFromGlobal(centre)));
        // DragRack wants the top left corner, so half the picture's size is taken off the centre.
        const QPoint topLeft = centre - QPoint(f.Picture().width() / 2, f.Picture().height() / 2);

        f.DragRack(slot, topLeft);

        QCOMPARE(f.Tag(expected), moving);
        QCOMPARE(f.Tag(slot), taken);
        QCOMPARE(f.Whoops(), 0);
    }
};

QTEST_MAIN(RackDragTest)
#include "RackDragTest.moc"
