// The two sort bars of the window, clicked with the mouse: where they sit, how
// they sort the rack, and the flash while the button is held.

#include "DragDropTest.h"
#include "WindowProbe.h"
#include "tabletop/SortBar.h"

#include <QTest>

using namespace dragdrop;

// Drives real mouse events at the bars and reads the result back from the rack slots and the
// board. The inherited `f` holds the window and the helpers the cases share: a case first deals a
// known rack through it, then clicks a bar, then compares slots, which count from 1. Methods
// ending in `_data` supply the rows that Qt Test feeds, one run per row, to the method of the same
// name without the suffix.
class SortBarClickTest : public TDragDropTest {
    Q_OBJECT

private slots:
    void bars_sit_at_the_ends_of_the_rack()
    {
        // The flag picks the bar by its sorting direction: true is the left one, highest first, so
        // `highToLow` can be passed straight in below.
        const TSortBar* left = SortBarOf(*f.W, true);
        const TSortBar* right = SortBarOf(*f.W, false);
        QCOMPARE(left->objectName(), QStringLiteral("Panel12"));
        QCOMPARE(right->objectName(), QStringLiteral("Panel13"));
        QCOMPARE(left->parentWidget(), f.Named("CardPanel"));
        QCOMPARE(left->geometry(), QRect(3, 5, 11, 49));
        QCOMPARE(right->geometry(), QRect(255, 5, 12, 49));
        QVERIFY(left->isVisible());
        QCOMPARE(left->toolTip(), QStringLiteral("Sort Cards"));
    }

    void click_sorts_the_rack_data()
    {
        QTest::addColumn<bool>("highToLow");
        QTest::addColumn<QStringList>("expected");
        // The two orders are not mirror images: JK follows the other cards and the empty slots
        // come last in both.
        QTest::newRow("left bar: highest first") << true << QStringList{"AH", "KC", "7S", "2D", "JK", "--", "--"};
        QTest::newRow("right bar: lowest first") << false << QStringList{"2D", "7S", "KC", "AH", "JK", "--", "--"};
    }

    void click_sorts_the_rack()
    {
        QFETCH(bool, highToLow);
        QFETCH(QStringList, expected);
        QVERIFY(f.Rack({"7S", "AH", "--", "JK", "KC", "--", "2D"}));

        QTest::mouseClick(SortBarOf(*f.W, highToLow), Qt::LeftButton);

        for (int slot = 1; slot <= 7; ++slot) {
            // Slots run from 1 to 7 but the list from 0, so slot 1 is compared with `expected[0]`.
            const int tag = Code(expected[slot - 1].toLatin1().constData());
            QCOMPARE(f.Tag(slot), tag);
            QCOMPARE(f.Slot(slot)->isVisible(), tag != RackEmptyTag);
            QCOMPARE(f.Slot(slot)->ShownPicture(), TRackSlot::PictureIndex(tag));
        }
    }

    void marked_card_goes_last_still_showing_the_deck_back()
    {
        QVERIFY(f.Rack({"7S", "AH", "KC", "2D", "QH", "JH", "TH"}));
        // Slot 2 holds AH, which would lead a highest-first sort; marked, it ends in slot 7 and KC
        // leads.
        f.DoubleClickRack(2);
        QTest::mouseClick(SortBarOf(*f.W, true), Qt::LeftButton);
        QCOMPARE(f.Tag(7), Marked("AH"));
        QCOMPARE(f.Slot(7)->ShownPicture(), DeckBackIndex);
        QCOMPARE(f.Tag(1), Code("KC"));
    }

    void bar_flashes_while_pressed_data()
    {
        QTest::addColumn<bool>("highToLow");
        QTest::newRow("left bar") << true;
        QTest::newRow("right bar") << false;
    }

    void bar_flashes_while_pressed()
    {
        QFETCH(bool, highToLow);
        TSortBar* bar = SortBarOf(*f.W, highToLow);
        // Read before the press, as the resting colour is what the release must restore.
        const QColor rest = bar->BarColour();
        QTest::mousePress(bar, Qt::LeftButton);
        QVERIFY(bar->IsPressed());
        QVERIFY(bar->BarColour() != rest);
        QTest::mouseRelease(bar, Qt::LeftButton);
        QVERIFY(!bar->IsPressed());
        QCOMPARE(bar->BarColour(), rest);
    }

    void release_beside_the_bar_does_not_sort()
    {
        QVERIFY(f.Rack({"2D", "AH"}));
        TSortBar* bar = SortBarOf(*f.W, true);
        QTest::mousePress(bar, Qt::LeftButton);
        // The bar is 11 wide, so x = 40 is outside it. A sort would have put AH in slot 1.
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(40, 20));
        QCOMPARE(f.Tag(1), Code("2D"));
    }

    void sorting_works_while_cards_of_the_move_lie_on_the_board()
    {
        QVERIFY(f.Rack({"7S", "AH", "KC", "2D", "QH", "JH", "TH"}));
        // AH leaves the rack, so six cards are sorted and slot 7 ends empty.
        f.DragRackToSquare(2, 6, 6);
        QTest::mouseClick(SortBarOf(*f.W, false), Qt::LeftButton);
        QCOMPARE(f.Tag(1), Code("2D"));
        QCOMPARE(f.Tag(7), RackEmptyTag);
        QCOMPARE(f.At(6, 6), Card("AH"));
    }
};

QTEST_MAIN(SortBarClickTest)
#include "SortBarClickTest.moc"
