/*
 * Turns card values and suites into English names by using the number as an index into a table, so
 * the table order must match the numbering of the constants.
 */
#include "PlayingCard.h"

#include <array>

namespace tarnwick {

namespace {
constexpr std::array<const char*, 14> kValueNames = {"Ace",   "King", "Queen", "Jack", "Ten",   "Nine", "Eight",
                                                     "Seven", "Six",  "Five",  "Four", "Three", "Two",  "Joker"};
constexpr std::array<const char*, 5> kSuiteNames = {"Clubs", "Diamonds", "Hearts", "Spades", "None"};
} // namespace

void CardValueName(std::uint8_t value, std::string& name)
{
    if (value < kValueNames.size())
        name = kValueNames[value];
}

void CardSuiteName(std::uint8_t suite, std::string& name)
{
    if (suite < kSuiteNames.size())
        name = kSuiteNames[suite];
}

std::string CardValueName(std::uint8_t value)
{
    // Starts empty, so a value past the Joker, such as 14, comes back as an empty string.
    std::string name;
    CardValueName(value, name);
    return name;
}

std::string CardSuiteName(std::uint8_t suite)
{
    std::string name;
    CardSuiteName(suite, name);
    return name;
}

} // namespace tarnwick
