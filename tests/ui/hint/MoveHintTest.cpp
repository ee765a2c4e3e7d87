// Game > Hint on the real window: the ghost cards are the move search's best
// move and nothing of the game changes; the next action of the player takes the
// hint away and stops its search, whose answer never shows; a new hint never
// waits for a stale search; closing the window stops the search; and the advice
// when no card can be placed. Waits are on signals, with a bound.

#include "DragDropFixture.h"
#include "WindowProbe.h"

#include "game/MoveSearch.h"
#include "hint/MoveHint.h"
#include "hint/SearchWorker.h"
#include "status/StatusBarPanels.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

using namespace dragdrop;

namespace {

// What the game holds that a hint must leave alone.
struct TGameSnapshot {
    TGrid<TPlayingCard> Cards{};
    TRack Rack;
    int iMovesMade = 0;
    int iScore = 0;
    int iDeck = 0;
    friend bool operator==(const TGameSnapshot&, const TGameSnapshot&) = default;
};

TGameSnapshot Snapshot(const TGame& game)
{
    return {game.Board().Cards, game.playerCardImages(), game.Board().PlayerMovesMade(), game.FormState().iScoreLabel,
            game.FormState().iDeckLabel};
}

// The bound on a wait for a search; one takes a fraction of it.
constexpr int WaitBound = 60000;

// The first search holds until the test opens the gate or the search is
// stopped, then answers with a move no search finds, so a stale answer that
// got through would show; the later searches run at once. The hint keeps the
// gate alive while its search may run.
class TGate : public std::enable_shared_from_this<TGate> {
public:
    static constexpr int BogusPoints = 9999;

    TMoveHint::TSearch Search()
    {
        return [gate = shared_from_this()](const TBoard& board, const TRack& rack, bool high, int limit,
                                           std::stop_token stop) {
            std::unique_lock<std::mutex> lock(gate->mutex_);
            if (++gate->iBegun_ > 1) {
                lock.unlock();
                return SearchMoves(board, rack, high, limit, false, 0, stop);
            }
            gate->changed_.notify_all();
            gate->changed_.wait(lock, stop, [&gate] { return gate->bOpen_; });
            gate->bStopped_ = stop.stop_requested();
            TMoveAnalysis bogus;
            bogus.Moves.push_back({{{.Slot = 1, .Col = 1, .Row = 1}}, BogusPoints});
            return bogus;
        };
    }
    void Open()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            bOpen_ = true;
        }
        changed_.notify_all();
    }
    // Until the first search has begun, within the bound.
    bool WaitBegun()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(WaitBound), [this] { return iBegun_ > 0; });
    }
    bool Stopped()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return bStopped_;
    }

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    int iBegun_ = 0;
    bool bOpen_ = false;
    bool bStopped_ = false;
};

// The mean grey of `area` of `image`, 0 ... 255.
double MeanGrey(const QImage& image, QRect area)
{
    const QImage part = image.copy(area).convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            sum += qGray(part.pixel(x, y));
    return sum / std::max(1, part.width() * part.height());
}

enum class TAction { DropOnBoard, MarkForSwap, Ok, Pass, Undo, SortRack, NewGame, AnotherHint };

} // namespace

Q_DECLARE_METATYPE(TAction)

class MoveHintTest : public QObject {
    Q_OBJECT

private:
    TDragDropFixture f;
    std::shared_ptr<TGate> gate_;

    // The next search waits for gate_.
    TGate& Gate()
    {
        gate_ = std::make_shared<TGate>();
        Hint().SetSearch(gate_->Search());
        return *gate_;
    }

    TMoveHint& Hint() const { return *MoveHintOf(*f.W); }
    TSearchWorker& Worker() const { return *Child<TSearchWorker>(*f.W); }
    QString StatusLine() const { return StatusBarOf(*f.W)->PanelText(0); }

