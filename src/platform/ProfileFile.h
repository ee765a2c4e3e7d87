#pragma once
// Windows profile (INI) files read and written key by key, in plain C++ so the
// text handling can be fed any bytes on its own. Section and key names match
// without regard to ASCII case; every line we do not change is written back
// byte for byte, so other programs' sections, comments and even junk survive.

#include "FileResult.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// A profile file's text as its lines. Never fails: bytes that are no section,
// key or comment are kept and ignored.
class TProfileText {
public:
    // Longer lines are kept but never read as a section or a key.
    static constexpr std::size_t MaxLineLength = 4096;

    static TProfileText Parse(std::string_view bytes);

    // The value of the first `key` in a section named `section`, without the
    // blanks around it and one pair of enclosing quotes; nullopt if there is none.
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    // Sets the first such key, or adds it at the end of the section, or adds
    // the section at the end of the text. Line breaks in `value` become blanks;
    // a value with blanks at either end is written in quotes so it reads back whole.
    void Write(std::string_view section, std::string_view key, std::string_view value);

    std::string Bytes() const;

private:
    struct TLine {
        std::string Text;
        std::string Ending; // "\r\n", "\n", or for a last line "\r" or empty
    };
    void EndLine(TLine& line) const;
    std::vector<TLine> lines_;
    std::string newline_ = "\n";
};

// Decimal ("-12", "+3") or hexadecimal after "0x" / "0X"; blanks around it are
// allowed. Anything else, and any number outside int, gives `defaultValue`.
int ParseProfileInt(std::string_view text, int defaultValue);

// Where a bare file name lives: in $XDG_CONFIG_HOME (when it is an absolute
// path), else in ~/.config. An existing file whose name differs only in case is
// that file (the exact spelling wins when both exist); otherwise the name as
// given. A name with a '/' is taken as a path as it is.
std::string ProfilePath(std::string_view fileName);

// "Unable to write to <path>: <reason>".
class TProfileWriteError : public std::runtime_error {
public:
    TProfileWriteError(const std::string& path, TFileResult why);
    const std::string& Path() const { return path_; }
    const TFileResult& Why() const { return why_; }

private:
    std::string path_;
    TFileResult why_;
};

// One opening of a profile file: reads it whole when made, collects writes and
// replaces the file in one step on Close(). A missing, unreadable or oversized
// file, or a directory in its place, reads as empty; only a file read whole,
// or none at all, is ever replaced, so nothing we could not read is lost.
class TProfileFile {
public:
    // Larger files are neither read nor replaced.
    static constexpr std::size_t MaxFileSize = 1 << 20;

    explicit TProfileFile(std::string_view fileName);

    const std::string& Path() const { return path_; }
    std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    int ReadInt(std::string_view section, std::string_view key, int defaultValue) const;
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInt(std::string_view section, std::string_view key, int value);

    // Writes the changes, if any: a temporary file in the same folder, flushed
    // to disk, then renamed over the old one, so the file is always either the
    // old or the new text. Throws TProfileWriteError when that is refused.
    void Close();

private:
    std::string path_;
    TProfileText text_;
    bool bChanged_ = false;
    bool bUntouchable_ = false;
    TFileResult unreadable_; // why an untouchable file could not be read
};

// The private-profile calls, each one opening of the file.
std::string ReadProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                              std::string_view fileName);
int ReadProfileInt(std::string_view section, std::string_view key, int defaultValue, std::string_view fileName);
// Throws TProfileWriteError.
void WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view fileName);

} // namespace tarnwick
