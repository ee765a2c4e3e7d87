// The settings file as the profile service reads and writes it: what counts as
// a section, a key and a number, what a write keeps of the rest of the file,
// where a bare name lives, and what it tells when the file is broken or
// refuses (the reading and replacing themselves: FileStoreTest).

#include "ProfileFile.h"
#include "FileBytes.h"
#include "SettingsFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include <sys/stat.h>

using namespace tarnwick;
namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- text

struct TReadCase {
    // Ends up as the suffix of the test's name through the lambda at the end of the table, so it
    // must be unique and hold letters, digits or underscores.
    const char* Name;
    // A std::string and not a char pointer, because rows built from Junk hold zero bytes that
    // would end a C string early.
    std::string Bytes;
    const char* Section;
    const char* Key;
    // nullopt means no such key was found. An empty string means the key is there with nothing
    // after its '=', as in the row EmptyValue.
    std::optional<std::string> Expected;
};

// gtest finds this overload by the argument's type and prints the row's name with a failure
// instead of dumping the whole struct.
void PrintTo(const TReadCase& c, std::ostream* out)
{
    *out << c.Name;
}

class ProfileTextRead : public testing::TestWithParam<TReadCase> {};

TEST_P(ProfileTextRead, FindsTheValue)
{
    const TReadCase& c = GetParam();
    EXPECT_EQ(TProfileText::Parse(c.Bytes).Read(c.Section, c.Key), c.Expected);
}

// The length is given because the first byte is zero; without it the string would come out empty.
// The bytes include an unclosed '[', an '=' and a line feed, so the junk looks partly like a
// header and spans two lines.
const std::string Junk("\x00\xff\xfe[\x01=\x02\n\x80\x81\x82", 11);

// Blanks around a section, key or value are dropped, and one pair of quotes shields them: the
// value "  Ada " in quotes keeps its three blanks. Of two equal keys the first counts, yet a
// section may go on in a later block. A header without ']' still opens a section, which closes the
// one before. A 5000 character line yields no key at all, not a shortened value, and reading goes
// on properly at the next line.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileTextRead,
    testing::Values(
        TReadCase{"Lf", "[Player Info]\nName=Ada\n", "Player Info", "Name", "Ada"},
        TReadCase{"CrLf", "[Player Info]\r\nName=Ada\r\nLast Game Type=2\r\n", "Player Info", "Last Game Type", "2"},
        TReadCase{"NoFinalLineBreak", "[Player Info]\nName=Ada", "Player Info", "Name", "Ada"},
        TReadCase{"SectionAndKeyIgnoreCase", "[PLAYER INFO]\nnAmE=Ada\n", "Player Info", "Name", "Ada"},
        TReadCase{"BlanksAroundNamesAndValue", "[ Player Info ]\n  Last Game Type  =  3 \n", "Player Info",
                  "Last Game Type", "3"},
        TReadCase{"KeyWithBlanksIsNotAnotherKey", "[Player Info]\nLast Game Type=2\n", "Player Info", "Game Type",
                  std::nullopt},
        TReadCase{"KeyOfAnotherSection", "[Game Options]\nName=Ada\n[Player Info]\nX=1\n", "Player Info", "Name",
                  std::nullopt},
        TReadCase{"KeyBeforeAnySection", "Name=Ada\n[Player Info]\n", "Player Info", "Name", std::nullopt},
        TReadCase{"FirstOfTwoKeys", "[Player Info]\nName=Ada\nName=Bob\n", "Player Info", "Name", "Ada"},
        TReadCase{"SecondBlockOfTheSection", "[Player Info]\nA=1\n[Other]\n[player info]\nName=Bob\n", "Player Info",
                  "Name", "Bob"},
        TReadCase{"CommentIsNoKey", "[Player Info]\n;Name=Ada\n#Name=Bob\n", "Player Info", "Name", std::nullopt},
        TReadCase{"QuotesAroundValue", "[Player Info]\nName=\"  Ada \"\n", "Player Info", "Name", "  Ada "},
        TReadCase{"EmptyValue", "[Player Info]\nName=\n", "Player Info", "Name", ""},
        TReadCase{"ByteOrderMark", "\xEF\xBB\xBF[Player Info]\r\nName=Ada\r\n", "Player Info", "Name", "Ada"},
        TReadCase{"LoneCrEndsTheLastLine", "[Player Info]\nName=Ada\r", "Player Info", "Name", "Ada"},
        TReadCase{"UnclosedHeaderRunsToTheLineEnd", "[Player Info \r\nName=Ada\r\n", "Player Info", "Name", "Ada"},
        TReadCase{"UnclosedHeaderEndsTheSectionBefore", "[Player Info]\n[Other\nName=Ada\n", "Player Info", "Name",
                  std::nullopt},
        TReadCase{"BinaryJunkAround", Junk + "\n[Player Info]\n" + Junk + "\nName=Ada\n" + Junk, "Player Info", "Name",
                  "Ada"},
        TReadCase{"OverlongLineIsNoKey", "[Player Info]\nName=" + std::string(5000, 'x') + "\n", "Player Info", "Name",
                  std::nullopt},
        TReadCase{"OverlongLineKeepsTheNextKey", "[Player Info]\n;" + std::string(100000, 'x') + "\nName=Ada\n",
                  "Player Info", "Name", "Ada"},
        TReadCase{"Empty", "", "Player Info", "Name", std::nullopt}),
    [](const testing::TestParamInfo<TReadCase>& row) { return std::string(row.param.Name); });

