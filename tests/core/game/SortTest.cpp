// The sort bars at both ends of the rack.
#include "game/GameTestSupport.h"

#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

struct SortCase {
    const char* name;
    const char* rack;
    const char* highToLow;
    const char* lowToHigh;
};

class SortRack : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortRack, RearrangesOnlyTheRack)
{
    const SortCase& c = GetParam();
    TGame game(nullptr, 4);
    game.NewGame(Settings());
    SetPosition(game, Rows({{"8C", 6, 6}}), c.rack, "KS KH");
    const int score = game.FormState().iScoreLabel;

    game.SortRack(true);
    EXPECT_EQ(RackText(game), c.highToLow);
    TPositionEditor(game).SetupRack(RackTags(c.rack));
    game.SortRack(false);
    EXPECT_EQ(RackText(game), c.lowToHigh);
    EXPECT_EQ(game.FormState().iScoreLabel, score);
    EXPECT_EQ(game.Deck().Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Racks, SortRack,
    ::testing::Values(
        SortCase{"MixedWithJokerAndGaps", "7S AH -- JK KC -- 2D", "AH KC 7S 2D JK -- --", "2D 7S KC AH JK -- --"},
        SortCase{"EqualValuesBySuit", "8S 8C 3D 3H 5C 5S 9D", "9D 8C 8S 5C 5S 3D 3H", "3H 3D 5S 5C 8S 8C 9D"},
        SortCase{"OneMarkedGoesLast", "7S x4C -- KC 2D -- AH", "AH KC 7S 2D -- -- x4C", "2D 7S KC AH -- -- x4C"},
        // The Seven of Spades (31) has a lower code than the Four of Clubs (40).
        SortCase{"TwoMarkedInCodeOrder", "x7S 5C x4C KC 2D 9H AH", "AH KC 9H 5C 2D x7S x4C", "2D 5C 9H KC AH x7S x4C"},
        SortCase{"EmptyRack", "-- -- -- -- -- -- --", "-- -- -- -- -- -- --", "-- -- -- -- -- -- --"},
        SortCase{"AllJokers", "JK JK JK JK -- -- --", "JK JK JK JK -- -- --", "JK JK JK JK -- -- --"},
        SortCase{"AllMarked", "x2S x3C x4C x5C x6C x7C x8C", "x8C x7C x6C x5C x4C x3C x2S",
                 "x8C x7C x6C x5C x4C x3C x2S"},
        SortCase{"CompactsAroundCardsOnTheBoard", "-- 5C -- 9D -- AS --", "AS 9D 5C -- -- -- --",
                 "5C 9D AS -- -- -- --"}),
    [](const ::testing::TestParamInfo<SortCase>& p) { return std::string(p.param.name); });

TEST(SortRackAnyTime, WorksWithAMoveOnTheBoardAndWhenIdle)
{
    TGame game(nullptr, 4);
    game.NewGame(Settings());
    SetPosition(game, Rows({{"8C", 6, 6}}), "5C 8D 9D AS 2C 3C 4C", "KS KH");
    ASSERT_EQ(game.DropRackCardOnBoard(2, 7, 6), TOutcome::Placed);
    game.SortRack(true);
    EXPECT_EQ(RackText(game), "AS 9D 5C 4C 3C 2C --");
    EXPECT_EQ(game.Board().PlayerMovesMade(), 1);
    game.AbandonGame();
    game.SortRack(false);
    EXPECT_EQ(RackText(game), "2C 3C 4C 5C 9D AS --");
}

} // namespace
} // namespace tarnwick::test
