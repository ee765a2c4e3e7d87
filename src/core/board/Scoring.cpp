/*
 * Works out which squares are stop ends and what factor the premium squares give a hand. A square
 * is a stop end when a card there would make a line longer than five, or when four cards of one
 * value lie directly beside it in its row or column. These tests read only Cards, never StopEnds,
 * so squares can be updated in any order. HandFactor works from the hands and move squares of the
 * last ValidateMove, so it must be asked while both still stand.
 */
#include "Scoring.h"
#include "Board.h"

namespace tarnwick {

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
    // Finds the first square of the line a card here would join; with no neighbour on either side
    // there is no such line.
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
    // With cards on 3, 4, 5 and 7, 8, a card on 6 would join 3 to 8: 8 - 3 + 1 = 6, too long.
    return e - b + 1 > 5;
}

// Four cards of one value beside (c, r), across or down: no fifth card fits.
bool FourOfAKindBeside(const TBoard& board, int c, int r, bool across)
{
    // Unlike TooLong, this does not ask whether (c, r) is empty, so an occupied square can be
    // marked as well.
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
    // Position 7 is the last with four squares after it, 8 to 11.
    return pos <= 7 && fourAlike(pos + 1);
}

} // namespace

namespace {

bool IsStopEnd(const TBoard& board, int col, int row)
{
    return TooLong(board, col, row, true) || TooLong(board, col, row, false) ||
           FourOfAKindBeside(board, col, row, true) || FourOfAKindBeside(board, col, row, false);
}

} // namespace

void TBoard::UpdateStopEnds()
{
    for (int row = 1; row <= BoardSize; ++row)
        for (int col = 1; col <= BoardSize; ++col)
            StopEnds[col][row] = IsStopEnd(*this, col, row);
}

void TBoard::UpdateStopEndsThrough(int col, int row)
{
    // Tests 22 squares instead of 121; the crossing square is simply worked out twice.
    for (int c = 1; c <= BoardSize; ++c)
        StopEnds[c][row] = IsStopEnd(*this, c, row);
    for (int r = 1; r <= BoardSize; ++r)
        StopEnds[col][r] = IsStopEnd(*this, col, r);
}

int TBoard::SquareFactor(int col, int row) const
{
    return OnBoard(col, row) ? PremiumFactor(col, row, Cards[col][row]) : 1;
}

int TBoard::HandFactor(int i) const
{
    if (i < 1 || i > HandList_.Count)
        return 1;
    // Premiums multiply: Jacks of Clubs and Hearts played on (5, 5) and (7, 5) in one Three of a
    // Kind give 2 * 2 = 4, so 30 points become 120, or -120 in a low scoring game.
    const THandInfo& hand = HandList_.Hands[i];
    int result = 1;
    // Without a premium the factor stays +1 in both kinds of game.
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
    return SignedHandFactor(result, premium, bHighScoringGame_);
}

} // namespace tarnwick
