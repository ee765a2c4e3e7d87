/*
 * Reads and changes single values in an INI-style settings file, leaving the comments, order and
 * spacing of the other lines alone. The text is held as lines with their endings, and Classify
 * decides afresh on each pass what a line is. A TProfileFile loads the file once when it is built,
 * answers reads from that copy and gathers writes in it; the disk changes only in Close, which
 * hands the whole text to ReplaceFile. A file that exists but could not be read whole is never
 * replaced. The free functions at the end do all of this anew for each call.
 */
#include "ProfileFile.h"

#include "FileStore.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <utility>

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Case is ignored for ASCII letters only, whatever the locale; section, key and file names are all
// compared this way.
bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

// What one line of the text is, seen the way the profile service reads it.
struct TLineKind {
    // Other covers blank lines, comments, lines without '=' or with nothing before it, and lines
    // over the length limit; a read skips them and a write keeps them.
    enum { Other, Section, Key } Kind = Other;
    std::string_view Name;  // section or key name, trimmed
    std::string_view Value; // key value, trimmed, without enclosing quotes
};

// The views in the result point into `text`, so they hold only until that line is changed.
TLineKind Classify(std::string_view text)
{
    TLineKind kind;
    if (text.size() > TProfileText::MaxLineLength)
        return kind;
    const std::string_view line = Trim(text);
    if (line.empty() || line.front() == ';' || line.front() == '#')
        return kind;
    if (line.front() == '[') {
        // As GetPrivateProfileString reads it: a header without its ']' names
        // the section up to the end of the line, so a write finds that section
        // instead of adding a second one.
        const std::size_t close = line.find(']');
        kind.Kind = TLineKind::Section;
        kind.Name = Trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        return kind;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return kind;
    kind.Name = Trim(line.substr(0, equals));
    if (kind.Name.empty())
        return kind;
    kind.Kind = TLineKind::Key;
    std::string_view value = Trim(line.substr(equals + 1));
    // Two characters at least, so a lone quote is not taken for both ends; only one matching pair
    // comes off.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    kind.Value = value;
    return kind;
}

// A UTF-8 byte order mark belongs to the file, not to its first section name.
std::string_view WithoutBom(std::string_view text, std::size_t index)
{
    if (index == 0 && text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    return text;
}

// The reverse of the unquoting in Classify: a value that starts or ends with a blank is stored in
// double quotes to keep it, and a value already in quotes gets a second pair, so reading strips
// only the added one.
std::string FormatValue(std::string_view value)
{
    std::string out(value);
    for (char& c : out)
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    const bool blankEnds = !out.empty() && (IsBlank(out.front()) || IsBlank(out.back()));
    const bool quotedLook = out.size() >= 2 && (out.front() == '"' || out.front() == '\'') && out.back() == out.front();
    if (blankEnds || quotedLook)
        out = '"' + out + '"';
    return out;
}

// A relative path in either variable is ignored. The order is XDG_CONFIG_HOME, then HOME, then the
// password database, then the current folder, the last three with "/.config" added.
std::string ConfigDirectory()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    std::string base = home && home[0] == '/' ? home : "";
    if (base.empty())
        if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
            base = entry->pw_dir;
    if (base.empty())
        base = ".";
    return base + "/.config";
}

} // namespace

// ---------------------------------------------------------------- text

TProfileText TProfileText::Parse(std::string_view bytes)
{
    // Text and ending are kept apart and unchanged, so Bytes() on an unedited text gives back
    // exactly what was parsed.
    TProfileText text;
    while (!bytes.empty()) {
        const std::size_t newline = bytes.find('\n');
        TLine line;
        if (newline == std::string_view::npos) {
            // A last line ending in a lone CR (a file cut between CR and LF):
            // the CR is the line's end, not the last byte of its value.
            line.Text = std::string(bytes);
            if (line.Text.back() == '\r') {
                line.Text.pop_back();
                line.Ending = "\r";
            }
            bytes = {};
        } else {
            std::size_t end = newline;
            line.Ending = "\n";
            if (end > 0 && bytes[end - 1] == '\r') {
                --end;
                line.Ending = "\r\n";
            }
            line.Text = std::string(bytes.substr(0, end));
            bytes.remove_prefix(newline + 1);
        }
        text.lines_.push_back(std::move(line));
    }
    // Lines added later follow the first line's ending; a lone CR there does not count, and
    // newline_ keeps its initial value.
    if (!text.lines_.empty() && text.lines_.front().Ending.find('\n') != std::string::npos)
        text.newline_ = text.lines_.front().Ending;
    return text;
}

