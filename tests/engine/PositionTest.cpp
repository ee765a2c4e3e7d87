// A set-up either leaves a position some game could hold, or answers one error
// and changes nothing: no card in two places, at most four Jokers, a deck of
// distinct cards out of play. The move search stays short on any of them.

#include "EngineDriver.h"
#include "Notation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarnwick {
namespace {

struct TImpossible {
    const char* Name;
    std::vector<const char*> Before; // played after "new 1"
    const char* Line;
    const char* Says; // a piece of the error sentence
};

const std::vector<TImpossible>& ImpossibleSetups()
{
    static const std::vector<TImpossible> cases = {
        {"SevenJokersInTheRack", {}, "setup rack JK JK JK JK JK JK JK", "7 Jokers"},
        {"FiveJokersInTheRack", {}, "setup rack JK JK JK JK JK 2C 3C", "5 Jokers"},
        {"FourInTheRackAndOneOnTheBoard",
         {"setup board 6 6 7C", "setup board 7 6 7D joker"},
         "setup rack JK JK JK JK -- -- --",
         "5 Jokers"},
        {"PrintedJokerPutBackOnAFullCount", {"setup rack JK JK JK JK -- -- --"}, "setup board 6 1 JK", "5 Jokers"},
        {"OneCardOnTwoSquares", {"setup board 6 6 7C"}, "setup board 7 6 7C", "7C would be on the board twice"},
        {"BoardCardIntoTheRack", {"setup board 6 6 7C"}, "setup rack 7C -- -- -- -- -- --", "7C would be both"},
        {"TwiceInTheRack", {}, "setup rack 7H 7H -- -- -- -- --", "7H would be in the rack twice"},
        {"TwiceInTheDeck", {"setup rack -- -- -- -- -- -- --"}, "setup deck 7H 2C 7H", "7H would be in the deck twice"},
        {"ThreeHundredTimesInTheDeck",
         {"setup rack -- -- -- -- -- -- --"},
         "setup deck 7H 7H 7H 7H 7H 7H 7H 7H 7H 7H 7H 7H 7H 7H 7H 7H 7H 7H 7H 7H",
         "twice"},
        {"DeckCardInTheRack", {"setup rack 7H -- -- -- -- -- --"}, "setup deck 2C 7H", "7H would be both"},
        {"DeckCardOnTheBoard", {"setup board 6 6 7C"}, "setup deck 7C", "7C would be both"},
        // A move in progress goes back to the rack first: its card is then a rack card.
        {"CardOfTheMoveIntoTheDeck",
         {"setup rack 7H 7D -- -- -- -- --", "drop 1 6 6"},
         "setup deck 2C 7H",
         "7H would be both"},
    };
    return cases;
}

class EnginePositionImpossible : public testing::TestWithParam<TImpossible> {};

TEST_P(EnginePositionImpossible, IsOneErrorAndChangesNothing)
{
    const TImpossible& c = GetParam();
    TEngineDriver driver;
    driver.Play({"new 1"});
    for (const char* line : c.Before)
        ASSERT_FALSE(IsError(driver.Send(line))) << line;
    const Json before = driver.State();
    const std::vector<int> deckBefore = driver.Engine.Game().Deck().DrawPile;

    const Json reply = driver.Send(c.Line);
    ASSERT_TRUE(IsError(reply)) << reply.dump();
    EXPECT_EQ(reply.size(), 1u);
    EXPECT_NE(reply["error"].get<std::string>().find(c.Says), std::string::npos) << reply.dump();
    EXPECT_EQ(driver.State(), before);
    EXPECT_EQ(driver.Engine.Game().Deck().DrawPile, deckBefore);
}

INSTANTIATE_TEST_SUITE_P(Setups, EnginePositionImpossible, testing::ValuesIn(ImpossibleSetups()),
                         [](const testing::TestParamInfo<TImpossible>& row) { return row.param.Name; });

std::vector<int> DeckOf(TEngineDriver& driver)
{
    return driver.Engine.Game().Deck().DrawPile;
}

bool InDeck(TEngineDriver& driver, int code)
{
    const std::vector<int> deck = DeckOf(driver);
    return std::find(deck.begin(), deck.end(), code) != deck.end();
}

TEST(EnginePosition, CardsSetIntoPlayLeaveTheDeck)
{
    TEngineDriver driver;
    driver.Play({"new 1", "setup rack -- -- -- -- -- -- --"});
    ASSERT_EQ(driver.State()["deck"], 45);
    // Seven cards dealt to the rack are out of the deck already; pick two that are not.
    std::vector<int> deck = DeckOf(driver);
    ASSERT_GE(deck.size(), 2u);
    const int first = deck[0];
    const int second = deck[1];

    const Json rack = driver.Send("setup rack " + CardText(first) + " -- -- -- -- -- --");
    ASSERT_FALSE(IsError(rack)) << rack.dump();
    EXPECT_EQ(rack["state"]["deck"], 44);
    EXPECT_FALSE(InDeck(driver, first));

    const Json board = driver.Send("setup board 6 6 " + CardText(second));
    ASSERT_FALSE(IsError(board)) << board.dump();
    EXPECT_EQ(board["state"]["deck"], 43);
    EXPECT_FALSE(InDeck(driver, second));

    // A Joker standing for a card is not that card: the card stays in the deck.
    const int third = DeckOf(driver)[0];
    ASSERT_FALSE(IsError(driver.Send("setup board 7 6 " + CardText(third) + " joker")));
    EXPECT_TRUE(InDeck(driver, third));

    // A rack card set on the board is played from the rack.
    Json state = driver.Send("setup board 5 6 " + CardText(first))["state"];
    EXPECT_EQ(state["rack"], Json::parse("[-99, -99, -99, -99, -99, -99, -99]"));
    EXPECT_EQ(state["cardsLeft"], 0);
    EXPECT_EQ(state["board"][5],
              "JK -- -- -- " + CardText(first) + " " + CardText(second) + " " + CardText(third) + "* -- -- -- JK");
}

TEST(EnginePosition, JokersSetIntoPlayTakePrintedOnesFirst)
{
    TEngineDriver driver;
    driver.Play({"new 1"});
    Json state = driver.Send("setup rack JK JK -- -- -- -- --")["state"];
    EXPECT_EQ(state["jokers"], 2);
    EXPECT_EQ(state["board"][0], "-- -- -- -- -- -- -- -- -- -- --");  // (6, 1)
    EXPECT_EQ(state["board"][5], "JK -- -- -- -- -- -- -- -- -- JK");  // the middle row keeps both
    EXPECT_EQ(state["board"][10], "-- -- -- -- -- -- -- -- -- -- --"); // (6, 11)

    state = driver.Send("setup rack JK JK JK JK -- -- --")["state"];
    EXPECT_EQ(state["jokers"], 4);
    EXPECT_EQ(state["board"][5], "-- -- -- -- -- -- -- -- -- -- --");

    // Fewer Jokers in the rack do not bring printed ones back: at most four, not exactly.
    state = driver.Send("setup rack JK -- -- -- -- -- --")["state"];
    EXPECT_EQ(state["jokers"], 1);
    EXPECT_EQ(state["board"][5], "-- -- -- -- -- -- -- -- -- -- --");
    EXPECT_FALSE(IsError(driver.Send("setup board 6 1 JK")));
}

TEST(EnginePosition, HintOnARefusedSetupSearchesThePositionBefore)
{
    // Seven Jokers once made the hint search for half a minute; the refused
    // set-up leaves the dealt rack, which the hint answers at once.
    TEngineDriver driver;
    driver.Play({"new 1"});
    const Json rack = driver.State()["rack"];
    ASSERT_TRUE(IsError(driver.Send("setup rack JK JK JK JK JK JK JK")));
    EXPECT_EQ(driver.State()["rack"], rack);
    const Json hint = driver.Send("hint");
    ASSERT_FALSE(IsError(hint)) << hint.dump();
    EXPECT_TRUE(hint.contains("hint"));
}

} // namespace
} // namespace tarnwick
