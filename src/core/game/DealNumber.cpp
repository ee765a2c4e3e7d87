/*
 * Reads deal numbers from typed text and explains why a text is refused. ParseDealNumber() and
 * DealNumberProblem() both go through Parse(), so they agree on what counts as a number; Parse()
 * trims blanks and leaves the strict digit reading and the 64-bit limit to ParseUnsigned64().
 */
#include "DealNumber.h"

#include <limits>

namespace tarnwick {

namespace {

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

enum class TParse { Number, Empty, NotDigits, TooLarge };

TParse Parse(std::string_view text, std::uint64_t& value)
{
    text = Trim(text);
    if (text.empty())
        return TParse::Empty;
    // A letter anywhere is the better reason to give than a number too large.
    if (text.find_first_not_of("0123456789") != std::string_view::npos)
        return TParse::NotDigits;
    const std::optional<std::uint64_t> number = ParseUnsigned64(text);
    // The text is known to be non-empty and all digits here, so a failure can only mean overflow.
    if (!number)
        return TParse::TooLarge;
    value = *number;
    return TParse::Number;
}

} // namespace

std::optional<std::uint64_t> ParseUnsigned64(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, since unsigned overflow would wrap silently. With
        // 1844674407370955161 read so far, a next digit of 5 passes and gives the maximum, while 6
        // lowers the bound to 1844674407370955160 and is refused.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::optional<std::uint64_t> ParseDealNumber(std::string_view text)
{
    std::uint64_t value = 0;
    if (Parse(text, value) != TParse::Number)
        return std::nullopt;
    return value;
}

std::string DealNumberProblem(std::string_view text)
{
    std::uint64_t value = 0;
    switch (Parse(text, value)) {
    case TParse::Number:
        return {};
    case TParse::Empty:
        return "Type the number of the deal you want to play.";
    case TParse::NotDigits:
        return "A deal number is written with the digits 0 to 9 only.";
    case TParse::TooLarge:
        return "A deal number is at most " + std::to_string(std::numeric_limits<std::uint64_t>::max()) + ".";
    }
    return {};
}

} // namespace tarnwick