// A section may appear several times; its blocks are searched in order and the first matching key
// wins. Write looks the same way, so it changes the line that is read.
std::optional<std::string> TProfileText::Read(std::string_view section, std::string_view key) const
{
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const TLineKind kind = Classify(WithoutBom(lines_[i].Text, i));
        if (kind.Kind == TLineKind::Section)
            inSection = SameName(kind.Name, section);
        else if (inSection && kind.Kind == TLineKind::Key && SameName(kind.Name, key))
            return std::string(kind.Value);
    }
    return std::nullopt;
}

void TProfileText::Write(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string formatted = FormatValue(value);
    bool inSection = false;
    bool inFirstBlock = false;
    bool found = false;
    std::size_t insertAfter = 0; // the last non-blank line of the section's first block
    // Searches the section's blocks in order for the key, remembering where a new line would go in
    // the first. Adding a key to "[S]", "a=1", "", "[T]" leaves insertAfter at 1, so the new line
    // lands before the blank one.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view text = WithoutBom(lines_[i].Text, i);
        const TLineKind kind = Classify(text);
        if (kind.Kind == TLineKind::Section) {
            inSection = SameName(kind.Name, section);
            inFirstBlock = inSection && !found;
            if (inFirstBlock) {
                found = true;
                insertAfter = i;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (kind.Kind == TLineKind::Key && SameName(kind.Name, key)) {
            // The key keeps its own spelling and spacing up to the value.
            std::string& line = lines_[i].Text;
            // Classify found a key, so there is an '='. "Sound = 1" set to 0 becomes "Sound = 0",
            // and since the stored line is searched here, a byte order mark before the name stays.
            std::size_t start = line.find('=') + 1;
            while (start < line.size() && IsBlank(line[start]))
                ++start;
            line = line.substr(0, start) + formatted;
            return;
        }
        if (inFirstBlock && !Trim(text).empty())
            insertAfter = i;
    }

    const std::string keyLine = std::string(key) + "=" + formatted;
    if (found) {
        // This may be the file's last line, without an ending; the new line would otherwise run on
        // from it.
        EndLine(lines_[insertAfter]);
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAfter) + 1, TLine{keyLine, newline_});
        return;
    }
    if (!lines_.empty()) {
        EndLine(lines_.back());
        if (!Trim(lines_.back().Text).empty())
            lines_.push_back(TLine{"", newline_});
    }
    lines_.push_back(TLine{"[" + std::string(section) + "]", newline_});
    lines_.push_back(TLine{keyLine, newline_});
}

void TProfileText::EndLine(TLine& line) const
{
    // A line that ends without LF gets one, or a lone CR becomes CR LF, so the
    // line added after it starts a line of its own.
    if (line.Ending.empty())
        line.Ending = newline_;
    else if (line.Ending == "\r")
        line.Ending = "\r\n";
}

std::string TProfileText::Bytes() const
{
    std::string out;
    for (const TLine& line : lines_) {
        out += line.Text;
        out += line.Ending;
    }
    return out;
}

// Accepts a decimal number with an optional sign or an unsigned 0x number, and the whole text must
// be used: "12", "-5" and "0x1F" (31) are read, while "12a", "-0x10" and "0x" give the default.
int ParseProfileInt(std::string_view text, int defaultValue)
{
    text = Trim(text);
    if (text.empty())
        return defaultValue;
    long long value = 0;
    std::from_chars_result result{};
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        const std::string_view digits = text.substr(2);
        result = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        // from_chars takes a minus sign of its own, so "0x-5" has to be turned away here, as "--5"
        // is below.
        if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() || digits.front() == '-' ||
            digits.front() == '+')
            return defaultValue;
    } else {
        std::string_view digits = text;
        bool negative = false;
        if (digits.front() == '+' || digits.front() == '-') {
            negative = digits.front() == '-';
            digits.remove_prefix(1);
        }
        if (digits.empty() || digits.front() == '-' || digits.front() == '+')
            return defaultValue;
        result = std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
        if (result.ec != std::errc() || result.ptr != digits.data() + digits.size())
            return defaultValue;
        if (negative)
            value = -value;
    }
    // Parsed as long long so that values just past int are seen here: 2147483648 gives the
    // default, while -2147483648 fits.
    if (value < INT_MIN || value > INT_MAX)
        return defaultValue;
    return static_cast<int>(value);
}

