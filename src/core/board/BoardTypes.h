#pragma once
// Plain data shared by the board's rules: grids, slot positions, hands.

#include "cards/PlayingCard.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {

constexpr int BoardSize = 11;
constexpr int MiddleCol = 6;
constexpr int MiddleRow = 6;
constexpr int MaxMoveCards = 5;
constexpr int MaxHands = 6;

// A board grid indexed [column][row], both 1 ... 11. Index 0 and 12 form a
// border that stays empty, so a neighbour look-up one past the edge is harmless.
template <class T>
using TGrid = std::array<std::array<T, BoardSize + 2>, BoardSize + 2>;

template <class T>
void FillGrid(TGrid<T>& grid, const T& value)
{
    for (auto& column : grid)
        column.fill(value);
}

// What a square shows: its own picture, a card, a Joker standing for a card,
// a stop end, or the printed Joker of a Joker square.
enum class TSquareKind : std::uint8_t { Empty, Card, JokerCard, StopEnd, PrintedJoker };

// What became of a card dropped on a square.
enum class TDrop : std::uint8_t {
    Refused,    // the square is as it was
    Placed,     // the card lies there as part of the move
    Recovered,  // the real card freed the Joker standing for it
    PickNeeded, // a Joker waits on the square for the card it stands for
};

struct TSlotPos {
    int Row = 0;
    int Col = 0;
    friend constexpr bool operator==(TSlotPos a, TSlotPos b) { return a.Row == b.Row && a.Col == b.Col; }
};

constexpr bool OnBoard(int col, int row)
{
    return col >= 1 && col <= BoardSize && row >= 1 && row <= BoardSize;
}

// The four Joker squares, the middle of each edge, in the order of the suits of
// their printed Jokers: Clubs (1, 6), Diamonds (6, 1), Hearts (6, 11), Spades (11, 6).
constexpr std::array<TSlotPos, 4> JokerSquares{
    TSlotPos{.Row = MiddleRow, .Col = 1},
    TSlotPos{.Row = 1, .Col = MiddleCol},
    TSlotPos{.Row = BoardSize, .Col = MiddleCol},
    TSlotPos{.Row = MiddleRow, .Col = BoardSize},
};

constexpr bool IsJokerSquare(int col, int row)
{
    for (const TSlotPos square : JokerSquares)
        if (square.Col == col && square.Row == row)
            return true;
    return false;
}

enum THandCategory : std::uint8_t {
    hcTwoOfAKind,
    hcThreeOfAKind,
    hcTwoPair,
    hcFourOfAKind,
    hcHouse,
    hcFlush,
    hcStraight,
    hcStraightFlush,
    hcRoyalFlush,
};

extern const std::array<const char*, 9> HandNames;
extern const std::array<int, 9> HandPoints;

struct THandInfo {
    std::uint8_t Category = 0;
    int Row = 0;
    int Col = 0;
    int Length = 0;
    bool Horizontal = false;
};

// The result of the last validation. Hands[1 ... Count] are the hands found.
struct THandList {
    bool bInvalidHand = false;
    bool bNotConnected = false;
    int Count = 0;
    std::array<THandInfo, MaxHands + 1> Hands{};
};

// A hand of the current move as painting shows it.
struct THandView {
    std::string Name;
    int Col = 0;
    int Row = 0;
    int Length = 0;
    bool Horizontal = false;
    int Factor = 1; // the premium squares' factor
    int Points = 0; // hand points times the hand's factor
};

// What a validation of the current move found, without its messages. Its
// hands are shown only when the move is legal.
struct TMoveView {
    bool bLegal = false;
    std::vector<THandView> Hands;
};

struct TPremiumSquare {
    int Col;
    int Row;
    TPlayingCard Card;
    int Factor;
};

// Picture index of an empty plain square, by [row][column] (1 ... 11): 0 plain,
// 1 the middle square, 3 ... 18 the premium squares.
extern const std::array<std::array<int, BoardSize + 1>, BoardSize + 1> BoardPictures;

} // namespace tarnwick
