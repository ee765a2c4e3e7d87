// Deal numbers and statistics on the real window: a deal number deals the same
// rack in the window as in the engine; "Play a Numbered Deal..." starts the deal
// typed; a finished game is added to the statistics file after the results'
// count-down, a damaged file is set aside with a message, a failed write is
// reported and the game goes on; "Statistics..." shows the file and resets it.

#include "Checked.h"
#include "FakeWindowDialogs.h"
#include "WindowProbe.h"

#include "Engine.h"
#include "StatisticsFile.h"
#include "tabletop/RackSlot.h"
#include "window/GameTimers.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace tarnwick;
using namespace tarnwick::test;

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private:
    TMainWindow* window_ = nullptr;
    TFakeWindowDialogs dialogs_;
    std::unique_ptr<QTemporaryDir> folder_;

    [[nodiscard]] bool Start(const char* name = "Ada", bool high = true, int time = 2)
    {
        return tarnwick::test::Checked([&] {
            window_->SetStartSettings({name, time, high});
            window_->show();
            QVERIFY(QTest::qWaitForWindowExposed(window_));
            window_->FormActivate();
            QCoreApplication::processEvents();
            QCOMPARE(window_->Game().GameState(), gsPlaying);
        });
    }

    // The rack as the window shows it, slot 1 first.
    std::vector<int> ShownRack() const
    {
        std::vector<int> rack;
        for (int slot = 1; slot <= RackSize; ++slot)
            rack.push_back(RackSlotOf(*window_, slot)->ShownPicture());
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

    // Ends the game from the "Cards Left" header and runs the results through
    // their count-down. Returns the deal number the results showed.
    QString FinishGame()
    {
        const std::size_t shown = dialogs_.ResultsShown.size();
        QTest::mouseDClick(window_->findChild<QWidget*>(QStringLiteral("Panel11")), Qt::LeftButton);
        // The game ends at the next second, which opens the results.
        Child<TGameTimers>(*window_)->EndOfGameTimerTimer();
        return dialogs_.ResultsShown.size() == shown + 1 ? dialogs_.ResultsShown.back().Deal : QStringLiteral("none");
    }

    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const TFakeWindowDialogs::TMessage& message : dialogs_.Messages)
            texts << message.Text;
        return texts;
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
        dialogs_ = {};
        window_ = new TMainWindow(42);
        window_->SetDialogs(dialogs_);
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
        QVERIFY(Start("Ada", high, 0));
        QCOMPARE(window_->Game().DealNumber(), std::optional<std::uint64_t>(deal));
        QCOMPARE(ShownRack(), EngineRack(deal, high));
    }

    void every_game_has_a_number_that_deals_it_again()
    {
        QVERIFY(Start());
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
        QVERIFY(Start());
        const std::uint64_t current = *window_->Game().DealNumber();
        auto* item = window_->findChild<QAction*>(QStringLiteral("PlayaNumberedDeal1"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("Play a &Numbered Deal..."));

        dialogs_.DealNumberAnswers.push_back(9876543210u);
        item->trigger();
        // The deal on the table is offered.
        QCOMPARE(dialogs_.DealNumbersOffered.size(), std::size_t(1));
        QCOMPARE(dialogs_.DealNumbersOffered[0], std::optional<std::uint64_t>(current));
        QCOMPARE(window_->Game().GameState(), gsPlaying);
        QCOMPARE(window_->Game().DealNumber(), std::optional<std::uint64_t>(9876543210u));
        QCOMPARE(ShownRack(), EngineRack(9876543210u));

        // Cancel leaves the game on the table alone.
        const std::vector<int> rack = ShownRack();
        item->trigger();
        QCOMPARE(dialogs_.DealNumbersOffered.size(), std::size_t(2));
        QCOMPARE(window_->Game().DealNumber(), std::optional<std::uint64_t>(9876543210u));
        QCOMPARE(ShownRack(), rack);
    }

    // ------------------------------------------------ recording

    void finished_game_is_recorded_after_the_count_down()
    {
        window_->SetNextDeal(777);
        QVERIFY(Start("Zoë", false, 3));
        QVERIFY(Recorded().empty());
        const QString dealShown = FinishGame();
        QCOMPARE(dealShown, QStringLiteral("777"));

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
        // The next game starts from the event loop, once the tick that ended this one has returned.
        QCoreApplication::processEvents();
        QCOMPARE(window_->Game().GameState(), gsPlaying);
    }

    void the_results_review_the_game_and_its_record_keeps_its_journal()
    {
        window_->SetNextDeal(778);
        QVERIFY(Start("Ada", true, 0));
        bool offered = false;
        dialogs_.OnResults = [&](TResultsHost& host) {
            offered = host.CanReview();
            host.Review();
            host.OpenResults();
            while (host.CountDownCard()) {
            }
        };
        const TGameJournal played = window_->Game().Journal();
        QCOMPARE(FinishGame(), QStringLiteral("778"));
        QVERIFY(offered);
        QCOMPARE(dialogs_.ReviewsShown.size(), std::size_t(1));
        const TGameJournal& reviewed = dialogs_.ReviewsShown.front();
        QCOMPARE(reviewed.Deal, std::uint64_t(778));
        QCOMPARE(reviewed.Entries.size(), played.Entries.size() + 1);
        QVERIFY(reviewed.Entries.back().Action == TJournalAction::End);

        const std::vector<TGameRecord> games = Recorded();
        QCOMPARE(games.size(), std::size_t(1));
        QVERIFY(games[0].Journal.has_value());
        QVERIFY(*games[0].Journal == reviewed);
        // The statistics dialog is given the journal with the game it lists.
        window_->findChild<QAction*>(QStringLiteral("Statistics1"))->trigger();
        QCOMPARE(dialogs_.StatisticsShown.size(), std::size_t(1));
        QVERIFY(dialogs_.StatisticsShown[0].High.Best.at(0).Journal == reviewed);
    }

    void damaged_file_is_set_aside_with_a_message()
    {
        QFile damaged(FilePath());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("{\"games\": [oops");
        damaged.close();
        QVERIFY(Start());

        FinishGame();
        QCOMPARE(MessageTexts().size(), 1);
        QCOMPARE(dialogs_.Messages[0].Kind, TWindowDialogs::TMessageKind::Warning);
        const QString text = MessageTexts()[0];
        QVERIFY2(text.contains(QStringLiteral("kept as")), qPrintable(text));
        const QStringList aside =
            QDir(folder_->path()).entryList({QStringLiteral("statistics.json.damaged-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY(text.contains(aside[0]));
        QFile kept(folder_->filePath(aside[0]));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("{\"games\": [oops"));
        QCOMPARE(Recorded().size(), std::size_t(1));
        // The next game starts from the event loop, once the tick that ended this one has returned.
        QCoreApplication::processEvents();
        QCOMPARE(window_->Game().GameState(), gsPlaying);
    }

    void failed_write_is_reported_and_the_game_goes_on()
    {
        QFile blocker(folder_->filePath(QStringLiteral("not-a-folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        window_->SetStatisticsFolder(folder_->filePath(QStringLiteral("not-a-folder/tarnwick")));
        QVERIFY(Start());

        FinishGame();
        QCOMPARE(MessageTexts().size(), 1);
        QCOMPARE(dialogs_.Messages[0].Kind, TWindowDialogs::TMessageKind::Warning);
        const QString text = MessageTexts()[0];
        QVERIFY2(text.contains(QStringLiteral("could not be added to the statistics")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("not-a-folder/tarnwick/statistics.json")));
        // The next game starts from the event loop, once the tick that ended this one has returned.
        QCoreApplication::processEvents();
        QCOMPARE(window_->Game().GameState(), gsPlaying);
    }

    void no_folder_keeps_no_statistics()
    {
        window_->SetStatisticsFolder(QString());
        QVERIFY(Start());
        FinishGame();
        // The next game starts from the event loop, once the tick that ended this one has returned.
        QCoreApplication::processEvents();
        QCOMPARE(window_->Game().GameState(), gsPlaying);
        QCOMPARE(MessageTexts(), QStringList());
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
        QVERIFY(Start());
        auto* item = window_->findChild<QAction*>(QStringLiteral("Statistics1"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("S&tatistics..."));

        // Reset (confirmed in the dialog), then Close on the dialog shown again.
        dialogs_.StatisticsAnswers = {TStatisticsForm::TChoice::Reset, TStatisticsForm::TChoice::Close};
        item->trigger();
        QCOMPARE(dialogs_.StatisticsShown.size(), std::size_t(2));
        QCOMPARE(dialogs_.StatisticsShown[0].High.iGames, 1);
        QCOMPARE(dialogs_.StatisticsShown[0].High.iBest, 333);
        QCOMPARE(dialogs_.StatisticsShown[1].High.iGames, 0);
        // The tab of the game on the table comes first.
        QCOMPARE(dialogs_.StatisticsHighFirst[0], true);
        QVERIFY(Recorded().empty());
        QVERIFY(QFile::exists(FilePath()));
    }
};

QTEST_MAIN(StatisticsWindowTest)
#include "StatisticsWindowTest.moc"