struct TIntCase {
    const char* Text;
    // Rows whose text is no valid number hold -77, the default the test passes in. No valid row
    // has that value, so a returned default can't be mistaken for a parsed number.
    int Expected;
};

class ProfileInt : public testing::TestWithParam<TIntCase> {};

TEST_P(ProfileInt, ReadsDecimalAndHexOrTheDefault)
{
    // The text is printed between quotes so that a failing row with blanks or an empty text can
    // still be recognised.
    EXPECT_EQ(ParseProfileInt(GetParam().Text, -77), GetParam().Expected) << '"' << GetParam().Text << '"';
}

// The whole text has to be a number, so "12abc" gives the default and not 12. The rows also sit on
// both sides of the int range: 2147483647 is read, while 2147483648 gives the default and is
// neither clamped nor wrapped. The lowest int is spelled as -2147483647 - 1 because 2147483648 is
// not an int literal, and negating it would give a wider type.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileInt,
                         testing::Values(TIntCase{"2", 2}, TIntCase{" 3 ", 3}, TIntCase{"-1", -1}, TIntCase{"+4", 4},
                                         TIntCase{"0x1F", 31}, TIntCase{"0XfF", 255},
                                         TIntCase{"2147483647", 2147483647}, TIntCase{"-2147483648", -2147483647 - 1},
                                         TIntCase{"0x7fffffff", 2147483647}, TIntCase{"2147483648", -77},
                                         TIntCase{"99999999999999999999999999", -77}, TIntCase{"0x100000000", -77},
                                         TIntCase{"0x", -77}, TIntCase{"0x-1", -77}, TIntCase{"12abc", -77},
                                         TIntCase{"1.5", -77}, TIntCase{"", -77}, TIntCase{"--1", -77},
                                         TIntCase{"one", -77}, TIntCase{"\xff\xfe", -77}));

struct TWriteCase {
    const char* Name;
    std::string Before;
    const char* Section;
    const char* Key;
    const char* Value;
    // The complete expected text, line endings included, so a row also fixes which bytes must stay
    // as they were.
    std::string After;
};

void PrintTo(const TWriteCase& c, std::ostream* out)
{
    *out << c.Name;
}

class ProfileTextWrite : public testing::TestWithParam<TWriteCase> {};

TEST_P(ProfileTextWrite, ChangesOnlyTheKey)
{
    const TWriteCase& c = GetParam();
    TProfileText text = TProfileText::Parse(c.Before);
    text.Write(c.Section, c.Key, c.Value);
    // Comparing all the bytes catches damage anywhere in the text, which reading the one key back
    // would miss.
    EXPECT_EQ(text.Bytes(), c.After);
    // The bytes are parsed afresh, since that is what a later reader of the file sees; asking
    // `text` itself would not prove that the written line can be understood again.
    EXPECT_EQ(TProfileText::Parse(text.Bytes()).Read(c.Section, c.Key), std::string(c.Value));
}

