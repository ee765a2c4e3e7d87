// libFuzzer target: the settings file's text layer on any bytes. The input is
// a write (which section, which key, the value) and then the file's bytes:
//   byte 0  the section: one of the game's, or one named in the text
//   byte 1  the key, chosen the same way
//   byte 2  the value's length (mod 24), then the value's bytes
//   rest    the file as it lies on disk
// Checked:
//   - bytes read and written back without a change come out byte for byte;
//   - the write sets its key, and every other key the reader found keeps its
//     value, in the text and after writing it out and reading it back;
//   - only the key's line changes, or lines are added in one place;
//   - the same write again changes nothing.

#include "ProfileFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace tarnwick;

namespace {

void Require(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Lines with their endings, split the plain way (at '\n').
std::vector<std::string_view> Lines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t newline = bytes.find('\n');
        const std::size_t end = newline == std::string_view::npos ? bytes.size() : newline + 1;
        lines.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end);
    }
    return lines;
}

std::string_view WithoutEnding(std::string_view line)
{
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// Names the program itself could write: a section name holds no ']', a key
// name no '=', neither a line break, a comment or a section's opening, and
// both without blanks around them. Names from the text are taken only if so.
bool Writable(std::string_view name, bool section)
{
    if (name.empty() || name.size() > 64 || Trim(name) != name)
        return false;
    if (name.front() == ';' || name.front() == '#' || name.front() == '[')
        return false;
    for (char c : name)
        if (c == '\n' || c == '\r' || c == '\0' || c == (section ? ']' : '='))
            return false;
    return true;
}

// Every (section, key) pair the text seems to name, found by a reading of our
// own, looser than the reader's: the reader decides which of them are keys.
std::vector<std::pair<std::string, std::string>> NamedPairs(std::string_view bytes)
{
    std::vector<std::string> sections{"Player Info", "Game Options"};
    std::vector<std::string> keys{"Name", "Last Game Type", "Deck Image", "Game Type"};
    for (std::string_view line : Lines(bytes)) {
        line = Trim(WithoutEnding(line));
        if (line.size() > 200)
            continue;
        if (line.size() > 3 && line.substr(0, 3) == "\xEF\xBB\xBF")
            line = Trim(line.substr(3));
        if (!line.empty() && line.front() == '[') {
            const std::size_t close = line.find(']');
            if (close != std::string_view::npos)
                sections.emplace_back(Trim(line.substr(1, close - 1)));
        } else if (const std::size_t equals = line.find('='); equals != std::string_view::npos) {
            keys.emplace_back(Trim(line.substr(0, equals)));
        }
        if (sections.size() > 8 || keys.size() > 12)
            break;
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& section : sections)
        for (const std::string& key : keys)
            pairs.emplace_back(section, key);
    return pairs;
}

// What a value reads back as: line breaks and NULs become blanks.
std::string AsRead(std::string_view value)
{
    std::string out(value);
    for (char& c : out)
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::size_t valueLength = std::min<std::size_t>(data[2] % 24, size - 3);
    const std::string value(reinterpret_cast<const char*>(data) + 3, valueLength);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 3 + valueLength, size - 3 - valueLength);

    const TProfileText before = TProfileText::Parse(bytes);
    Require(before.Bytes() == bytes, "text read and written unchanged is not the same bytes");

    const auto pairs = NamedPairs(bytes);
    std::vector<std::string> sectionChoices, keyChoices;
    for (const auto& [section, key] : pairs) {
        if (Writable(section, true))
            sectionChoices.push_back(section);
        if (Writable(key, false))
            keyChoices.push_back(key);
    }
    const std::string section = sectionChoices[data[0] % sectionChoices.size()];
    const std::string key = keyChoices[data[1] % keyChoices.size()];

    std::vector<std::optional<std::string>> was;
    for (const auto& [s, k] : pairs) {
        const std::optional<std::string> read = before.Read(s, k);
        was.push_back(read);
        if (read)
            (void)ParseProfileInt(*read, 7);
    }

    TProfileText after = before;
    after.Write(section, key, value);
    const std::string written = after.Bytes();
    const TProfileText reread = TProfileText::Parse(written);
    Require(after.Read(section, key) == AsRead(value), "the write does not read back");
    Require(reread.Read(section, key) == AsRead(value), "the written file does not read back the write");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto& [s, k] = pairs[i];
        if (Lower(s) == Lower(section) && Lower(k) == Lower(key))
            continue;
        Require(after.Read(s, k) == was[i], "a write changed another key");
        Require(reread.Read(s, k) == was[i], "another key changed on its way through the file");
    }

    // Lines not written to are kept byte for byte: the old and the new text
    // differ in one place, where at most one old line (the key's, or a last
    // line that gains its line break) gives way to at most four.
    const auto oldLines = Lines(bytes);
    const auto newLines = Lines(written);
    std::size_t head = 0;
    while (head < oldLines.size() && head < newLines.size() && oldLines[head] == newLines[head])
        ++head;
    std::size_t tail = 0;
    while (tail < oldLines.size() - head && tail < newLines.size() - head &&
           oldLines[oldLines.size() - 1 - tail] == newLines[newLines.size() - 1 - tail])
        ++tail;
    const std::size_t oldChanged = oldLines.size() - head - tail;
    const std::size_t newChanged = newLines.size() - head - tail;
    Require(oldChanged <= 1 && newChanged <= 4, "a write changed more than its own place in the file");
    if (oldChanged == 1) {
        const std::string_view old = oldLines[head];
        const std::string_view now = newLines[head];
        const bool sameKeyLine = old.find('=') != std::string_view::npos &&
                                 now.substr(0, old.find('=') + 1) == old.substr(0, old.find('=') + 1);
        const bool gainedBreak = old.back() != '\n' && now.substr(0, old.size()) == old;
        Require(sameKeyLine || gainedBreak, "a line the write had no business with changed");
    }

    TProfileText again = reread;
    again.Write(section, key, value);
    Require(again.Bytes() == written, "the same write again changed the file");
    return 0;
}
