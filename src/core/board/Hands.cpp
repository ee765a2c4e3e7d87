/*
 * Turns a run of neighbouring squares into a hand and records it. ClassifyRow and ClassifyColumn
 * copy two to five squares, in rising column or row order, into a local array. AddHand then asks
 * ClassifyHand for the category and appends a recognised run to HandList_. Entries only accumulate
 * here, so ValidateMove zeroes the list's Count before it checks the lines of a move.
 */
#include "Board.h"
#include "HandClassifier.h"

namespace tarnwick {

// Indexed by THandCategory, like HandPoints below: a change to the enum's order must be made in
// both arrays.
const std::array<const char*, 9> HandNames = {"Two of a Kind",  "Three of a Kind", "Two Pair",
                                              "Four of a Kind", "House",           "Flush",
                                              "Straight",       "Straight Flush",  "Royal Flush"};
const std::array<int, 9> HandPoints = {10, 30, 20, 200, 80, 60, 50, 300, 1000};

int ClassifyHand(const TPlayingCard* cards, int length)
{
    auto v = [cards](int k) { return cards[k].Value; };
    switch (length) {
    case 2:
        return v(0) == v(1) ? hcTwoOfAKind : -1;
    case 3:
        return v(0) == v(1) && v(1) == v(2) ? hcThreeOfAKind : -1;
    case 4:
        // Tested before two pairs, since four equal values would pass that test too.
        if (v(0) == v(1) && v(1) == v(2) && v(2) == v(3))
            return hcFourOfAKind;
        return v(0) == v(1) && v(2) == v(3) ? hcTwoPair : -1;
    case 5: {
        bool flush = true;
        for (int k = 1; k < 5; ++k)
            flush = flush && cards[k].Suite == cards[0].Suite;
        // Most fives are no straight, and the first two cards already tell:
        // they must be one apart, the Ace also one past the Two.
        const int apart = v(0) - v(1);
        // Ace and Two are not one apart in value, so the difference alone would turn away Ace,
        // Two, Three, Four, Five. This only lets the run through to FitStraight, which still
        // rejects Two, Ace, King, Queen, Jack.
        const bool aceAndTwo = (v(0) == ValueAce && v(1) == ValueTwo) || (v(0) == ValueTwo && v(1) == ValueAce);
        constexpr bool allKnown[5] = {true, true, true, true, true};
        const bool straight = (apart == 1 || apart == -1 || aceAndTwo) && FitStraight(cards, allKnown).Straight;
        if (flush && straight) {
            // The run is known to be a straight, so an Ace and a Ten at its ends settle the three
            // cards between.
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
        // Counted up first, so the hands start at index 1 and entry 0 stays unused.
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
    // Keeps the copy inside run[5] and the board: four cards from column 8 end on 11 and fit, from
    // column 9 they do not.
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
