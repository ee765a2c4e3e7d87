// Deal numbers and statistics on the real window: a deal number deals the same
// rack in the window as in the engine; "Play a Numbered Deal..." starts the deal
// typed; a finished game is added to the statistics file after the results'
// count-down, a damaged file is set aside with a message, a failed write is
// reported and the game goes on; "Statistics..." shows the file and resets it.

#include "Engine.h"
#include "MainWindow.h"
#include "ModalCloser.h"
#include "RackSlot.h"
#include "StatisticsFile.h"
#include "dialogs/DealNumberForm.h"
#include "dialogs/EndOfGameForm.h"
#include "dialogs/StatisticsForm.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <nlohmann/json.hpp>

using namespace tarnwick;

// Answers every message box with OK and keeps its text; other modal dialogs
// (the results) are left to the test.
class TMessageBoxes : public QObject {
public:
    TMessageBoxes()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Texts << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer_.start();
    }
    QStringList Texts;

private:
    QTimer timer_;
};

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private:
    TMainWindow* window_ = nullptr;
    std::unique_ptr<QTemporaryDir> folder_;

    void Start(const char* name = "Ada", bool high = true, int time = 2)
    {
        window_->SetStartSettings({name, time, high});
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        window_->FormActivate();
        QCoreApplication::processEvents();
        QCOMPARE(window_->Game().GameState(), gsPlaying);
    }

    // The rack as the window shows it, slot 1 first.
    std::vector<int> ShownRack() const
    {
        std::vector<int> rack;
        for (int slot = 1; slot <= RackSize; ++slot)
            rack.push_back(window_->RackSlot(slot)->ShownPicture());
        return rack;
    }

    static std::vector<int> EngineRack(std::uint64_t deal, bool high = true, int time = 0)
    {
        TEngine engine;
        const std::string command = "new " + std::to_string(deal) + (high ? " high " : " low ") + std::to_string(time);
        const nlohmann::json reply = nlohmann::json::parse(engine.Execute(command).value_or("{}"));
        std::vector<int> rack;
        for (const auto& tag : reply.at("state").at("rack"))
            rack.push_back(tag.get<int>());
        return rack;
    }

    // Ends the game from the "Cards Left" header and runs the results dialog
    // through its count-down to OK, faster than its timers would. Returns the deal line it showed.
    QString FinishGame()
    {
        QString dealShown;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* form = qobject_cast<TEndOfGameForm*>(QApplication::activeModalWidget());
            if (!form)
                return;
            poll.stop();
            dealShown = form->DealLabel()->isVisibleTo(form) ? form->DealLabel()->text() : QString();
            form->Timer1()->stop();
            while (!form->IsCountDownFinished())
                form->Timer1Timer();
            form->OKBtn()->click();
        });
        poll.start();
        QTest::mouseDClick(window_->findChild<QWidget*>(QStringLiteral("Panel11")), Qt::LeftButton);
        // The game ends at the next second, which opens the results.
        window_->EndOfGameTimerTimer();
        return dealShown;
    }

    std::vector<TGameRecord> Recorded() const
    {
        std::vector<TGameRecord> games;
        const TStatisticsOutcome outcome = TStatisticsFile(folder_->path().toStdString()).Read(games);
        if (!outcome.bOk || !outcome.SetAsidePath.empty())
            qWarning("statistics file: %s%s", outcome.Error.c_str(), outcome.Problem.c_str());
        return games;
    }

    QString FilePath() const { return folder_->filePath(QStringLiteral("statistics.json")); }

