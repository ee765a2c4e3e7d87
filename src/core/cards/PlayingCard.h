#pragma once
// Card codes and the packed two-byte card.
//
// A card code is 0 ... 53: Value * 4 + Suite for the 52 ordinary cards, 52 and
// 53 both a Joker. A TPlayingCard holds Value in its low byte and Suite in its
// high byte; Value 0 is the Ace and 12 the Two (a smaller Value is a higher
// card), 13 a Joker; Suite 0 Clubs, 1 Diamonds, 2 Hearts, 3 Spades, 4 None.

#include <cstdint>
#include <string>

namespace tarnwick {

enum : std::uint8_t { SuiteClubs = 0, SuiteDiamonds = 1, SuiteHearts = 2, SuiteSpades = 3, SuiteNone = 4 };
enum : std::uint8_t {
    ValueAce = 0,
    ValueKing = 1,
    ValueQueen = 2,
    ValueJack = 3,
    ValueTen = 4,
    ValueTwo = 12,
    ValueJoker = 13
};

constexpr int LastCardCode = 51; // 0 ... 51 are the real cards
constexpr int JokerCode = 53;
constexpr int ProvisionalJokerCode = 52;

struct TPlayingCard {
    std::uint8_t Value = 0;
    std::uint8_t Suite = SuiteNone;

    constexpr bool IsEmpty() const { return Suite == SuiteNone; }
    constexpr bool IsJoker() const { return Value == ValueJoker; }
    // The 16-bit word as stored in board snapshots: Suite * 256 + Value.
    constexpr std::uint16_t Word() const { return static_cast<std::uint16_t>(Suite * 256 + Value); }
    friend constexpr bool operator==(TPlayingCard a, TPlayingCard b)
    {
        return a.Value == b.Value && a.Suite == b.Suite;
    }
};
static_assert(sizeof(TPlayingCard) == 2, "snapshots rely on the card being two bytes");

constexpr TPlayingCard NoCard{0, SuiteNone};

constexpr TPlayingCard MakeCard(int value, int suite)
{
    return TPlayingCard{static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(suite)};
}

// 53 for a Joker of any suit, otherwise Value * 4 + Suite.
constexpr int CardToCode(TPlayingCard card)
{
    if (card.Value == ValueJoker)
        return JokerCode;
    return card.Value * 4 + card.Suite;
}

// Only 0 ... 53 are meaningful; 52 and 53 give the Joker of Hearts.
constexpr TPlayingCard CodeToCard(int code)
{
    if (code == 52 || code == 53)
        return MakeCard(ValueJoker, SuiteHearts);
    return MakeCard(code / 4, code % 4);
}

// "Ace" ... "Two", "Joker" for 0 ... 13; any other value leaves `name` as it was.
void CardValueName(std::uint8_t value, std::string& name);
// "Clubs" ... "Spades", "None" for 0 ... 4; any other suite leaves `name` as it was.
void CardSuiteName(std::uint8_t suite, std::string& name);

std::string CardValueName(std::uint8_t value);
std::string CardSuiteName(std::uint8_t suite);

} // namespace tarnwick
