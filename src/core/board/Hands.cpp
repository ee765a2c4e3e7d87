#include "Board.h"
#include "HandClassifier.h"

namespace tarnwick {

const std::array<const char*, 9> HandNames = {"Two of a Kind",  "Three of a Kind", "Two Pair",
                                              "Four of a Kind", "House",           "Flush",
                                              "Straight",       "Straight Flush",  "Royal Flush"};
const std::array<int, 9> HandPoints = {10, 30, 20, 200, 80, 60, 50, 300, 1000};

namespace {

bool Consecutive(const int* v, int step)
{
    for (int k = 1; k < 5; ++k)
        if (v[k] != v[0] + step * k)
            return false;
    return true;
}

bool IsStraight(const TPlayingCard* cards)
{
    int high[5];
    int low[5];
    for (int k = 0; k < 5; ++k) {
        high[k] = cards[k].Value;
        low[k] = cards[k].Value == ValueAce ? 13 : cards[k].Value;
    }
    return Consecutive(high, -1) || Consecutive(high, 1) || Consecutive(low, -1) || Consecutive(low, 1);
}

} // namespace

int ClassifyHand(const TPlayingCard* cards, int length)
{
    auto v = [cards](int k) { return cards[k].Value; };
    switch (length) {
    case 2:
        return v(0) == v(1) ? hcTwoOfAKind : -1;
    case 3:
        return v(0) == v(1) && v(1) == v(2) ? hcThreeOfAKind : -1;
    case 4:
        if (v(0) == v(1) && v(1) == v(2) && v(2) == v(3))
            return hcFourOfAKind;
        return v(0) == v(1) && v(2) == v(3) ? hcTwoPair : -1;
    case 5: {
        bool flush = true;
        for (int k = 1; k < 5; ++k)
            flush = flush && cards[k].Suite == cards[0].Suite;
        const bool straight = IsStraight(cards);
        if (flush && straight) {
            const bool royal = (v(0) == ValueAce && v(4) == ValueTen) || (v(0) == ValueTen && v(4) == ValueAce);
            return royal ? hcRoyalFlush : hcStraightFlush;
        }
        if (flush)
            return hcFlush;
        if (straight)
            return hcStraight;
        if ((v(0) == v(1) && v(2) == v(3) && v(3) == v(4)) || (v(0) == v(1) && v(1) == v(2) && v(3) == v(4)))
            return hcHouse;
        return -1;
    }
    default:
        return -1;
    }
}

bool TBoard::AddHand(int length, int col, int row, bool horizontal, const TPlayingCard* run)
{
    const int category = ClassifyHand(run, length);
    if (category < 0)
        return false;
    // Six lines is the most a five-card move can touch; the guard only keeps a
    // corrupted position from writing past the list.
    if (HandList_.Count < MaxHands) {
        ++HandList_.Count;
        THandInfo& hand = HandList_.Hands[HandList_.Count];
        hand.Category = static_cast<std::uint8_t>(category);
        hand.Row = row;
        hand.Col = col;
        hand.Length = length;
        hand.Horizontal = horizontal;
    }
    return true;
}

bool TBoard::ClassifyRow(int startCol, int row, int length)
{
    if (length < 2 || length > 5 || startCol < 1 || startCol + length - 1 > BoardSize)
        return false;
    TPlayingCard run[5];
    for (int k = 0; k < length; ++k)
        run[k] = Cards[startCol + k][row];
    return AddHand(length, startCol, row, true, run);
}

bool TBoard::ClassifyColumn(int col, int startRow, int length)
{
    if (length < 2 || length > 5 || startRow < 1 || startRow + length - 1 > BoardSize)
        return false;
    TPlayingCard run[5];
    for (int k = 0; k < length; ++k)
        run[k] = Cards[col][startRow + k];
    return AddHand(length, col, startRow, false, run);
}

} // namespace tarnwick
