// The game flow the window and the engine share: one notice per action, the
// rack card played in one go, Backspace, where a rack card may go, the hint's
// preconditions and advice, numbered deals, the record of a finished game and
// the results replay's boards.
#include "game/GameTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace tarnwick::test {
namespace {

class Flow : public ::testing::Test {
protected:
    TRecordingView view;
    TGame game{&view, 21};

    void Start(int timeChoice = 0)
    {
        game.NewGame(Settings(timeChoice));
        SetPosition(game, Rows({{"8C", 6, 6}}), "8D 4C 5C JK 6C 7C 9C", "KS KH");
        view.Take();
        view.stateChanges = 0;
    }
};

// The window brings every control in line on each notice, so an action that
// sent two or three of them repainted the controls as often.
TEST_F(Flow, EveryActionSendsOneStateChangedNotice)
{
    struct TCase {
        const char* name;
        std::function<void(TGame&)> before;
        std::function<void(TGame&)> action;
        int timeChoice = 0;
    };
    const auto none = [](TGame&) {};
    const auto placeEight = [](TGame& g) { ASSERT_EQ(g.DropRackCardOnBoard(1, 7, 6), TOutcome::Placed); };
    const auto markTwo = [](TGame& g) { ASSERT_EQ(g.DoubleClickRackCard(2), TOutcome::Moved); };
    const TCase cases[] = {
        {"new game", none, [](TGame& g) { g.NewGame(Settings()); }},
        {"drop placed", none, [](TGame& g) { EXPECT_EQ(g.DropRackCardOnBoard(1, 7, 6), TOutcome::Placed); }},
        {"drop refused", none, [](TGame& g) { EXPECT_EQ(g.DropRackCardOnBoard(1, 9, 9), TOutcome::Refused); }},
        {"play placed", none, [](TGame& g) { EXPECT_EQ(g.PlayRackCard(1, 7, 6), TOutcome::Placed); }},
        {"a Joker waits for its card", none,
         [](TGame& g) { EXPECT_EQ(g.DropRackCardOnBoard(4, 7, 6), TOutcome::PickPending); }},
        {"its card picked", [](TGame& g) { ASSERT_EQ(g.DropRackCardOnBoard(4, 7, 6), TOutcome::PickPending); },
         [](TGame& g) { EXPECT_EQ(g.ChoosePick(CardToCode(Card("8H"))), TOutcome::Placed); }},
        {"mark on the deck", none, [](TGame& g) { EXPECT_EQ(g.DropRackCardOnDeck(2), TOutcome::Moved); }},
        {"rack move", none, [](TGame& g) { EXPECT_EQ(g.DropRackCardOnRack(2, 3), TOutcome::Moved); }},
        {"double-click", none, [](TGame& g) { EXPECT_EQ(g.DoubleClickRackCard(2), TOutcome::Moved); }},
        {"deck dragged", none, [](TGame& g) { EXPECT_EQ(g.DragDeckToRack(2), TOutcome::Moved); }},
        {"OK accepts", placeEight, [](TGame& g) { EXPECT_EQ(g.OkClick(), TOutcome::Accepted); }},
        {"OK swaps", markTwo, [](TGame& g) { EXPECT_EQ(g.OkClick(), TOutcome::Swapped); }},
        {"UNDO of a move", placeEight, [](TGame& g) { EXPECT_EQ(g.UndoClick(), TOutcome::Undone); }},
        {"UNDO of marks", markTwo, [](TGame& g) { EXPECT_EQ(g.UndoClick(), TOutcome::Undone); }},
        {"PASS", [](TGame& g) { TPositionEditor(g).SetupDeck({}); },
         [](TGame& g) { EXPECT_EQ(g.PassClick(), TOutcome::Passed); }},
        {"lift", placeEight, [](TGame& g) { EXPECT_TRUE(g.BeginBoardDrag(7, 6)); }},
        {"shift", placeEight, [](TGame& g) { EXPECT_EQ(g.ShiftMoveCard(7, 6, 5, 6), TOutcome::Placed); }},
        {"back to the rack", placeEight, [](TGame& g) { EXPECT_EQ(g.LiftMoveCard(7, 6, 1), TOutcome::Moved); }},
        {"Backspace", placeEight, [](TGame& g) { EXPECT_EQ(g.TakeBackLastCard().Slot, 1); }},
        {"sort", none, [](TGame& g) { g.SortRack(true); }},
        {"tick", none, [](TGame& g) { EXPECT_EQ(g.Tick(), TOutcome::None); }, 3},
        {"time-out",
         [](TGame& g) {
             for (int i = 0; i < 30; ++i)
                 g.Tick();
         },
         [](TGame& g) { EXPECT_EQ(g.Tick(), TOutcome::TimeOut); }, 3},
        {"set-up", none, [](TGame& g) { TPositionEditor(g).SetupScore(7); }},
        {"abandon", none, [](TGame& g) { g.AbandonGame(); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.timeChoice);
        c.before(game);
        view.stateChanges = 0;
        c.action(game);
        EXPECT_EQ(view.stateChanges, 1);
    }
}

TEST_F(Flow, TheEndOfTheGameIsNotedOnceBeforeTheResultsAndEachResultsStepOnce)
{
    Start();
    game.EndGameNow();
    view.stateChanges = 0;
    // The results are due once the tick has returned, with the controls up to date.
    EXPECT_EQ(game.Tick(), TOutcome::GameOver);
    EXPECT_EQ(view.stateChanges, 1);
    view.stateChanges = 0;
    game.OpenResults();
    EXPECT_EQ(view.stateChanges, 1);
    view.stateChanges = 0;
    EXPECT_TRUE(game.CountDownCard());
    EXPECT_EQ(view.stateChanges, 1);
}

// The results can close before their count-down is done (the session ends,
// or the program is told to quit): the record still holds the finished score.
TEST_F(Flow, ResultsClosedEarlyStillChargeEveryCardLeft)
{
    Start();
    game.EndGameNow();
    ASSERT_EQ(game.Tick(), TOutcome::GameOver);
    const TJokerPenalty penalty = game.OpenResults();
    const int cards = game.FormState().iCardsLeftLabel;
    ASSERT_GT(cards, 1);
    const int scoreAtOpen = game.FormState().iScoreLabel;
    ASSERT_TRUE(game.CountDownCard());
    const TGameRecord record = game.CloseResults();
    EXPECT_EQ(record.iScore, scoreAtOpen - 10 * cards);
    EXPECT_EQ(record.iCardsLeft, cards) << "the cards the results found, before the count";
    EXPECT_EQ(record.iJokersLeft, penalty.Jokers);
    EXPECT_EQ(game.GameState(), gsIdle);
}

TEST_F(Flow, PlayingAMarkedCardBeepsAsItIsPickedUpThenIsRefused)
{
    Start();
    ASSERT_EQ(game.DoubleClickRackCard(2), TOutcome::Moved);
    view.Take();
    EXPECT_EQ(game.PlayRackCard(2, 7, 6), TOutcome::Refused);
    EXPECT_EQ(view.Take(), (std::vector<std::string>{"beep", "sound whoops.wav"}));
    EXPECT_EQ(game.LastRefusal().Reason, TRefusal::MarkedCard);

    // An empty slot is refused as it is picked up, once.
    ASSERT_EQ(game.UndoClick(), TOutcome::Undone);
    ASSERT_EQ(game.PlayRackCard(1, 7, 6), TOutcome::Placed);
    view.Take();
    EXPECT_EQ(game.PlayRackCard(1, 5, 6), TOutcome::Refused);
    EXPECT_EQ(view.Take(), std::vector<std::string>{"sound whoops.wav"});
    EXPECT_EQ(game.LastRefusal().Reason, TRefusal::EmptySlot);

    game.AbandonGame();
    view.Take();
    EXPECT_EQ(game.PlayRackCard(2, 7, 6), TOutcome::NotAvailable);
    EXPECT_TRUE(view.Take().empty());
}

TEST_F(Flow, BackspaceTakesTheLastCardToTheSlotThatWasEmptyBeforeTheLift)
{
    game.NewGame(Settings());
    SetPosition(game, Rows({{"9C", 4, 6}}), "9D 9H 9S 4C 5C 6C 7C", "KS KH KD");
    ASSERT_EQ(game.DropRackCardOnBoard(1, 3, 6), TOutcome::Placed);
    ASSERT_EQ(game.DropRackCardOnBoard(3, 2, 6), TOutcome::Placed);
    ASSERT_EQ(game.DropRackCardOnBoard(2, 1, 6), TOutcome::Placed);
    ASSERT_EQ(RackText(game), "-- jk -- 4C 5C 6C 7C");

    // The lift frees the provisional Joker's slot 2, but slot 1 was the first empty one.
    TTakenBack taken = game.TakeBackLastCard();
    EXPECT_EQ(taken.From, (TSlotPos{6, 1}));
    EXPECT_EQ(taken.Slot, 1);
    EXPECT_EQ(RackText(game), "9H -- -- 4C 5C 6C 7C");

    taken = game.TakeBackLastCard();
    EXPECT_EQ(taken.From, (TSlotPos{6, 2}));
    EXPECT_EQ(taken.Slot, 2);
    ASSERT_EQ(game.TakeBackLastCard().Slot, 3);
    EXPECT_EQ(RackText(game), "9H 9S 9D 4C 5C 6C 7C");
    EXPECT_EQ(game.TakeBackLastCard().Slot, 0) << "nothing of the move is left";
}

TEST_F(Flow, ARackCardReachesTheBoardOnlyWhileItCanBePlacedThere)
{
    Start();
    EXPECT_EQ(game.RackCardReach(1), TRackReach::Anywhere);
    ASSERT_EQ(game.DoubleClickRackCard(2), TOutcome::Moved);
    EXPECT_EQ(game.RackCardReach(1), TRackReach::RackAndDeck);
    EXPECT_EQ(game.RackCardReach(2), TRackReach::RackAndDeck);
    ASSERT_EQ(game.UndoClick(), TOutcome::Undone);

    TPositionEditor(game).SetupRack(RackTags("8H 4C 5C JK 6C 7C 9C"));
    ASSERT_EQ(game.DropRackCardOnBoard(1, 6, 1), TOutcome::Refused) << "not in line with the 8C";
    TPositionEditor(game).SetupBoardCard(6, 2, CodeToCard(Code("8S")), false);
    ASSERT_EQ(game.DropRackCardOnBoard(1, 6, 1), TOutcome::Placed);
    EXPECT_EQ(RackText(game), "jk 4C 5C JK 6C 7C 9C");
    EXPECT_EQ(game.RackCardReach(1), TRackReach::RackOnly) << "a provisional Joker stays in the rack";
    EXPECT_EQ(game.RackCardReach(4), TRackReach::Anywhere);
}

TEST_F(Flow, TheHintsPreconditionsAndAdvice)
{
    Start();
    EXPECT_EQ(game.HintBlock(), THintBlock::None);
    const TMoveAnalysis found = game.Analyse(1, false);
    ASSERT_FALSE(found.Moves.empty());
    EXPECT_EQ(game.HintAdvice(found), THintAdvice::Move);
    EXPECT_EQ(game.HintAdvice({}), THintAdvice::Swap) << "the deck holds two cards";
    TPositionEditor(game).SetupDeck({});
    EXPECT_EQ(game.HintAdvice({}), THintAdvice::Pass);

    ASSERT_EQ(game.DropRackCardOnBoard(1, 7, 6), TOutcome::Placed);
    EXPECT_EQ(game.HintBlock(), THintBlock::MoveOnBoard);
    ASSERT_EQ(game.UndoClick(), TOutcome::Undone);
    game.EndGameNow();
    EXPECT_EQ(game.HintBlock(), THintBlock::NoMoveNow);
    game.AbandonGame();
    EXPECT_EQ(game.HintBlock(), THintBlock::NoMoveNow);
}

TEST_F(Flow, GamesAreDealtFromDealNumbersDrawnFromOneSeed)
{
    TGame numbered(nullptr, 77);
    numbered.NewGame(Settings(), 1234);
    TGame seeded(nullptr, 5);
    seeded.Seed(1234);
    seeded.NewGame(Settings());
    EXPECT_EQ(numbered.DealNumber(), std::optional<std::uint64_t>(1234));
    EXPECT_EQ(RackText(numbered), RackText(seeded));
    EXPECT_EQ(numbered.Deck().DrawPile, seeded.Deck().DrawPile);

    // The deal numbers after the first come from the seed, whatever the games drew.
    TRandom numbers(1234);
    numbered.DealNumbers().Seed(1234);
    numbered.NewNextDeal(Settings());
    const std::uint64_t second = numbers.Next();
    EXPECT_EQ(numbered.DealNumber(), std::optional<std::uint64_t>(second));
    numbered.DealNumbers().Choose(42);
    numbered.NewNextDeal(Settings());
    EXPECT_EQ(numbered.DealNumber(), std::optional<std::uint64_t>(42)) << "a chosen number goes first";
    numbered.NewNextDeal(Settings());
    EXPECT_EQ(numbered.DealNumber(), std::optional<std::uint64_t>(numbers.Next()));
}

TEST_F(Flow, TheRecordOfAFinishedGameHoldsWhatTheResultsFound)
{
    game.NewGame(Settings(2, false, "Ann"), 99);
    SetPosition(game, Rows({{"8C", 6, 6}}), "8D 4C 5C JK JK 7C 9C", "KS KH", 300);
    ASSERT_EQ(game.DropRackCardOnBoard(1, 7, 6), TOutcome::Placed);
    ASSERT_EQ(game.OkClick(), TOutcome::Accepted);
    game.EndGameNow();
    ASSERT_EQ(game.Tick(), TOutcome::GameOver);
    const int cardsLeft = game.FormState().iCardsLeftLabel;
    const int score = game.FormState().iScoreLabel;
    ASSERT_TRUE(game.RunResults());

    const TGameRecord record = game.Record();
    EXPECT_EQ(record.Name, "Ann");
    EXPECT_FALSE(record.bHighScoring);
    EXPECT_EQ(record.iTimeChoice, 2);
    EXPECT_EQ(record.iCardsLeft, cardsLeft);
    EXPECT_EQ(record.iJokersLeft, 2);
    EXPECT_EQ(record.iScore, score + 2 * 50 + cardsLeft * 10) << "the low-scoring game's charges raise it";
    EXPECT_EQ(record.iMovesMade, 1);
    EXPECT_EQ(record.Deal, 99u);
    EXPECT_TRUE(record.Date.empty()) << "the core reads no clock";
}

TEST(GameRecord, TheBetterGameIsTheHigherScoreOrTheLowerInTheLowScoringGame)
{
    const auto game = [](bool high, int score) {
        TGameRecord record;
        record.bHighScoring = high;
        record.iScore = score;
        return record;
    };
    EXPECT_TRUE(RanksBefore(game(true, 20), game(true, 10)));
    EXPECT_FALSE(RanksBefore(game(true, 10), game(true, 20)));
    EXPECT_TRUE(RanksBefore(game(false, -20), game(false, 10)));
    EXPECT_FALSE(RanksBefore(game(false, 10), game(false, -20)));
    EXPECT_FALSE(RanksBefore(game(true, 10), game(true, 10))) << "of equal scores neither ranks first";
    EXPECT_TRUE(RanksBefore(game(false, INT_MIN), game(false, INT_MAX)));
}

TEST_F(Flow, TheResultsReplayReadsABoardOfItsOwnFromTheHistory)
{
    game.NewGame(Settings());
    SetPosition(game, Rows({{"8C", 6, 6}, {"8D", 7, 6}, {"8H", 8, 6}}), "8S 4C 5C JK 6C 7C 9C", "KS KH");
    ASSERT_EQ(game.DropRackCardOnBoard(1, 9, 6), TOutcome::Placed);
    const TBoard before = game.Board();

    const int last = game.History().Last();
    const TBoard replay = game.History().Board(last);
    EXPECT_EQ(replay.Cards, game.History().Cards(last));
    EXPECT_EQ(replay.JokerSlots, game.History().Jokers(last));
    EXPECT_EQ(replay.Cards[9][6], CodeToCard(Code("8S"))) << "the snapshot of the drop";
    EXPECT_EQ(replay.PlayerMovesMade(), 0);
    EXPECT_EQ(replay.LastMoveCardCount(), 0);
    EXPECT_EQ(replay.HandList().Count, 0);
    for (int col = 1; col <= BoardSize; ++col)
        for (int row = 1; row <= BoardSize; ++row)
            ASSERT_FALSE(replay.AllowedSlots[col][row]) << col << "," << row;
    EXPECT_TRUE(replay.StopEnds[5][6] && replay.StopEnds[10][6]) << "beside the four of a kind";
    EXPECT_EQ(game.History().Board(last + 1).CardCount(), 0) << "a snapshot not kept is an empty board";

    // The game's own board is untouched.
    EXPECT_EQ(game.Board().Cards, before.Cards);
    EXPECT_EQ(game.Board().PlayerMovesMade(), 1);
}

} // namespace
} // namespace tarnwick::test