// A replaced value leaves the key's spelling and the blanks around '=' alone: "NAME = Bob" becomes
// "NAME = Ada". A new key goes after the last line of its section but before the blank line that
// parts it from the next. A new section is set off by a blank line, and a missing final line break
// is supplied first. That is why "x=1\r" grows to "x=1\r\n\n": one line feed ends the line, the
// other makes the blank line. A value that already looks quoted gets a second pair, as reading
// strips one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileTextWrite,
    testing::Values(
        TWriteCase{"NewFile", "", "Player Info", "Name", "Ada", "[Player Info]\nName=Ada\n"},
        TWriteCase{"ReplacesValueKeepsSpellingAndCrLf",
                   "; mine\r\n[PLAYER INFO]\r\n  NAME = Bob\r\nLast Game Type=1\r\n", "Player Info", "Name", "Ada",
                   "; mine\r\n[PLAYER INFO]\r\n  NAME = Ada\r\nLast Game Type=1\r\n"},
        TWriteCase{"AddsKeyAtTheEndOfItsSection", "[Player Info]\nName=Ada\n\n[Game Options]\nDeck Image=3\n",
                   "Player Info", "Last Game Type", "2",
                   "[Player Info]\nName=Ada\nLast Game Type=2\n\n[Game Options]\nDeck Image=3\n"},
        TWriteCase{"AddsSectionAfterOthers", "[Other]\nx=1", "Game Options", "Game Type", "2",
                   "[Other]\nx=1\n\n[Game Options]\nGame Type=2\n"},
        TWriteCase{"CrLfFileGetsCrLfLines", "[Other]\r\nx=1\r\n", "Player Info", "Name", "Ada",
                   "[Other]\r\nx=1\r\n\r\n[Player Info]\r\nName=Ada\r\n"},
        TWriteCase{"KeepsJunkAndOverlongLines", Junk + "\n[Player Info]\n" + std::string(5000, 'y') + "\n",
                   "Player Info", "Name", "Ada", Junk + "\n[Player Info]\n" + std::string(5000, 'y') + "\nName=Ada\n"},
        TWriteCase{"LineAfterALoneCrAtTheEnd", "[Other]\nx=1\r", "Player Info", "Name", "Ada",
                   "[Other]\nx=1\r\n\n[Player Info]\nName=Ada\n"},
        TWriteCase{"KeyBeforeALoneCrAtTheEnd", "[Other]\r\nx=1\r", "Other", "x", "2", "[Other]\r\nx=2\r"},
        TWriteCase{"OnlyALoneCr", "x=1\r", "Other", "x", "2", "x=1\r\n\n[Other]\nx=2\n"},
        TWriteCase{"UnclosedHeaderGetsNoSecondSection", "[Game Options\nDeck Image=3\n", "Game Options", "Game Type",
                   "2", "[Game Options\nDeck Image=3\nGame Type=2\n"},
        TWriteCase{"BlanksKeptByQuotes", "", "Player Info", "Name", "  ", "[Player Info]\nName=\"  \"\n"},
        TWriteCase{"QuotedLookKeptByQuotes", "", "Player Info", "Name", "\"Al\"", "[Player Info]\nName=\"\"Al\"\"\n"}),
    [](const testing::TestParamInfo<TWriteCase>& row) { return std::string(row.param.Name); });

TEST(ProfileTextWrite, LineBreaksInAValueCannotAddKeys)
{
    TProfileText text;
    // Written unchanged, this value would start a section of its own and set the scoring choice
    // there.
    text.Write("Player Info", "Name", "Ada\r\n[Game Options]\nGame Type=2");
    EXPECT_EQ(text.Read("Game Options", "Game Type"), std::nullopt);
    // Each line break character turns into one blank, so "\r\n" leaves two blanks after Ada and
    // the single "\n" leaves one before Game Type.
    EXPECT_EQ(text.Read("Player Info", "Name"), "Ada  [Game Options] Game Type=2");
}