    void Start(std::uint64_t seed, bool high)
    {
        f.Dialogs = {};
        f.W = new TMainWindow(seed);
        f.W->SetDialogs(f.Dialogs);
        f.W->SetStartSettings({"Ada", 0, high});
        f.Sounds = std::make_unique<TSoundLog>(*f.W);
        f.W->show();
        f.W->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(f.W));
        f.W->FormActivate();
        QCoreApplication::processEvents();
        QCOMPARE(f.Game().GameState(), gsPlaying);
    }

    // Ctrl+H, and the answer waited for.
    bool AskAndWait()
    {
        QSignalSpy changed(&Hint(), &TMoveHint::MessageChanged);
        QTest::keyClick(f.W, Qt::Key_H, Qt::ControlModifier);
        return WaitForAnswer(changed);
    }

    // The hint's message changes when its answer comes.
    bool WaitForAnswer(QSignalSpy& changed) const
    {
        while (Hint().Searching())
            if (!changed.wait(WaitBound))
                return false;
        return true;
    }

    TFoundMove BestMove() const
    {
        const TMoveAnalysis analysis = SearchMoves(f.Game().Board(), f.Game().playerCardImages(),
                                                   f.Game().HighScoringGame(), 1);
        return analysis.Moves.empty() ? TFoundMove{} : analysis.Moves.front();
    }

    // The ghost cards, the label and the framed rack cards show `move` exactly.
    void VerifyShows(const TFoundMove& move, const TRack& rack)
    {
        const TGhostMove& ghost = f.Board()->GhostMove();
        QCOMPARE(ghost.Cards.size(), move.Cards.size());
        std::array<bool, 8> used{};
        for (std::size_t i = 0; i < move.Cards.size(); ++i) {
            const TMoveCard& card = move.Cards[i];
            const TGhostCard& shown = ghost.Cards[i];
            QCOMPARE(shown.Col, card.Col);
            QCOMPARE(shown.Row, card.Row);
            QCOMPARE(shown.bJoker, IsJokerTag(rack[static_cast<std::size_t>(card.Slot)]));
            QCOMPARE(shown.Code, shown.bJoker ? card.Pick : rack[static_cast<std::size_t>(card.Slot)]);
            used[static_cast<std::size_t>(card.Slot)] = true;
        }
        for (int slot = 1; slot <= 7; ++slot)
            QCOMPARE(Hint().SlotFramed(slot), used[static_cast<std::size_t>(slot)]);
        const QString points = QStringLiteral("%1 points").arg(move.Points);
        QCOMPARE(ghost.Label, points);
        QVERIFY2(StatusLine().contains(points), qPrintable(StatusLine()));
    }

    void VerifyNothingShown()
    {
        QVERIFY(f.Board()->GhostMove().Cards.empty());
        QVERIFY(Hint().ShownMove().Cards.empty());
        for (int slot = 1; slot <= 7; ++slot)
            QVERIFY(!Hint().SlotFramed(slot));
        QVERIFY(Hint().Message().isEmpty());
        QVERIFY(!StatusLine().contains(QStringLiteral("Hint:")));
    }

    // Places the hinted move through the ordinary drops and OK (no Jokers in it).
    void PlayHintedMove()
    {
        const TFoundMove move = Hint().ShownMove();
        QVERIFY(!move.Cards.empty());
        for (const TMoveCard& card : move.Cards) {
            QCOMPARE(card.Pick, -1);
            QCOMPARE(f.Game().DropRackCardOnBoard(card.Slot, card.Col, card.Row), TOutcome::Placed);
        }
        const int before = f.Game().FormState().iScoreLabel;
        f.W->OKBtnOldClick();
        QCOMPARE(f.Game().FormState().iScoreLabel, before + move.Points);
    }

