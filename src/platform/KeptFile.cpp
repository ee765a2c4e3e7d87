#include "KeptFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick {

bool IsUtcTime(std::string_view text)
{
    static constexpr std::string_view Pattern = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != Pattern.size())
        return false;
    for (std::size_t i = 0; i < Pattern.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (Pattern[i] == 'd' ? !digit : text[i] != Pattern[i])
            return false;
    }
    return true;
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
        return entry->pw_dir;
    return ".";
}

TKeptFileBytes ReadKeptFile(const std::string& path, std::size_t maxSize, const std::string& tooLarge)
{
    TKeptFileBytes result;
    const auto fail = [&result](std::string reason, int errorNumber) {
        result.Status = TKeptFileBytes::Unreadable;
        result.Reason = std::move(reason);
        result.Errno = errorNumber;
        result.Bytes.clear();
        return result;
    };
    // Non-blocking, so a pipe in the file's place cannot stall the game.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT)
            return result;
        const int error = errno;
        return fail(std::strerror(error), error);
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return fail("it is not a regular file", 0);
    }
    if (static_cast<std::size_t>(info.st_size) > maxSize) {
        close(fd);
        return fail(tooLarge, 0);
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            close(fd);
            return fail(std::strerror(error), error);
        }
        if (got == 0)
            break;
        result.Bytes.append(buffer, static_cast<std::size_t>(got));
        // The size read can outgrow the size stat gave while another program writes.
        if (result.Bytes.size() > maxSize) {
            close(fd);
            return fail(tooLarge, 0);
        }
    }
    close(fd);
    result.Status = TKeptFileBytes::Read;
    return result;
}

bool SetAsideKeptFile(const std::string& path, std::string& newPath, std::string& reason)
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    const std::string base = path + ".damaged-" + stamp;
    for (int n = 1; n < 1000; ++n) {
        newPath = n == 1 ? base : base + "-" + std::to_string(n);
        struct stat info {};
        if (lstat(newPath.c_str(), &info) == 0)
            continue;
        if (rename(path.c_str(), newPath.c_str()) == 0)
            return true;
        reason = std::strerror(errno);
        return false;
    }
    reason = "too many files were set aside already";
    return false;
}

} // namespace tarnwick
