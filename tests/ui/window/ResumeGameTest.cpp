// The unfinished game kept between runs: written after each committed turn
// and when the window closes, offered at the next start, where Yes replays it
// into the new window exactly as it stood and No gives it up; a finished or
// abandoned game leaves nothing behind; a damaged file is told and set aside,
// and a refused write is told once while the game goes on.

#include "BoxAnswer.h"
#include "Checked.h"
#include "FakeWindowDialogs.h"
#include "FileBytes.h"
#include "WindowProbe.h"

#include "SavedGameFile.h"
#include "dialogs/QtWindowDialogs.h"
#include "game/SelfPlay.h"
#include "window/GameTimers.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tarnwick;
using namespace tarnwick::test;

namespace {

// What a player can see of a game, and what decides how it goes on.
struct TObservable {
    // Squares count from 1 to BoardSize, hence the extra place. Row and column 0 keep their
    // starting values and so compare equal.
    std::array<std::array<int, BoardSize + 1>, BoardSize + 1> Cards{}; // a card's code, -1 for an empty square
    std::array<std::array<bool, BoardSize + 1>, BoardSize + 1> Jokers{};
    TRack Rack;
    int iScore = 0;
    int iTurns = 0;
    int iMoves = 0;
    int iDeck = 0;
    bool bHigh = true;
    int iTimeChoice = 0;
    int iSecondsPerMove = 0;
    bool bFirstMove = true;
    std::string Name;
    std::string TimePanel;
    std::array<bool, 3> Buttons{}; // OK, PASS, UNDO

    // Copies the values out of the game, so a snapshot does not change when the game goes on. The
    // player's score is at index 1 of the scores.
    explicit TObservable(const TGame& game)
        : Rack(game.playerCardImages()), iScore(game.GameGlobals().aPlayerScore[1]), iTurns(game.Journal().Turns()),
          iMoves(game.MovesMade()), iDeck(game.Deck().Count()), bHigh(game.HighScoringGame()),
          iTimeChoice(game.GameGlobals().iGameTimeChoice), iSecondsPerMove(game.GameGlobals().iSecondsPerMove),
          bFirstMove(game.Board().FirstMove()), Name(game.Settings().PlayerName)
    {
        for (int col = 1; col <= BoardSize; ++col)
            for (int row = 1; row <= BoardSize; ++row) {
                // An empty square keeps the value of the last card lifted from it; only its emptiness counts.
                Cards[col][row] = game.Board().Occupied(col, row) ? CardToCode(game.Board().Cards[col][row]) : -1;
                // Taken for empty squares as well, so a joker mark left behind on one makes two
                // games differ.
                Jokers[col][row] = game.Board().JokerSlots[col][row];
            }
        // The form state is what the window's buttons and time panel are set from, so comparing it
        // shows that the same actions are open to the player.
        const TFormState form = game.FormState();
        TimePanel = form.TimePanelText;
        Buttons = {form.bOkEnabled, form.bPassEnabled, form.bUndoEnabled};
    }
    // A member added to the struct has to be added here by hand, or a difference in it will go
    // unnoticed.
    bool operator==(const TObservable& o) const
    {
        // TRack compares its places; the rest compares member by member.
        return Cards == o.Cards && Jokers == o.Jokers && Rack == o.Rack && iScore == o.iScore && iTurns == o.iTurns &&
               iMoves == o.iMoves && iDeck == o.iDeck && bHigh == o.bHigh && iTimeChoice == o.iTimeChoice &&
               iSecondsPerMove == o.iSecondsPerMove && bFirstMove == o.bFirstMove && Name == o.Name &&
               TimePanel == o.TimePanel && Buttons == o.Buttons;
    }
};

} // namespace

