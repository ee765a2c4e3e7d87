// Deal numbers: the text a player types, and a game dealt from its number alone.
#include "game/DealNumber.h"
#include "game/GameTestSupport.h"

#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

struct ParseCase {
    const char* name;
    const char* text;
    std::optional<std::uint64_t> number;
    const char* problem; // a word the reason must hold; empty for a number
};

class DealNumberText : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DealNumberText, IsReadOrRefusedWithItsReason)
{
    const ParseCase& c = GetParam();
    EXPECT_EQ(ParseDealNumber(c.text), c.number);
    const std::string problem = DealNumberProblem(c.text);
    if (c.problem[0] == '\0')
        EXPECT_EQ(problem, "");
    else
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DealNumberText,
    ::testing::Values(ParseCase{"zero", "0", 0u, ""}, ParseCase{"plain", "1234567", 1234567u, ""},
                      ParseCase{"blanks_around", " \t42  ", 42u, ""}, ParseCase{"leading_zeros", "0007", 7u, ""},
                      ParseCase{"largest", "18446744073709551615", 18446744073709551615u, ""},
                      ParseCase{"one_beyond", "18446744073709551616", std::nullopt, "at most 18446744073709551615"},
                      ParseCase{"far_beyond", "99999999999999999999999", std::nullopt, "at most"},
                      ParseCase{"empty", "", std::nullopt, "Type"}, ParseCase{"blank", "   ", std::nullopt, "Type"},
                      ParseCase{"negative", "-5", std::nullopt, "digits"},
                      ParseCase{"plus", "+5", std::nullopt, "digits"}, ParseCase{"hex", "0x1F", std::nullopt, "digits"},
                      ParseCase{"inner_blank", "12 34", std::nullopt, "digits"},
                      ParseCase{"grouped", "1,234", std::nullopt, "digits"},
                      ParseCase{"letter_after_overflow", "99999999999999999999x", std::nullopt, "digits"}),
    [](const ::testing::TestParamInfo<ParseCase>& p) { return std::string(p.param.name); });

TEST(DealNumber, TheSameNumberDealsTheSameGameWhateverCameBefore)
{
    TGame fresh(nullptr, 1);
    fresh.Seed(987654321);
    fresh.NewGame(Settings());
    EXPECT_EQ(fresh.DealNumber(), 987654321u);

    // Games, a swap and a time-out on another generator first: the number alone decides the deal.
    TGame used(nullptr, 2);
    used.NewGame(Settings(3));
    for (int i = 0; i < 40; ++i)
        used.Tick();
    used.NewGame(Settings(0, false));
    used.AbandonGame();
    used.Seed(987654321);
    used.NewGame(Settings(2, false, "Bo"));

    EXPECT_EQ(RackText(used), RackText(fresh));
    EXPECT_EQ(used.Deck().DrawPile, fresh.Deck().DrawPile);
    EXPECT_EQ(used.DealNumber(), 987654321u);
}

TEST(DealNumber, AGameDealtByAGeneratorInUseHasNone)
{
    TGame game(nullptr, 5);
    game.NewGame(Settings());
    EXPECT_EQ(game.DealNumber(), std::nullopt);
    game.Seed(5);
    game.NewGame(Settings());
    EXPECT_EQ(game.DealNumber(), 5u);
    // The engine's "newgame": the next deal of the same generator.
    game.AbandonGame();
    game.NewGame(Settings());
    EXPECT_EQ(game.DealNumber(), std::nullopt);
}

TEST(MovesMade, CountsTheMovesCommittedAndNotSwapsOrPasses)
{
    TRecordingView view;
    TGame game(&view, 99);
    game.NewGame(Settings());
    SetPosition(game, Rows({}), "4C 5S 6H 7D 8C KS KH", "2C 2D 2H 2S 3C 3D 3H 9C 9D");
    EXPECT_EQ(game.MovesMade(), 0);

    ASSERT_EQ(game.DropRackCardOnBoard(6, 6, 6), TOutcome::Placed);
    ASSERT_EQ(game.DropRackCardOnBoard(7, 7, 6), TOutcome::Placed);
    ASSERT_EQ(game.OkClick(), TOutcome::Accepted);
    EXPECT_EQ(game.MovesMade(), 1);

    // A move taken back is no move; a swap is none either.
    ASSERT_EQ(game.DropRackCardOnBoard(1, 5, 6), TOutcome::Placed);
    ASSERT_EQ(game.UndoClick(), TOutcome::Undone);
    ASSERT_EQ(game.DoubleClickRackCard(1), TOutcome::Moved);
    ASSERT_EQ(game.OkClick(), TOutcome::Swapped);
    EXPECT_EQ(game.MovesMade(), 1);

    game.NewGame(Settings());
    EXPECT_EQ(game.MovesMade(), 0);
}

} // namespace
} // namespace tarnwick::test
