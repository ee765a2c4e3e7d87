// Failing surroundings: the settings file replaced while the disk fills up or a
// system call fails half-way, and the move export into places that take no
// file. Each failure must give its message and keep what was there before, and
// the next try, with the fault gone, must work.
//
// The file module's system calls go through a seam: this program is linked
// with --wrap for write, fsync, close, rename and mkstemp, so a test can make
// one of them fail with the errno a full disk or a broken one gives.

#include "FileBytes.h"
#include "FileStore.h"
#include "ProfileFile.h"
#include "SettingsFile.h"
#include "board/Board.h"
#include "game/MoveExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace tarnwick;

// ---------------------------------------------------------------- the seam

namespace {

enum class TCall { Write, Fsync, Close, Rename, Mkstemp };

struct TFault {
    TCall Call;
    int Errno;
    std::size_t BytesFirst = 0; // write: bytes that still get through before it fails
};

std::optional<TFault> armed;
std::size_t writtenWhileArmed = 0;
int faultsGiven = 0;

bool Fails(TCall call)
{
    if (!armed || armed->Call != call)
        return false;
    ++faultsGiven;
    errno = armed->Errno;
    return true;
}

} // namespace

extern "C" {
ssize_t __real_write(int fd, const void* data, size_t size);
int __real_fsync(int fd);
int __real_close(int fd);
int __real_rename(const char* from, const char* to);
int __real_mkstemp(char* pattern);

ssize_t __wrap_write(int fd, const void* data, size_t size)
{
    if (armed && armed->Call == TCall::Write && writtenWhileArmed < armed->BytesFirst) {
        // A disk filling up: the first bytes still fit, in a short write.
        const ssize_t done = __real_write(fd, data, std::min(size, armed->BytesFirst - writtenWhileArmed));
        if (done > 0)
            writtenWhileArmed += static_cast<std::size_t>(done);
        return done;
    }
    return Fails(TCall::Write) ? -1 : __real_write(fd, data, size);
}

int __wrap_fsync(int fd)
{
    return Fails(TCall::Fsync) ? -1 : __real_fsync(fd);
}

int __wrap_close(int fd)
{
    // Like a network file system reporting a write error late: the descriptor is gone all the same.
    const int closed = __real_close(fd);
    return Fails(TCall::Close) ? -1 : closed;
}

int __wrap_rename(const char* from, const char* to)
{
    return Fails(TCall::Rename) ? -1 : __real_rename(from, to);
}

int __wrap_mkstemp(char* pattern)
{
    return Fails(TCall::Mkstemp) ? -1 : __real_mkstemp(pattern);
}
}

