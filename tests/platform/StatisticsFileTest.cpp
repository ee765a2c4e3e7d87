// The statistics file: records read back as written, the summaries per scoring
// kind, damaged and foreign files set aside rather than lost, and writes that
// fail without harm.
#include "StatisticsFile.h"
#include "FileBytes.h"
#include "game/GameTestSupport.h"
#include "game/SelfPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick {
namespace {

using test::Exists;
using test::FolderNames;
using test::Slurp;
using test::Spit;

// Gives every record the same values apart from the score, kind, name and date, so two calls with
// equal arguments build equal records. Several tests spell Game(410) out as JSON by hand (time 2,
// 3 cards and 1 Joker left, 12 moves, this deal), so changing a constant here means changing those
// literals too. The journal is left unset.
TGameRecord Game(int score, bool high = true, const std::string& name = "Ada",
                 const std::string& date = "2026-12-15T20:00:00Z")
{
    TGameRecord game;
    game.Date = date;
    game.Name = name;
    game.bHighScoring = high;
    game.iTimeChoice = 2;
    game.iScore = score;
    game.iCardsLeft = 3;
    game.iJokersLeft = 1;
    game.iMovesMade = 12;
    // Above 2^53 and odd, so a reader that passed the deal through a double would change its last
    // digits and the comparisons would fail.
    game.Deal = 1234567890123456789u;
    return game;
}

// Each test gets a new empty folder and loses it afterwards, so no test sees a file another one
// wrote.
class StatisticsFileTest : public ::testing::Test {
protected:
    std::string folder;

