/*
 * Turns the short card notation of the tests into cards, codes and rack tags, and cards back into
 * text. Code and RackTag both go through Card, so a misspelt card throws from one place.
 */
#include "CardNotation.h"

#include "game/GameGlobals.h"

#include <stdexcept>

namespace tarnwick::test {

namespace {
// A character's position is its number in MakeCard, and CardText indexes the same strings: "8C"
// gives rank 6, suit 0. Reordering them changes every card.
constexpr std::string_view Ranks = "AKQJT98765432";
constexpr std::string_view Suits = "CDHS";

[[noreturn]] void Typo(std::string_view what, std::string_view text)
{
    throw std::invalid_argument(std::string(what) + " \"" + std::string(text) + "\"");
}
} // namespace

TPlayingCard Card(std::string_view text)
{
    if (text == "JK")
        return CodeToCard(JokerCode);
    if (text.size() != 2)
        Typo("not a card:", text);
    const auto rank = Ranks.find(text[0]);
    const auto suit = Suits.find(text[1]);
    if (rank == std::string_view::npos || suit == std::string_view::npos)
        Typo("not a card:", text);
    return MakeCard(static_cast<int>(rank), static_cast<int>(suit));
}

std::string CardText(TPlayingCard card)
{
    if (card.Suite == SuiteNone)
        return "--";
    if (card.Value == ValueJoker)
        return "JK";
    return std::string{Ranks.at(card.Value), Suits.at(card.Suite)};
}

int Code(std::string_view text)
{
    return CardToCode(Card(text));
}

int RackTag(std::string_view text)
{
    if (text == "--")
        return RackEmptyTag;
    if (text == "jk")
        return ProvisionalJokerCode;
    // Only the mark is removed here; Code still checks the rest, so "x8X" throws.
    if (text.size() == 3 && text[0] == 'x')
        return Code(text.substr(1)) - SwapMarkOffset;
    return Code(text);
}

} // namespace tarnwick::test
