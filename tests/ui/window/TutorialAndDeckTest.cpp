// The tutorial and the deck pattern on the real window: the Game menu's
// chooser applies a picture at once to the deck, image 56 and the cards marked
// for swapping, and Cancel changes nothing; the Help menu's tutorial plays the
// shipped game and its combinations button opens the Help menu's table of hands.

#include "BoardWidget.h"
#include "CardArt.h"
#include "DeckPatterns.h"
#include "MainWindow.h"
#include "ModalCloser.h"
#include "RackSlot.h"
#include "dialogs/ChangePatternForm.h"
#include "dialogs/HowToPlayForm.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace tarnwick;

namespace {

QImage Normal(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Runs `step` on each new modal window as it comes up, from the event loop,
// until it returns false; gives up after a while so nothing can hang.
class TModalDriver : public QObject {
public:
    explicit TModalDriver(std::function<bool(QWidget*)> step) : step_(std::move(step))
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (++polls_ > 1500 || !bRunning_) {
                timer_.stop();
                return;
            }
            if (modal && modal != last_) {
                last_ = modal;
                bRunning_ = step_(modal);
            } else if (!modal) {
                last_ = nullptr;
            }
        });
        timer_.start();
    }

private:
    std::function<bool(QWidget*)> step_;
    QTimer timer_;
    QWidget* last_ = nullptr;
    int polls_ = 0;
    bool bRunning_ = true;
};

} // namespace

class TutorialAndDeckTest : public QObject {
    Q_OBJECT

private:
    TMainWindow* window_ = nullptr;

    QAction* Action(const char* name) const { return window_->findChild<QAction*>(QString::fromLatin1(name)); }
    QImage DeckShown() const
    {
        return Normal(window_->findChild<QLabel*>(QStringLiteral("CardDeckImage"))->pixmap().toImage());
    }
    QImage Image56() const { return Normal(window_->CardImageList().Image(DeckBackIndex)); }
    // Picture n as the card list keeps it (its top-left part).
    QImage Fitted(int n) const
    {
        const TImageList& list = window_->CardImageList();
        TImageList fitted;
        fitted.SetImageSize(list.Width(), list.Height(), list.DevicePixelRatio());
        TCardArt art(list.DevicePixelRatio());
        fitted.Add(TDeckPatterns::Picture(n, art));
        return Normal(fitted.Image(0));
    }
    QImage Picture(int n) const { return Normal(TDeckPatterns::Picture(n, TCardArt(window_->devicePixelRatioF()))); }
    QImage RackShown(int slot) const { return Normal(window_->RackSlot(slot)->CardImage()->pixmap().toImage()); }

    // Opens the chooser from the Game menu and answers it with `answer`.
    void ChooseDeck(const std::function<void(TChangePatternForm&)>& answer)
    {
        bool seen = false;
        TModalDriver driver([&](QWidget* modal) {
            auto* form = qobject_cast<TChangePatternForm*>(modal);
            if (form) {
                seen = true;
                answer(*form);
            } else {
                modal->close();
            }
            return false;
        });
        Action("ChangeDeckPattern1")->trigger();
        QVERIFY(seen);
    }

    void MarkSlot(int slot)
    {
        TRackSlot* rack = window_->RackSlot(slot);
        QTest::mouseDClick(rack, Qt::LeftButton, {}, QPoint(10, 12));
        QTest::mouseRelease(rack, Qt::LeftButton, {}, QPoint(10, 12));
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        window_ = new TMainWindow(42);
        window_->SetStartSettings({"Ada", 0, true});
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        window_->FormActivate();
        QCoreApplication::processEvents();
        QCOMPARE(window_->Game().GameState(), gsPlaying);
    }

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
        QCOMPARE(RackShown(3), before);

        ChooseDeck([](TChangePatternForm& form) { QTest::mouseClick(form.Image(10), Qt::LeftButton); });
        QCOMPARE(window_->DeckImage(), 10);
        QVERIFY(Image56() != before);
        QCOMPARE(Image56(), Fitted(10));
        QCOMPARE(DeckShown(), Picture(10));
        QCOMPARE(RackShown(3), Fitted(10));
        // Unmarked cards keep their faces.
        QCOMPARE(RackShown(1), Normal(window_->CardImageList().Image(window_->Game().RackTag(1))));