    void SetUp() override
    {
        // mkdtemp writes the chosen name over the six X characters, so this must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/tarnwick-statistics-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    // Removes the whole tree, since tests leave subfolders and files set aside. The single quotes
    // hold because the path comes from the fixed pattern above and has no quote in it.
    void TearDown() override { std::system(("rm -rf '" + folder + "'").c_str()); }

    std::string Path() const { return folder + "/statistics.json"; }
};

TEST_F(StatisticsFileTest, GamesReadBackAsWrittenInAFileOfItsOwnFolder)
{
    // Gathers the values most likely to be lost in JSON: a negative score, a letter outside ASCII,
    // quotes and a backslash that need escaping, the largest 64-bit deal, and zeros that must not
    // read back as absent.
    TGameRecord odd = Game(-312, false, "Zoë \"the\" Ace\\", "2027-01-01T00:00:00Z");
    odd.Deal = 18446744073709551615u;
    odd.iTimeChoice = 0;
    odd.iCardsLeft = 0;
    odd.iJokersLeft = 0;
    odd.iMovesMade = 0;
    const std::vector<TGameRecord> games = {Game(410), odd, Game(0, true, "")};

    // The folder is made when the first game is written.
    const TStatisticsFile file(folder + "/new/tarnwick");
    // From the second game on, Append has to keep the games already in the file, and in order, or
    // the comparison below fails.
    for (const TGameRecord& game : games) {
        const TStatisticsOutcome outcome = file.Append(game);
        ASSERT_TRUE(outcome.bOk) << outcome.Error;
        EXPECT_EQ(outcome.SetAsidePath, "");
    }
    std::vector<TGameRecord> read;
    ASSERT_TRUE(file.Read(read).bOk);
    EXPECT_EQ(read, games);
    // Written in place of a temporary file: nothing else is left in the folder.
    EXPECT_EQ(FolderNames(folder + "/new/tarnwick"), std::vector<std::string>{"statistics.json"});

    const std::string text = Slurp(file.Path());
    EXPECT_NE(text.find("\"format\": \"tarnwick-statistics\""), std::string::npos) << text;
    // 18446744073709551615 is 2^64 - 1. Many JSON readers hold numbers as doubles, exact only up
    // to 2^53, so the digits are stored between quotes.
    EXPECT_NE(text.find("\"deal\": \"18446744073709551615\""), std::string::npos) << "a string, exact in every reader";
    EXPECT_EQ(ParseStatistics(text), games);
    // The same round trip without the disk, so a fault in the text can be told from a fault in the
    // file handling.
    EXPECT_EQ(ParseStatistics(StatisticsText(games)), games);
}

TEST_F(StatisticsFileTest, AMissingFileHasNoGames)
{
    // Starts with a record in it, so the empty result shows that Read clears what the caller
    // passed in.
    std::vector<TGameRecord> read = {Game(1)};
    const TStatisticsOutcome outcome = TStatisticsFile(folder).Read(read);
    EXPECT_TRUE(outcome.bOk);
    EXPECT_EQ(outcome.SetAsidePath, "");
    EXPECT_TRUE(read.empty());
    EXPECT_FALSE(Exists(Path())) << "reading writes nothing";
}

TEST_F(StatisticsFileTest, MembersThisVersionDoesNotKnowAreKept)
{
    // Has an unknown member at both levels, "note" beside the list and "mood" inside a game. The
    // known members spell out Game(410).
    Spit(Path(), R"({"format": "tarnwick-statistics", "version": 1, "note": "mine",
        "games": [{"date": "2026-12-15T20:00:00Z", "name": "Ada", "scoring": "high", "time": 2, "score": 410,
                   "cardsLeft": 3, "jokersLeft": 1, "moves": 12, "deal": "1234567890123456789", "mood": "happy"}]})");
    // Append is the step that could drop them: it writes the file anew, and must carry over more
    // than the fields of TGameRecord.
    ASSERT_TRUE(TStatisticsFile(folder).Append(Game(7)).bOk);
    const std::string text = Slurp(Path());
    EXPECT_NE(text.find("\"note\": \"mine\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"mood\": \"happy\""), std::string::npos) << text;
    std::vector<TGameRecord> read;
    ASSERT_TRUE(TStatisticsFile(folder).Read(read).bOk);
    EXPECT_EQ(read, (std::vector<TGameRecord>{Game(410), Game(7)}));
}

// A short game's journal, as a finished game carries it into its record.
TGameJournal PlayedJournal(bool high)
{
    test::TSelfPlayView view;
    // The game holds a pointer to the view, so the view is declared first and outlives it.
    TGame game(&view);
    game.NewGame(test::Settings(1, high), high ? 41 : 42);
    test::SelfPlay(game, view, 5, 6);
    // Returned by value, so the journal stays usable after the game and its view are gone.
    return game.Journal();
}

TEST_F(StatisticsFileTest, AGamesJournalReadsBackWithItAndARecordWithoutOneHasNone)
{
    TGameRecord high = Game(410);
    high.Journal = PlayedJournal(true);
    TGameRecord low = Game(120, false);
    low.Journal = PlayedJournal(false);
    // An empty journal would let the round trip pass without testing any turn.
    ASSERT_GT(high.Journal->Turns(), 0);
    // The record without a journal stands between two that have one, so a journal attached to the
    // wrong game would show.
    const std::vector<TGameRecord> games = {high, Game(7), low};
    const TStatisticsFile file(folder);
    for (const TGameRecord& game : games)
        ASSERT_TRUE(file.Append(game).bOk);
    std::vector<TGameRecord> read;
    ASSERT_TRUE(file.Read(read).bOk);
    EXPECT_EQ(read, games);
    EXPECT_FALSE(read[1].Journal.has_value());
    EXPECT_EQ(ParseStatistics(StatisticsText(games)), games);
}

TEST_F(StatisticsFileTest, AJournalThatDoesNotReadLeavesTheGameWithoutOneAndStaysInTheFile)
{
    // Three ways not to be a journal: text of the right JSON type whose content is not accepted, a
    // number, and null. None of them may count as damage to the file.
    for (const char* journal : {R"("journal": "{\"version\":7}")", R"("journal": 12)", R"("journal": null)"}) {
        SCOPED_TRACE(journal);
        // The literal stops after the comma that follows "deal". The case's member is joined on
        // there, and the closing brackets end the game, the list and the object.
        Spit(Path(), std::string(R"({"format": "tarnwick-statistics", "version": 1,
            "games": [{"date": "2026-12-15T20:00:00Z", "name": "Ada", "scoring": "high", "time": 2, "score": 410,
                       "cardsLeft": 3, "jokersLeft": 1, "moves": 12, "deal": "1234567890123456789", )") +
                         journal + "}]}");
        ASSERT_TRUE(TStatisticsFile(folder).Append(Game(7)).bOk);
        std::vector<TGameRecord> read;
        const TStatisticsOutcome outcome = TStatisticsFile(folder).Read(read);
        ASSERT_TRUE(outcome.bOk);
        EXPECT_EQ(outcome.SetAsidePath, "") << "the file is good; only the review of one game is lost";
        EXPECT_EQ(read, (std::vector<TGameRecord>{Game(410), Game(7)}));
        // Looked for after Append has rewritten the file, so the member survived a write and not
        // just a read.
        EXPECT_NE(Slurp(Path()).find("\"journal\""), std::string::npos) << "the member is kept";
    }
}

TEST_F(StatisticsFileTest, ClearLeavesAFileWithoutGames)
{
    const TStatisticsFile file(folder);
    // A game is written first, so that Clear has something to remove. Afterwards the file still
    // exists, unlike the missing file of the earlier test, though both read as no games.
    ASSERT_TRUE(file.Append(Game(5)).bOk);
    ASSERT_TRUE(file.Clear().bOk);
    std::vector<TGameRecord> read;
    EXPECT_TRUE(file.Read(read).bOk);
    EXPECT_TRUE(read.empty());
    EXPECT_TRUE(Exists(Path()));
}

// ---------------------------------------------------------------- damaged and foreign files

struct DamagedCase {
    // Becomes the last part of the test's name, so it must be unique and use only letters, digits
    // and underscores.
    const char* name;
    // Handled as a C string both when it is written and when it is compared, so the content ends
    // at the first zero byte.
    const char* bytes;
    const char* problem; // words of the reason given
};

// Takes the temporary folder from the fixture and the case from GetParam(), so each case starts in
// a folder of its own.
class DamagedFile : public StatisticsFileTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFile, IsSetAsideWholeAndANewFileBegins)
{
    const DamagedCase& c = GetParam();
    Spit(Path(), c.bytes);
    const TStatisticsFile file(folder);

    std::vector<TGameRecord> read = {Game(1)};
    // Damage is not a failure for Read: it reports success with no games, and tells of the damage
    // through SetAsidePath and Problem.
    const TStatisticsOutcome outcome = file.Read(read);
    EXPECT_TRUE(outcome.bOk) << outcome.Error;
    EXPECT_TRUE(read.empty());
    ASSERT_NE(outcome.SetAsidePath, "");
    // rfind with position 0 can only match at the very start, so this is a test for a prefix. What
    // follows the prefix is left open.
    EXPECT_EQ(outcome.SetAsidePath.rfind(Path() + ".damaged-", 0), 0u) << outcome.SetAsidePath;
    EXPECT_NE(outcome.Problem.find(c.problem), std::string::npos) << outcome.Problem;
    // Renamed, not deleted: every byte is still there.
    EXPECT_EQ(Slurp(outcome.SetAsidePath), c.bytes);
    EXPECT_FALSE(Exists(Path()));
    // The player is told what is true: no file stands there until a game ends.
    EXPECT_FALSE(outcome.bNewFileWritten);
    EXPECT_NE(SetAsideNotice(outcome).find("There is no statistics file now"), std::string::npos);
    EXPECT_NE(SetAsideNotice(outcome).find(outcome.SetAsidePath), std::string::npos);

    // The next game starts the new file, and the file set aside stays as it was.
    ASSERT_TRUE(file.Append(Game(99)).bOk);
    ASSERT_TRUE(file.Read(read).bOk);
    EXPECT_EQ(read, std::vector<TGameRecord>{Game(99)});
    EXPECT_EQ(Slurp(outcome.SetAsidePath), c.bytes);
}

// The cases run from the whole file inwards: not JSON, JSON of another kind, a version or list
// that does not fit, then one bad member in an otherwise good game, so the reason can name just
// that member. Two sit right at a limit. The deal 18446744073709551616 is 2^64, one more than 64
// bits hold. The score 4294967296 is 2^32, which cut down to 32 bits would become a believable 0,
// so it has to be refused and not narrowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(
        DamagedCase{"empty", "", "not valid JSON"},
        DamagedCase{"cut_short", R"({"format": "tarnwick-statistics", "version": 1, "games": [{"date": )",
                    "not valid JSON"},
        DamagedCase{"binary", "\x89PNG\r\n\x1a\n\x00\x00", "not valid JSON"},
        DamagedCase{"another_programs_json", R"({"window": {"width": 800}})", "not a Tarnwick statistics file"},
        DamagedCase{"an_array", R"([1, 2, 3])", "not a Tarnwick statistics file"},
        DamagedCase{"a_newer_version", R"({"format": "tarnwick-statistics", "version": 2, "games": []})", "version"},
        DamagedCase{"no_games", R"({"format": "tarnwick-statistics", "version": 1})", "list of games"},
        DamagedCase{"score_as_text",
                    R"({"format": "tarnwick-statistics", "version": 1, "games": [{"date": "2026-12-15T20:00:00Z",
                        "name": "A", "scoring": "high", "time": 0, "score": "410", "cardsLeft": 0,
                        "jokersLeft": 0, "moves": 1, "deal": "5"}]})",
                    "game 1: \"score\""},
        DamagedCase{"deal_beyond_64_bits",
                    R"({"format": "tarnwick-statistics", "version": 1, "games": [{"date": "2026-12-15T20:00:00Z",
                        "name": "A", "scoring": "low", "time": 0, "score": 4, "cardsLeft": 0,
                        "jokersLeft": 0, "moves": 1, "deal": "18446744073709551616"}]})",
                    "\"deal\""},
        DamagedCase{"unknown_scoring",
                    R"({"format": "tarnwick-statistics", "version": 1, "games": [{"date": "2026-12-15T20:00:00Z",
                        "name": "A", "scoring": "medium", "time": 0, "score": 4, "cardsLeft": 0,
                        "jokersLeft": 0, "moves": 1, "deal": "5"}]})",
                    "\"scoring\""},
        DamagedCase{"time_out_of_range",
                    R"({"format": "tarnwick-statistics", "version": 1, "games": [{"date": "2026-12-15T20:00:00Z",
                        "name": "A", "scoring": "low", "time": 9, "score": 4, "cardsLeft": 0,
                        "jokersLeft": 0, "moves": 1, "deal": "5"}]})",
                    "\"time\""},
        DamagedCase{"score_beyond_int",
                    R"({"format": "tarnwick-statistics", "version": 1, "games": [{"date": "2026-12-15T20:00:00Z",
                        "name": "A", "scoring": "low", "time": 0, "score": 4294967296, "cardsLeft": 0,
                        "jokersLeft": 0, "moves": 1, "deal": "5"}]})",
                    "\"score\""},
        DamagedCase{"no_date",
                    R"({"format": "tarnwick-statistics", "version": 1, "games": [{"date": "yesterday",
                        "name": "A", "scoring": "low", "time": 0, "score": 4, "cardsLeft": 0,
                        "jokersLeft": 0, "moves": 1, "deal": "5"}]})",
                    "\"date\""}),
    [](const ::testing::TestParamInfo<DamagedCase>& p) { return std::string(p.param.name); });

