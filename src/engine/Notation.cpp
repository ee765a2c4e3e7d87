/*
 * Converts between card codes and their text, and checks the words and numbers of a command. A
 * card's code is value * 4 + suite, and the same two letter strings serve both directions:
 * printing indexes them, parsing searches them. Parsers answer nullopt for bad input and leave the
 * error message to the caller.
 */
#include "Notation.h"

#include "game/GameGlobals.h"

#include <array>

namespace tarnwick {

namespace {

// Indexed by the card's Value (0 the Ace ... 12 the Two) and Suite.
constexpr std::string_view RankLetters = "AKQJT98765432";
constexpr std::string_view SuitLetters = "CDHS";

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string CardText(int code)
{
    if (code == ProvisionalJokerCode || code == JokerCode)
        return "JK";
    if (code < 0 || code > 51)
        return "--";
    const TPlayingCard card = CodeToCard(code);
    return std::string{RankLetters[card.Value], SuitLetters[card.Suite]};
}

std::string SquareText(TPlayingCard card, bool joker)
{
    // The joker flag counts even without a card.
    if (card.IsEmpty())
        return joker ? "JK" : "--";
    // While the picker is up the square holds a bare Joker; it has no card to show.
    if (card.IsJoker() || card.Value > ValueTwo || card.Suite > SuiteSpades)
        return "JK";
    std::string text = CardText(CardToCode(card));
    if (joker)
        text += '*';
    return text;
}

std::optional<int> ParseCard(std::string_view text)
{
    if (text.size() != 2)
        return std::nullopt;
    const std::size_t value = RankLetters.find(Upper(text[0]));
    const std::size_t suite = SuitLetters.find(Upper(text[1]));
    if (value == std::string_view::npos || suite == std::string_view::npos)
        return std::nullopt;
    // For "7H" the value is 7 and the suite 2, giving 7 * 4 + 2 = 30.
    return static_cast<int>(value * 4 + suite);
}

std::optional<int> ParseRackTag(std::string_view text)
{
    if (text == "--")
        return RackEmptyTag;
    // No clash with a card is possible, since K is not a suit letter.
    if (text.size() == 2 && Upper(text[0]) == 'J' && Upper(text[1]) == 'K')
        return JokerCode;
    return ParseCard(text);
}

std::optional<int> ParseBoundedInt(std::string_view text, int low, int high)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const std::optional<std::uint64_t> magnitude = ParseUnsigned64(text);
    // Keeps the negation and the narrowing to int within range; -2147483648 is therefore refused
    // whatever low is.
    if (!magnitude || *magnitude > static_cast<std::uint64_t>(INT32_MAX))
        return std::nullopt;
    const long long value = negative ? -static_cast<long long>(*magnitude) : static_cast<long long>(*magnitude);
    if (value < low || value > high)
        return std::nullopt;
    return static_cast<int>(value);
}

std::string Printable(std::string_view text, std::size_t limit)
{
    std::string out;
    for (const char c : text.substr(0, limit))
        out += (c >= ' ' && c <= '~') ? c : '?';
    // The dots come on top of the limit: 41 characters print as 43 at the default of 40.
    if (text.size() > limit)
        out += "...";
    return out;
}

} // namespace tarnwick