        // A second choice replaces the first; the next game's new lists keep it.
        ChooseDeck([](TChangePatternForm& form) { form.Image1Click(9); });
        QCOMPARE(window_->DeckImage(), 9);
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
        ChooseDeck([](TChangePatternForm& form) { form.Image1Click(5); });
        MarkSlot(2);
        const QImage deck = DeckShown();
        const QImage image56 = Image56();
        const QImage rack = RackShown(2);

        ChooseDeck([](TChangePatternForm& form) { QTest::mouseClick(form.CancelBtn(), Qt::LeftButton); });
        QCOMPARE(window_->DeckImage(), 5);
        QCOMPARE(DeckShown(), deck);
        QCOMPARE(Image56(), image56);
        QCOMPARE(RackShown(2), rack);
        ChooseDeck([](TChangePatternForm& form) { QTest::keyClick(&form, Qt::Key_Escape); });
        QCOMPARE(window_->DeckImage(), 5);
        QCOMPARE(Image56(), image56);
    }

    void applied_number_outside_the_ten_shows_the_first_picture()
    {
        window_->ApplyDeckImage(77);
        QCOMPARE(window_->DeckImage(), 1);
        QCOMPARE(Image56(), Fitted(1));
    }

    void tutorial_plays_the_shipped_game_and_opens_the_table_of_hands()
    {
        int step = 0;
        bool loaded = false;
        bool pausedUnderTable = false;
        int frameAfterTable = 0;
        QString tableTitle;
        TModalDriver driver([&](QWidget* modal) {
            auto* form = qobject_cast<THowToPlayForm*>(modal);
            if (step == 0 && form) {
                ++step;
                loaded = form->Playback().HasFrames() && !form->ProblemLabel()->isVisibleTo(form);
                // The button's dialog is modal too: press it from the event loop.
                QTimer::singleShot(0, form, [form] { form->BitBtn2()->click(); });
                return true;
            }
            if (step == 1 && !form) {
                ++step;
                tableTitle = modal->windowTitle();
                pausedUnderTable = !window_->HowToPlayForm()->Timer1()->isActive();
                // Let the tutorial play a little before the table closes.
                window_->HowToPlayForm()->Timer1Timer();
                window_->HowToPlayForm()->Timer1Timer();
                if (auto* box = qobject_cast<QMessageBox*>(modal))
                    box->accept();
                else
                    modal->close();
                return true;
            }
            if (step == 2 && form) {
                ++step;
                // Active again: the playback starts over.
                (void)QTest::qWaitFor([form] { return form->Playback().ShownFrame() == 1; }, 3000);
                frameAfterTable = form->Playback().ShownFrame();
                form->BitBtn1()->click();
                return false;
            }
            modal->close();
            return true;
        });
        Action("ShowGameRulesTutorial1")->trigger();
        QVERIFY(window_->HowToPlayForm());
        QVERIFY(loaded);
        QCOMPARE(tableTitle, QStringLiteral("Tarnwick Information"));
        QVERIFY(pausedUnderTable);
        QCOMPARE(frameAfterTable, 1);
        QVERIFY(!window_->HowToPlayForm()->isVisible());
        QVERIFY(!window_->HowToPlayForm()->Timer1()->isActive());

        // Shown again: state 1 first, every time.
        bool again = false;
        TModalDriver second([&](QWidget* modal) {
            auto* form = qobject_cast<THowToPlayForm*>(modal);
            again = form && form->Playback().ShownFrame() == 1;
            if (form)
                form->BitBtn1()->click();
            else
                modal->close();
            return false;
        });
        window_->ShowTutorial();
        QVERIFY(again);
    }
};

QTEST_MAIN(TutorialAndDeckTest)
#include "TutorialAndDeckTest.moc"