TEST_F(StatisticsFileTest, DamageFoundByAnAppendIsSetAsideBeforeTheGameIsWritten)
{
    Spit(Path(), "{ not json");
    // Append meets the damage itself here, with no Read before it. The old bytes must be moved
    // away before the new file takes their name.
    const TStatisticsOutcome first = TStatisticsFile(folder).Append(Game(10));
    ASSERT_TRUE(first.bOk) << first.Error;
    ASSERT_NE(first.SetAsidePath, "");
    EXPECT_EQ(Slurp(first.SetAsidePath), "{ not json");
    // True here but false after a Read, because Append goes on to write a file. The notice to the
    // player changes with it.
    EXPECT_TRUE(first.bNewFileWritten);
    EXPECT_NE(SetAsideNotice(first).find("This game is the first one of a new statistics file"), std::string::npos)
        << SetAsideNotice(first);

    // Damaged again within the same second: a second name, the first file untouched.
    Spit(Path(), "[]");
    const TStatisticsOutcome second = TStatisticsFile(folder).Append(Game(20));
    ASSERT_NE(second.SetAsidePath, "");
    EXPECT_NE(second.SetAsidePath, first.SetAsidePath);
    EXPECT_EQ(Slurp(first.SetAsidePath), "{ not json");
    EXPECT_EQ(Slurp(second.SetAsidePath), "[]");
    std::vector<TGameRecord> read;
    TStatisticsFile(folder).Read(read);
    // Game(10) is missing because Spit wrote over the file that held it. Only the game appended
    // after the second damage remains.
    EXPECT_EQ(read, std::vector<TGameRecord>{Game(20)});
}