private slots:
    void cleanup()
    {
        f.Stop();
        if (gate_)
            gate_->Open();
        gate_.reset();
    }

    void the_menu_holds_hint_with_ctrl_h()
    {
        Start(42, true);
        auto* hint = f.W->findChild<QAction*>(QStringLiteral("Hint1"));
        QVERIFY(hint);
        QCOMPARE(hint->text(), QStringLiteral("&Hint"));
        QCOMPARE(hint->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        auto* game = f.W->findChild<QMenu*>(QStringLiteral("Game1"));
        QVERIFY(game->actions().contains(hint));
        // Every mnemonic of the menu is its own.
        QSet<QChar> keys;
        for (const QAction* action : game->actions()) {
            const qsizetype at = action->text().indexOf(QLatin1Char('&'));
            if (at < 0)
                continue;
            const QChar key = action->text().at(at + 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(action->text()));
            keys.insert(key);
        }
    }

    void ghost_cards_are_the_best_move_and_nothing_changes_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<bool>("high");
        QTest::addColumn<QStringList>("rack");
        QTest::addColumn<int>("turn");
        QTest::newRow("first move, dealt") << quint64(42) << true << QStringList() << 1;
        QTest::newRow("first move, dealt, low-scoring") << quint64(42) << false << QStringList() << 1;
        QTest::newRow("first move, another deal") << quint64(1235) << true << QStringList() << 1;
        QTest::newRow("first move with a Joker")
            << quint64(7) << true << QStringList{"JK", "7C", "7D", "KS", "2H", "9C", "QD"} << 1;
        QTest::newRow("second turn after the hinted move") << quint64(42) << true << QStringList() << 2;
        QTest::newRow("third turn, low-scoring") << quint64(99) << false << QStringList() << 3;
    }

    void ghost_cards_are_the_best_move_and_nothing_changes()
    {
        QFETCH(quint64, seed);
        QFETCH(bool, high);
        QFETCH(QStringList, rack);
        QFETCH(int, turn);
        Start(seed, high);
        if (!rack.isEmpty()) {
            std::vector<QByteArray> names;
            for (const QString& name : rack)
                names.push_back(name.toLatin1());
            std::vector<const char*> pointers;
            for (const QByteArray& name : names)
                pointers.push_back(name.constData());
            QVERIFY(f.Rack(pointers));
        }
        for (int played = 1; played < turn; ++played) {
            QVERIFY(AskAndWait());
            PlayHintedMove();
            VerifyNothingShown();
        }

        const TFoundMove best = BestMove();
        QVERIFY(!best.Cards.empty());
        const TGameSnapshot before = Snapshot(f.Game());
        QVERIFY(AskAndWait());
        QVERIFY(Snapshot(f.Game()) == before);
        VerifyShows(best, before.Rack);
        QCOMPARE(Hint().ShownMove().Points, best.Points);

        // The ghost is drawn over the board and taken off again, the board itself untouched.
        const QImage withGhost = f.Board()->grab().toImage();
        Hint().Clear();
        const QImage without = f.Board()->grab().toImage();
        QVERIFY(withGhost != without);
        QVERIFY(Snapshot(f.Game()) == before);
    }

    void ghost_faces_are_translucent_and_a_joker_is_marked()
    {
        Start(7, true);
        QVERIFY(f.Rack({"JK", "8C", "8D", "KS", "2H", "TC", "QD"}));
        QVERIFY(AskAndWait());
        const TGhostMove ghost = f.Board()->GhostMove();
        QVERIFY(!ghost.Cards.empty());
        const auto joker = std::find_if(ghost.Cards.begin(), ghost.Cards.end(),
                                        [](const TGhostCard& c) { return c.bJoker; });
        QVERIFY2(joker != ghost.Cards.end(), "the best move here uses the Joker");
        QVERIFY(joker->Code >= 0 && joker->Code <= 51);

        // Over its square a ghost card is lighter than the bare square and darker
        // than the card itself: both show through.
        const TGhostCard card = ghost.Cards.front();
        const QSize face = f.Picture();
        const QRect area(TBoardGeometry::PictureOrigin(card.Col, card.Row), face);
        f.Board()->PaintBitmap();
        const double withGhost = MeanGrey(f.Board()->BoardBitmap(), area);
        const double opaqueFace = MeanGrey(CardImagesOf(*f.W).Image(card.Code), QRect(QPoint(0, 0), face));
        Hint().Clear();
        f.Board()->PaintBitmap();
        const double bare = MeanGrey(f.Board()->BoardBitmap(), area);
        QVERIFY2(bare + 20 < withGhost && withGhost + 20 < opaqueFace,
                 qPrintable(QStringLiteral("square %1, ghost %2, card %3").arg(bare).arg(withGhost).arg(opaqueFace)));
    }

    void the_next_action_takes_the_hint_away_data()
    {
        QTest::addColumn<TAction>("action");
        QTest::newRow("a card dropped on the board") << TAction::DropOnBoard;
        QTest::newRow("a card marked for swapping") << TAction::MarkForSwap;
        QTest::newRow("OK") << TAction::Ok;
        QTest::newRow("PASS") << TAction::Pass;
        QTest::newRow("UNDO") << TAction::Undo;
        QTest::newRow("the rack sorted") << TAction::SortRack;
        QTest::newRow("a new game") << TAction::NewGame;
        QTest::newRow("another hint") << TAction::AnotherHint;
    }

    void the_next_action_takes_the_hint_away()
    {
        QFETCH(TAction, action);
        Start(42, true);
        QVERIFY(AskAndWait());
        const TFoundMove shown = Hint().ShownMove();
        QVERIFY(!shown.Cards.empty());

        switch (action) {
        case TAction::DropOnBoard:
            QCOMPARE(shown.Cards[0].Pick, -1);
            f.DragRackToSquare(shown.Cards[0].Slot, shown.Cards[0].Col, shown.Cards[0].Row);
            QCOMPARE(f.Game().Board().PlayerMovesMade(), 1);
            break;
        case TAction::MarkForSwap:
            f.DragRackToDeck(1);
            QVERIFY(IsMarkedTag(f.Tag(1)));
            break;
        case TAction::Ok:
            f.W->OKBtnOldClick();
            break;
        case TAction::Pass:
            f.W->PassBtnOldClick();
            break;
        case TAction::Undo:
            f.W->UndoBtnOldClick();
            break;
        case TAction::SortRack:
            f.W->Panel13Click();
            f.W->Panel12Click();
            break;
        case TAction::NewGame:
            f.W->StartaNewGame1Click();
            QCOMPARE(f.Game().GameState(), gsPlaying);
            break;
        case TAction::AnotherHint: {
            QSignalSpy changed(&Hint(), &TMoveHint::MessageChanged);
            QTest::keyClick(f.W, Qt::Key_H, Qt::ControlModifier);
            // The old hint is gone at once; the new one comes with its answer.
            QVERIFY(f.Board()->GhostMove().Cards.empty());
            QVERIFY(WaitForAnswer(changed));
            VerifyShows(shown, f.Game().playerCardImages());
            return;
        }
        }
        QCoreApplication::processEvents();
        VerifyNothingShown();
    }

    void an_answer_after_the_position_changed_is_dropped_data()
    {
        QTest::addColumn<bool>("changedBack");
        QTest::addColumn<bool>("askedAgain");
        QTest::newRow("a card marked") << false << false;
        QTest::newRow("a card marked and unmarked again") << true << false;
        QTest::newRow("a card marked and the hint asked again") << false << true;
    }

    void an_answer_after_the_position_changed_is_dropped()
    {
        QFETCH(bool, changedBack);
        QFETCH(bool, askedAgain);
        Start(42, true);
        // The card marked is one the best move needs, so a stale answer would show it.
        const int marked = BestMove().Cards.front().Slot;
        TGate& gate = Gate();
        QSignalSpy ended(&Worker(), &TSearchWorker::JobEnded);

        QTest::keyClick(f.W, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(gate.WaitBegun());
        // The window goes on while the search runs: it paints and takes the mouse.
        QVERIFY(Hint().Searching());
        QVERIFY(StatusLine().contains(QStringLiteral("looking")));
        f.Board()->repaint();
        f.DragRackToDeck(marked);
        QVERIFY(IsMarkedTag(f.Tag(marked)));
        if (changedBack) {
            f.DragRackToDeck(marked);
            QVERIFY(!IsMarkedTag(f.Tag(marked)));
        }
        QVERIFY(!Hint().Searching());
        QSignalSpy changed(&Hint(), &TMoveHint::MessageChanged);
        if (askedAgain)
            QTest::keyClick(f.W, Qt::Key_H, Qt::ControlModifier);

        // The gate never opens: the held search ends only because the change stopped it.
        QVERIFY(!ended.isEmpty() || ended.wait(WaitBound));
        QVERIFY(gate.Stopped());
        QCOMPARE(f.Game().Board().CardCount(), 0);
        if (!askedAgain) {
            // Its answer, queued before its end, was dropped.
            VerifyNothingShown();
            return;
        }
        QVERIFY(WaitForAnswer(changed));
        const TFoundMove best = BestMove();
        QVERIFY(!best.Cards.empty());
        VerifyShows(best, f.Game().playerCardImages());
        for (const TMoveCard& card : best.Cards)
            QVERIFY(card.Slot != marked);
    }

    void a_new_hint_stops_the_stale_search_and_never_waits_for_it()
    {
        Start(42, true);
        TGate& gate = Gate();

        QTest::keyClick(f.W, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(gate.WaitBegun());
        QSignalSpy changed(&Hint(), &TMoveHint::MessageChanged);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(f.W, Qt::Key_H, Qt::ControlModifier);
        // The held search's gate never opens: the answer comes because the
        // new hint stopped it, and it is the new search's, not the stale one's.
        QVERIFY(WaitForAnswer(changed));
        QVERIFY(gate.Stopped());
        VerifyShows(BestMove(), f.Game().playerCardImages());
        QVERIFY(Hint().ShownMove().Points != TGate::BogusPoints);
    }

    void no_card_to_place_advises_a_swap_or_a_pass_data()
    {
        QTest::addColumn<bool>("deckEmpty");
        QTest::addColumn<QString>("advice");
        QTest::newRow("cards in the deck") << false << QStringLiteral("Swap");
        QTest::newRow("the deck empty") << true << QStringLiteral("PASS");
    }

    void no_card_to_place_advises_a_swap_or_a_pass()
    {
        QFETCH(bool, deckEmpty);
        QFETCH(QString, advice);
        Start(42, true);
        QVERIFY(f.Rack({"2C", "9H"}));
        if (deckEmpty)
            QVERIFY(f.DeckOf({}));
        QVERIFY2(BestMove().Cards.empty(), "the position must leave no card to place");
        const TGameSnapshot before = Snapshot(f.Game());

        QVERIFY(AskAndWait());
        QVERIFY(f.Board()->GhostMove().Cards.empty());
        QVERIFY(Hint().Message().contains(QStringLiteral("no card can be placed")));
        QVERIFY2(Hint().Message().contains(advice), qPrintable(Hint().Message()));
        QCOMPARE(StatusLine(), QLatin1Char(' ') + Hint().Message());
        QVERIFY(Snapshot(f.Game()) == before);

        // The advice goes with the next action, as a shown move does.
        f.W->UndoBtnOldClick();
        VerifyNothingShown();
    }

    void no_hint_while_cards_of_the_move_lie_on_the_board()
    {
        Start(42, true);
        QVERIFY(AskAndWait());
        const TMoveCard first = Hint().ShownMove().Cards.front();
        f.DragRackToSquare(first.Slot, first.Col, first.Row);
        QCOMPARE(f.Game().Board().PlayerMovesMade(), 1);
        const TGameSnapshot before = Snapshot(f.Game());

        QTest::keyClick(f.W, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(!Hint().Searching());
        QVERIFY(f.Board()->GhostMove().Cards.empty());
        QVERIFY(Hint().Message().contains(QStringLiteral("UNDO")));
        QVERIFY(Snapshot(f.Game()) == before);
        f.W->UndoBtnOldClick();
        VerifyNothingShown();
    }

    void the_window_closes_while_a_search_runs()
    {
        Start(42, true);
        TGate& gate = Gate();
        QTest::keyClick(f.W, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(gate.WaitBegun());
        // The gate never opens: closing returns once it has stopped the search
        // and waited for it, and nothing is handed to the window after.
        f.Stop();
        QVERIFY(gate.Stopped());
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(MoveHintTest)
#include "MoveHintTest.moc"
