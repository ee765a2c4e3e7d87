#include "Position.h"

#include <algorithm>

namespace tarnwick {

namespace {

enum TPlace { plNowhere, plBoard, plRack, plDeck };

const char* PlaceName(TPlace place)
{
    switch (place) {
    case plBoard:
        return "on the board";
    case plRack:
        return "in the rack";
    case plDeck:
        return "in the deck";
    case plNowhere:
        break;
    }
    return "nowhere";
}

// The short name the engine and the export use ("7H", "TD"), so a message can be
// read against the command that caused it.
std::string ShortName(int code)
{
    static constexpr char Values[] = "AKQJT98765432";
    static constexpr char Suits[] = "CDHS";
    return std::string{Values[code / 4], Suits[code % 4]};
}

// The code of the ordinary card a rack Tag holds, or -1 (empty, a Joker).
int RackCardCode(int tag)
{
    if (IsCardTag(tag))
        return tag;
    if (IsMarkedTag(tag) && IsCardTag(tag + SwapMarkOffset))
        return tag + SwapMarkOffset;
    return -1;
}

} // namespace

int CountJokers(const TPosition& position)
{
    int jokers = 0;
    for (int col = 1; col <= BoardSize; ++col)
        for (int row = 1; row <= BoardSize; ++row)
            if (position.JokerSlots[col][row])
                ++jokers; // printed on an empty square, or standing for the card there
    for (int slot = 1; slot <= RackSize; ++slot)
        if (IsJokerTag(position.Rack[static_cast<std::size_t>(slot)]))
            ++jokers;
    return jokers;
}

std::string PositionProblem(const TPosition& position)
{
    std::array<TPlace, 52> places{};
    std::string problem;
    const auto put = [&](int code, TPlace place) {
        if (!problem.empty() || code < 0 || code > 51)
            return;
        TPlace& seen = places[static_cast<std::size_t>(code)];
        if (seen == plNowhere) {
            seen = place;
            return;
        }
        if (seen == place)
            problem = ShortName(code) + " would be " + PlaceName(place) + " twice.";
        else
            problem = ShortName(code) + " would be both " + PlaceName(seen) + " and " + PlaceName(place) + ".";
    };

    for (int col = 1; col <= BoardSize; ++col)
        for (int row = 1; row <= BoardSize; ++row) {
            const TPlayingCard card = position.Cards[col][row];
            // A Joker keeps the card it stands for; the real card may lie elsewhere.
            if (!card.IsEmpty() && !card.IsJoker() && !position.JokerSlots[col][row])
                put(CardToCode(card), plBoard);
        }
    for (int slot = 1; slot <= RackSize; ++slot)
        put(RackCardCode(position.Rack[static_cast<std::size_t>(slot)]), plRack);
    for (const int code : position.DrawPile)
        put(code, plDeck);
    for (const int code : position.ReturnedCards)
        put(code, plDeck);
    if (!problem.empty())
        return problem;

    const int jokers = CountJokers(position);
    if (jokers > JokersInGame)
        return "That would make " + std::to_string(jokers) + " Jokers, counting the printed ones; the game has " +
               std::to_string(JokersInGame) + ".";
    return {};
}

void TakeOutOfDeck(TPosition& position, int code)
{
    std::erase(position.DrawPile, code);
    std::erase(position.ReturnedCards, code);
}

void TakeOutOfRack(TPosition& position, int code)
{
    for (int slot = 1; slot <= RackSize; ++slot)
        if (RackCardCode(position.Rack[static_cast<std::size_t>(slot)]) == code)
            position.Rack[static_cast<std::size_t>(slot)] = RackEmptyTag;
}

void TakePrintedJokers(TPosition& position)
{
    // The two ends of the middle row go last: set-ups build around the middle
    // square, and that row read back should still show what was set.
    static constexpr std::array<TSlotPos, 4> Order{JokerSquares[2], JokerSquares[1], JokerSquares[3], JokerSquares[0]};
    for (const TSlotPos square : Order) {
        if (CountJokers(position) <= JokersInGame)
            return;
        if (position.Cards[square.Col][square.Row].IsEmpty() && position.JokerSlots[square.Col][square.Row])
            position.JokerSlots[square.Col][square.Row] = false;
    }
}

} // namespace tarnwick