// Texts stitched from the pieces profile files are made of, in every order:
// a write sets its key and disturbs no other key, and writing again changes nothing.
TEST(ProfileTextWrite, RandomTextsKeepEveryOtherKey)
{
    // The zero byte is built with a count because the literal "\0" would convert to an empty
    // string. Section and key names appear in two spellings so that matching without regard to
    // case is exercised too.
    const std::vector<std::string> pieces = {"[",           "]",
                                             "=",           "\r\n",
                                             "\n",          "\r",
                                             ";",           "#",
                                             " ",           "\t",
                                             "\"",          "Player Info",
                                             "PLAYER info", "Game Options",
                                             "Name",        "nAME",
                                             "Game Type",   "Last Game Type",
                                             "x",           "0x1F",
                                             "\xff\xfe",    std::string(1, '\0'),
                                             "\xEF\xBB\xBF"};
    // Each pair can be put together from the pieces above, so a random text may already hold the
    // key, hold it twice or lack it.
    const std::pair<const char*, const char*> keys[] = {{"Player Info", "Name"},
                                                        {"Player Info", "Last Game Type"},
                                                        {"Game Options", "Game Type"},
                                                        {"x", "x"}};
    // The seed is fixed and the generator's sequence is laid down by the C++ standard, so a
    // failing round comes back on the next run. Taking remainders keeps it so on other libraries,
    // where the results of the standard distributions may differ.
    std::mt19937 random(20261215);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        // Between 0 and 39 pieces; 0 gives the empty file.
        const int count = static_cast<int>(random() % 40);
        for (int i = 0; i < count; ++i)
            bytes += pieces[random() % pieces.size()];
        const auto& [section, key] = keys[random() % std::size(keys)];
        // About one value in four has blanks at both ends, which survive a reread only if the
        // write puts quotes around them.
        const std::string value = random() % 4 == 0 ? " padded " : std::to_string(random() % 100);

        const TProfileText before = TProfileText::Parse(bytes);
        // The write works on a copy, so `before` stays available as the yardstick for the other
        // keys.
        TProfileText after = before;
        after.Write(section, key, value);
        ASSERT_EQ(after.Read(section, key), value) << testing::PrintToString(bytes);
        for (const auto& [otherSection, otherKey] : keys) {
            // Wrapping in string_view compares the characters; comparing the bare pointers would
            // compare addresses. The key just written is skipped because it was meant to change.
            if (std::string_view(otherSection) == section && std::string_view(otherKey) == key)
                continue;
            // Comparing optionals also covers absent keys: one that was missing before the write
            // must still be missing after it.
            ASSERT_EQ(after.Read(otherSection, otherKey), before.Read(otherSection, otherKey))
                << testing::PrintToString(bytes) << " writing " << section << "/" << key;
        }
        const TProfileText reread = TProfileText::Parse(after.Bytes());
        ASSERT_EQ(reread.Read(section, key), value) << testing::PrintToString(bytes);
        TProfileText again = reread;
        again.Write(section, key, value);
        // Storing the same value once more must not add a line, a blank or a further pair of
        // quotes, or the file would grow with every save.
        ASSERT_EQ(again.Bytes(), after.Bytes()) << testing::PrintToString(bytes);
    }
}

// ---------------------------------------------------------------- files

using test::Slurp;
using test::Spit;

// A private configuration folder per test, named by $XDG_CONFIG_HOME.
class ProfileFiles : public testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, because mkdtemp replaces the X characters in place with the name it
        // picked.
        char pattern[] = "/tmp/tarnwick-profile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        // The folder is named here but not made. Tests that put a file there first create it
        // themselves; the others rely on the write to make it.
        config_ = root_ / "config";
        const char* old = std::getenv("XDG_CONFIG_HOME");
        // Copied at once, since the setenv below may invalidate the pointer that getenv returned.
        if (old)
            oldXdg_ = old;
        setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    }
    void TearDown() override
    {
        // Unset and set to an empty text are different states of the environment, so a variable
        // that was absent is removed again and not set to "".
        if (oldXdg_)
            setenv("XDG_CONFIG_HOME", oldXdg_->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        fs::remove_all(root_);
    }
    // Files in the folder other than `except`: a temporary file left behind shows here.
    int OtherFiles(const std::string& except) const
    {
        // Iterating throws if the folder does not exist, so this is for use after something has
        // been made there.
        int count = 0;
        for (const auto& entry : fs::directory_iterator(config_))
            if (entry.path().filename() != except)
                ++count;
        return count;
    }

    fs::path root_;
    fs::path config_;
    std::optional<std::string> oldXdg_;
};

