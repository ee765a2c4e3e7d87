/*
 * Reads whole files and replaces them through POSIX calls, turning errno into a TFileResult at the
 * step that failed. A read opens the file, checks the open descriptor and gathers its bytes up to
 * a limit. A replacement resolves links, makes folders if asked, fills a temporary file beside the
 * target and renames it over the target as the last step that can fail, so the old bytes stay
 * until then. No state is kept between calls.
 */
#include "FileStore.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick {

namespace {

// A bare name gives ".", "/x" gives "/" and "/a/b" gives "/a"; the parent of "/" and of "." is
// itself, which ends the recursion in MakeFolders.
std::string ParentOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// mkdir -p, new folders private to the user as the XDG rules ask.
TFileResult MakeFolders(const std::string& folder)
{
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode) ? TFileResult::Done() : TFileResult::FromErrno(ENOTDIR, TFileStep::Create);
    const std::string parent = ParentOf(folder);
    if (parent != folder)
        if (TFileResult made = MakeFolders(parent); !made)
            return made;
    // EEXIST is success, since another program may have made the folder after the stat above.
    if (mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST)
        return TFileResult::Done();
    return TFileResult::FromErrno(errno, TFileStep::Create);
}

// write may take fewer bytes than asked: if 60 of 100 go out, the view moves on and the next turn
// offers the other 40.
TFileResult WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return TFileResult::FromErrno(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return TFileResult::Done();
}

// A symbolic link keeps pointing at the player's file: the file it names is replaced, not the link.
std::string FollowLink(const std::string& path)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char* real = realpath(path.c_str(), nullptr);
    if (!real)
        return path;
    std::string target = real;
    std::free(real);
    return target;
}

TFileResult ReadOpened(int fd, std::size_t maxSize)
{
    const auto tooLarge = [] { return TFileResult::Failed("it is too large to be read", EFBIG, TFileStep::Read); };
    struct stat info {};
    // The descriptor is checked, not the path, so these answers hold for the very file read below.
    if (fstat(fd, &info) != 0)
        return TFileResult::FromErrno(errno, TFileStep::Read);
    if (S_ISDIR(info.st_mode))
        return TFileResult::FromErrno(EISDIR, TFileStep::Read);
    if (!S_ISREG(info.st_mode))
        return TFileResult::Failed("it is not a regular file", 0, TFileStep::Read);
    if (static_cast<std::size_t>(info.st_size) > maxSize)
        return tooLarge();
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return TFileResult::FromErrno(errno, TFileStep::Read);
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        // The size read can outgrow the size stat gave while another program writes.
        if (bytes.size() > maxSize)
            return tooLarge();
    }
    return TFileResult::Read(std::move(bytes));
}

} // namespace

TFileResult ReadWholeFile(const std::string& path, std::size_t maxSize)
{
    // Non-blocking, so a pipe in the file's place cannot stall the game.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return TFileResult::FromErrno(errno, TFileStep::Open);
    // ReadOpened returns from many places without closing; the descriptor belongs to this
    // function.
    TFileResult result = ReadOpened(fd, maxSize);
    close(fd);
    return result;
}

TFileResult ReplaceFile(const std::string& path, std::string_view bytes, TFolders folders)
{
    const std::string target = FollowLink(path);
    const std::string folder = ParentOf(target);
    if (folders == TFolders::Make)
        if (TFileResult made = MakeFolders(folder); !made)
            return made;

    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return TFileResult::FromErrno(EISDIR);
    if (exists && !S_ISREG(old.st_mode))
        return TFileResult::Failed("it is not a regular file");

    // A name of its own for each replacement: two writers of one file never share a temporary.
    const std::size_t slash = target.rfind('/');
    // In the target's own folder, so the rename stays within one file system: "/a/s.ini" gets
    // "/a/.s.ini.XXXXXX", the X's filled in by mkstemp.
    std::string temp = folder + "/." + target.substr(slash == std::string::npos ? 0 : slash + 1) + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return TFileResult::FromErrno(errno, TFileStep::Create);
    // mkstemp makes the file accessible to its owner only, so the old file's mode is copied, or a
    // new file gets the usual one: a umask of 022 gives 0666 & ~022 = 0644.
    mode_t mode = 0;
    if (exists) {
        mode = old.st_mode & 07777;
    } else {
        // umask can be read only by setting it, so the old mask goes back at once.
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    TFileResult result = TFileResult::Done();
    if (fchmod(fd, mode) != 0)
        result = TFileResult::FromErrno(errno);
    if (result)
        result = WriteAll(fd, bytes);
    // Flushed before the rename, or a crash could leave the new name on a file whose bytes never
    // reached the disk.
    if (result && fsync(fd) != 0)
        result = TFileResult::FromErrno(errno);
    // A full disk may show only when the file is closed.
    if (close(fd) != 0 && result)
        result = TFileResult::FromErrno(errno);
    if (result && rename(temp.c_str(), target.c_str()) != 0)
        result = TFileResult::FromErrno(errno);
    if (result) {
        // The rename itself reaches the disk with its folder.
        if (const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
            fsync(dir);
            close(dir);
        }
        return result;
    }
    unlink(temp.c_str());
    return result;
}

TFileResult SetFileAside(const std::string& path, std::string& newPath)
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    const std::string base = path + ".damaged-" + stamp;
    // rename would replace a file already bearing the name, so taken names are passed over:
    // "x.damaged-20261216-200000", then the same with "-2", up to "-999".
    for (int n = 1; n < 1000; ++n) {
        newPath = n == 1 ? base : base + "-" + std::to_string(n);
        struct stat info {};
        if (lstat(newPath.c_str(), &info) == 0)
            continue;
        if (rename(path.c_str(), newPath.c_str()) == 0)
            return TFileResult::Done();
        return TFileResult::FromErrno(errno);
    }
    return TFileResult::Failed("too many files were set aside already");
}

TFileResult RemoveFile(const std::string& path)
{
    // ENOENT and ENOTDIR both mean there is no such file, which is what the caller wanted.
    if (unlink(path.c_str()) == 0 || errno == ENOENT || errno == ENOTDIR)
        return TFileResult::Done();
    return TFileResult::FromErrno(errno);
}

} // namespace tarnwick
