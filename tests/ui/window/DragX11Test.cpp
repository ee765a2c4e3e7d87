// The window on a real X server (run under Xvfb), played with the X pointer
// itself through xdotool: the events come from the server, go to whichever
// control holds the button, and the pointer is held by real pointer warps.

#include "Checked.h"
#include "DragDropTest.h"
#include "dialogs/PickCardForm.h"

#include <QCursor>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace dragdrop;

namespace {

bool XDoTool(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

bool PointerTo(QPoint p)
{
    return XDoTool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
}

bool Button(const char* action)
{
    return XDoTool({QString::fromLatin1(action), QStringLiteral("1")});
}

} // namespace

class RealPointerX11Test : public TDragDropTest {
    Q_OBJECT

private:
    // Presses on rack slot `slot` at the default grab point, with the server's pointer.
    [[nodiscard]] bool PressOnSlot(int slot)
    {
        return tarnwick::test::Checked([&] {
            const QPoint grab = f.RackOrigin(slot) + DefaultGrab();
            QVERIFY(PointerTo(grab));
            QTRY_COMPARE(QCursor::pos(), grab);
            QVERIFY(Button("mousedown"));
            QTRY_COMPARE(f.Drag().Current(), TDragController::TDrag::RackCard);
        });
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QFAIL("needs an X server: runs under tests/ui/x11-test.sh");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QFAIL("needs xdotool");
    }

    void init()
    {
        TDragDropTest::init();
        QVERIFY(f.Position({}, {"9C", "9D", "2H", "JK", "5S", "KD", "QC"}));
    }
    void cleanup()
    {
        Button("mouseup");
        TDragDropTest::cleanup();
    }

    void rack_card_dragged_onto_the_middle_square()
    {
        QVERIFY(PressOnSlot(2));
        QVERIFY(PointerTo(f.SquareOrigin(4, 4) + DefaultGrab()));
        const QPoint over = f.SquareOrigin(6, 6) + DefaultGrab();
        QVERIFY(PointerTo(over));
        QTRY_COMPARE(f.Overlay().PointerPos(), over);
        QVERIFY(Button("mouseup"));
        QTRY_COMPARE(f.At(6, 6), Card("9D"));
        QCOMPARE(f.Tag(2), RackEmptyTag);
        QVERIFY(!f.Drag().Confinement()->IsActive());
    }

    void pointer_is_held_inside_the_window_while_a_card_is_held()
    {
        QVERIFY(PressOnSlot(5));
        const QRect held = f.Overlay().PointerRect();
        QVERIFY(PointerTo({0, 0}));
        QTRY_COMPARE(QCursor::pos(), ClampToRect({0, 0}, held));
        QVERIFY(f.W->rect().contains(f.Overlay().PictureRect()));

        QVERIFY(Button("mouseup"));
        QTRY_COMPARE(f.Drag().Current(), TDragController::TDrag::None);
        // Let go over the menu bar: nothing takes the card.
        QCOMPARE(f.Tag(5), Code("5S"));
        QCOMPARE(f.Whoops(), 1);
        QVERIFY(PointerTo({0, 0}));
        QTRY_COMPARE(QCursor::pos(), QPoint(0, 0));
    }

    void rack_cards_are_exchanged()
    {
        QVERIFY(PressOnSlot(7));
        QVERIFY(PointerTo(f.RackOrigin(1) + DefaultGrab()));
        QVERIFY(Button("mouseup"));
        QTRY_COMPARE(f.Tag(1), Code("QC"));
        QCOMPARE(f.Tag(7), Code("9C"));
    }

    void joker_is_answered_in_the_picker_by_a_real_click()
    {
        QVERIFY(PressOnSlot(4));
        QVERIFY(PointerTo(f.SquareOrigin(6, 6) + DefaultGrab()));
        bool bClicked = false;
        // Answered from inside the picker's own loop, once it is up.
        f.Dialogs.OnCardPicker = [&](TPickCardForm& picker) {
            // Once on screen the picker puts the pointer in the middle of its grid.
            QTRY_VERIFY(picker.Confinement().IsActive());
            QTRY_COMPARE(QCursor::pos(), picker.PointerRect().center());
            const QPoint sevenOfHearts = picker.Image1()->mapToGlobal(picker.CellRect(2, 7).center());
            QVERIFY(PointerTo(sevenOfHearts));
            QTRY_COMPARE(picker.HighlightedCode(), Code("7H"));
            bClicked = Button("click");
            QTRY_VERIFY(!picker.isVisible());
        };
        QVERIFY(Button("mouseup"));
        // A check inside the picker's answer returns from the answer alone.
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(bClicked);
        QCOMPARE(f.Dialogs.iPickersLeftOpen, 0);
        QTRY_COMPARE(f.At(6, 6), Card("7H"));
        QVERIFY(f.Game().Board().JokerSlots[6][6]);
        QCOMPARE(f.Tag(4), RackEmptyTag);
    }
};

QTEST_MAIN(RealPointerX11Test)
#include "DragX11Test.moc"