// Plays several runs of the program within one test: each call of NewRun makes another window over
// the same folder, so what one window leaves in the file is what the next one finds. Answers to
// questions are put into dialogs_ before a run, and the questions asked are read from it
// afterwards. Earlier windows stay alive until cleanup, so that their games can be compared with
// the resumed one.
class ResumeGameTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> state_;
    // Shared by the windows of a test, so its counts add up over the runs. It is declared before
    // windows_ and thus destroyed after them, since they use it.
    TFakeWindowDialogs dialogs_;
    // Held by pointer, so the references NewRun has returned stay good when the vector grows.
    std::vector<std::unique_ptr<TMainWindow>> windows_;

    // A folder inside the temporary one. It is not made here, so a test can put a plain file in
    // its place.
    std::string Folder() const { return state_->path().toStdString() + "/tarnwick"; }
    std::string FilePath() const { return Folder() + "/saved-game"; }
    bool FileExists() const { return QFileInfo::exists(QString::fromStdString(FilePath())); }

    // A window of a new run, keeping its game in the test's folder.
    TMainWindow& NewRun(bool askForSettings = false)
    {
        windows_.push_back(std::make_unique<TMainWindow>(42));
        TMainWindow& window = *windows_.back();
        window.SetDialogs(dialogs_);
        // Player name, time choice and high scoring, as in the NewGame calls below.
        window.SetStartSettings({"Ada", 2, true});
        window.SetAskForSettings(askForSettings);
        // The folder, the dialogs and the settings have to be in place before the window is shown
        // and activated: by the time NewRun returns, the kept game has been offered and answered.
        window.SetSavedGameFolder(QString::fromStdString(Folder()));
        window.show();
        window.FormActivate();
        return window;
    }

    // The shortest way to commit a turn: mark the card in slot 2 and press OK, which leaves the
    // board as it was. A failed QCOMPARE returns from the lambda alone, so the result is handed
    // back as a bool that the caller must check.
    [[nodiscard]] static bool Swap(TMainWindow& window)
    {
        return tarnwick::test::Checked([&] {
            QCOMPARE(window.Game().DoubleClickRackCard(2), TOutcome::Moved);
            window.OKBtnOldClick();
        });
    }

    // Reads the file afresh instead of asking the window, so it shows what a new run would find. A
    // failed read puts its reason in the test log.
    TSavedGame Kept() const
    {
        const TSavedGameRead read = TSavedGameFile(Folder()).Read();
        if (read.Kind != TSavedGameRead::Read)
            qWarning("%s", read.Message.c_str());
        return read.Game;
    }

