/*
 * Checks the form of a kept time and finds the home folder.
 */
#include "KeptFile.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace tarnwick {

bool IsUtcTime(std::string_view text)
{
    static constexpr std::string_view Pattern = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != Pattern.size())
        return false;
    for (std::size_t i = 0; i < Pattern.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // Only the form is checked, not the ranges: "2026-99-99T99:99:99Z" passes.
        if (Pattern[i] == 'd' ? !digit : text[i] != Pattern[i])
            return false;
    }
    return true;
}

std::string HomeFolder()
{
    // An empty or relative HOME is passed over, as is a relative password entry.
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
        return entry->pw_dir;
    return ".";
}

} // namespace tarnwick
