#include "Board.h"

namespace tarnwick {

const std::array<TPremiumSquare, 16> PremiumSquares = {{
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

// [row][column], 1 ... 11; row and column 0 unused.
const std::array<std::array<int, BoardSize + 1>, BoardSize + 1> BoardPictures = {{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 3, 0},
    {0, 0, 0, 10, 0, 0, 0, 0, 0, 8, 0, 0},
    {0, 0, 0, 0, 13, 0, 0, 0, 14, 0, 0, 0},
    {0, 0, 0, 0, 0, 15, 0, 17, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 16, 0, 18, 0, 0, 0, 0},
    {0, 0, 0, 0, 11, 0, 0, 0, 12, 0, 0, 0},
    {0, 0, 0, 9, 0, 0, 0, 0, 0, 7, 0, 0},
    {0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 5, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
}};

namespace {

// A card on (c, r) would make a line of six or more, across or down.
bool TooLong(const TBoard& board, int c, int r, bool across)
{
    if (board.Occupied(c, r))
        return false;
    const int pos = across ? c : r;
    auto occupied = [&](int p) { return across ? board.Occupied(p, r) : board.Occupied(c, p); };
    int b;
    if (pos == 1 || !occupied(pos - 1)) {
        if (pos == BoardSize || !occupied(pos + 1))
            return false;
        b = pos;
    } else {
        b = pos - 1;
        while (b > 1 && occupied(b - 1))
            --b;
    }
    int e = pos;
    while (e < BoardSize && occupied(e + 1))
        ++e;
    return e - b + 1 > 5;
}

// Four cards of one value beside (c, r), across or down: no fifth card fits.
bool FourOfAKindBeside(const TBoard& board, int c, int r, bool across)
{
    const int pos = across ? c : r;
    auto card = [&](int p) { return across ? board.Cards[p][r] : board.Cards[c][p]; };
    auto fourAlike = [&](int from) {
        for (int p = from; p < from + 4; ++p)
            if (card(p).Suite == SuiteNone || card(p).Value != card(from).Value)
                return false;
        return true;
    };
    if (pos > 4 && fourAlike(pos - 4))
        return true;
    return pos <= 7 && fourAlike(pos + 1);
}

} // namespace

void TBoard::UpdateStopEnds()
{
    for (int row = 1; row <= BoardSize; ++row) {
        for (int col = 1; col <= BoardSize; ++col) {
            StopEnds[col][row] = TooLong(*this, col, row, true) || TooLong(*this, col, row, false) ||
                                 FourOfAKindBeside(*this, col, row, true) || FourOfAKindBeside(*this, col, row, false);
        }
    }
}

int TBoard::SquareFactor(int col, int row) const
{
    int result = 1;
    for (const TPremiumSquare& square : PremiumSquares)
        if (square.Col == col && square.Row == row && Cards[col][row] == square.Card)
            result = square.Factor;
    return result;
}

int TBoard::HandFactor(int i) const
{
    if (i < 1 || i > HandList_.Count)
        return 1;
    const THandInfo& hand = HandList_.Hands[i];
    int result = 1;
    bool premium = false;
    for (int k = 0; k < hand.Length; ++k) {
        const int col = hand.Horizontal ? hand.Col + k : hand.Col;
        const int row = hand.Horizontal ? hand.Row : hand.Row + k;
        // Only cards of this move count: a premium square covered earlier adds
        // nothing to later hands through it.
        if (NotInMove(col, row) || SquareFactor(col, row) < 2)
            continue;
        result *= SquareFactor(col, row);
        premium = true;
    }
    if (premium && !bHighScoringGame_)
        return -result;
    return result;
}

} // namespace tarnwick