// ---------------------------------------------------------------- failures

TEST_F(StatisticsFileTest, AFolderThatCannotBeMadeFailsWithThePathAndChangesNothing)
{
    // A plain file stands where a parent folder is needed, so no folder can be made below it and
    // the system reports "Not a directory".
    Spit(folder + "/plain-file", "x");
    const TStatisticsFile file(folder + "/plain-file/tarnwick");
    const TStatisticsOutcome outcome = file.Append(Game(1));
    EXPECT_FALSE(outcome.bOk);
    EXPECT_NE(outcome.Error.find(file.Path()), std::string::npos) << outcome.Error;
    EXPECT_NE(outcome.Error.find("Not a directory"), std::string::npos) << outcome.Error;
    EXPECT_EQ(Slurp(folder + "/plain-file"), "x");
    EXPECT_FALSE(file.Clear().bOk);
}

TEST_F(StatisticsFileTest, SomethingUnreadableInThePlaceOfTheFileIsNeitherReplacedNorMoved)
{
    // A folder with the file's name exists but cannot be read as a file. Unlike removed
    // permissions, this also fails for a test run as root.
    mkdir(Path().c_str(), 0700);
    Spit(Path() + "/keep", "mine");
    const TStatisticsFile file(folder);
    std::vector<TGameRecord> read;
    const TStatisticsOutcome outcome = file.Read(read);
    EXPECT_FALSE(outcome.bOk);
    EXPECT_NE(outcome.Error.find("could not be read"), std::string::npos) << outcome.Error;
    EXPECT_FALSE(file.Append(Game(1)).bOk);
    EXPECT_EQ(Slurp(Path() + "/keep"), "mine");
    // One name in the folder means that neither a temporary file nor a copy set aside was left
    // behind by the failed Read and Append.
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"statistics.json"});
}