namespace {

using test::Slurp;
using test::Spit;

std::vector<std::string> Entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class TTempFolder {
public:
    TTempFolder()
    {
        char pattern[] = "/tmp/tarnwick-faults-XXXXXX";
        if (mkdtemp(pattern))
            path_ = pattern;
    }
    ~TTempFolder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// ---------------------------------------------------------------- settings

struct TSettingsFault {
    const char* Name;
    TFault Fault;
};

void PrintTo(const TSettingsFault& c, std::ostream* out)
{
    *out << c.Name;
}

class SettingsWriteFault : public testing::TestWithParam<TSettingsFault> {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(folder_.Path().empty());
        config_ = folder_.Path() / "config";
        fs::create_directories(config_);
        setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    }
    void TearDown() override { armed.reset(); }

    TTempFolder folder_;
    fs::path config_;
};

const std::string OldSettings = "; kept by hand\r\n[Player Info]\r\nName=Bob\r\nLast Game Type=2\r\n\r\n"
                                "[Game Options]\r\nDeck Image=4\r\nGame Type=1\r\n[Other Program]\r\nx=1\r\n";

TEST_P(SettingsWriteFault, OldFileSurvivesWholeAndTheNextWriteWorks)
{
    const TSettingsFault& c = GetParam();
    const fs::path file = config_ / TSettingsFile::FileName;
    Spit(file, OldSettings);

    armed = c.Fault;
    writtenWhileArmed = 0;
    faultsGiven = 0;
    std::optional<std::string> message;
    try {
        TSettingsFile::WriteStartChoice("Ada", 3, 2);
    } catch (const TProfileWriteError& error) {
        message = error.what();
    }
    armed.reset();

    ASSERT_GT(faultsGiven, 0) << "the fault was never reached";
    ASSERT_TRUE(message) << "the failed write was not reported";
    // The reason is the fault's own, in the C library's words.
    EXPECT_EQ(*message, "Unable to write to " + file.string() + ": " + std::strerror(c.Fault.Errno));
    EXPECT_EQ(Slurp(file), OldSettings);
    EXPECT_EQ(Entries(config_), std::vector<std::string>{TSettingsFile::FileName}) << "a temporary file was left";
    const TSetupKeys kept = TSettingsFile::ReadSetupKeys();
    EXPECT_EQ(kept.Name, "Bob");
    EXPECT_EQ(kept.iLastGameType, 2);
    EXPECT_EQ(kept.iGameType, 1);

    // The disk has room again: the game's next write goes through and keeps the rest.
    TSettingsFile::WriteStartChoice("Ada", 3, 2);
    const TSetupKeys now = TSettingsFile::ReadSetupKeys();
    EXPECT_EQ(now.Name, "Ada");
    EXPECT_EQ(now.iLastGameType, 3);
    EXPECT_EQ(now.iGameType, 2);
    EXPECT_EQ(now.iDeckImage, 4);
    EXPECT_EQ(ReadProfileString("Other Program", "x", "", TSettingsFile::FileName), "1");
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsWriteFault,
                         testing::Values(TSettingsFault{"DiskFullAtOnce", {TCall::Write, ENOSPC}},
                                         TSettingsFault{"DiskFullHalfWay", {TCall::Write, ENOSPC, 40}},
                                         TSettingsFault{"QuotaHalfWay", {TCall::Write, EDQUOT, 1}},
                                         TSettingsFault{"WriteError", {TCall::Write, EIO}},
                                         TSettingsFault{"FlushToDiskFails", {TCall::Fsync, EIO}},
                                         TSettingsFault{"FlushFindsTheDiskFull", {TCall::Fsync, ENOSPC}},
                                         TSettingsFault{"CloseReportsALateError", {TCall::Close, ENOSPC}},
                                         TSettingsFault{"RenameRefused", {TCall::Rename, EACCES}},
                                         TSettingsFault{"NoRoomForTheTemporaryFile", {TCall::Mkstemp, ENOSPC}},
                                         TSettingsFault{"ReadOnlyFileSystem", {TCall::Mkstemp, EROFS}}),
                         [](const testing::TestParamInfo<TSettingsFault>& row) { return std::string(row.param.Name); });

// ---------------------------------------------------------------- move export

TBoardHistory PlayedHistory(int cards)
{
    TBoard board;
    TBoardHistory history;
    history.Take(board);
    for (int i = 0; i < cards; ++i) {
        board.Cards[MiddleCol][i + 1] = MakeCard(i, i % 4);
        history.Take(board);
    }
    return history;
}

// The export as the window and the engine write it, with their one-line message.
bool Export(const TBoardHistory& history, const fs::path& path, std::string& error)
{
    const TFileResult written = ReplaceFile(path.string(), MoveExportText(history), TFolders::MustExist);
    error = written ? std::string() : written.Line(path.string());
    return written.Ok();
}

struct TExportFault {
    const char* Name;
    const char* Verb;   // the step that failed, as the message names it
    const char* Reason; // strerror's text for the fault
};

void PrintTo(const TExportFault& c, std::ostream* out)
{
    *out << c.Name;
}

class MoveExportFault : public testing::TestWithParam<TExportFault> {};

TEST_P(MoveExportFault, SaysWhyAndKeepsTheLastExport)
{
    const TExportFault& c = GetParam();
    TTempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const fs::path dir = folder.Path() / "export";
    fs::create_directories(dir);
    fs::path path = dir / MoveExportFileName;
    const TBoardHistory earlier = PlayedHistory(2);
    const TBoardHistory later = PlayedHistory(9);
    std::string error;
    ASSERT_TRUE(Export(earlier, path, error)) << error;
    const std::string lastExport = Slurp(path);

    bool written = false;
    const std::string name = c.Name;
    if (name == "ParentIsAFile") {
        // Root writes into any folder, but nobody makes a file below a file.
        path = dir / MoveExportFileName / MoveExportFileName;
        written = Export(later, path, error);
    } else if (name == "FolderGone") {
        fs::remove_all(dir);
        written = Export(later, path, error);
    } else if (name == "NameIsAFolder") {
        path = dir / "folder";
        fs::create_directories(path / "inside");
        written = Export(later, path, error);
        EXPECT_TRUE(fs::is_directory(path / "inside"));
    } else if (name == "DiskFull") {
        // The disk as this process sees it: no file grows past 4 kB.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        written = Export(later, path, error);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(error, std::string(c.Verb) + " " + path.string() + ": " + c.Reason);
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    if (fs::is_directory(dir)) {
        EXPECT_EQ(Slurp(dir / MoveExportFileName), lastExport) << "the last export was touched";
        for (const std::string& entry : Entries(dir))
            EXPECT_TRUE(entry == MoveExportFileName || entry == "folder") << entry << " left behind";
    }

    // The next export to a place that takes it is whole.
    fs::create_directories(dir);
    ASSERT_TRUE(Export(later, dir / MoveExportFileName, error)) << error;
    for (const std::string& entry : Entries(dir))
        EXPECT_NE(entry.front(), '.') << "a temporary file was left: " << entry;
    std::vector<TExportedBoard> boards;
    ASSERT_TRUE(ParseMoveExport(Slurp(dir / MoveExportFileName), boards, error)) << error;
    EXPECT_EQ(boards.size(), 11u);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveExportFault,
                         testing::Values(TExportFault{"ParentIsAFile", "Cannot create", std::strerror(ENOTDIR)},
                                         TExportFault{"FolderGone", "Cannot create", std::strerror(ENOENT)},
                                         TExportFault{"NameIsAFolder", "Cannot write", std::strerror(EISDIR)},
                                         TExportFault{"DiskFull", "Cannot write", std::strerror(EFBIG)}),
                         [](const testing::TestParamInfo<TExportFault>& row) { return std::string(row.param.Name); });

} // namespace
