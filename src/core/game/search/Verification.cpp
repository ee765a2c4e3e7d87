/*
 * Classifies a candidate move by what its cards do to the drops, and plays the drops out on board
 * copies when asked for a firm answer. Judge looks first for four equal values side by side, then
 * for a card repeated within one line, then for a repeat around a single card. Verify searches the
 * drop orders depth first through TPlacer, where the board can refuse a single drop or, at the
 * end, the whole move.
 */
#include "Verification.h"

#include "board/Scoring.h"
#include "game/ScoreRules.h"

#include <array>

namespace tarnwick::search {

namespace {

constexpr int Around[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// A card twice in one of the move's lines. When no square of the line is a
// stop end, the last card of the move dropped into the line meets both.
enum class TRepeat { None, Refused, Unsure };

// One flag per card code finds a repeat in a single walk: for 7H 8H 7H the flag set at k = 0 is
// met again at k = 2.
TRepeat Repeats(const TCandidate& candidate, const TRun& run)
{
    if (run.Length < 2)
        return TRepeat::None;
    std::array<bool, CodeCount> seen{};
    bool repeat = false;
    for (int k = 0; k < run.Length; ++k) {
        const auto code = static_cast<std::size_t>(CardToCode(candidate.CardAt(run, k)));
        repeat = repeat || seen[code];
        seen[code] = true;
    }
    if (!repeat)
        return TRepeat::None;
    // A stop end anywhere in the run turns the refusal into doubt, even when it does not lie
    // between the two equal cards.
    for (int k = 0; k < run.Length; ++k) {
        const TSlotPos s = run.Squares[static_cast<std::size_t>(k)];
        if (candidate.Board().StopEnds[s.Col][s.Row])
            return TRepeat::Unsure;
    }
    return TRepeat::Refused;
}

// The same-card test takes a card's row and column together: a repeat between
// them is met or not depending on the order of the drops.
bool RepeatAroundACard(const TCandidate& candidate)
{
    TPlayingCard card;
    for (const TSlotPos q : candidate.Squares()) {
        // The four directions share one set of flags, so a 7H to the left and a 7H above count as
        // a repeat although no single line holds both.
        std::array<bool, CodeCount> seen{};
        candidate.FinalCard(q.Col, q.Row, card);
        seen[static_cast<std::size_t>(CardToCode(card))] = true;
        for (const auto& d : Around) {
            for (int step = 1; step < MaxMoveCards; ++step) {
                if (!candidate.FinalCard(q.Col + d[0] * step, q.Row + d[1] * step, card))
                    break;
                const auto code = static_cast<std::size_t>(CardToCode(card));
                if (seen[code])
                    return true;
                seen[code] = true;
            }
        }
    }
    return false;
}

class TPlacer {
public:
    // cards_ must stay declared before done_: members are initialised in that order, and done_
    // takes its size from cards_.
    explicit TPlacer(const TCandidate& candidate) : cards_(candidate.Placed()), done_(cards_.size(), false) {}

    // The order in which the last successful Place dropped the cards.
    const std::vector<int>& Placed() const { return placed_; }

    // Tries the remaining cards from the lowest index up, so three cards go 0 1 2, then 0 2 1,
    // then 1 0 2. Each level drops on its own copy of the board, so a failed branch leaves no drop
    // to take back. On failure, points is left unwritten.
    bool Place(const TBoard& board, std::vector<int>& order, int& points)
    {
        if (order.size() == cards_.size()) {
            TBoard final = board;
            if (!final.ValidateMove(true, &host_))
                return false;
            points = 0;
            // Hands are numbered from 1, so the loop includes Count itself.
            for (int i = 1; i <= final.HandList().Count; ++i)
                points += final.HandScore(i);
            if (cards_.size() == MaxMoveCards)
                points += KindPoints(final.HighScoringGame(), FiveCardBonus);
            placed_ = order;
            return true;
        }
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            if (done_[i])
                continue;
            const TPlaced& p = cards_[i];
            // Tested on the board as the drops so far have left it; a card skipped here is not
            // marked done, so a deeper level tries it again.
            if (!board.AllowedSlots[p.Square.Col][p.Square.Row])
                continue;
            TBoard next = board;
            const TPlayingCard card = p.Joker ? CodeToCard(JokerCode) : CodeToCard(p.Code);
            if (!next.DropCardPicked(card, p.Square.Col, p.Square.Row, p.Code, &host_))
                continue;
            done_[i] = true;
            order.push_back(static_cast<int>(i));
            const bool placed = Place(next, order, points);
            // Both marks are taken back on success too, so the caller's order ends up empty; the
            // result survives only as the copy in placed_.
            order.pop_back();
            done_[i] = false;
            if (placed)
                return true;
        }
        return false;
    }

private:
    TBoardHost host_; // silent: the search's boards tell nobody
    std::vector<TPlaced> cards_;
    std::vector<bool> done_;
    std::vector<int> placed_;
};

} // namespace

bool MakesFourAlike(const TCandidate& candidate)
{
    constexpr int Four = 4;
    TPlayingCard card;
    for (const TSlotPos q : candidate.Squares()) {
        for (int horizontal = 0; horizontal <= 1; ++horizontal) {
            const int dc = horizontal;
            const int dr = 1 - horizontal;
            // Counts back over the filled squares before the card. With cards at offsets -2 to 1
            // only, it stops at -2, and the window starting there is the one that can hold four.
            int from = 0;
            while (from > -Four && candidate.FinalCard(q.Col + dc * (from - 1), q.Row + dr * (from - 1), card))
                --from;
            for (int start = from; start <= 0; ++start) {
                int same = 0;
                TPlayingCard first;
                for (int k = 0; k < Four; ++k) {
                    if (!candidate.FinalCard(q.Col + dc * (start + k), q.Row + dr * (start + k), card))
                        break;
                    if (k == 0)
                        first = card;
                    if (card.Value != first.Value)
                        break;
                    ++same;
                }
                if (same == Four)
                    return true;
            }
        }
    }
    return false;
}

TCards Judge(const TCandidate& candidate)
{
    // New stop ends from the move's values would also shorten the lines that
    // the same-card test walks.
    if (MakesFourAlike(candidate))
        return TCards::FourAlike;
    // Doubt is only noted while the loop runs, because a later line may still refuse the move
    // outright.
    bool unsure = false;
    // Index 0 is the main run and k is cross run k - 1, hence the <=: two cross runs give k = 0,
    // 1, 2.
    for (std::size_t k = 0; k <= candidate.CrossCount(); ++k) {
        const TRepeat r = Repeats(candidate, k == 0 ? candidate.Main() : candidate.Cross(k - 1));
        if (r == TRepeat::Refused)
            return TCards::Refused;
        unsure = unsure || r == TRepeat::Unsure;
    }
    return unsure || RepeatAroundACard(candidate) ? TCards::Unsure : TCards::Generic;
}

bool Verify(const TCandidate& candidate, std::vector<int>& order, int& points)
{
    TPlacer placer(candidate);
    std::vector<int> placing;
    // order and points keep the caller's values when no order works.
    if (!placer.Place(candidate.Board(), placing, points))
        return false;
    order = placer.Placed();
    return true;
}

} // namespace tarnwick::search