TEST(StatisticsFolder, FollowsXdgDataHomeElseTheHomeFolder)
{
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied before the first setenv, which may invalidate what getenv returned. From here on the
    // two pointers are only tested for null, to tell an unset variable from an empty one.
    const std::string xdg = savedXdg ? savedXdg : "";
    const std::string home = savedHome ? savedHome : "";

    setenv("HOME", "/home/ada", 1);
    setenv("XDG_DATA_HOME", "/data/ada", 1);
    EXPECT_EQ(TStatisticsFile::DefaultFolder(), "/data/ada/tarnwick");
    // A relative path is not to be used, by the XDG rules.
    setenv("XDG_DATA_HOME", "data", 1);
    EXPECT_EQ(TStatisticsFile::DefaultFolder(), "/home/ada/.local/share/tarnwick");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(TStatisticsFile::DefaultFolder(), "/home/ada/.local/share/tarnwick");
    EXPECT_EQ(TStatisticsFile("/x").Path(), "/x/statistics.json");

    // The environment belongs to the whole process, so it is put back for later tests. The checks
    // above are EXPECTs, which do not leave the function, so a failed one still gets here.
    savedXdg ? setenv("XDG_DATA_HOME", xdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}

// ---------------------------------------------------------------- summaries

TEST(StatisticsSummary, BestIsTheHighestInTheHighScoringGameAndTheLowestInTheLowScoring)
{
    // The two kinds are mixed, so each summary must pick out its own games. High has 300, 510 and
    // 120: 930 / 3 = 310. Low has -40, 25, -90 and 410: 305 / 4 = 76.25. The last game is the last
    // of its kind in the list, E for high and G for low, whatever its score.
    const std::vector<TGameRecord> games = {
        Game(300, true, "A"), Game(-40, false, "B"), Game(510, true, "C"),  Game(25, false, "D"),
        Game(120, true, "E"), Game(-90, false, "F"), Game(410, false, "G"),
    };
    const TStatistics stats = Summarize(games);

    EXPECT_EQ(stats.High.iGames, 3);
    EXPECT_EQ(stats.High.iBest, 510);
    EXPECT_DOUBLE_EQ(stats.High.Average, 310.0);
    EXPECT_EQ(stats.High.iLast, 120);
    std::vector<std::string> order;
    for (const TGameRecord& game : stats.High.Best)
        order.push_back(game.Name);
    EXPECT_EQ(order, (std::vector<std::string>{"C", "A", "E"}));

    EXPECT_EQ(stats.Low.iGames, 4);
    EXPECT_EQ(stats.Low.iBest, -90);
    EXPECT_DOUBLE_EQ(stats.Low.Average, 76.25);
    EXPECT_EQ(stats.Low.iLast, 410);
    order.clear();
    for (const TGameRecord& game : stats.Low.Best)
        order.push_back(game.Name);
    EXPECT_EQ(order, (std::vector<std::string>{"F", "B", "D", "G"}));
}

TEST(StatisticsSummary, TenBestAtMostAndTheEarlierOfEqualScoresFirst)
{
    std::vector<TGameRecord> games;
    // Games 0, 5, 10, 15 and 20 score 700 and the others score their own number. The five equal
    // scores come first in list order, then 24, 23, 22, 21 and 19; 20 is already among the 700s.
    // The count still covers all 25.
    for (int i = 0; i < 25; ++i)
        games.push_back(Game(i % 5 == 0 ? 700 : i, true, "game " + std::to_string(i)));
    const TStatistics stats = Summarize(games);
    ASSERT_EQ(stats.High.Best.size(), 10u);
    EXPECT_EQ(stats.High.iGames, 25);
    std::vector<std::string> order;
    for (const TGameRecord& game : stats.High.Best)
        order.push_back(game.Name);
    EXPECT_EQ(order, (std::vector<std::string>{"game 0", "game 5", "game 10", "game 15", "game 20", "game 24",
                                               "game 23", "game 22", "game 21", "game 19"}));
    EXPECT_EQ(stats.Low.iGames, 0);
    EXPECT_TRUE(stats.Low.Best.empty());
}

} // namespace
} // namespace tarnwick
