// The file module every file of the game goes through: what the reader makes
// of each kind of thing in a file's place, and a replacement that leaves the
// old bytes or the new ones, never a part and never a temporary file.

#include "FileStore.h"
#include "FileBytes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tarnwick {
namespace {

using test::FolderNames;
using test::Slurp;
using test::Spit;

// Runs the file functions against a real folder under /tmp, made anew for each test and removed
// afterwards, and brings about the failures with real means: permissions, links, pipes, folders in
// a file's place and a file size limit. Reading and refused replacements are driven by tables
// whose rows prepare the folder and name the expected outcome; the other tests build their own
// scene. The TFileResult is asked for the step, errno and text of a failure, while Slurp and
// FolderNames look at the disk itself, so that a wrong byte or a leftover file shows even when the
// result looks right.
class FileStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tarnwick-files-XXXXXX";
        // mkdtemp writes the final name over the X's, which is why the pattern is a writable
        // array. A fatal failure in SetUp keeps the test body from running without a folder.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        // A test that took the folder's write permission away gives it back for the cleanup.
        chmod(folder_.c_str(), 0700);
        fs::remove_all(folder_);
    }
    std::string Path(const std::string& name) const { return folder_ + "/" + name; }

    std::string folder_;
};

// ---------------------------------------------------------------- reading

constexpr std::size_t Limit = 100;

// A row of the reading table. Setup is a function because the folder it fills exists only once the
// test runs. Rows that succeed leave the last three fields blank, as the test returns before it
// looks at them.
struct TReadCase {
    const char* Name;
    // Puts something at the path (or not) and returns the path to read.
    std::function<std::string(const std::string& folder)> Setup;
    bool bOk;
    std::string Bytes;  // when read
    int Errno;          // when refused: 0 for a reason errno has no word for
    std::string Reason; // when refused
    TFileStep Step;     // when refused
};

// Since the result names a regular file, a caller can append "/inside" to it to get a path that
// fails with ENOTDIR.
std::string Made(const std::string& folder, const std::string& bytes)
{
    Spit(folder + "/file", bytes);
    return folder + "/file";
}

// The rows around Limit fix the boundary: 100 bytes are read, 101 are refused with EFBIG and not
// cut to size. The pipe and /dev/zero must be refused for their kind, as waiting for the end of
// their data could last for ever.
const TReadCase ReadCases[] = {
    {"RegularFile", [](const std::string& f) { return Made(f, "[a]\nb=1\n"); }, true, "[a]\nb=1\n", 0, "", {}},
    {"EmptyFile", [](const std::string& f) { return Made(f, ""); }, true, "", 0, "", {}},
    {"ExactlyAtTheLimit",
     [](const std::string& f) { return Made(f, std::string(Limit, 'x')); },
     true,
     std::string(Limit, 'x'),
     0,
     "",
     {}},
    {"OneByteTooLarge", [](const std::string& f) { return Made(f, std::string(Limit + 1, 'x')); }, false, "", EFBIG,
     "it is too large to be read", TFileStep::Read},
    {"Missing", [](const std::string& f) { return f + "/nothing"; }, false, "", ENOENT, std::strerror(ENOENT),
     TFileStep::Open},
    {"AFileWhereAFolderShouldBe", [](const std::string& f) { return Made(f, "x") + "/inside"; }, false, "", ENOTDIR,
     std::strerror(ENOTDIR), TFileStep::Open},
    {"Folder",
     [](const std::string& f) {
         // Linux lets a folder be opened for reading, so the refusal is expected from the Read
         // step and not from Open.
         fs::create_directories(f + "/folder/inside");
         return f + "/folder";
     },
     false, "", EISDIR, std::strerror(EISDIR), TFileStep::Read},
    // No program writes into it: a blocking open would wait for one for ever.
    {"PipeWithoutAWriter",
     [](const std::string& f) {
         mkfifo((f + "/pipe").c_str(), 0600);
         return f + "/pipe";
     },
     false, "", 0, "it is not a regular file", TFileStep::Read},
    {"Device", [](const std::string&) { return std::string("/dev/zero"); }, false, "", 0, "it is not a regular file",
     TFileStep::Read},
    {"LinkToAFile",
     [](const std::string& f) {
         fs::create_symlink(Made(f, "through"), f + "/link");
         return f + "/link";
     },
     true,
     "through",
     0,
     "",
     {}},
    {"DanglingLink",
     [](const std::string& f) {
         // The link itself exists, but opening follows it to a missing file, so the outcome is the
         // same as for the row "Missing".
         fs::create_symlink(f + "/gone", f + "/link");
         return f + "/link";
     },
     false, "", ENOENT, std::strerror(ENOENT), TFileStep::Open},
};

// FileStoreTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class ReadWholeFileCase : public FileStoreTest, public testing::WithParamInterface<TReadCase> {};

TEST_P(ReadWholeFileCase, GivesTheBytesOrTheReason)
{
    const TReadCase& c = GetParam();
    const TFileResult read = ReadWholeFile(c.Setup(folder_), Limit);
    ASSERT_EQ(read.Ok(), c.bOk) << read.Reason();
    if (c.bOk) {
        EXPECT_EQ(read.Bytes(), c.Bytes);
        return;
    }
    EXPECT_EQ(read.Errno(), c.Errno);
    EXPECT_EQ(read.Reason(), c.Reason);
    EXPECT_EQ(read.Step(), c.Step);
    EXPECT_TRUE(read.Bytes().empty()) << "no part of a refused file is handed on";
}

// GoogleTest takes the row's name as part of the test's name, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ReadWholeFileCase, testing::ValuesIn(ReadCases),
                         [](const testing::TestParamInfo<TReadCase>& row) { return std::string(row.param.Name); });

TEST_F(FileStoreTest, AFileWithoutReadPermissionGivesTheReason)
{
    const std::string path = Made(folder_, "secret");
    // Mode 0200 leaves the owner writing only. Root reads the file all the same, so access() is
    // asked before a refusal is expected.
    ASSERT_EQ(chmod(path.c_str(), 0200), 0);
    if (access(path.c_str(), R_OK) == 0)
        GTEST_SKIP() << "this user reads any file (root)";
    const TFileResult read = ReadWholeFile(path, Limit);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.Reason(), "Permission denied");
    EXPECT_EQ(read.Line(path), "Cannot open " + path + ": Permission denied");
}

// ---------------------------------------------------------------- replacing

