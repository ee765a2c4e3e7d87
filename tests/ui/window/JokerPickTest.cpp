// A Joker dragged from the rack onto the board opens the card picker beside the
// window; the cards already in the Joker's lines cannot be picked; the picked
// card lies on the board flagged as a Joker. Lifted again it is a Joker once more.

#include "DragDropTest.h"
#include "PickerMouse.h"
#include "WindowProbe.h"

#include <QTest>

using namespace dragdrop;

// Plays a Joker from rack slot 1 onto a square and checks what the card picker's answer leaves on
// the board and in the rack. Each test lays the same two clubs, stores an answer in
// f.Dialogs.OnCardPicker and only then drags, since the drop is what calls for that answer. Where
// a callback observes something, it carries it out in captured locals that are compared after the
// drag, because a failed Qt check inside a lambda returns from the lambda alone.
class JokerPickTest : public TDragDropTest {
    Q_OBJECT

private:
    // The Seven and Eight of Clubs across the middle; a Joker in slot 1.
    [[nodiscard]] bool ClubsOnTheBoard()
    {
        // Columns 6 and 7 of row 6 are taken, so squares 5,6 and 8,6 are the free ends of the run.
        return f.Position({{6, 6, "7C"}, {7, 6, "8C"}}, {"JK", "AD", "KD", "QD", "JD", "TD", "9D"});
    }

private slots:
    void joker_lies_on_the_board_as_the_card_picked_data()
    {
        QTest::addColumn<QString>("pick");
        QTest::newRow("Six of Clubs") << QStringLiteral("6C");
        QTest::newRow("Ace of Clubs") << QStringLiteral("AC");
        // Neither the suit nor the rank goes with the clubs beside it, yet the pick is expected to
        // stand.
        QTest::newRow("Two of Spades") << QStringLiteral("2S");
    }

    void joker_lies_on_the_board_as_the_card_picked()
    {
        QFETCH(QString, pick);
        QVERIFY(ClubsOnTheBoard());
        const int code = Code(pick.toLatin1().constData());
        // Starts as no card's code, so the comparison below fails if the picker never opens.
        int picked = -1;
        bool bBeside = false;
        f.Dialogs.OnCardPicker = [&](TPickCardForm& picker) {
            bBeside = picker.pos().x() == f.W->frameGeometry().left() + TPickCardForm::OffsetFromMainWindow &&
                      picker.pos().y() == f.W->frameGeometry().top();
            // Codes run along rows of four: 6C is code 32, hence column 0, row 8.
            ClickPicker(picker, code % 4, code / 4);
            picked = picker.PickedCode;
        };

        f.DragRackToSquare(1, 5, 6);

        QCOMPARE(f.Dialogs.iCardPickers, 1);
        QCOMPARE(f.Dialogs.iPickersLeftOpen, 0);
        QVERIFY(bBeside);
        QCOMPARE(picked, code);
        QCOMPARE(CardToCode(f.At(5, 6)), code);
        QVERIFY(f.Game().Board().JokerSlots[5][6]);
        QCOMPARE(f.Tag(1), RackEmptyTag);
        QCOMPARE(f.Game().Board().PlayerMovesMade(), 1);
        QCOMPARE(f.Whoops(), 0);
        QVERIFY(!f.Game().bCardDragging());
        QVERIFY(!f.Drag().Confinement()->IsActive());
    }

    void cards_in_the_jokers_lines_cannot_be_picked()
    {
        QVERIFY(ClubsOnTheBoard());
        QList<int> greyed;
        bool bHighlightOverGrey = true;
        bool bOpenAfterGreyClicks = false;
        f.Dialogs.OnCardPicker = [&](TPickCardForm& picker) {
            // Ascending codes fix the order of the list: 8C is 24 and 7C is 28, so 8C is expected
            // first.
            for (int code = 0; code < 52; ++code)
                if (picker.IsExcluded(code))
                    greyed << code;
            for (const char* name : {"7C", "8C"}) {
                const int code = Code(name);
                HoverPicker(picker, code % 4, code / 4);
                bHighlightOverGrey = bHighlightOverGrey && picker.IsHighlightShown();
                ClickPicker(picker, code % 4, code / 4);
            }
            // Read before the next click, because an accepted card closes the picker.
            bOpenAfterGreyClicks = picker.isVisible();
            ClickPicker(picker, 0, 9); // the Five of Clubs
        };

        f.DragRackToSquare(1, 5, 6);

        QCOMPARE(greyed, (QList<int>{Code("8C"), Code("7C")}));
        QVERIFY(!bHighlightOverGrey);
        QVERIFY(bOpenAfterGreyClicks);
        QCOMPARE(f.Dialogs.iPickersLeftOpen, 0);
        QCOMPARE(f.At(5, 6), Card("5C"));
    }

    void joker_of_the_move_lifted_back_into_the_rack_is_a_joker_again()
    {
        QVERIFY(ClubsOnTheBoard());
        f.Dialogs.OnCardPicker = [](TPickCardForm& picker) { ClickPicker(picker, 0, 8); };
        f.DragRackToSquare(1, 5, 6);
        QCOMPARE(f.At(5, 6), Card("6C"));

        f.PressBoard(5, 6);
        // The held picture must already be the Joker, although the square showed the Six of Clubs.
        QCOMPARE(f.Overlay().Picture(), CardImagesOf(*f.W).Image(JokerCode));
        const QPoint end = f.RackOrigin(1) + QPoint(20, 20);
        f.MoveBoard(end);
        f.ReleaseBoard(end);

        // Still one: going back to the rack asks for no card.
        QCOMPARE(f.Dialogs.iCardPickers, 1);
        QCOMPARE(f.Tag(1), JokerCode);
        QVERIFY(f.At(5, 6).IsEmpty());
        QVERIFY(!f.Game().Board().JokerSlots[5][6]);
        // The lifted card no longer counts towards the move, which is back from one card to none.
        QCOMPARE(f.Game().Board().PlayerMovesMade(), 0);
    }

    void joker_of_the_move_moved_to_another_square_asks_again()
    {
        QVERIFY(ClubsOnTheBoard());
        int answers = 0;
        f.Dialogs.OnCardPicker = [&](TPickCardForm& picker) {
            ++answers;
            // The Six of Clubs first, the Nine of Clubs the second time.
            if (answers == 1)
                ClickPicker(picker, 0, 8);
            else
                ClickPicker(picker, 0, 5);
        };
        f.DragRackToSquare(1, 5, 6);

        f.DragBoard(5, 6, f.SquareOrigin(8, 6));

        // One picker for each landing on a square; the first answer is not carried over to 8,6.
        QCOMPARE(f.Dialogs.iCardPickers, 2);
        QCOMPARE(f.Dialogs.iPickersLeftOpen, 0);
        QCOMPARE(f.At(8, 6), Card("9C"));
        QVERIFY(f.Game().Board().JokerSlots[8][6]);
        QVERIFY(f.At(5, 6).IsEmpty());
    }
};

QTEST_MAIN(JokerPickTest)
#include "JokerPickTest.moc"