// ---------------------------------------------------------------- files

std::string ProfilePath(std::string_view fileName)
{
    if (fileName.find('/') != std::string_view::npos)
        return std::string(fileName);
    const std::string folder = ConfigDirectory();
    std::string exact = folder + "/" + std::string(fileName);
    struct stat info {};
    if (lstat(exact.c_str(), &info) == 0)
        return exact;
    // Without an exact name, a file differing only in case is taken; of "Game.INI" and "game.ini"
    // the first wins, as capitals sort before small letters. With no match the exact name is
    // returned, for a new file.
    std::string match;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string_view name = entry->d_name;
            // The smallest of several spellings, so the choice never depends on the folder's order.
            if (SameName(name, fileName) && (match.empty() || name < match))
                match = name;
        }
        closedir(dir);
    }
    return match.empty() ? exact : folder + "/" + match;
}

// The message is built from `why` before it is moved into why_, as the base class is initialized
// first.
TProfileWriteError::TProfileWriteError(const std::string& path, TFileResult why)
    : std::runtime_error("Unable to write to " + path + (why.Reason().empty() ? "" : ": " + why.Reason())), path_(path),
      why_(std::move(why))
{
}

// After a failed read the text is empty, so reads give their defaults; bUntouchable_ decides
// whether Close may still write.
TProfileFile::TProfileFile(std::string_view fileName) : path_(ProfilePath(fileName))
{
    TFileResult read = ReadWholeFile(path_, MaxFileSize);
    if (read) {
        text_ = TProfileText::Parse(read.Bytes());
        return;
    }
    // No file, or a file where a folder on the way should be: there is nothing to lose.
    if (read.Errno() == ENOENT || read.Errno() == ENOTDIR)
        return;
    // Something is there that cannot be read whole, so replacing it could lose data.
    bUntouchable_ = true;
    unreadable_ = std::move(read);
}

std::string TProfileFile::ReadString(std::string_view section, std::string_view key,
                                     std::string_view defaultValue) const
{
    const std::optional<std::string> value = text_.Read(section, key);
    return value ? *value : std::string(defaultValue);
}

int TProfileFile::ReadInt(std::string_view section, std::string_view key, int defaultValue) const
{
    const std::optional<std::string> value = text_.Read(section, key);
    return value ? ParseProfileInt(*value, defaultValue) : defaultValue;
}

void TProfileFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    text_.Write(section, key, value);
    bChanged_ = true;
}

void TProfileFile::WriteInt(std::string_view section, std::string_view key, int value)
{
    WriteString(section, key, std::to_string(value));
}

void TProfileFile::Close()
{
    if (!bChanged_)
        return;
    // Cleared before the attempt, so a second Close after a failure does nothing unless a value
    // was written in between.
    bChanged_ = false;
    // The failure from loading is given as the reason the write is refused, and the file is left
    // as it is.
    if (bUntouchable_)
        throw TProfileWriteError(path_, unreadable_);
    if (TFileResult written = ReplaceFile(path_, text_.Bytes()); !written)
        throw TProfileWriteError(path_, std::move(written));
}

std::string ReadProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                              std::string_view fileName)
{
    return TProfileFile(fileName).ReadString(section, key, defaultValue);
}

int ReadProfileInt(std::string_view section, std::string_view key, int defaultValue, std::string_view fileName)
{
    return TProfileFile(fileName).ReadInt(section, key, defaultValue);
}

void WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view fileName)
{
    // One load and one replacement for each call; for several values, a single TProfileFile does
    // both once.
    TProfileFile file(fileName);
    file.WriteString(section, key, value);
    file.Close();
}

} // namespace tarnwick
