#pragma once
// Reads the command stream one line at a time, and never past the end of the
// line. A line longer than the limit is read to its end but only its first
// `limit` bytes are kept, so no input can make the engine hold more than that.

#include <cstddef>
#include <streambuf>
#include <string>

namespace tarnwick {

class TLineReader {
public:
    TLineReader(std::streambuf& input, std::size_t limit) : input_(input), limit_(limit) {}

    // The next line without its "\n" (and without a "\r" before it); false at
    // the end of input. A last line without "\n" still counts.
    bool Next(std::string& line, bool& truncated);

private:
    std::streambuf& input_;
    std::size_t limit_;
};

} // namespace tarnwick
