/*
 * Turns the words of a command into checked numbers and card codes, and throws the finished error
 * sentence when a word does not fit. Slot, Col and Row only supply ranges to Number, while Card
 * relies on ParseCard.
 */
#include "CommandArgs.h"

#include "Notation.h"
#include "board/BoardTypes.h"
#include "game/Rack.h"

#include <optional>
#include <utility>

namespace tarnwick::commandline {

// Never returns, so callers may use a checked value straight after the test, as Number does with
// *value.
[[noreturn]] void Fail(std::string sentence)
{
    throw TCommandError{std::move(sentence)};
}

std::string WrongArguments(std::string_view usage)
{
    return "Wrong number of arguments: the command is \"" + std::string(usage) + "\".";
}

void ExpectArgs(const std::vector<std::string_view>& args, std::size_t low, std::size_t high, std::string_view usage)
{
    // Both bounds are inclusive: 3 and 4 accept three or four words.
    if (args.size() < low || args.size() > high)
        Fail(WrongArguments(usage));
}

int Number(std::string_view text, int low, int high, const char* name)
{
    const std::optional<int> value = ParseBoundedInt(text, low, high);
    if (!value)
        Fail(std::string(name) + " must be a number from " + std::to_string(low) + " to " + std::to_string(high) +
             ", not \"" + Printable(text) + "\".");
    return *value;
}

int Slot(std::string_view text, const char* name)
{
    // Slots count from 1, so 0 and RackSize + 1 are both refused.
    return Number(text, 1, RackSize, name);
}
int Col(std::string_view text, const char* name)
{
    return Number(text, 1, BoardSize, name);
}
int Row(std::string_view text, const char* name)
{
    return Number(text, 1, BoardSize, name);
}

int Card(std::string_view text, const char* name)
{
    const std::optional<int> code = ParseCard(text);
    if (!code)
        Fail(std::string(name) + " must be a card such as 7H or TD, not \"" + Printable(text) + "\".");
    return *code;
}

std::string SquareName(int col, int row)
{
    return "(" + std::to_string(col) + ", " + std::to_string(row) + ")";
}

} // namespace tarnwick::commandline
