/*
 * Tabulates what each card would score in the line crossing the move at a given square. Prepare
 * points each square of the candidate at its table entry, Of fills an entry on first use, and At
 * reads it afterwards. An entry depends on the board, the kind of game and the rack, none of which
 * is checked again, so one object serves a single position. The table never changes size after
 * construction, which keeps the stored pointers valid.
 */
#include "CrossingLines.h"

#include "board/HandClassifier.h"
#include "board/Scoring.h"

#include <algorithm>

namespace tarnwick::search {

TCrossingLines::TCrossingLines(const std::vector<int>& rackCards, bool withJokers)
    : rackCards_(rackCards), withJokers_(withJokers), table_(static_cast<std::size_t>(SquareCount * 2))
{
}

void TCrossingLines::Prepare(const TCandidate& candidate)
{
    for (std::size_t i = 0; i < candidate.Size(); ++i)
        crosses_[i] = &Of(candidate, i);
}

TCross& TCrossingLines::Of(const TCandidate& candidate, std::size_t i)
{
    const TSlotPos q = candidate.Squares()[i];
    // Squares count from 0 and own two entries each: square 5 uses entry 10 under a vertical main
    // run and 11 under a horizontal one.
    const auto square = static_cast<std::size_t>((q.Col - 1) * BoardSize + (q.Row - 1));
    TCross& cross = table_[square * 2 + (candidate.Horizontal() ? 1 : 0)];
    if (cross.Ready)
        return cross;
    cross.Ready = true;
    const TRun& run = candidate.Cross(i);
    const TBoard& board = candidate.Board();
    // A crossing line holds exactly one square of the move, the only one with an index of 0 or
    // more, so this search ends inside the run.
    int at = 0;
    while (run.Index[static_cast<std::size_t>(at)] < 0)
        ++at;
    TPlayingCard cards[MaxMoveCards];
    for (int k = 0; k < run.Length; ++k) {
        const TSlotPos s = run.Squares[static_cast<std::size_t>(k)];
        cards[k] = k == at ? NoCard : board.Cards[s.Col][s.Row];
    }
    // Stays this low when no card fits, which drags the bound of any move using the square down
    // with it.
    cross.Best = -InfiniteGain;
    // Without a Joker only the rack's cards can come here.
    std::array<int, CardCount> codes{};
    std::size_t count = 0;
    if (!withJokers_)
        for (const int code : rackCards_)
            codes[count++] = code;
    else
        for (int code = 0; code < CardCount; ++code)
            codes[count++] = code;
    for (std::size_t n = 0; n < count; ++n) {
        const int code = codes[n];
        const auto c = static_cast<std::size_t>(code);
        // A line of one card makes no hand, so every card fits and brings nothing.
        if (run.Length < 2) {
            cross.Fits[c] = true;
            cross.Value[c] = 0;
        } else {
            cards[at] = CodeToCard(code);
            const int category = ClassifyHand(cards, run.Length);
            cross.Fits[c] = category >= 0;
            if (category >= 0) {
                // Only this square can carry a premium, since the line's other cards were down
                // before the move.
                const int factor = PremiumFactor(q.Col, q.Row, cards[at]);
                cross.Value[c] = candidate.Gain(SignedHandFactor(factor, factor >= 2, candidate.High()) *
                                                HandPoints[static_cast<std::size_t>(category)]);
            }
        }
        if (cross.Fits[c]) {
            cross.Picks.push_back(code);
            cross.Best = std::max(cross.Best, cross.Value[c]);
        }
    }
    // The stable sort leaves cards of equal Value in ascending code order. Without a Joker the
    // picks stay in rack order.
    if (withJokers_)
        std::stable_sort(cross.Picks.begin(), cross.Picks.end(), [&](int a, int b) {
            return cross.Value[static_cast<std::size_t>(a)] > cross.Value[static_cast<std::size_t>(b)];
        });
    return cross;
}

} // namespace tarnwick::search
