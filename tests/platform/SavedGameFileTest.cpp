// The saved game file: a game read back as written, files it did not write set
// aside with their bytes kept, writes refused with their reason, the folder
// the XDG rules name, and the termination signals heard through the pipe.
#include "SavedGameFile.h"
#include "TerminationSignal.h"

#include "FileBytes.h"
#include "game/Game.h"
#include "game/SelfPlay.h"

#include <gtest/gtest.h>

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick {
namespace {

using test::Exists;
using test::FolderNames;
using test::Slurp;
using test::Spit;

// A game of a few turns of every kind, as the window would keep it.
TSavedGame PlayedGame(int turns = 6)
{
    // Declared before the game, which is given its address, so the view is still alive when the
    // game is destroyed.
    test::TSelfPlayView view;
    TGame game(&view);
    // A fixed deal number, time choice 3 and scoring low; the damaged cases below search the saved
    // text for exactly these settings.
    game.NewGame({"Zoë O'Hara", 3, false}, 9160371562718238321u);
    test::SelfPlay(game, view, 7, turns);
    // The name and the time are fixed as well, and the offer is derived from the same journal that
    // is saved beside it, so the two agree.
    return {OfferFor(game.Journal(), "Zoë O'Hara", "2026-12-16T18:04:05Z"), game.Journal()};
}

class SavedGameFileTest : public ::testing::Test {
protected:
    std::string folder;

    void SetUp() override
    {
        char pattern[] = "/tmp/tarnwick-saved-game-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        // One test takes away the write permission, and without it the folder's entries could not
        // be deleted.
        chmod(folder.c_str(), 0700);
        std::system(("rm -rf '" + folder + "'").c_str());
    }
    // The caller of TSavedGameFile gives a folder; this is the file it keeps inside, needed here
    // to plant or inspect bytes directly.
    std::string Path() const { return folder + "/saved-game"; }
};

TEST_F(SavedGameFileTest, AGameReadsBackAsWrittenInAPrivateFolder)
{
    const TSavedGame game = PlayedGame();
    ASSERT_EQ(game.Offer.iTurns, 6);
    EXPECT_FALSE(game.Offer.bHighScoring);
    EXPECT_EQ(game.Offer.iTimeChoice, 3);

    // Neither level of this path exists yet, so the write has to create both.
    const TSavedGameFile file(folder + "/state/tarnwick");
    ASSERT_TRUE(file.Write(game)) << file.Write(game).Reason();
    struct stat info {};
    ASSERT_EQ(stat((folder + "/state/tarnwick").c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "a new state folder is the user's alone";
    EXPECT_EQ(FolderNames(folder + "/state/tarnwick"), std::vector<std::string>{"saved-game"}) << "no temporary left";

    const TSavedGameRead read = file.Read();
    ASSERT_EQ(read.Kind, TSavedGameRead::Read) << read.Message;
    EXPECT_EQ(read.Game, game);
    // This number is far above 2^53, so it would not come back exact if it passed through a double
    // on the way.
    EXPECT_EQ(read.Game.Offer.Deal, 9160371562718238321u);

    // Written again over itself (the next turn), and removed after the game.
    const TSavedGame longer = PlayedGame(9);
    ASSERT_TRUE(file.Write(longer));
    EXPECT_EQ(file.Read().Game, longer);
    EXPECT_TRUE(file.Remove());
    EXPECT_FALSE(Exists(file.Path()));
    // A missing file is its own answer, distinct from a damaged one, and gives nothing to set
    // aside.
    EXPECT_EQ(file.Read().Kind, TSavedGameRead::None);
    EXPECT_TRUE(file.Remove()) << "nothing to remove is no failure";
}

TEST_F(SavedGameFileTest, ANameCannotBreakTheLines)
{
    TSavedGame game = PlayedGame(2);
    // Stored as it is, this name would add a second turns line to a text that is read line by
    // line.
    game.Offer.Name = "Ada\nturns 99\r";
    ASSERT_TRUE(TSavedGameFile(folder).Write(game));
    const TSavedGameRead read = TSavedGameFile(folder).Read();
    ASSERT_EQ(read.Kind, TSavedGameRead::Read) << read.Message;
    // Both line break characters become blanks; the last blank stands for the "\r".
    EXPECT_EQ(read.Game.Offer.Name, "Ada turns 99 ");
    EXPECT_EQ(read.Game.Offer.iTurns, 2);
}

struct DamagedCase {
    const char* name;
    // Makes the damaged bytes out of a good text. A plain function pointer suffices because the
    // lambdas in the table capture nothing.
    std::string (*bytes)(const std::string& good);
    const char* problem; // words of the reason given
};

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    // Changes the first match. If `from` is missing, find gives npos and replace throws
    // out_of_range, so a row that no longer fits the format fails loudly and does not pass on an
    // undamaged text.
    text.replace(text.find(from), from.size(), to);
    return text;
}

// The rows that edit a good text depend on the game it is made from: "turns 3" needs a game of
// three turns, and "scoring low" followed by "time 3" needs the settings in PlayedGame. Raising
// the turns to 4 leaves each line well formed, so it is caught by comparing them with the journal.
const DamagedCase DamagedCases[] = {
    {"empty", [](const std::string&) { return std::string(); }, "empty"},
    {"cut in the journal", [](const std::string& good) { return good.substr(0, good.size() - 40); },
     "middle of a line"},
    {"cut after a line", [](const std::string& good) { return good.substr(0, good.find("left ")); }, "cut short"},
    {"foreign", [](const std::string&) { return std::string("[Player Info]\nName=Ada\n"); }, "not a saved game"},
    {"binary",
     [](const std::string&) {
         // The literal is split because a hex escape takes in all hex digits that follow, and the
         // E of ELF is one. The length 8 keeps the zero byte and what comes after it.
         return std::string("\x7f"
                            "ELF\0\x01\x02\n",
                            8);
     },
     "not a saved game"},
    {"future version",
     [](const std::string& good) { return Replace(good, "tarnwick-saved-game 1", "tarnwick-saved-game 2"); },
     "newer version"},
    {"no version",
     [](const std::string& good) { return Replace(good, "tarnwick-saved-game 1", "tarnwick-saved-game"); },
     "not a saved game"},
    {"turns changed by hand", [](const std::string& good) { return Replace(good, "\nturns 3", "\nturns 4"); },
     "do not agree"},
    {"keys out of order",
     [](const std::string& good) { return Replace(good, "scoring low\ntime 3", "time 3\nscoring low"); },
     "is not \"scoring\""},
    {"journal damaged", [](const std::string& good) { return Replace(good, "\"version\":1", "\"version\":7"); },
     "journal is damaged"},
    {"a line added", [](const std::string& good) { return good + "more 1\n"; }, "more lines"},
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class DamagedFile : public SavedGameFileTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFile, IsSetAsideWithItsBytesAndTheReason)
{
    const DamagedCase& c = GetParam();
    const std::string good = SavedGameText(PlayedGame(3));
    const std::string bytes = c.bytes(good);
    Spit(Path(), bytes);

    const TSavedGameRead read = TSavedGameFile(folder).Read();
    ASSERT_EQ(read.Kind, TSavedGameRead::SetAside);
    EXPECT_NE(read.Message.find(c.problem), std::string::npos) << read.Message;
    EXPECT_FALSE(Exists(Path()));
    // rfind with position 0 can match at the very start alone, which makes this a test for the
    // prefix.
    ASSERT_EQ(read.SetAsidePath.rfind(Path() + ".damaged-", 0), 0u) << read.SetAsidePath;
    EXPECT_EQ(Slurp(read.SetAsidePath), bytes) << "the bytes are kept, never changed";
    EXPECT_NE(read.Message.find(read.SetAsidePath), std::string::npos) << "the player is told where";

    // A second damaged file in the same second goes beside the first.
    Spit(Path(), bytes);
    const TSavedGameRead again = TSavedGameFile(folder).Read();
    EXPECT_NE(again.SetAsidePath, read.SetAsidePath);
    // Both set-aside files and nothing else: the second neither replaced the first nor stayed
    // under the original name.
    EXPECT_EQ(FolderNames(folder).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFile, ::testing::ValuesIn(DamagedCases),
                         [](const ::testing::TestParamInfo<DamagedCase>& param) {
                             std::string name = param.param.name;
                             // gtest allows letters, digits and underscores in a name, so "cut in
                             // the journal" becomes cut_in_the_journal. The cast below matters
                             // because isalnum is undefined for negative char values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST_F(SavedGameFileTest, AFolderInItsPlaceIsSetAsideToo)
{
    ASSERT_EQ(mkdir(Path().c_str(), 0700), 0);
    // Found again under the new path below, which shows that the folder is moved with its content.
    Spit(Path() + "/inside", "kept");
    const TSavedGameRead read = TSavedGameFile(folder).Read();
    ASSERT_EQ(read.Kind, TSavedGameRead::SetAside);
    EXPECT_EQ(Slurp(read.SetAsidePath + "/inside"), "kept");
}

TEST_F(SavedGameFileTest, AWriteThatCannotBeDoneGivesItsReason)
{
    // A file where the state folder should be refuses for everyone, root included.
    Spit(folder + "/state", "not a folder");
    const TFileResult written = TSavedGameFile(folder + "/state/tarnwick").Write(PlayedGame(1));
    EXPECT_FALSE(written);
    EXPECT_EQ(written.Reason(), "Not a directory");

    // Root is not held back by permission bits, so these checks would fail for it and are skipped.
    if (geteuid() != 0) {
        ASSERT_EQ(chmod(folder.c_str(), 0500), 0);
        const TFileResult refused = TSavedGameFile(folder).Write(PlayedGame(1));
        EXPECT_FALSE(refused);
        EXPECT_EQ(refused.Reason(), "Permission denied");
        // A damaged file in a folder that cannot change stays where it is, and the player is told.
        ASSERT_EQ(chmod(folder.c_str(), 0700), 0);
        // The folder is opened just long enough to plant the file, then closed again, so that
        // reading works but renaming does not.
        Spit(Path(), "junk\n");
        ASSERT_EQ(chmod(folder.c_str(), 0500), 0);
        const TSavedGameRead read = TSavedGameFile(folder).Read();
        EXPECT_EQ(read.Kind, TSavedGameRead::SetAside);
        // An empty path is how a caller learns that the file could not be moved, although the kind
        // is still SetAside.
        EXPECT_EQ(read.SetAsidePath, "");
        EXPECT_NE(read.Message.find("Permission denied"), std::string::npos) << read.Message;
        EXPECT_EQ(Slurp(Path()), "junk\n");
    }
}

TEST(SavedGameFolder, FollowsXdgStateHomeOnlyWhenAbsolute)
{
    const char* oldState = std::getenv("XDG_STATE_HOME");
    // Copied before the first setenv, which may invalidate the pointer. After that oldState serves
    // only to tell whether the variable was set.
    const std::string keptState = oldState ? oldState : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/ada", 1);
    const struct {
        const char* state; // nullptr: unset
        const char* folder;
    } cases[] = {
        {"/var/state", "/var/state/tarnwick"},
        {"relative/state", "/home/ada/.local/state/tarnwick"},
        {"", "/home/ada/.local/state/tarnwick"},
        {nullptr, "/home/ada/.local/state/tarnwick"},
    };
    // An empty or relative value must lead to the same folder below HOME as an unset one.
    for (const auto& c : cases) {
        if (c.state)
            setenv("XDG_STATE_HOME", c.state, 1);
        else
            unsetenv("XDG_STATE_HOME");
        EXPECT_EQ(TSavedGameFile::DefaultFolder(), c.folder) << (c.state ? c.state : "unset");
    }
    setenv("HOME", home.c_str(), 1);
    if (oldState)
        setenv("XDG_STATE_HOME", keptState.c_str(), 1);
    else
        unsetenv("XDG_STATE_HOME");
}

TEST(TerminationSignal, SigtermAndSighupArriveAsBytesOnThePipe)
{
    ASSERT_TRUE(TTerminationSignal::Install());
    ASSERT_TRUE(TTerminationSignal::Install()) << "a second install is harmless";
    // Zero means that no signal is waiting, and the call returns without blocking.
    EXPECT_EQ(TTerminationSignal::Take(), 0);
    for (const int signalNumber : {SIGTERM, SIGHUP}) {
        // raise returns after the handler has run in this thread, so the byte is already in the
        // pipe and the poll below can use a timeout of 0. Without the installed handler either
        // signal would end the test program.
        ASSERT_EQ(raise(signalNumber), 0);
        pollfd watch{TTerminationSignal::ReadEnd(), POLLIN, 0};
        ASSERT_EQ(poll(&watch, 1, 0), 1) << "readable at once: the notifier wakes";
        EXPECT_EQ(TTerminationSignal::Take(), signalNumber);
        // The first Take has emptied the pipe: one signal leaves one byte, which is reported once.
        EXPECT_EQ(TTerminationSignal::Take(), 0);
    }
}

} // namespace
} // namespace tarnwick