private slots:
    // Runs before each test and again before each data row, so no answer, count or file is carried
    // over.
    void init()
    {
        dialogs_ = {};
        state_ = std::make_unique<QTemporaryDir>();
        QVERIFY(state_->isValid());
    }

    void cleanup()
    {
        // The windows go before the folder, because they keep their games in it.
        windows_.clear();
        state_.reset();
    }

    void a_resumed_game_is_the_game_left_data()
    {
        QTest::addColumn<int>("turns");
        QTest::addColumn<int>("timeChoice");
        QTest::addColumn<bool>("high");
        // The columns are the committed turns, the time choice and whether the game is high
        // scoring. Time choice 3 is 30 seconds per move and 1 is two minutes.
        QTest::newRow("after the first turn") << 1 << 0 << true;
        QTest::newRow("after 4 turns, low scoring, 30 seconds") << 4 << 3 << false;
        QTest::newRow("after 9 turns, two minutes") << 9 << 1 << true;
        QTest::newRow("after 16 turns, low scoring") << 16 << 0 << false;
    }

    void a_resumed_game_is_the_game_left()
    {
        QFETCH(int, turns);
        QFETCH(int, timeChoice);
        QFETCH(bool, high);
        // The game left: self-played to that turn, kept as the window keeps it.
        TSelfPlayView view;
        // This game is played without a window, so it is an independent model to hold the resumed
        // one against.
        TGame left(&view);
        left.NewGame({"Grace", timeChoice, high}, 777000111);
        SelfPlay(left, view, 5, turns);
        // The self-play must not have reached the end of the game: a finished game is not one to
        // resume.
        QVERIFY(left.bGameUnderWay());
        QCOMPARE(left.Journal().Turns(), turns);
        const TSavedGame kept{OfferFor(left.Journal(), "Grace", "2026-12-16T18:04:05Z"), left.Journal()};
        QVERIFY(TSavedGameFile(Folder()).Write(kept));

        dialogs_.ResumeAnswers = {true};
        // Asking for settings is switched on here, yet none may be asked for: a resumed game
        // brings its own. That is checked below, along with the tutorial staying away.
        TMainWindow& window = NewRun(true);
        QCOMPARE(dialogs_.ResumeOffers.size(), std::size_t{1});
        QCOMPARE(dialogs_.ResumeOffers[0], kept.Offer);
        QCOMPARE(dialogs_.ResumeOffers[0].iScore, left.GameGlobals().aPlayerScore[1]);
        QCOMPARE(dialogs_.iTutorials, 0);
        QVERIFY(dialogs_.SettingsAsked.empty());

        const TGame& game = window.Game();
        QCOMPARE(game.GameState(), gsPlaying);
        QVERIFY(TObservable(game) == TObservable(left));
        QCOMPARE(game.Journal(), left.Journal());
        // The checks above look at the game object, this one at the rack as the window shows it.
        for (int slot = 1; slot <= RackSize; ++slot)
            QCOMPARE(RackSlotOf(window, slot)->ShownTag(), left.RackTag(slot));
        QVERIFY(window.windowTitle().endsWith(high ? QStringLiteral("[HIGH SCORING GAME]")
                                                   : QStringLiteral("[LOW SCORING GAME]")));
        // The replay also has to bring back the messages, line for line in number.
        QCOMPARE(MessageMemoOf(window)->LineCount(), static_cast<int>(left.Messages().size()));
        // Taking the game up does not remove the file, so it is still there if this run ends
        // before its next turn.
        QVERIFY(FileExists());

        // It goes on from there: the next committed turn is kept as well.
        QVERIFY(Swap(window));
        QCOMPARE(Kept().Journal, game.Journal());
        QCOMPARE(Kept().Offer.iTurns, turns + 1);
    }

    void each_committed_turn_is_kept_and_closing_keeps_it()
    {
        TMainWindow& first = NewRun();
        QCOMPARE(first.Game().GameState(), gsPlaying);
        // A game just dealt loses nothing by starting over: nothing is kept yet.
        QVERIFY(!FileExists());
        QVERIFY(Swap(first));
        QCOMPARE(Kept().Journal, first.Game().Journal());
        QCOMPARE(Kept().Offer.Name, std::string("Ada"));
        QCOMPARE(Kept().Offer.iTurns, 1);

        // A card laid out is no committed turn: the file stays as it was.
        const std::string before = Slurp(FilePath());
        // Placed but not confirmed with OK. The file is compared byte by byte, so even rewriting
        // it with another time would show.
        QCOMPARE(first.Game().PlayRackCard(1, 6, 6), TOutcome::Placed);
        QCOMPARE(Slurp(FilePath()), before);
        // Takes the card back, so that the next turn is a plain swap again.
        QCOMPARE(first.Game().UndoClick(), TOutcome::Undone);
        QVERIFY(Swap(first));
        QCOMPARE(Kept().Offer.iTurns, 2);

        // Closing asks as always; Yes leaves the window, and the game is kept for the next start.
        dialogs_.AbandonAnswers = {true};
        // close() gives false if the window refuses to close, so this also proves that the Yes was
        // taken.
        QVERIFY(first.close());
        QCOMPARE(dialogs_.iAbandonQuestions, 1);
        QVERIFY(FileExists());

        dialogs_.ResumeAnswers = {true};
        TMainWindow& second = NewRun();
        QCOMPARE(dialogs_.ResumeOffers.size(), std::size_t{1});
        // The first window is closed, but its game can still be read because windows_ keeps it.
        QVERIFY(TObservable(second.Game()) == TObservable(first.Game()));
        QCOMPARE(second.Game().Journal(), first.Game().Journal());
    }

    void no_gives_the_game_up_and_starts_as_before()
    {
        TMainWindow& first = NewRun();
        QVERIFY(Swap(first));
        QVERIFY(FileExists());

        dialogs_.ResumeAnswers = {false};
        TMainWindow& second = NewRun(true);
        QCOMPARE(dialogs_.ResumeOffers.size(), std::size_t{1});
        // No removes the file during the start itself, without waiting for the new game's first
        // turn.
        QVERIFY(!FileExists());
        QCOMPARE(dialogs_.SettingsAsked.size(), std::size_t{1});
        QCOMPARE(second.Game().GameState(), gsPlaying);
        QCOMPARE(second.Game().Journal().Turns(), 0);

        // Nothing is offered in a run without a kept game.
        TMainWindow& third = NewRun(true);
        // Still 1, counted over both runs: the second run committed no turn, so it left nothing to
        // offer.
        QCOMPARE(dialogs_.ResumeOffers.size(), std::size_t{1});
        QCOMPARE(third.Game().GameState(), gsPlaying);
    }

    void a_finished_or_abandoned_game_leaves_nothing_data()
    {
        QTest::addColumn<bool>("finish");
        QTest::newRow("finished: the results shown") << true;
        QTest::newRow("abandoned: Start a New Game") << false;
    }

    void a_finished_or_abandoned_game_leaves_nothing()
    {
        QFETCH(bool, finish);
        TMainWindow& window = NewRun();
        QVERIFY(Swap(window));
        QVERIFY(FileExists());
        if (finish) {
            window.Game().EndGameNow();
            // Calls the timer's handler directly instead of waiting for the timer to run out; this
            // is the step that shows the results.
            Child<TGameTimers>(window)->EndOfGameTimerTimer();
            QCOMPARE(dialogs_.ResultsShown.size(), std::size_t{1});
        } else {
            dialogs_.AbandonAnswers = {true};
            window.findChild<QAction*>(QStringLiteral("StartaNewGame1"))->trigger();
            QCOMPARE(dialogs_.iAbandonQuestions, 1);
        }
        QVERIFY(!FileExists());
        // The folder has to be empty, so a temporary or set-aside file left behind fails here too.
        QVERIFY(QDir(QString::fromStdString(Folder())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    void a_damaged_file_is_told_and_the_start_goes_on_data()
    {
        // Picks the kind of damage: true gives text that breaks off and cannot be read, false a
        // well-formed file whose journal does not lead to the score it states.
        QTest::addColumn<bool>("replays");
        QTest::newRow("bytes damaged") << true;
        QTest::newRow("a journal that does not replay") << false;
    }

    void a_damaged_file_is_told_and_the_start_goes_on()
    {
        QFETCH(bool, replays);
        QDir().mkpath(QString::fromStdString(Folder()));
        std::string bytes = "tarnwick-saved-game 1\nname Ada\nscor";
        if (!replays) {
            // Figures that agree with the journal, but a score the game does not reach.
            TSelfPlayView view;
            TGame left(&view);
            left.NewGame({"Ada", 0, true}, 31337);
            SelfPlay(left, view, 3, 3);
            TGameJournal journal = left.Journal();
            // Raises the last entry's score by 5. The offer is made from the changed journal, so
            // the two agree and the mistake comes out in the replay.
            journal.Entries.back().iScore += 5;
            bytes = SavedGameText({OfferFor(journal, "Ada", "2026-12-16T18:04:05Z"), journal});
            dialogs_.ResumeAnswers = {true};
        }
        Spit(FilePath(), bytes);

        TMainWindow& window = NewRun(true);
        // Broken text is found before there is anything to offer. The wrong score is found after
        // the question has been answered with Yes, hence one offer in that case.
        QCOMPARE(dialogs_.ResumeOffers.size(), replays ? std::size_t{0} : std::size_t{1});
        QCOMPARE(dialogs_.Messages.size(), std::size_t{1});
        const QString message = dialogs_.Messages[0].Text;
        QVERIFY2(message.contains(QStringLiteral("could not be read")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("saved-game.damaged-")), qPrintable(message));
        QVERIFY(!FileExists());
        const QStringList aside = QDir(QString::fromStdString(Folder())).entryList({"saved-game.damaged-*"});
        QCOMPARE(aside.size(), 1);
        // The file is set aside under another name with its bytes unchanged, so nothing of it is
        // lost.
        QCOMPARE(Slurp(Folder() + "/" + aside[0].toStdString()), bytes);

        QCOMPARE(dialogs_.SettingsAsked.size(), std::size_t{1});
        QCOMPARE(window.Game().GameState(), gsPlaying);
        // Nothing of the failed replay may remain: the new game has no turns and the starting
        // score.
        QCOMPARE(window.Game().Journal().Turns(), 0);
        QCOMPARE(window.Game().GameGlobals().aPlayerScore[1], StartScore);
    }

    void a_refused_write_is_told_once_and_the_game_goes_on()
    {
        // A file where the folder should be: no write can succeed.
        Spit(Folder(), "in the way");
        TMainWindow& window = NewRun();
        QVERIFY(Swap(window));
        QVERIFY(Swap(window));
        QCOMPARE(window.Game().Journal().Turns(), 2);
        // Two turns mean two failed writes, but one message.
        QCOMPARE(dialogs_.Messages.size(), std::size_t{1});
        // The system's own words for a path that runs through a plain file.
        QVERIFY2(dialogs_.Messages[0].Text.contains(QStringLiteral("Not a directory")),
                 qPrintable(dialogs_.Messages[0].Text));
        QCOMPARE(Slurp(Folder()), std::string("in the way"));
    }

    void a_termination_while_the_question_is_up_keeps_the_game()
    {
        QVERIFY(Swap(NewRun()));
        const std::string kept = Slurp(FilePath());
        // The signal comes while the question is up; the box then closes with the event loops.
        bool terminated = false;
        // Called while a dialog of the fake is open. The first condition waits until the resume
        // question is the one being asked, and the flag keeps the window from being closed twice.
        dialogs_.WhileOpen = [&] {
            if (!dialogs_.ResumeOffers.empty() && !terminated) {
                terminated = true;
                // The window being started is already the last in windows_, because NewRun adds it
                // before showing it.
                windows_.back()->SaveAndClose();
            }
        };
        // Stands for the box closing by itself. In an ordinary start this answer deletes the file;
        // after a termination it must not.
        dialogs_.ResumeAnswers = {false};
        TMainWindow& second = NewRun(true);
        QVERIFY(terminated);
        QCOMPARE(Slurp(FilePath()), kept);
        QCOMPARE(dialogs_.iTutorials, 0);
        QVERIFY(dialogs_.SettingsAsked.empty());
        // With the window gone, no game may be started behind it, and neither settings nor
        // tutorial may come up.
        QVERIFY(second.Game().GameState() != gsPlaying);
        QVERIFY(!second.isVisible());
    }

    void the_real_question_gives_the_game_up_only_on_purpose_data()
    {
        AddBoxAnswerRows(QMessageBox::Yes, QMessageBox::Yes, "New Game", QMessageBox::No);
    }

    // Uses the real message box instead of the fake. It is built and answered here without a main
    // window.
    void the_real_question_gives_the_game_up_only_on_purpose()
    {
        QFETCH(TBoxAnswer, answer);
        QFETCH(int, closedWith);
        QWidget parent;
        // Low scoring, time choice 3, the deal number, a score of 95 and 12 turns. The deal number
        // is odd and far above 2^53, so passing it through a double would change its last digits.
        const TResumeOffer offer{"Grace", false, 3, 9160371562718238321u, 95, 12, "2026-12-16T18:04:05Z"};
        // The box has a parent and an owning pointer. It is destroyed before the parent, being
        // declared later, and leaves the parent's children then, so it is not deleted twice.
        const std::unique_ptr<QMessageBox> box = TQtWindowDialogs::ResumeBox(offer, &parent);
        QCOMPARE(box->parentWidget(), &parent);
        QCOMPARE(box->text(), QStringLiteral("Resume your unfinished game?"));
        QCOMPARE(box->button(QMessageBox::Yes)->text() + QLatin1Char('|') + box->button(QMessageBox::No)->text(),
                 QStringLiteral("&Resume|&New Game"));
        const QString details = box->informativeText();
        // What follows "Left on " is not compared.
        for (const char* part : {"Grace, low scoring game, 30 seconds per move", "Score 95 after 12 turns",
                                 "Deal number 9160371562718238321", "Left on "})
            QVERIFY2(details.contains(QLatin1String(part)), qPrintable(details));
        QCOMPARE(int(answer(*box)), closedWith);
    }

    void a_termination_saves_and_closes_without_asking()
    {
        TMainWindow& window = NewRun();
        QVERIFY(Swap(window));
        // Overwrites what the swap had kept. Without this, the file would already hold the right
        // journal and the last check would prove nothing about SaveAndClose.
        Spit(FilePath(), "stale");
        window.SaveAndClose();
        QVERIFY(!window.isVisible());
        // Unlike close(), which asks before leaving a game, SaveAndClose goes ahead without a
        // question.
        QCOMPARE(dialogs_.iAbandonQuestions, 0);
        QCOMPARE(Kept().Journal, window.Game().Journal());
    }
};

QTEST_MAIN(ResumeGameTest)
#include "ResumeGameTest.moc"
