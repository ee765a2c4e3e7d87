// Every refused drop and drag says why: the reason the game gives with its
// "whoops.wav", one row per way of being refused.
#include "game/GameTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace tarnwick::test {
namespace {

struct TRefusedDrop {
    const char* name;
    std::vector<std::string> rows; // empty: the new game's own empty board and rack
    const char* rack;
    const char* deck;
    // The actions before the refused one; each must not be refused.
    std::function<void(TGame&, TRecordingView&)> before;
    std::function<TOutcome(TGame&)> refused;
    TRefusal reason;
};

void Place(TGame& game, int slot, int col, int row)
{
    ASSERT_EQ(game.DropRackCardOnBoard(slot, col, row), TOutcome::Placed) << slot << " on " << col << "," << row;
}

const std::vector<std::string> EightInTheMiddle = Rows({{"8C", 6, 6}});
const char* const Rack = "8D 4C 5C JK 6C 7C 9C";
const char* const Deck = "KS KH";

const auto Nothing = [](TGame&, TRecordingView&) {};

std::vector<TRefusedDrop> RefusedDrops()
{
    return {
        {"a marked card onto the board", EightInTheMiddle, "x8D 4C 5C JK 6C 7C 9C", Deck, Nothing,
         [](TGame& g) { return g.DropRackCardOnBoard(1, 7, 6); }, TRefusal::MarkedCard},
        {"any card while another is marked", EightInTheMiddle, "8D x4C 5C JK 6C 7C 9C", Deck, Nothing,
         [](TGame& g) { return g.DropRackCardOnBoard(1, 7, 6); }, TRefusal::CardsMarked},
        {"an empty slot", EightInTheMiddle, "-- 4C 5C JK 6C 7C 9C", Deck, Nothing,
         [](TGame& g) { return g.DropRackCardOnBoard(1, 7, 6); }, TRefusal::EmptySlot},
        {"an empty slot pressed", EightInTheMiddle, "-- 4C 5C JK 6C 7C 9C", Deck, Nothing,
         [](TGame& g) { return g.PressRackCard(1) ? TOutcome::None : TOutcome::Refused; }, TRefusal::EmptySlot},
        {"a provisional Joker", Rows({{"8C", 6, 3}}), "8H 8D 4C 5C 6C 7C 9C", Deck,
         [](TGame& g, TRecordingView&) {
             Place(g, 2, 6, 2);
             Place(g, 1, 6, 1);
         },
         [](TGame& g) { return g.DropRackCardOnBoard(1, 6, 4); }, TRefusal::ProvisionalJoker},
        {"off the board", EightInTheMiddle, Rack, Deck, Nothing,
         [](TGame& g) { return g.DropRackCardOnBoard(1, 12, 6); }, TRefusal::OffBoard},
        {"a square already taken", EightInTheMiddle, Rack, Deck, Nothing,
         [](TGame& g) { return g.DropRackCardOnBoard(1, 6, 6); }, TRefusal::SquareTaken},
        {"a square out of reach", EightInTheMiddle, Rack, Deck, Nothing,
         [](TGame& g) { return g.DropRackCardOnBoard(1, 1, 1); }, TRefusal::SquareNotAllowed},
        {"a square off the line of the move", EightInTheMiddle, Rack, Deck,
         [](TGame& g, TRecordingView&) { Place(g, 1, 7, 6); }, [](TGame& g) { return g.DropRackCardOnBoard(2, 6, 7); },
         TRefusal::SquareNotAllowed},
        {"the same card twice in a line", Rows({{"8D*", 6, 6}}), "8D 4C 5C JK 6C 7C 9C", Deck, Nothing,
         [](TGame& g) { return g.DropRackCardOnBoard(1, 7, 6); }, TRefusal::CardTwice},
        {"a stop end", Rows({{"4C", 4, 6}, {"5D", 5, 6}, {"6H", 6, 6}, {"7S", 7, 6}, {"8C", 8, 6}}),
         "8D 4D 5C JK 6C 7C 9C", Deck, Nothing, [](TGame& g) { return g.DropRackCardOnBoard(1, 9, 6); },
         TRefusal::StopEnd},
        {"the first card of the game beside the middle",
         {},
         nullptr,
         nullptr,
         Nothing,
         [](TGame& g) { return g.DropRackCardOnBoard(1, 7, 6); },
         TRefusal::FirstCardInMiddle},
        {"a sixth card of the move",
         {},
         nullptr,
         nullptr,
         [](TGame& g, TRecordingView&) {
             for (int row = 6; row <= 10; ++row)
                 Place(g, row - 5, 6, row);
         },
         [](TGame& g) { return g.DropRackCardOnBoard(6, 7, 6); },
         TRefusal::MoveFull},
        {"a Joker the picker found no card for", EightInTheMiddle, Rack, Deck, Nothing,
         [](TGame& g) { return g.DropRackCardOnBoard(4, 7, 6); }, TRefusal::NoJokerCard},
        {"a Joker onto the deck", EightInTheMiddle, Rack, Deck, Nothing,
         [](TGame& g) { return g.DropRackCardOnDeck(4); }, TRefusal::JokerNotSwapped},
        {"a card onto the deck while the move lies on the board", EightInTheMiddle, Rack, Deck,
         [](TGame& g, TRecordingView&) { Place(g, 1, 7, 6); }, [](TGame& g) { return g.DropRackCardOnDeck(2); },
         TRefusal::CardsOnBoard},
        {"the deck dragged while the move lies on the board", EightInTheMiddle, Rack, Deck,
         [](TGame& g, TRecordingView&) { Place(g, 1, 7, 6); }, [](TGame& g) { return g.DragDeckToRack(2); },
         TRefusal::CardsOnBoard},
        {"a third mark with two cards in the deck", EightInTheMiddle, "8D x4C x5C JK 6C 7C 9C", Deck, Nothing,
         [](TGame& g) { return g.DropRackCardOnDeck(5); }, TRefusal::NoMoreToSwap},
        {"a mark with the deck empty", EightInTheMiddle, Rack, "", Nothing,
         [](TGame& g) { return g.DropRackCardOnDeck(2); }, TRefusal::DeckEmpty},
        {"a rack card onto its own slot", EightInTheMiddle, Rack, Deck, Nothing,
         [](TGame& g) { return g.DropRackCardOnRack(2, 2); }, TRefusal::SameSlot},
        {"a rack card let go beside everything", EightInTheMiddle, Rack, Deck, Nothing,
         [](TGame& g) { return g.DropRackCardNowhere(2); }, TRefusal::NothingThere},
        {"a card of the move moved onto a taken square", EightInTheMiddle, Rack, Deck,
         [](TGame& g, TRecordingView&) {
             Place(g, 1, 7, 6);
             ASSERT_TRUE(g.BeginBoardDrag(7, 6));
         },
         [](TGame& g) { return g.DropLiftedCard(6, 6); }, TRefusal::SquareTaken},
        {"a card of the move let go beside everything", EightInTheMiddle, Rack, Deck,
         [](TGame& g, TRecordingView&) {
             Place(g, 1, 7, 6);
             ASSERT_TRUE(g.BeginBoardDrag(7, 6));
         },
         [](TGame& g) { return g.CancelBoardDrag(); }, TRefusal::NothingThere},
    };
}

void PrintTo(const TRefusedDrop& drop, std::ostream* out)
{
    *out << drop.name;
}

class RefusedDrop : public ::testing::TestWithParam<TRefusedDrop> {};

TEST_P(RefusedDrop, SaysWhyWithItsWhoops)
{
    const TRefusedDrop& drop = GetParam();
    TRecordingView view;
    TGame game{&view, 21};
    game.NewGame(Settings());
    if (drop.rack)
        SetPosition(game, drop.rows, drop.rack, drop.deck);
    drop.before(game, view);
    if (HasFatalFailure())
        return;
    const TRefusalNote earlier = game.LastRefusal();
    view.Take();

    EXPECT_EQ(view.Answer(game, drop.refused(game)), TOutcome::Refused);

    EXPECT_EQ(game.LastRefusal().Reason, drop.reason) << RefusalText(game.LastRefusal().Reason);
    EXPECT_EQ(game.LastRefusal().iCount, earlier.iCount + 1);
    EXPECT_EQ(view.Only("sound"), std::vector<std::string>{"sound whoops.wav"});
    EXPECT_STRNE(RefusalText(drop.reason), "");
}

INSTANTIATE_TEST_SUITE_P(Reasons, RefusedDrop, ::testing::ValuesIn(RefusedDrops()),
                         [](const auto& param) { return TestName(param.param.name); });

TEST(Refusal, TheSameReasonTwiceIsTwoRefusalsAndAPlacedCardIsNone)
{
    TRecordingView view;
    TGame game{&view, 21};
    game.NewGame(Settings());
    SetPosition(game, EightInTheMiddle, Rack, Deck);
    ASSERT_EQ(game.DropRackCardOnBoard(1, 1, 1), TOutcome::Refused);
    ASSERT_EQ(game.DropRackCardOnBoard(1, 1, 1), TOutcome::Refused);
    EXPECT_EQ(game.LastRefusal().iCount, 2);
    ASSERT_EQ(game.DropRackCardOnBoard(1, 7, 6), TOutcome::Placed);
    EXPECT_EQ(game.LastRefusal().iCount, 2) << "only refusals count";
}

TEST(Refusal, EveryReasonHasItsOwnFewWords)
{
    std::set<std::string> texts;
    for (int i = 1; i <= static_cast<int>(TRefusal::RackFull); ++i) {
        const std::string text = RefusalText(static_cast<TRefusal>(i));
        EXPECT_FALSE(text.empty()) << i;
        EXPECT_LE(text.size(), 45u) << text << ": the hint panel holds a short line";
        EXPECT_TRUE(texts.insert(text).second) << text;
    }
}

} // namespace
} // namespace tarnwick::test
