#pragma once
// The scoring rules the board and the move search share: the premium squares
// and the factor they give a hand.

#include "BoardTypes.h"

namespace tarnwick {

inline constexpr std::array<TPremiumSquare, 16> PremiumSquares = {{
    {2, 2, MakeCard(ValueAce, SuiteDiamonds), 3},
    {3, 3, MakeCard(ValueKing, SuiteSpades), 2},
    {4, 4, MakeCard(ValueQueen, SuiteHearts), 2},
    {5, 5, MakeCard(ValueJack, SuiteClubs), 2},
    {2, 10, MakeCard(ValueAce, SuiteSpades), 3},
    {3, 9, MakeCard(ValueKing, SuiteHearts), 2},
    {4, 8, MakeCard(ValueQueen, SuiteClubs), 2},
    {5, 7, MakeCard(ValueJack, SuiteDiamonds), 2},
    {10, 2, MakeCard(ValueAce, SuiteClubs), 3},
    {9, 3, MakeCard(ValueKing, SuiteDiamonds), 2},
    {8, 4, MakeCard(ValueQueen, SuiteSpades), 2},
    {7, 5, MakeCard(ValueJack, SuiteHearts), 2},
    {10, 10, MakeCard(ValueAce, SuiteHearts), 3},
    {9, 9, MakeCard(ValueKing, SuiteClubs), 2},
    {8, 8, MakeCard(ValueQueen, SuiteDiamonds), 2},
    {7, 7, MakeCard(ValueJack, SuiteSpades), 2},
}};

namespace detail {
// The premium squares by [column][row]; Factor 1 and NoCard on a plain square.
struct TPremiumGrid {
    TGrid<int> Factor{};
    TGrid<TPlayingCard> Card{};
};

inline constexpr TPremiumGrid PremiumGrid = [] {
    TPremiumGrid grid;
    for (auto& column : grid.Factor)
        column.fill(1);
    for (auto& column : grid.Card)
        column.fill(NoCard);
    for (const TPremiumSquare& square : PremiumSquares) {
        grid.Factor[static_cast<std::size_t>(square.Col)][static_cast<std::size_t>(square.Row)] = square.Factor;
        grid.Card[static_cast<std::size_t>(square.Col)][static_cast<std::size_t>(square.Row)] = square.Card;
    }
    return grid;
}();
} // namespace detail

// The most a square can multiply a hand by: its premium, 1 on a plain square.
// (col, row) may lie on the grid's empty border.
constexpr int PremiumFactorAt(int col, int row)
{
    return detail::PremiumGrid.Factor[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

// What `card` on (col, row) multiplies a hand by: the premium only for the
// square's own card.
constexpr int PremiumFactor(int col, int row, TPlayingCard card)
{
    return detail::PremiumGrid.Card[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] == card
               ? PremiumFactorAt(col, row)
               : 1;
}

// A hand's factor from the product of the premiums under the move's cards: in
// the low-scoring game a premium counts against the hand.
constexpr int SignedHandFactor(int product, bool premium, bool highScoringGame)
{
    return premium && !highScoringGame ? -product : product;
}

} // namespace tarnwick
