// Every line a command cannot be taken from gets one error reply and leaves
// the game exactly as it was.

#include "EngineDriver.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// The position a bad line is tried in: no game at all, a new game with a known rack, or that same
// game with the first card already dropped.
enum class TBase { Idle, Start, Moving };

// One row of the table below, and one test case.
struct TBadLine {
    // Becomes part of the gtest case name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* Name;
    TBase Base;
    // A std::string and not a char pointer, because some lines contain a NUL byte and must keep
    // their full length.
    std::string Line;
};

// Brings a fresh driver to the wanted position. It expects an engine that has had no commands,
// since Idle sends none.
void Reach(TEngineDriver& driver, TBase base)
{
    if (base == TBase::Idle)
        return;
    // The rack is fixed because rows depend on it: slot 1 is 7H and slot 2 is the Joker that the
    // pick cases drop.
    driver.Play({"new 1", "setup rack 7H JK 2C 3C 4S 9D KH"});
    // Moving builds on Start, so 7H now lies on 6 6. That enables undo and rules out pass and
    // hint.
    if (base == TBase::Moving)
        driver.Play({"drop 1 6 6"});
}

// The table is a function static, built on the first call and kept until the program ends, so the
// returned reference stays valid for the cases made from it.
const std::vector<TBadLine>& BadLines()
{
    // Many rows sit just outside a limit. Slots run from 1 to 7, so 0 and 8 are tried; rows end at
    // 11, so 12 is; and 18446744073709551616 is 2 to the 64th, one more than a 64-bit seed can
    // hold. The line with a NUL gives its length, 7, because a string built from the bare literal
    // would stop after "state". A row must use the base in which its line is wrong for the reason
    // its name gives.
    static const std::vector<TBadLine> lines = {
        {"UnknownWord", TBase::Start, "fly 1 2"},
        {"CommandInUpperCase", TBase::Start, "STATE"},
        {"OkDisabled", TBase::Start, "ok"},
        {"UndoDisabled", TBase::Start, "undo"},
        {"PassDisabled", TBase::Moving, "pass"},
        {"OkWithoutAGame", TBase::Idle, "ok"},
        {"DropWithoutAGame", TBase::Idle, "drop 1 6 6"},
        {"MarkWithoutAGame", TBase::Idle, "mark 1"},
        {"RackMoveWithoutAGame", TBase::Idle, "rackmove 1 2"},
        {"DeckDragWithoutAGame", TBase::Idle, "deckdrag 1"},
        {"ResultsWithoutAGame", TBase::Idle, "results"},
        {"NewWithoutSeed", TBase::Start, "new"},
        {"NegativeSeed", TBase::Start, "new -1"},
        {"SeedWithPlus", TBase::Start, "new +1"},
        {"SeedPastSixtyFourBits", TBase::Start, "new 18446744073709551616"},
        {"HugeSeed", TBase::Start, "new 999999999999999999999999999999999999"},
        {"HexadecimalSeed", TBase::Start, "new 0x1F"},
        {"FractionalSeed", TBase::Start, "new 1.5"},
        {"UnknownScoringKind", TBase::Start, "new 1 medium"},
        {"TimeChoiceTooLarge", TBase::Start, "new 1 high 4"},
        {"NegativeTimeChoice", TBase::Start, "new 1 low -1"},
        {"TimeBeforeScoringKind", TBase::Start, "new 1 2 low"},
        {"NewWithExtraWord", TBase::Start, "new 1 high 1 x"},
        {"DropMissingRow", TBase::Start, "drop 1 6"},
        {"DropWithExtraWords", TBase::Start, "drop 1 6 6 7H 7D"},
        {"SlotZero", TBase::Start, "drop 0 6 6"},
        {"SlotEight", TBase::Start, "drop 8 6 6"},
        {"ColumnZero", TBase::Start, "drop 1 0 6"},
        {"RowTwelve", TBase::Start, "drop 1 6 12"},
        {"HugeRow", TBase::Start, "drop 1 6 99999999999999999999"},
        {"NegativeSlot", TBase::Start, "drop -1 6 6"},
        {"SlotWithPlus", TBase::Start, "drop +1 6 6"},
        {"SlotAsWord", TBase::Start, "drop one 6 6"},
        {"PickWhereNoPickerOpens", TBase::Start, "drop 1 6 6 7D"},
        {"JokerWithoutPick", TBase::Moving, "drop 2 7 6"},
        {"JokerWithGreyedOutPick", TBase::Moving, "drop 2 7 6 7h"},
        {"JokerWithBadCardText", TBase::Moving, "drop 2 7 6 10D"},
        {"ShiftFromEmptySquare", TBase::Moving, "shift 5 5 7 6"},
        {"ShiftOffTheBoard", TBase::Moving, "shift 6 6 7 13"},
        {"ShiftMissingRow", TBase::Moving, "shift 6 6 7"},
        {"LiftFromEmptySquare", TBase::Moving, "lift 5 5 1"},
        {"LiftToSlotNine", TBase::Moving, "lift 6 6 9"},
        {"RackMoveMissingTarget", TBase::Start, "rackmove 1"},
        {"RackMoveTargetEight", TBase::Start, "rackmove 1 8"},
        {"MarkSlotZero", TBase::Start, "mark 0"},
        {"MarkTwoSlots", TBase::Start, "mark 1 2"},
        {"DeckDragSlotEight", TBase::Start, "deckdrag 8"},
        {"SortMiddle", TBase::Start, "sort middle"},
        {"SortWithoutBar", TBase::Start, "sort"},
        {"TickZero", TBase::Start, "tick 0"},
        {"TickNegative", TBase::Start, "tick -3"},
        {"TickTooMany", TBase::Start, "tick 2000000"},
        {"TickTwoNumbers", TBase::Start, "tick 1 2"},
        {"ResultsBeforeTheEnd", TBase::Start, "results"},
        {"ResultsWithWord", TBase::Start, "results now"},
        {"StateWithWord", TBase::Start, "state now"},
        {"NewGameWithWord", TBase::Start, "newgame 5"},
        {"ExportWithoutPath", TBase::Start, "export"},
        {"ExportToMissingDirectory", TBase::Start, "export /nonexistent-directory/sub/MOVE.TWK"},
        {"SetupAlone", TBase::Start, "setup"},
        {"SetupUnknownPart", TBase::Start, "setup hand 7H"},
        {"SetupBoardTenAsDigits", TBase::Start, "setup board 5 5 10H"},
        {"SetupBoardMisspeltJoker", TBase::Start, "setup board 5 5 7H jokers"},
        {"SetupBoardPrintedJokerOffItsSquare", TBase::Start, "setup board 5 5 JK"},
        {"SetupBoardEmptyAsJoker", TBase::Start, "setup board 5 5 -- joker"},
        {"SetupBoardOffTheBoard", TBase::Start, "setup board 12 5 7H"},
        {"SetupBoardMissingCard", TBase::Start, "setup board 5 5"},
        {"SetupRackTooShort", TBase::Start, "setup rack 7H 7D"},
        {"SetupRackTooLong", TBase::Start, "setup rack 7H 7D 2C 3C 4S 9D KH AS"},
        {"SetupRackBadCard", TBase::Start, "setup rack 7H 7D 2C 3C 4S 9D XX"},
        {"SetupDeckBadCard", TBase::Start, "setup deck 7H 1X"},
        {"SetupDeckJoker", TBase::Start, "setup deck JK"},
        {"SetupScoreHuge", TBase::Start, "setup score 99999999999"},
        {"SetupScoreWord", TBase::Start, "setup score lots"},
        {"SetupScoreMissing", TBase::Start, "setup score"},
        {"HintWithNumber", TBase::Start, "hint 2"},
        {"HintWhileMoving", TBase::Moving, "hint"},
        {"MovesNegative", TBase::Start, "moves -1"},
        {"MovesWord", TBase::Start, "moves all"},
        {"QuitWithWord", TBase::Start, "quit now"},
        {"BinaryGarbage", TBase::Start, "\x01\x02\xff\xfe\x80\x7f"},
        {"NulInsideTheWord", TBase::Start, std::string("state\0x", 7)},
        {"NotUtf8InArgument", TBase::Start, "drop \xff\xfe 6 6"},
        {"VeryLongWord", TBase::Start, std::string(100000, 'x')},
        {"VeryLongArgumentList", TBase::Start, "state" + std::string(100000, ' ') + "x"},
        {"IndentedComment", TBase::Start, "  # not a comment"},
    };
    return lines;
}

