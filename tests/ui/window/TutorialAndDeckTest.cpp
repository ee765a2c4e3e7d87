// The tutorial and the deck pattern on the real window: the Game menu's
// chooser is offered the ten pictures, and the one chosen is applied at once to
// the deck, image 56 and the cards marked for swapping; Cancel changes nothing;
// the Help menu's tutorial gets the window's card pictures.

#include "Checked.h"
#include "FakeWindowDialogs.h"
#include "WindowProbe.h"

#include "art/CardArt.h"
#include "art/DeckPatterns.h"
#include "tabletop/BoardWidget.h"
#include "tabletop/RackSlot.h"
#include "window/MainWindow.h"
#include "window/MenuActions.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

using namespace tarnwick;
using namespace tarnwick::test;

namespace {

// QImage's == is false for images in different pixel formats even when their colours match, so
// both sides of a comparison go through this first.
QImage Normal(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TutorialAndDeckTest : public QObject {
    Q_OBJECT

private:
    TMainWindow* window_ = nullptr;
    // Must outlive the window, which works on this object: the tests read back from it what the
    // window offered.
    TFakeWindowDialogs dialogs_;

    QAction* Action(const char* name) const { return window_->findChild<QAction*>(QString::fromLatin1(name)); }
    QImage DeckShown() const
    {
        return Normal(window_->findChild<QLabel*>(QStringLiteral("CardDeckImage"))->pixmap().toImage());
    }
    // Reads the card list anew on each call, so a test that needs the earlier picture keeps the
    // result before it changes the deck.
    QImage Image56() const { return Normal(CardImagesOf(*window_).Image(DeckBackIndex)); }
    // Picture n as the card list keeps it (its top-left part).
    QImage Fitted(int n) const
    {
        // The picture goes through a fresh list with the cell size and pixel ratio of the window's
        // own, so it is cut the same way. Image 56 and marked cards are compared with this, the
        // deck label with the whole picture.
        const TImageList& list = CardImagesOf(*window_);
        TImageList fitted;
        fitted.SetImageSize(list.Width(), list.Height(), list.DevicePixelRatio());
        TCardArt art(list.DevicePixelRatio());
        fitted.Add(TDeckPatterns::Picture(n, art));
        return Normal(fitted.Image(0));
    }
    QImage Picture(int n) const { return Normal(TDeckPatterns::Picture(n, TCardArt(window_->devicePixelRatioF()))); }
    QImage RackShown(int slot) const { return Normal(RackSlotOf(*window_, slot)->CardImage()->pixmap().toImage()); }

    // Opens the chooser from the Game menu and answers it with picture `n` (0 for Cancel).
    [[nodiscard]] bool ChooseDeck(int n)
    {
        // QCOMPARE leaves its function with a bare return, which a bool function can't have, so
        // the checks sit in a lambda. Callers wrap the result in QVERIFY to stop as well.
        return tarnwick::test::Checked([&] {
            const std::size_t asked = dialogs_.PatternsOffered.size();
            // The answer has to be queued before the trigger, because the chooser has come and
            // gone by the time trigger() returns.
            dialogs_.DeckPatternAnswers.push_back(n);
            Action("ChangeDeckPattern1")->trigger();
            QCOMPARE(dialogs_.PatternsOffered.size(), asked + 1);
            // Pictures count from 1 and the offered list from 0: picture 10 is at index 9.
            for (int picture = 1; picture <= TDeckPatterns::Count; ++picture)
                QCOMPARE(Normal(dialogs_.PatternsOffered.back()[std::size_t(picture - 1)]), Picture(picture));
        });
    }

    void MarkSlot(int slot)
    {
        TRackSlot* rack = RackSlotOf(*window_, slot);
        QTest::mouseDClick(rack, Qt::LeftButton, {}, QPoint(10, 12));
        QTest::mouseRelease(rack, Qt::LeftButton, {}, QPoint(10, 12));
        // Runs what the clicks left in the event queue before the caller looks at the slot.
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        // One test object serves all the test functions, so answers and counts of the last one are
        // cleared here.
        dialogs_ = {};
        window_ = new TMainWindow(42);
        // Dialogs and start settings go in before the window is shown and activated, since a game
        // must be running by the end of init.
        window_->SetDialogs(dialogs_);
        window_->SetStartSettings({"Ada", 0, true});
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        window_->FormActivate();
        QCoreApplication::processEvents();
        QCOMPARE(window_->Game().GameState(), gsPlaying);
    }

    // QtTest calls this after a failed test function too, so no window is carried into the next.
    void cleanup()
    {
        delete window_;
        window_ = nullptr;
    }

    void chosen_picture_is_applied_at_once_everywhere()
    {
        MarkSlot(3);
        QVERIFY(IsMarkedTag(window_->Game().RackTag(3)));
        const QImage before = Image56();
        // A marked card shows the deck's back, which is why a new pattern must reach the rack too.
        QCOMPARE(RackShown(3), before);

        QVERIFY(ChooseDeck(10));
        QCOMPARE(DeckPictureShown(*window_), 10);
        QVERIFY(Image56() != before);
        QCOMPARE(Image56(), Fitted(10));
        QCOMPARE(DeckShown(), Picture(10));
        QCOMPARE(RackShown(3), Fitted(10));
        // Unmarked cards keep their faces.
        QCOMPARE(RackShown(1), Normal(CardImagesOf(*window_).Image(window_->Game().RackTag(1))));

        // A second choice replaces the first; the next game's new lists keep it.
        QVERIFY(ChooseDeck(9));
        QCOMPARE(DeckPictureShown(*window_), 9);
        QCOMPARE(Image56(), Fitted(9));
        QCOMPARE(RackShown(3), Fitted(9));
        window_->StartaNewGame1Click();
        QCoreApplication::processEvents();
        QCOMPARE(window_->Game().GameState(), gsPlaying);
        QCOMPARE(Image56(), Fitted(9));
        QCOMPARE(DeckShown(), Picture(9));
    }

    void cancel_changes_nothing()
    {
        // Starting from picture 5 makes a fall back to picture 1 visible after Cancel.
        QVERIFY(ChooseDeck(5));
        MarkSlot(2);
        const QImage deck = DeckShown();
        const QImage image56 = Image56();
        const QImage rack = RackShown(2);

        QVERIFY(ChooseDeck(0));
        QCOMPARE(DeckPictureShown(*window_), 5);
        QCOMPARE(DeckShown(), deck);
        QCOMPARE(Image56(), image56);
        QCOMPARE(RackShown(2), rack);
    }

    void applied_number_outside_the_ten_shows_the_first_picture()
    {
        // Goes past the chooser, which offers just 1 to 10.
        Child<TMenuActions>(*window_)->ApplyDeckImage(77);
        QCOMPARE(DeckPictureShown(*window_), 1);
        QCOMPARE(Image56(), Fitted(1));
    }

    void tutorial_gets_the_windows_card_pictures()
    {
        Action("ShowGameRulesTutorial1")->trigger();
        QCOMPARE(dialogs_.iTutorials, 1);
        const TBoardImageLists& lists = BoardOf(*window_)->ImageLists();
        // The lists are compared by pointer: the tutorial must get the board's own lists, not
        // equal copies.
        QCOMPARE(dialogs_.Lists.CardImageList, lists.CardImageList);
        QCOMPARE(dialogs_.Lists.BoardImageList, lists.BoardImageList);
        QCOMPARE(dialogs_.Lists.StarImageList, lists.StarImageList);
        // Two null pointers would also compare equal; this asks for a list with pictures in it.
        QVERIFY(lists.CardImageList->Count() > 0);
    }
};

QTEST_MAIN(TutorialAndDeckTest)
#include "TutorialAndDeckTest.moc"