TEST_F(ProfileFiles, BareNameLivesInTheConfigFolderAndIsMadeThere)
{
    EXPECT_EQ(ProfilePath("Tarnwick.ini"), (config_ / "Tarnwick.ini").string());
    // Neither the file nor its folder exists at this point; the write has to make both.
    WriteProfileString("Player Info", "Name", "Ada", "Tarnwick.ini");
    EXPECT_EQ(Slurp(config_ / "Tarnwick.ini"), "[Player Info]\nName=Ada\n");
    EXPECT_EQ(ReadProfileString("Player Info", "Name", "", "Tarnwick.ini"), "Ada");
}

TEST_F(ProfileFiles, WithoutXdgTheFolderIsDotConfigInHome)
{
    unsetenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::string oldHome = home ? home : "";
    setenv("HOME", root_.c_str(), 1);
    EXPECT_EQ(ProfilePath("Tarnwick.ini"), (root_ / ".config" / "Tarnwick.ini").string());
    // The XDG rules accept absolute paths alone, so a relative one must give the same result as an
    // unset variable.
    setenv("XDG_CONFIG_HOME", "relative/paths/are/ignored", 1);
    EXPECT_EQ(ProfilePath("Tarnwick.ini"), (root_ / ".config" / "Tarnwick.ini").string());
    // TearDown puts back XDG_CONFIG_HOME but knows nothing of HOME, so it is restored here. The
    // checks above are EXPECTs, which let the test run on to this line when they fail.
    setenv("HOME", oldHome.c_str(), 1);
}

TEST_F(ProfileFiles, UpperCaseFileIsTheSameFile)
{
    fs::create_directories(config_);
    Spit(config_ / "TARNWICK.INI", "[PLAYER INFO]\r\nNAME=Ada\r\n");
    EXPECT_EQ(TSettingsFile::ReadSetupKeys().Name, "Ada");
    TSettingsFile::WriteDeckImage(4);
    // On a file system that tells case apart, a second file would hide the settings of the first,
    // so the write must go to the spelling already there.
    EXPECT_FALSE(fs::exists(config_ / "Tarnwick.ini"));
    // The added section takes over the CRLF endings of the existing file.
    EXPECT_EQ(Slurp(config_ / "TARNWICK.INI"), "[PLAYER INFO]\r\nNAME=Ada\r\n\r\n[Game Options]\r\nDeck Image=4\r\n");
    EXPECT_EQ(TSettingsFile::ReadDeckImage(), 4);
    // Both spellings present: the one asked for wins.
    Spit(config_ / "Tarnwick.ini", "[Player Info]\nName=Bob\n");
    EXPECT_EQ(ReadProfileString("Player Info", "Name", "", "Tarnwick.ini"), "Bob");
}

TEST_F(ProfileFiles, SettingsRoundTrip)
{
    // No file exists yet, so these four values are the defaults.
    const TSetupKeys first = TSettingsFile::ReadSetupKeys();
    EXPECT_EQ(first.Name, "");
    EXPECT_EQ(first.iLastGameType, 0);
    EXPECT_EQ(first.iDeckImage, 1);
    EXPECT_EQ(first.iGameType, 1);

    // Names chosen to strain the format: blanks at the ends, letters beyond ASCII, the characters
    // '=', ';', '[' and ']', and a name that carries its own quotes.
    const std::string names[] = {"Sixteen chars ok", "  blanks  ", "Zoë Ünal", "a=b;c[d]", "\"quoted\""};
    for (const std::string& name : names) {
        TSettingsFile::WriteStartChoice(name, 3, 2);
        TSettingsFile::WriteDeckImage(10);
        const TSetupKeys keys = TSettingsFile::ReadSetupKeys();
        EXPECT_EQ(keys.Name, name);
        EXPECT_EQ(keys.iLastGameType, 3);
        EXPECT_EQ(keys.iGameType, 2);
        EXPECT_EQ(keys.iDeckImage, 10);
    }
    // Writes the name and the last game type alone. The 2 expected below for iGameType is left
    // over from the last round of the loop.
    TSettingsFile::WritePlayerInfo("", 1);
    const TSetupKeys keys = TSettingsFile::ReadSetupKeys();
    EXPECT_EQ(keys.Name, "");
    EXPECT_EQ(keys.iLastGameType, 1);
    EXPECT_EQ(keys.iGameType, 2) << "the quit path never stores the scoring choice";
    EXPECT_EQ(OtherFiles("Tarnwick.ini"), 0);
}