TEST_F(FileStoreTest, ANewFileIsMadeWithItsFoldersPrivateToTheUser)
{
    const std::string path = Path("a/b/file");
    ASSERT_TRUE(ReplaceFile(path, "new"));
    EXPECT_EQ(Slurp(path), "new");
    struct stat info {};
    ASSERT_EQ(stat(Path("a").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // umask() can only be read by setting it, so it is put back at once. A mask of 022 makes the
    // expected mode 0644; the 0600 that mkstemp gives a temporary file would not do.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0666u & ~mask);
}

TEST_F(FileStoreTest, AnExistingFileIsReplacedWholeAndKeepsItsPermissions)
{
    const std::string path = Path("file");
    Spit(path, std::string(5000, 'o'));
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    // A reader of the old file keeps reading the old bytes whole.
    std::ifstream reader(path, std::ios::binary);
    // The reader has the old file open but reads it only after the replacement. It gets all 5000
    // bytes only if the new content came in as a different file under the same name; writing over
    // the old one in place would change what it reads.
    ASSERT_TRUE(ReplaceFile(path, "new"));
    std::ostringstream old;
    old << reader.rdbuf();
    EXPECT_EQ(old.str(), std::string(5000, 'o'));
    EXPECT_EQ(Slurp(path), "new");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderNames(folder_), std::vector<std::string>{"file"});
}

TEST_F(FileStoreTest, ALinkedFileIsReplacedThroughTheLink)
{
    Spit(Path("kept"), "old");
    fs::create_symlink(Path("kept"), Path("link"));
    ASSERT_TRUE(ReplaceFile(Path("link"), "new"));
    // A rename onto the link's own path would put a plain file where the link was and leave "kept"
    // with its old bytes, so the replacement has to work on the link's target.
    EXPECT_TRUE(fs::is_symlink(Path("link")));
    EXPECT_EQ(Slurp(Path("kept")), "new");
}

struct TRefusedCase {
    const char* Name;
    std::function<std::string(const std::string& folder)> Setup;
    TFolders Folders;
    std::string Line; // after "Cannot "; <path> is the path
};

// The verb tells the two kinds of refusal apart: "create" when the place for the file cannot be
// had, "write" when something else holds the name. TFolders::Make does not help below a regular
// file. A rename would replace a pipe without complaint, so that row needs a check of its kind.
const TRefusedCase RefusedCases[] = {
    {"FolderMissing", [](const std::string& f) { return f + "/gone/file"; }, TFolders::MustExist,
     std::string("create <path>: ") + std::strerror(ENOENT)},
    {"FolderIsAFile", [](const std::string& f) { return Made(f, "x") + "/file"; }, TFolders::Make,
     std::string("create <path>: ") + std::strerror(ENOTDIR)},
    {"NameIsAFolder",
     [](const std::string& f) {
         fs::create_directories(f + "/folder/inside");
         return f + "/folder";
     },
     TFolders::Make, std::string("write <path>: ") + std::strerror(EISDIR)},
    {"NameIsAPipe",
     [](const std::string& f) {
         mkfifo((f + "/pipe").c_str(), 0600);
         return f + "/pipe";
     },
     TFolders::Make, "write <path>: it is not a regular file"},
};

class ReplaceFileRefused : public FileStoreTest, public testing::WithParamInterface<TRefusedCase> {};

TEST_P(ReplaceFileRefused, SaysWhereAndWhyAndLeavesTheFolderAsItWas)
{
    const TRefusedCase& c = GetParam();
    const std::string path = c.Setup(folder_);
    // Listed after Setup and before the call, so that the comparison at the end shows only what
    // ReplaceFile did.
    const std::vector<std::string> before = FolderNames(folder_);
    const TFileResult written = ReplaceFile(path, "new", c.Folders);
    ASSERT_FALSE(written);
    std::string line = c.Line;
    // 6 is the length of the path marker in the row's text.
    line.replace(line.find("<path>"), 6, path);
    EXPECT_EQ(written.Line(path), "Cannot " + line);
    EXPECT_EQ(FolderNames(folder_), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceFileRefused, testing::ValuesIn(RefusedCases),
                         [](const testing::TestParamInfo<TRefusedCase>& row) { return std::string(row.param.Name); });

TEST_F(FileStoreTest, AWriteCutShortLeavesTheOldFileWholeAndNoTemporaryFile)
{
    const std::string path = Path("file");
    Spit(path, "old");
    // A full disk, as far as this process can tell: writes past 1000 bytes fail.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered, so the process may raise it again. SIGXFSZ would end the
    // program by default; with it ignored, the write fails with EFBIG instead.
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    // The kernel takes the first 1000 of the 3000 bytes and refuses the rest, so a short write
    // must not pass for a finished one.
    const TFileResult written = ReplaceFile(path, std::string(3000, 'n'));
    // The limit holds for the whole process, so it is lifted before any check can leave the test.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_FALSE(written);
    EXPECT_EQ(written.Errno(), EFBIG);
    EXPECT_EQ(written.Step(), TFileStep::Write);
    EXPECT_EQ(Slurp(path), "old");
    EXPECT_EQ(FolderNames(folder_), std::vector<std::string>{"file"});
}

// ---------------------------------------------------------------- setting aside, removing

TEST_F(FileStoreTest, AFileSetAsideKeepsItsBytesUnderANameOfItsOwn)
{
    std::vector<std::string> names;
    for (int i = 0; i < 2; ++i) {
        Spit(Path("file"), "damaged " + std::to_string(i));
        std::string newPath;
        ASSERT_TRUE(SetFileAside(Path("file"), newPath));
        // rfind with position 0 looks at the start of the string only, so this asks whether the
        // new path begins with that prefix.
        EXPECT_EQ(newPath.rfind(Path("file.damaged-"), 0), 0u) << newPath;
        EXPECT_EQ(Slurp(newPath), "damaged " + std::to_string(i));
        names.push_back(newPath);
    }
    EXPECT_NE(names[0], names[1]) << "a second file set aside in the same second keeps the first";
    // Two names for two rounds: the set-aside copies are both there, and "file" itself is gone,
    // which the ENOENT below relies on.
    EXPECT_EQ(FolderNames(folder_).size(), 2u);

    std::string newPath;
    const TFileResult missing = SetFileAside(Path("file"), newPath);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.Errno(), ENOENT);
}

TEST_F(FileStoreTest, RemovingAFileThatIsNotThereIsNoFailure)
{
    Spit(Path("file"), "x");
    EXPECT_TRUE(RemoveFile(Path("file")));
    EXPECT_TRUE(FolderNames(folder_).empty());
    EXPECT_TRUE(RemoveFile(Path("file")));
    // A path below a regular file fails with ENOTDIR and not ENOENT, and counts as "not there"
    // too.
    EXPECT_TRUE(RemoveFile(Made(folder_, "x") + "/below"));
    fs::create_directories(Path("folder"));
    // The folder is empty, so the C library's remove() would delete it; RemoveFile has to refuse
    // and leave it.
    const TFileResult folder = RemoveFile(Path("folder"));
    EXPECT_FALSE(folder);
    EXPECT_TRUE(fs::is_directory(Path("folder")));
}

} // namespace
} // namespace tarnwick