// Carries only the row under test. Each case makes its own driver, so no row can affect another.
class EngineBadInput : public ::testing::TestWithParam<TBadLine> {};

TEST_P(EngineBadInput, IsOneErrorAndChangesNothing)
{
    TEngineDriver driver;
    Reach(driver, GetParam().Base);
    // "state" answers even when no game has begun, so the comparison works for the Idle rows as
    // well.
    const Json before = driver.State();

    // The line goes straight to the engine and not through Send, because the raw reply text is
    // itself under test.
    const std::optional<std::string> raw = driver.Engine.Execute(GetParam().Line);
    ASSERT_TRUE(raw);
    // Scripts read one reply per line, so a line break inside a reply would look like two replies.
    EXPECT_EQ(raw->find('\n'), std::string::npos);
    const Json reply = Json::parse(*raw);
    ASSERT_TRUE(reply.is_object());
    // The error must stand alone: a reply that also carried a state or events would suggest that
    // something had happened.
    ASSERT_EQ(reply.size(), 1u) << *raw;
    ASSERT_TRUE(reply.contains("error")) << *raw;
    const std::string sentence = reply["error"].get<std::string>();
    EXPECT_FALSE(sentence.empty());
    EXPECT_EQ(sentence.back(), '.') << sentence;
    // The limit also keeps the engine from echoing its input in full, since two rows are about
    // 100000 characters long.
    EXPECT_LT(sentence.size(), 200u) << sentence;

    EXPECT_EQ(driver.State(), before);
    // A bad line, "quit now" included, must not end the session.
    EXPECT_FALSE(driver.Engine.QuitRequested());
}

