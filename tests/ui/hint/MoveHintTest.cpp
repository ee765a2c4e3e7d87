// Game > Hint on the real window: the ghost cards are the move search's best
// move and nothing of the game changes; the next action of the player takes the
// hint away; an answer that comes after the position changed is dropped; a
// search that is still running never holds the window; and the advice when no
// card can be placed.

#include "Checked.h"
#include "DragDropFixture.h"
#include "WindowProbe.h"

#include "game/MoveSearch.h"
#include "hint/MoveHint.h"
#include "status/StatusBarPanels.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <atomic>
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

// A search that holds until the test lets it go, counting the searches begun.
// The search keeps the gate alive: it may outlive the window and the test.
class TGate : public std::enable_shared_from_this<TGate> {
public:
    TMoveSearchRunner::TSearch Search()
    {
        return [gate = shared_from_this()](const TBoard& board, const TRack& rack, bool high, int limit) {
            ++gate->begun_;
            std::unique_lock<std::mutex> lock(gate->mutex_);
            gate->open_.wait(lock, [&gate] { return gate->bOpen_; });
            lock.unlock();
            return SearchMoves(board, rack, high, limit);
        };
    }
    void Open()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            bOpen_ = true;
        }
        open_.notify_all();
    }
    int Begun() const { return begun_; }