TEST_F(ProfileFiles, WriteKeepsOtherSectionsKeysAndComments)
{
    fs::create_directories(config_);
    const std::string before = "; Tarnwick settings\r\n[Window]\r\nLeft=10\r\n\r\n[Player Info]\r\nName=Bob\r\n"
                               "Colour=blue\r\n; end\r\n";
    Spit(config_ / "Tarnwick.ini", before);
    TSettingsFile::WritePlayerInfo("Ada", 2);
    // Name exists and is changed where it stands. Last Game Type is new and goes to the end of its
    // section, which here lies after the "; end" comment, as a comment does not close a section.
    EXPECT_EQ(Slurp(config_ / "Tarnwick.ini"),
              "; Tarnwick settings\r\n[Window]\r\nLeft=10\r\n\r\n[Player Info]\r\nName=Ada\r\n"
              "Colour=blue\r\n; end\r\nLast Game Type=2\r\n");
}

TEST_F(ProfileFiles, BrokenFilesReadAsDefaults)
{
    fs::create_directories(config_);
    // The second text spoils each setting differently: an overlong line, a number beyond int, "0x"
    // without digits and an exponent. The third ends in a perfectly good section, which must not
    // be read because the file is over the size limit.
    const std::string cases[] = {
        Junk + Junk,
        "[Player Info]\nName=" + std::string(10000, 'n') +
            "\nLast Game Type=99999999999999999999\n"
            "[Game Options]\nDeck Image=0x\nGame Type=1e3\n",
        std::string(TProfileFile::MaxFileSize + 1, '\n') + "[Player Info]\nName=Ada\n",
    };
    for (const std::string& bytes : cases) {
        Spit(config_ / "Tarnwick.ini", bytes);
        const TSetupKeys keys = TSettingsFile::ReadSetupKeys();
        EXPECT_EQ(keys.Name, "");
        EXPECT_EQ(keys.iLastGameType, 0);
        EXPECT_EQ(keys.iDeckImage, 1);
        EXPECT_EQ(keys.iGameType, 1);
    }
}

// A time choice the dialog does not offer reads as the default, like every
// other bad value, so it is never written back.
TEST_F(ProfileFiles, TimeChoiceOutsideTheFourReadsAsUnlimited)
{
    fs::create_directories(config_);
    // The rows -1 and 4 lie just outside the accepted range of 0 to 3. "0x2" shows that the range
    // is checked on the parsed number, not on its spelling.
    const std::pair<const char*, int> cases[] = {{"-1", 0}, {"4", 0}, {"99", 0},  {"-2147483648", 0},
                                                 {"0", 0},  {"3", 3}, {"0x2", 2}, {"1", 1}};
    for (const auto& [stored, read] : cases) {
        Spit(config_ / "Tarnwick.ini", std::string("[Player Info]\nLast Game Type=") + stored + "\n");
        EXPECT_EQ(TSettingsFile::ReadSetupKeys().iLastGameType, read) << stored;
    }
}

