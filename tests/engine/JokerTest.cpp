// Jokers through the protocol: the card picker answered by PICK, printed
// Jokers taken into the rack, and Jokers recovered from the board.

#include "EngineDriver.h"
#include "Notation.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

class EngineJokerDrop : public ::testing::Test {
protected:
    void SetUp() override { driver.Play({"new 1", "setup rack 7H JK 2C 3C 4S 9D KH", "drop 1 6 6"}); }
    // The game's forecast of the picker held for every command.
    void TearDown() override { EXPECT_FALSE(driver.Engine.Game().PendingPick()); }

    // The command must be refused with an error and leave everything as it was.
    void ExpectError(const std::string& line)
    {
        const Json before = driver.State();
        const Json reply = driver.Send(line);
        EXPECT_TRUE(IsError(reply)) << line << " -> " << reply.dump();
        EXPECT_EQ(reply.size(), 1u) << reply.dump();
        EXPECT_EQ(driver.State(), before) << line;
    }

    TEngineDriver driver;
};

TEST_F(EngineJokerDrop, WithoutPickIsAnError)
{
    ExpectError("drop 2 7 6");
}

TEST_F(EngineJokerDrop, WithACardThePickerGreysOutIsAnError)
{
    // 7H already lies next to the square, so the picker greys it out.
    ExpectError("drop 2 7 6 7H");
    ExpectError("drop 2 7 6 7h");
}

TEST_F(EngineJokerDrop, WithSomethingThatIsNotACardIsAnError)
{
    ExpectError("drop 2 7 6 JK");
    ExpectError("drop 2 7 6 --");
    ExpectError("drop 2 7 6 7");
    ExpectError("drop 2 7 6 7D 7S");
}

TEST_F(EngineJokerDrop, WithAPickStandsForThePickedCard)
{
    const Json drop = driver.Send("drop 2 7 6 7d");
    EXPECT_EQ(ResultsOf(drop), std::vector<std::string>{"placed"});
    const Json& state = drop["state"];
    EXPECT_EQ(state["board"][5], "JK -- -- -- -- 7H 7D* -- -- -- JK");
    EXPECT_EQ(state["rack"][1], RackEmptyTag);
    EXPECT_EQ(state["move"], Json::parse("[[6,6],[7,6]]"));
    EXPECT_TRUE(state["legal"].get<bool>());

    const Json ok = driver.Send("ok");
    EXPECT_EQ(ResultsOf(ok), std::vector<std::string>{"accepted"});
    EXPECT_EQ(ok["state"]["board"][5], "JK -- -- -- -- 7H 7D* -- -- -- JK");
    EXPECT_EQ(ok["state"]["jokers"], 0);
}

TEST_F(EngineJokerDrop, WhereNoPickerOpensTakesNoPick)
{
    // An ordinary card never opens the picker.
    ExpectError("drop 3 7 6 7D");
    // Nor does a Joker dropped on a square the move cannot reach.
    ExpectError("drop 2 9 9 7D");
    const Json refused = driver.Send("drop 2 9 9");
    EXPECT_EQ(ResultsOf(refused), std::vector<std::string>{"refused"});
    EXPECT_EQ(SoundsOf(refused), std::vector<std::string>{"whoops.wav"});
}

TEST_F(EngineJokerDrop, ShiftedJokerIsPickedAgainWithoutItself)
{
    driver.Play({"drop 2 7 6 7D"});
    ExpectError("shift 7 6 5 6");
    ExpectError("shift 7 6 5 6 7H");
    // Once lifted, the Joker no longer stands for 7D, so 7D may be picked again.
    const Json shift = driver.Send("shift 7 6 5 6 7d");
    EXPECT_EQ(ResultsOf(shift), std::vector<std::string>{"placed"});
    EXPECT_EQ(shift["state"]["board"][5], "JK -- -- -- 7D* 7H -- -- -- -- JK");
    // An ordinary card of the move takes no PICK.
    ExpectError("shift 6 6 6 7 7C");
}

TEST_F(EngineJokerDrop, LiftedJokerGoesBackToTheRackAsAJoker)
{
    driver.Play({"drop 2 7 6 7D"});
    const Json lift = driver.Send("lift 7 6 2");
    EXPECT_FALSE(IsError(lift));
    EXPECT_EQ(lift["state"]["rack"][1], JokerCode);
    EXPECT_EQ(lift["state"]["board"][5], "JK -- -- -- -- 7H -- -- -- -- JK");
}

TEST(EngineJoker, CoveringAPrintedJokerTakesItIntoTheRack)
{
    TEngineDriver driver;
    driver.Play({"new 1", "setup board 6 2 7C", "setup rack 7H 2C 3C 4S 9D KH 5D"});
    const Json drop = driver.Send("drop 1 6 1");
    EXPECT_EQ(ResultsOf(drop), std::vector<std::string>{"placed"});
    EXPECT_EQ(drop["state"]["rack"][0], ProvisionalJokerCode);
    EXPECT_EQ(drop["state"]["board"][0], "-- -- -- -- -- 7H -- -- -- -- --");

    const Json ok = driver.Send("ok");
    EXPECT_EQ(ResultsOf(ok), std::vector<std::string>{"accepted"});
    EXPECT_EQ(MessagesOf(ok), std::vector<std::string>{" You have lifted a Joker"});
    EXPECT_EQ(ok["state"]["rack"][0], JokerCode);
    EXPECT_EQ(ok["state"]["jokers"], 1);
}

TEST(EngineJoker, UndoPutsThePrintedJokerBack)
{
    TEngineDriver driver;
    driver.Play({"new 1", "setup board 6 2 7C", "setup rack 7H 2C 3C 4S 9D KH 5D", "drop 1 6 1"});
    const Json undo = driver.Send("undo");
    EXPECT_EQ(undo["state"]["rack"][0], *ParseCard("7H"));
    EXPECT_EQ(undo["state"]["board"][0], "-- -- -- -- -- JK -- -- -- -- --");
}

TEST(EngineJoker, TheRealCardRecoversTheJokerStandingForIt)
{
    TEngineDriver driver;
    driver.Play({"new 1", "setup board 6 6 7C", "setup board 7 6 7D joker", "setup rack 7D 2C 3C 4S 9D KH 5D"});
    const Json drop = driver.Send("drop 1 7 6");
    EXPECT_EQ(ResultsOf(drop), std::vector<std::string>{"placed"});
    EXPECT_EQ(MessagesOf(drop), std::vector<std::string>{" You has lifted a Joker"});
    EXPECT_EQ(drop["state"]["rack"][0], JokerCode);
    EXPECT_EQ(drop["state"]["jokers"], 1);
    EXPECT_EQ(drop["state"]["board"][5], "JK -- -- -- -- 7C 7D -- -- -- JK");
}

} // namespace
} // namespace tarnwick