private:
    std::mutex mutex_;
    std::condition_variable open_;
    bool bOpen_ = false;
    std::atomic<int> begun_{0};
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

    // Searches from now on wait for gate_.
    TGate& Gate()
    {
        gate_ = std::make_shared<TGate>();
        Hint().Runner()->SetSearch(gate_->Search());
        return *gate_;
    }

    TMoveHint& Hint() const { return *MoveHintOf(*f.W); }
    QString StatusLine() const { return StatusBarOf(*f.W)->PanelText(0); }

    [[nodiscard]] bool Start(std::uint64_t seed, bool high)
    {
        return tarnwick::test::Checked([&] {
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
        });
    }

    // Ctrl+H, and the answer waited for.
    [[nodiscard]] bool AskAndWait()
    {
        return tarnwick::test::Checked([&] {
            QTest::keyClick(f.W, Qt::Key_H, Qt::ControlModifier);
            QTRY_VERIFY_WITH_TIMEOUT(!Hint().Searching(), 60000);
        });
    }

    TFoundMove BestMove() const
    {
        const TMoveAnalysis analysis = SearchMoves(f.Game().Board(), f.Game().playerCardImages(),
                                                   f.Game().HighScoringGame(), 1);
        return analysis.Moves.empty() ? TFoundMove{} : analysis.Moves.front();
    }

    // The ghost cards, the label and the framed rack cards show `move` exactly.
    [[nodiscard]] bool VerifyShows(const TFoundMove& move, const TRack& rack)
    {
        return tarnwick::test::Checked([&] {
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
        });
    }

    [[nodiscard]] bool VerifyNothingShown()
    {
        return tarnwick::test::Checked([&] {
            QVERIFY(f.Board()->GhostMove().Cards.empty());
            QVERIFY(Hint().ShownMove().Cards.empty());
            for (int slot = 1; slot <= 7; ++slot)
                QVERIFY(!Hint().SlotFramed(slot));
            QVERIFY(Hint().Message().isEmpty());
            QVERIFY(!StatusLine().contains(QStringLiteral("Hint:")));
        });
    }

    // Places the hinted move through the ordinary drops and OK (no Jokers in it).
    [[nodiscard]] bool PlayHintedMove()
    {
        return tarnwick::test::Checked([&] {
            const TFoundMove move = Hint().ShownMove();
            QVERIFY(!move.Cards.empty());
            for (const TMoveCard& card : move.Cards) {
                QCOMPARE(card.Pick, -1);
                QCOMPARE(f.Game().DropRackCardOnBoard(card.Slot, card.Col, card.Row), TOutcome::Placed);
            }
            const int before = f.Game().FormState().iScoreLabel;
            f.W->OKBtnOldClick();
            QCOMPARE(f.Game().FormState().iScoreLabel, before + move.Points);
        });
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
        QVERIFY(Start(42, true));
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
        QVERIFY(Start(seed, high));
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
            QVERIFY(PlayHintedMove());
            QVERIFY(VerifyNothingShown());
        }

        const TFoundMove best = BestMove();
        QVERIFY(!best.Cards.empty());
        const TGameSnapshot before = Snapshot(f.Game());
        QVERIFY(AskAndWait());
        QVERIFY(Snapshot(f.Game()) == before);
        QVERIFY(VerifyShows(best, before.Rack));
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
        QVERIFY(Start(7, true));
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
        QVERIFY(Start(42, true));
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
        case TAction::AnotherHint:
            QTest::keyClick(f.W, Qt::Key_H, Qt::ControlModifier);
            // The old hint is gone at once; the new one comes with its answer.
            QVERIFY(f.Board()->GhostMove().Cards.empty());
            QTRY_VERIFY_WITH_TIMEOUT(!Hint().Searching(), 60000);
            QVERIFY(VerifyShows(shown, f.Game().playerCardImages()));
            return;
        }
        QCoreApplication::processEvents();
        QVERIFY(VerifyNothingShown());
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
        QVERIFY(Start(42, true));
        // The card marked is one the best move needs, so a stale answer would show it.
        const int marked = BestMove().Cards.front().Slot;
        TGate& gate = Gate();

        QTest::keyClick(f.W, Qt::Key_H, Qt::ControlModifier);
        QTRY_COMPARE(gate.Begun(), 1);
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
        if (askedAgain) {
            // The old search still runs; the new one waits for it and only its answer shows.
            QTest::keyClick(f.W, Qt::Key_H, Qt::ControlModifier);
            QVERIFY(Hint().Runner()->Waiting());
        }

        gate.Open();
        // A bounded wait for the search thread's answer; then whatever it set off runs.
        QTRY_VERIFY(!Hint().Runner()->Running());
        QCoreApplication::processEvents();
        QCOMPARE(f.Game().Board().CardCount(), 0);
        if (!askedAgain) {
            QVERIFY(VerifyNothingShown());
            return;
        }
        const TFoundMove best = BestMove();
        QVERIFY(!best.Cards.empty());
        QVERIFY(VerifyShows(best, f.Game().playerCardImages()));
        for (const TMoveCard& card : best.Cards)
            QVERIFY(card.Slot != marked);
    }

    void a_new_request_replaces_the_one_waiting()
    {
        QVERIFY(Start(42, true));
        TGate& gate = Gate();

        QTest::keyClick(f.W, Qt::Key_H, Qt::ControlModifier);
        QTRY_COMPARE(gate.Begun(), 1);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(f.W, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(Hint().Runner()->Waiting());
        gate.Open();
        QTRY_VERIFY_WITH_TIMEOUT(!Hint().Searching(), 60000);
        QTRY_VERIFY(!Hint().Runner()->Running());
        // One search at a time: the first ran out, the last asked for ran, those between never did.
        QCOMPARE(gate.Begun(), 2);
        QVERIFY(VerifyShows(BestMove(), f.Game().playerCardImages()));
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
        QVERIFY(Start(42, true));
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
        QVERIFY(VerifyNothingShown());
    }

    void no_hint_while_cards_of_the_move_lie_on_the_board()
    {
        QVERIFY(Start(42, true));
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
        QVERIFY(VerifyNothingShown());
    }

    void the_window_closes_while_a_search_runs()
    {
        QVERIFY(Start(42, true));
        TGate& gate = Gate();
        QTest::keyClick(f.W, Qt::Key_H, Qt::ControlModifier);
        QTRY_COMPARE(gate.Begun(), 1);
        // Closing neither waits for the search nor hears from it afterwards.
        f.Stop();
        gate.Open();
        // The search thread holds the gate until its last step (the look for
        // its owner) is done: a bounded wait for that, then anything it posted
        // would be delivered.
        QVERIFY(QTest::qWaitFor([this] { return gate_.use_count() == 1; }, 60000));
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(MoveHintTest)
#include "MoveHintTest.moc"