private slots:
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        window_ = new TMainWindow(42);
        window_->SetStatisticsFolder(folder_->path());
    }

    void cleanup()
    {
        delete window_;
        window_ = nullptr;
        folder_.reset();
    }

    // ------------------------------------------------ deal numbers

    void numbered_deal_deals_the_engines_rack_data()
    {
        QTest::addColumn<quint64>("deal");
        QTest::addColumn<bool>("high");
        QTest::newRow("zero") << quint64(0) << true;
        QTest::newRow("small") << quint64(42) << true;
        QTest::newRow("low-scoring") << quint64(20261215) << false;
        QTest::newRow("largest") << quint64(18446744073709551615u) << true;
    }

    void numbered_deal_deals_the_engines_rack()
    {
        QFETCH(quint64, deal);
        QFETCH(bool, high);
        window_->SetNextDeal(deal);
        Start("Ada", high, 0);
        QCOMPARE(window_->Game().DealNumber(), std::optional<std::uint64_t>(deal));
        QCOMPARE(ShownRack(), EngineRack(deal, high));
    }

    void every_game_has_a_number_that_deals_it_again()
    {
        Start();
        const std::optional<std::uint64_t> first = window_->Game().DealNumber();
        QVERIFY(first);
        QCOMPARE(ShownRack(), EngineRack(*first));

        window_->StartaNewGame1Click();
        const std::optional<std::uint64_t> second = window_->Game().DealNumber();
        QVERIFY(second && *second != *first);
        QCOMPARE(ShownRack(), EngineRack(*second));

        // A window made with the same seed draws the same numbers.
        TMainWindow again(42);
        again.SetStartSettings({"Bo", 0, true});
        again.FormActivate();
        QCOMPARE(again.Game().DealNumber(), first);
    }

    void play_a_numbered_deal_starts_the_number_typed()
    {
        Start();
        const std::uint64_t current = *window_->Game().DealNumber();
        auto* item = window_->findChild<QAction*>(QStringLiteral("PlayaNumberedDeal1"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("Play a &Numbered Deal..."));

        QString suggested;
        QString complaint;
        QTimer::singleShot(0, window_, [&] {
            TDealNumberForm* form = window_->DealNumberForm();
            suggested = form->NumberEdit()->text();
            form->NumberEdit()->setText(QStringLiteral("12 345"));
            form->OKBtn()->click();
            complaint = form->ProblemLabel()->text();
            form->NumberEdit()->setText(QStringLiteral("9876543210"));
            form->OKBtn()->click();
        });
        item->trigger();
        QCOMPARE(suggested, QString::number(current));
        QVERIFY2(complaint.contains(QStringLiteral("digits")), qPrintable(complaint));
        QCOMPARE(window_->Game().GameState(), gsPlaying);
        QCOMPARE(window_->Game().DealNumber(), std::optional<std::uint64_t>(9876543210u));
        QCOMPARE(ShownRack(), EngineRack(9876543210u));

        // Cancel leaves the game on the table alone.
        const std::vector<int> rack = ShownRack();
        QTimer::singleShot(0, window_, [&] { window_->DealNumberForm()->reject(); });
        item->trigger();
        QCOMPARE(window_->Game().DealNumber(), std::optional<std::uint64_t>(9876543210u));
        QCOMPARE(ShownRack(), rack);
    }

    // ------------------------------------------------ recording

    void finished_game_is_recorded_after_the_count_down()
    {
        window_->SetNextDeal(777);
        Start("Zoë", false, 3);
        QVERIFY(Recorded().empty());
        const QString dealShown = FinishGame();
        QCOMPARE(dealShown, QStringLiteral("Deal 777"));

        const std::vector<TGameRecord> games = Recorded();
        QCOMPARE(games.size(), std::size_t(1));
        const TGameRecord& game = games[0];
        QCOMPARE(QString::fromStdString(game.Name), QStringLiteral("Zoë"));
        QVERIFY(!game.bHighScoring);
        QCOMPARE(game.iTimeChoice, 3);
        QCOMPARE(game.iCardsLeft, 7);
        QCOMPARE(game.iJokersLeft, 0);
        QCOMPARE(game.iMovesMade, 0);
        // Low-scoring: each card counted down adds ten to the 150 the game began with.
        QCOMPARE(game.iScore, 150 + 7 * 10);
        QCOMPARE(game.Deal, std::uint64_t(777));
        const QDateTime when = QDateTime::fromString(QString::fromStdString(game.Date), Qt::ISODate);
        QVERIFY(when.isValid());
        QVERIFY(qAbs(when.secsTo(QDateTime::currentDateTimeUtc())) < 60);
        // The next game has begun.
        QTRY_COMPARE(window_->Game().GameState(), gsPlaying);
    }

    void damaged_file_is_set_aside_with_a_message()
    {
        QFile damaged(FilePath());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("{\"games\": [oops");
        damaged.close();
        Start();

        TMessageBoxes boxes;
        FinishGame();
        QTRY_COMPARE(boxes.Texts.size(), 1);
        const QString text = boxes.Texts[0];
        QVERIFY2(text.contains(QStringLiteral("kept as")), qPrintable(text));
        const QStringList aside =
            QDir(folder_->path()).entryList({QStringLiteral("statistics.json.damaged-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY(text.contains(aside[0]));
        QFile kept(folder_->filePath(aside[0]));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("{\"games\": [oops"));
        QCOMPARE(Recorded().size(), std::size_t(1));
        QTRY_COMPARE(window_->Game().GameState(), gsPlaying);
    }

    void failed_write_is_reported_and_the_game_goes_on()
    {
        QFile blocker(folder_->filePath(QStringLiteral("not-a-folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        window_->SetStatisticsFolder(folder_->filePath(QStringLiteral("not-a-folder/tarnwick")));
        Start();

        TMessageBoxes boxes;
        FinishGame();
        QTRY_COMPARE(boxes.Texts.size(), 1);
        const QString text = boxes.Texts[0];
        QVERIFY2(text.contains(QStringLiteral("could not be added to the statistics")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("not-a-folder/tarnwick/statistics.json")));
        QTRY_COMPARE(window_->Game().GameState(), gsPlaying);
    }

    void no_folder_keeps_no_statistics()
    {
        window_->SetStatisticsFolder(QString());
        Start();
        TMessageBoxes boxes;
        FinishGame();
        QTRY_COMPARE(window_->Game().GameState(), gsPlaying);
        QCOMPARE(boxes.Texts, QStringList());
        QVERIFY(QDir(folder_->path()).isEmpty());
    }

    // ------------------------------------------------ the dialog

    void statistics_shows_the_file_and_reset_clears_it()
    {
        const TStatisticsFile file(folder_->path().toStdString());
        TGameRecord game;
        game.Date = "2026-12-15T20:00:00Z";
        game.Name = "Ada";
        game.iScore = 333;
        game.Deal = 5;
        QVERIFY(file.Append(game).bOk);
        Start();
        auto* item = window_->findChild<QAction*>(QStringLiteral("Statistics1"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("S&tatistics..."));

        QString bestShown;
        QString gamesAfterReset;
        int showings = 0;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            TStatisticsForm* form = window_->StatisticsForm();
            if (!form || !form->isVisible() || QApplication::activeModalWidget() != form)
                return;
            ++showings;
            if (showings == 1) {
                bestShown = form->Value(true, TStatisticsForm::Best)->text();
                TModalCloser yes(QMessageBox::Yes);
                form->ResetBtn()->click();
            } else {
                poll.stop();
                gamesAfterReset = form->Value(true, TStatisticsForm::Games)->text();
                form->CloseBtn()->click();
            }
        });
        poll.start();
        item->trigger();
        QCOMPARE(bestShown, QStringLiteral("333"));
        QCOMPARE(gamesAfterReset, QStringLiteral("0"));
        QVERIFY(Recorded().empty());
        QVERIFY(QFile::exists(FilePath()));
    }
};

QTEST_MAIN(StatisticsWindowTest)
#include "StatisticsWindowTest.moc"