// The lambda replaces gtest's numbered case names with the row's own, so a failure shows which
// line it was and a filter can select it.
INSTANTIATE_TEST_SUITE_P(Lines, EngineBadInput, ::testing::ValuesIn(BadLines()),
                         [](const ::testing::TestParamInfo<TBadLine>& row) { return std::string(row.param.Name); });

// A wrong number of arguments quotes the command's usage, word for word as
// scripts have always seen it.
TEST(EngineBadInputLine, AWrongNumberOfArgumentsQuotesTheUsage)
{
    // Too few and too many words get the same text, as with "new" and "new 5 high 3 x". "new 5 3
    // high" has a permitted number of words in the wrong order and still gets the usage, and an
    // argument made only of blanks, as in "export \t ", counts as none.
    const struct {
        const char* line;
        const char* usage;
    } cases[] = {
        {"new", "new SEED [high|low] [TIME]"},
        {"new 5 high 3 x", "new SEED [high|low] [TIME]"},
        {"new 5 3 high", "new SEED [high|low] [TIME]"},
        {"newgame 1", "newgame"},
        {"drop 1 6", "drop SLOT COL ROW [PICK]"},
        {"drop 1 6 6 7H 8H", "drop SLOT COL ROW [PICK]"},
        {"shift 6 6 7", "shift COL ROW COL2 ROW2 [PICK]"},
        {"lift 6 6", "lift COL ROW SLOT"},
        {"rackmove 1", "rackmove SLOT TARGET"},
        {"mark", "mark SLOT"},
        {"deckdrag 1 2", "deckdrag SLOT"},
        {"ok now", "ok"},
        {"pass now", "pass"},
        {"undo now", "undo"},
        {"sort", "sort high|low"},
        {"tick 1 2", "tick [N]"},
        {"results now", "results"},
        {"export", "export PATH"},
        {"export \t ", "export PATH"},
        {"state now", "state"},
        {"quit now", "quit"},
        {"setup", "setup board|rack|deck|score ..."},
        {"setup board 6 6", "setup board COL ROW CARD [joker]"},
        {"setup rack 7H", "setup rack C1 C2 C3 C4 C5 C6 C7"},
        {"setup score", "setup score N"},
        {"hint now", "hint"},
        {"moves 1 2", "moves [N]"},
        {"journal now", "journal"},
        {"replay", "replay JOURNAL"},
    };
    // Each line gets its own engine with a game under way, so the reply cannot be about a missing
    // game or depend on the line before.
    for (const auto& c : cases) {
        TEngineDriver driver;
        driver.Play({"new 1"});
        // The whole sentence is compared, so a change to its wording or to a usage text has to be
        // made here too.
        EXPECT_EQ(driver.Send(c.line)["error"],
                  std::string("Wrong number of arguments: the command is \"") + c.usage + "\".")
            << c.line;
    }
}

// The second argument of Execute says that the line was cut short. "state" is valid by itself, so
// the error can only come from that flag.
TEST(EngineBadInputLine, ATruncatedLineIsAnError)
{
    TEngineDriver driver;
    driver.Play({"new 1"});
    const Json before = driver.State();
    const std::optional<std::string> raw = driver.Engine.Execute("state", true);
    ASSERT_TRUE(raw);
    EXPECT_TRUE(IsError(Json::parse(*raw)));
    EXPECT_EQ(driver.State(), before);
    // A comment may be as long as it likes.
    EXPECT_FALSE(driver.Engine.Execute("# long", true));
}

} // namespace
} // namespace tarnwick
