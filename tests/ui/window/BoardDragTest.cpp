// A card of the current move dragged with the mouse: onto another square, back
// into the rack, or where nothing takes it (back onto its own square); presses
// the board ignores; and the move timer, which waits while a card is held.

#include "DragDropTest.h"
#include "WindowProbe.h"
#include "window/GameTimers.h"

#include <QTest>

using namespace dragdrop;

// The tests share a pattern: lay out a fixed position through the fixture f, put a rack card on
// the board, then drag that card with mouse events and check square, rack, sounds and drag state.
// A drag can be sent whole with DragBoard, or as PressBoard, MoveBoard and ReleaseBoard when the
// held state itself is of interest.
class BoardDragTest : public TDragDropTest {
    Q_OBJECT

private:
    // An earlier move of two Nines across the middle, and a rack to build on it.
    [[nodiscard]] bool NinesOnTheBoard()
    {
        // The two Nines lie in columns 6 and 7 of row 6, leaving (5, 6) and (8, 6) open at the
        // ends of the line. Rack slots count from 1, so slot 1 holds 9H and slot 2 holds 9S,
        // either of which can extend the Nines.
        return f.Position({{6, 6, "9C"}, {7, 6, "9D"}}, {"9H", "9S", "2C", "3D", "4H", "5S", "KC"});
    }

private slots:
    void card_of_the_move_moves_to_another_square()
    {
        QVERIFY(NinesOnTheBoard());
        f.DragRackToSquare(1, 8, 6);
        QCOMPARE(f.At(8, 6), Card("9H"));

        // The target is where the top left corner of the picture goes, not the pointer, so the
        // origin of a square is a drop exactly onto it.
        f.DragBoard(8, 6, f.SquareOrigin(5, 6));

        QCOMPARE(f.At(5, 6), Card("9H"));
        QVERIFY(f.At(8, 6).IsEmpty());
        // Still 1: moving a card of the move is no second move.
        QCOMPARE(f.Game().Board().PlayerMovesMade(), 1);
        QCOMPARE(f.Whoops(), 0);
        QVERIFY(!f.Game().HasLiftedCard());
        QVERIFY(!f.Game().bCardDragging());
    }

    void held_board_card_follows_the_pointer()
    {
        QVERIFY(NinesOnTheBoard());
        f.DragRackToSquare(2, 8, 6);
        f.PressBoard(8, 6);
        QCOMPARE(f.Drag().Current(), TDragController::TDrag::BoardCard);
        // The hot spot is the pointer's place within the picture, here the point of the square
        // that was pressed.
        QCOMPARE(f.Drag().DragHotSpot, QPoint(20, 20));
        QCOMPARE(f.Drag().DragStartPoint, f.SquarePoint(8, 6));
        QCOMPARE(f.Overlay().Picture(), CardImagesOf(*f.W).Image(Code("9S")));
        QVERIFY(f.At(8, 6).IsEmpty()); // lifted off its square while held
        QVERIFY(f.Game().bCardDragging());
        const QPoint pointer = f.SquareOrigin(2, 2) + QPoint(20, 20);
        f.MoveBoard(pointer);
        // With a hot spot of (20, 20), a pointer 20 right of and below the square's corner puts
        // the picture's corner exactly on that of the square. SquareOrigin is in screen
        // coordinates and the overlay in window coordinates, hence the mapping.
        QCOMPARE(f.Overlay().PictureRect().topLeft(), f.W->mapFromGlobal(f.SquareOrigin(2, 2)));
        // Let go over the square it was lifted from, the card simply lies there again.
        f.ReleaseBoard(f.SquareOrigin(8, 6) + QPoint(20, 20));
        QCOMPARE(f.At(8, 6), Card("9S"));
    }

    void card_of_the_move_goes_back_into_the_rack_data()
    {
        QTest::addColumn<int>("dropOn");
        QTest::addColumn<int>("expected");
        // The expected slot is 1 in every row, because taking 9H from slot 1 leaves that as the
        // only empty slot; slots 5 and 7 still hold cards.
        QTest::newRow("onto the slot it came from") << 1 << 1;
        QTest::newRow("onto a taken slot: the first empty one") << 5 << 1;
        QTest::newRow("onto the last slot, taken") << 7 << 1;
    }

    void card_of_the_move_goes_back_into_the_rack()
    {
        QFETCH(int, dropOn);
        QFETCH(int, expected);
        QVERIFY(NinesOnTheBoard());
        f.DragRackToSquare(1, 8, 6);
        // Confirms that the slot really is empty first, otherwise finding 9H there later would
        // prove nothing.
        QCOMPARE(f.Tag(1), RackEmptyTag);

        f.DragBoard(8, 6, f.RackOrigin(dropOn));

        QCOMPARE(f.Tag(expected), Code("9H"));
        QVERIFY(f.Slot(expected)->LooksOccupied());
        QVERIFY(f.At(8, 6).IsEmpty());
        QCOMPARE(f.Game().Board().PlayerMovesMade(), 0);
        QCOMPARE(f.Whoops(), 0);
        // With its only card back in the rack the move is empty, and there is nothing left to
        // confirm.
        QVERIFY(!f.Named("OKBtn")->isEnabled());
    }

