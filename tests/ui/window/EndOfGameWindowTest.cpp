// The results on the real window: the window's rack and its Cards Left label
// agree at every step of the count-down and afterwards, and the window has the
// keyboard again when the next game begins.

#include "WindowProbe.h"
#include "WindowUnderTest.h"

#include "tabletop/BoardWidget.h"
#include "tabletop/RackSlot.h"
#include "window/GameTimers.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace tarnwick;
using namespace tarnwick::test;

class EndOfGameWindowTest : public QObject {
    Q_OBJECT

private:
    TWindowUnderTest window_;

    QString Label(const char* name) const
    {
        const auto* label = window_->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QString();
    }

    int RackCardsShown() const
    {
        int shown = 0;
        for (int slot = 1; slot <= RackSize; ++slot)
            shown += RackSlotOf(*window_, slot)->isVisibleTo(window_.get()) ? 1 : 0;
        return shown;
    }

private slots:
    void init() { window_.Make(); }

    void cleanup() { window_.Drop(); }

    void rack_and_cards_left_agree_through_the_results()
    {
        window_->SetStartSettings({"Ada", 0, true});
        window_->move(30, 20);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        window_->FormActivate();
        QCoreApplication::processEvents();
        QCOMPARE(RackCardsShown(), 7);

        // The "Cards Left" header ends the game with all seven cards held.
        QTest::mouseDClick(window_->findChild<QWidget*>(QStringLiteral("Panel11")), Qt::LeftButton);
        QCOMPARE(window_->Game().GameState(), gsGameOver);

        QStringList disagreements;
        int counted = 0;
        window_.Dialogs.OnResults = [&](TResultsHost& host) {
            auto check = [&](const char* when) {
                const int label = Label("Player1CardsLeftLbl").toInt();
                if (label != RackCardsShown())
                    disagreements << QStringLiteral("%1: label %2, rack %3")
                                         .arg(QLatin1String(when))
                                         .arg(label)
                                         .arg(RackCardsShown());
            };
            host.OpenResults();
            check("opened");
            while (host.CountDownCard()) {
                ++counted;
                check("tick");
            }
            check("done");
        };
        Child<TGameTimers>(*window_)->EndOfGameTimerTimer();

        QCOMPARE(window_.Dialogs.ResultsShown.size(), std::size_t(1));
        QCOMPARE(counted, 7);
        QVERIFY2(disagreements.isEmpty(), qPrintable(disagreements.join(QStringLiteral("; "))));
        // After the results, before the next deal: nothing held, nothing shown.
        QCOMPARE(Label("Player1CardsLeftLbl"), QStringLiteral("0"));
        QCOMPARE(Label("Player1ScoreLbl"), QStringLiteral("80"));
        QCOMPARE(RackCardsShown(), 0);
        QCOMPARE(window_->Game().GameState(), gsIdle);
        // The board widget shows the game's board again.
        QCOMPARE(BoardOf(*window_)->Board(), &window_->Game().Board());

        // The next game starts from the event loop, once the tick that ended this one has returned.

        QCoreApplication::processEvents();

        QCOMPARE(window_->Game().GameState(), gsPlaying);
        QCOMPARE(Label("Player1CardsLeftLbl"), QStringLiteral("7"));
        QCOMPARE(RackCardsShown(), 7);
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(window_.get()));
    }
};

QTEST_MAIN(EndOfGameWindowTest)
#include "EndOfGameWindowTest.moc"
