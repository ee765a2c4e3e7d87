/*
 * Pulls bytes straight from the stream buffer. Any byte read, even a lone newline, makes a line,
 * so only immediate end of input returns false.
 */
#include "LineReader.h"

namespace tarnwick {

bool TLineReader::Next(std::string& line, bool& truncated)
{
    using traits = std::streambuf::traits_type;
    line.clear();
    truncated = false;
    bool readAny = false;
    for (;;) {
        const traits::int_type c = input_.sbumpc();
        if (traits::eq_int_type(c, traits::eof()))
            break;
        readAny = true;
        const char ch = traits::to_char_type(c);
        if (ch == '\n')
            break;
        if (line.size() < limit_)
            line += ch;
        else
            truncated = true;
    }
    // The last kept byte of a cut line is not its end.
    if (!truncated && !line.empty() && line.back() == '\r')
        line.pop_back();
    return readAny;
}

} // namespace tarnwick