    void card_that_fits_nowhere_returns_to_its_square_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("onto a square not allowed") << QStringLiteral("square 2,2");
        QTest::newRow("onto the logo") << QStringLiteral("LogoImage");
        QTest::newRow("onto the deck") << QStringLiteral("CardDeckImage");
        QTest::newRow("onto the message box") << QStringLiteral("MessageMemo");
    }

    void card_that_fits_nowhere_returns_to_its_square()
    {
        QFETCH(QString, where);
        QVERIFY(NinesOnTheBoard());
        f.DragRackToSquare(1, 8, 6);
        // Forgets the sounds of the preparation, so the count of 1 below belongs to the refused
        // drop alone.
        f.Sounds->Clear();
        const QPoint topLeft = f.Place(where, {2, 2});

        f.DragBoard(8, 6, topLeft);

        QCOMPARE(f.At(8, 6), Card("9H"));
        QCOMPARE(f.Game().Board().PlayerMovesMade(), 1);
        // The refused card goes back to its square on the board and not to the rack, so slot 1
        // stays empty.
        QCOMPARE(f.Tag(1), RackEmptyTag);
        QCOMPARE(f.Whoops(), 1);
        QVERIFY(!f.Game().HasLiftedCard());
        QVERIFY(!f.Game().bCardDragging());
        QVERIFY(!f.Overlay().IsActive());
    }

    void presses_the_board_ignores_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("button");
        // (6, 6) holds the 9C of the earlier move. The last row uses the movable card itself, so
        // there only the button is the reason for the refusal.
        QTest::newRow("a card of an earlier move") << 6 << 6 << static_cast<int>(Qt::LeftButton);
        QTest::newRow("an empty square") << 3 << 3 << static_cast<int>(Qt::LeftButton);
        QTest::newRow("the card of the move, right button") << 8 << 6 << static_cast<int>(Qt::RightButton);
    }

    void presses_the_board_ignores()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, button);
        QVERIFY(NinesOnTheBoard());
        f.DragRackToSquare(1, 8, 6);
        f.Sounds->Clear();
        // Remembers what is on the pressed square, which may be nothing, so one comparison serves
        // all three rows.
        const TPlayingCard before = f.At(col, row);
        const auto b = static_cast<Qt::MouseButton>(button);

        f.PressBoard(col, row, b);
        QVERIFY(!f.Overlay().IsActive());
        QVERIFY(!f.Game().HasLiftedCard());
        const QPoint away = f.SquareOrigin(9, 9);
        // An ignored press must not turn into a drag later, so the pointer is still moved away and
        // the button let go before the board is compared.
        f.MoveBoard(away);
        f.ReleaseBoard(away, b);

        QCOMPARE(f.At(col, row), before);
        QCOMPARE(f.At(8, 6), Card("9H"));
        QCOMPARE(f.Whoops(), 0);
        QVERIFY(!f.Game().bCardDragging());
        QCOMPARE(f.Drag().Current(), TDragController::TDrag::None);
    }

    // ---------------------------------------------------------------- the move timer
    void time_out_waits_until_the_card_is_let_go_data()
    {
        QTest::addColumn<bool>("boardCard");
        QTest::newRow("a rack card held") << false;
        QTest::newRow("a board card held") << true;
    }

    void time_out_waits_until_the_card_is_let_go()
    {
        QFETCH(bool, boardCard);
        f.Stop();
        // The timed game has to be started before the position is laid out, because the cards on
        // the board and in the rack belong to the game then running.
        QVERIFY(f.Start(3)); // 30 seconds a move
        QVERIFY(NinesOnTheBoard());
        if (boardCard) {
            f.DragRackToSquare(1, 8, 6);
            f.PressBoard(8, 6);
        } else {
            f.PressRack(3);
        }
        QVERIFY(f.Game().bCardDragging());

        // 45 seconds against a limit of 30: the countdown has reached zero or less, yet no time
        // out is announced while the card is held.
        for (int second = 0; second < 45; ++second)
            Child<TGameTimers>(*f.W)->EndOfGameTimerTimer();
        QVERIFY(!f.Messaged("within the time limit"));
        QVERIFY(f.Game().iCountDownTag() <= 0);

        // The card is let go where it was picked up, so the release itself changes nothing in the
        // position.
        if (boardCard)
            f.ReleaseBoard(f.SquareOrigin(8, 6) + QPoint(20, 20));
        else
            f.ReleaseRack(3, f.RackOrigin(3) + DefaultGrab());
        QVERIFY(!f.Game().bCardDragging());
        // One more second after the release is enough: the time out was put off, not cancelled.
        Child<TGameTimers>(*f.W)->EndOfGameTimerTimer();
        QVERIFY(f.Messaged("within the time limit"));
    }
};

QTEST_MAIN(BoardDragTest)
#include "BoardDragTest.moc"