TEST_F(ProfileFiles, FailedWriteIsToldOncePerCause)
{
    // A folder bearing the file's name makes the write fail, for root as well.
    fs::create_directories(config_ / "Tarnwick.ini");
    TSettingsWriteNotice notice;
    // Tries the write and hands back what the notice makes of the error: a text to show, or
    // nullopt when this cause was already told. The notice is captured by reference, so it
    // remembers causes between calls.
    const auto tell = [&] {
        try {
            TSettingsFile::WriteDeckImage(2);
        } catch (const TProfileWriteError& error) {
            return notice.Text(error);
        }
        // ADD_FAILURE and not FAIL, because FAIL returns without a value and this lambda has to
        // return one.
        ADD_FAILURE() << "the write must be refused";
        return std::optional<std::string>();
    };
    const std::optional<std::string> first = tell();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, "Unable to write to " + (config_ / "Tarnwick.ini").string() +
                          ": Is a directory\n\nThe settings of this game will not be kept.");
    EXPECT_EQ(tell(), std::nullopt) << "the same cause again";

    // Another cause is told again.
    fs::remove(config_ / "Tarnwick.ini");
    // One byte over the limit, so the write now fails for its size and no longer because of a
    // folder.
    Spit(config_ / "Tarnwick.ini", std::string(TProfileFile::MaxFileSize + 1, ';'));
    const std::optional<std::string> second = tell();
    ASSERT_TRUE(second);
    EXPECT_NE(second->find(": it is too large to be read"), std::string::npos) << *second;
}

TEST_F(ProfileFiles, OversizedFileIsNeverReplaced)
{
    fs::create_directories(config_);
    const std::string big(TProfileFile::MaxFileSize + 10, ';');
    Spit(config_ / "Tarnwick.ini", big);
    EXPECT_THROW(TSettingsFile::WriteDeckImage(2), TProfileWriteError);
    // A write must carry over the rest of the file, which it can't do for content it refuses to
    // read, so the file has to stay byte for byte as it was.
    EXPECT_EQ(Slurp(config_ / "Tarnwick.ini"), big);
}

TEST_F(ProfileFiles, DirectoryInPlaceOfTheFile)
{
    // The inner folder keeps the outer one from being empty, and its survival is checked at the
    // end.
    fs::create_directories(config_ / "Tarnwick.ini" / "inside");
    const TSetupKeys keys = TSettingsFile::ReadSetupKeys();
    EXPECT_EQ(keys.Name, "");
    EXPECT_EQ(keys.iGameType, 1);
    try {
        TSettingsFile::WritePlayerInfo("Ada", 1);
        FAIL() << "a directory cannot be replaced by the settings";
    } catch (const TProfileWriteError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Unable to write to " + (config_ / "Tarnwick.ini").string() + ": Is a directory");
    }
    EXPECT_TRUE(fs::is_directory(config_ / "Tarnwick.ini" / "inside"));
    // A refused write must not leave a temporary file next to the target either.
    EXPECT_EQ(OtherFiles("Tarnwick.ini"), 0);
}

TEST_F(ProfileFiles, FolderThatCannotBeMade)
{
    // Even root cannot make a folder below a regular file.
    fs::create_directories(root_);
    Spit(root_ / "plain", "x");
    setenv("XDG_CONFIG_HOME", (root_ / "plain" / "config").c_str(), 1);
    // Reading does not throw when the folder is out of reach; it falls back to the defaults, and
    // the refusal shows at the write.
    EXPECT_EQ(TSettingsFile::ReadSetupKeys().iDeckImage, 1);
    try {
        WriteProfileString("Player Info", "Name", "Ada", "Tarnwick.ini");
        FAIL() << "the write must be refused";
    } catch (const TProfileWriteError& error) {
        const std::string path = (root_ / "plain" / "config" / "Tarnwick.ini").string();
        EXPECT_EQ(error.Path(), path);
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + path + ": Not a directory");
    }
}

TEST_F(ProfileFiles, PipeInPlaceOfTheFileDoesNotStall)
{
    fs::create_directories(config_);
    // Opening a pipe for reading normally blocks until a writer comes, and none ever does here, so
    // a plain open would hang the test.
    ASSERT_EQ(mkfifo((config_ / "Tarnwick.ini").c_str(), 0600), 0);
    EXPECT_EQ(TSettingsFile::ReadSetupKeys().iDeckImage, 1);
    EXPECT_THROW(TSettingsFile::WriteDeckImage(3), TProfileWriteError);
}

} // namespace
