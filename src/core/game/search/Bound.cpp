/*
 * Works out the most a partly filled move can still gain, so that the estimate errs only upwards.
 * HandRange finds which hands the known cards still allow, and MainRange feeds it the main run.
 * CrossGain adds up the crossing lines square by square, while MainGain turns the main run's range
 * into a gain. Bound in the header joins the two parts.
 */
#include "Bound.h"

#include "board/HandClassifier.h"
#include "board/Scoring.h"
#include "game/ScoreRules.h"

#include <algorithm>

namespace tarnwick::search {

bool HandRange(const TPlayingCard* cards, const bool* known, int length, int& least, int& most)
{
    // Open cards match any value, so a stretch with fewer than two known cards passes. Values 7,
    // open, 7 pass; 7, open, 8 fail.
    auto sameValues = [&](int from, int to) {
        int value = -1;
        for (int k = from; k <= to; ++k) {
            if (!known[k])
                continue;
            if (value >= 0 && cards[k].Value != value)
                return false;
            value = cards[k].Value;
        }
        return true;
    };
    // These starting values give way to the first hand taken. If `most` is still -1 at the end, no
    // hand was possible.
    least = InfiniteGain;
    most = -1;
    auto take = [&](int category) {
        least = std::min(least, HandPoints[static_cast<std::size_t>(category)]);
        most = std::max(most, HandPoints[static_cast<std::size_t>(category)]);
    };
    switch (length) {
    case 2:
        if (sameValues(0, 1))
            take(hcTwoOfAKind);
        break;
    case 3:
        if (sameValues(0, 2))
            take(hcThreeOfAKind);
        break;
    case 4:
        if (sameValues(0, 3))
            take(hcFourOfAKind);
        if (sameValues(0, 1) && sameValues(2, 3))
            take(hcTwoPair);
        break;
    case 5: {
        // Equal cards must lie side by side: 9 9 4 4 4 is a house, 9 4 9 4 4 is not.
        if ((sameValues(0, 1) && sameValues(2, 4)) || (sameValues(0, 2) && sameValues(3, 4)))
            take(hcHouse);
        int suite = -1;
        bool flush = true;
        for (int k = 0; k < 5 && flush; ++k) {
            if (!known[k])
                continue;
            flush = suite < 0 || cards[k].Suite == suite;
            suite = cards[k].Suite;
        }
        const TStraightFit straight = FitStraight(cards, known);
        if (flush)
            take(hcFlush);
        if (straight.Straight)
            take(hcStraight);
        // The plain flush and straight have been taken above as well, so this widens the range
        // instead of replacing it. A lower `least` can only loosen the bound, never make it too
        // small.
        if (flush && straight.Straight)
            take(straight.Royal ? hcRoyalFlush : hcStraightFlush);
        break;
    }
    default:
        break;
    }
    return most >= 0;
}

bool MainRange(const TCandidate& candidate, TKnown known, int& least, int& most)
{
    const TRun& main = candidate.Main();
    TPlayingCard cards[MaxMoveCards];
    bool isKnown[MaxMoveCards];
    for (int k = 0; k < main.Length; ++k) {
        const int i = main.Index[static_cast<std::size_t>(k)];
        // Cards already on the board have index -1 and always count as known. For an open square
        // CardAt still returns a card, but HandRange must not read it.
        isKnown[k] = i < 0 || (known & KnownBit(static_cast<std::size_t>(i))) != 0;
        cards[k] = candidate.CardAt(main, k);
    }
    return HandRange(cards, isKnown, main.Length, least, most);
}

bool MainMayBeHand(const TCandidate& candidate, TKnown known)
{
    int least = 0;
    int most = 0;
    // A main run of one card has no hand to make and so rules nothing out; the crossing line then
    // has to carry the move.
    return candidate.Main().Length < 2 || MainRange(candidate, known, least, most);
}

int CrossGain(const TCandidate& candidate, const TCrossingLines& crossing, TKnown known)
{
    int gain = candidate.Size() == MaxMoveCards ? candidate.Gain(KindPoints(candidate.High(), FiveCardBonus)) : 0;
    // A chosen card must be one that fits its crossing line, since Value stays 0 for the others.
    // An open square counts with the best card that could come there.
    for (std::size_t i = 0; i < candidate.Size(); ++i)
        gain += (known & KnownBit(i)) != 0 ? crossing.At(i).Value[static_cast<std::size_t>(candidate.Codes[i])]
                                           : crossing.At(i).Best;
    return gain;
}

int MainGain(const TCandidate& candidate, TKnown known, int least, int most)
{
    const TRun& main = candidate.Main();
    // An open square may yet take the card of its premium.
    int factor = 1;
    bool premium = false;
    for (int k = 0; k < main.Length; ++k) {
        const int i = main.Index[static_cast<std::size_t>(k)];
        if (i < 0)
            continue;
        const TSlotPos q = main.Squares[static_cast<std::size_t>(k)];
        const int f = (known & KnownBit(static_cast<std::size_t>(i))) != 0
                          ? PremiumFactor(q.Col, q.Row, CodeToCard(candidate.Codes[static_cast<std::size_t>(i)]))
                          : PremiumFactorAt(q.Col, q.Row);
        if (f >= 2) {
            factor *= f;
            premium = true;
        }
    }
    // In a low game points count against the player, so without a premium the cheapest hand is the
    // best hope. A premium turns the hand into a gain: with least 10, most 40 and one factor of 2
    // the result is 80, without it -10.
    return candidate.High() || premium ? most * factor : -least;
}

} // namespace tarnwick::search
