#include "MoveSearch.h"

#include "search/Bound.h"
#include "search/Candidate.h"
#include "search/CrossingLines.h"
#include "search/Ranking.h"
#include "search/Shapes.h"
#include "search/SquareSets.h"
#include "search/Verification.h"

#include <algorithm>

namespace tarnwick {

namespace {

using namespace search;

// No game holds more Jokers than the board prints; a rack that claims more
// would multiply the search by the card count for each one beyond.
constexpr std::size_t MaxSearchedJokers = JokerSquares.size();

struct TRackCards {
    std::vector<int> Codes; // the ordinary cards
    std::vector<int> Slots; // their slots
    std::vector<int> JokerSlots;
};

TRackCards ReadRack(const TRack& rack)
{
    TRackCards cards;
    for (int slot = 1; slot <= RackSize; ++slot) {
        const int tag = rack[static_cast<std::size_t>(slot)];
        if (IsCardTag(tag)) {
            cards.Codes.push_back(tag);
            cards.Slots.push_back(slot);
        } else if (IsJokerTag(tag) && cards.JokerSlots.size() < MaxSearchedJokers) {
            cards.JokerSlots.push_back(slot);
        }
    }
    return cards;
}

// The main run's hands with a Joker on square `square` of the move, per card
// it may stand for. The run reads the card's suit only for a flush, so the
// card's value and whether its suit is the suit of the other known cards are
// enough: at most 26 readings where there are 52 cards.
class TMainRanges {
public:
    struct TRange {
        bool Ready = false;
        bool Hand = false;
        int Least = 0;
        int Most = 0;
    };

    TMainRanges(const TCandidate& candidate, TKnown known, std::size_t square)
        : candidate_(candidate), known_(known | KnownBit(square))
    {
        const TRun& main = candidate.Main();
        for (int k = 0; k < main.Length; ++k) {
            const int i = main.Index[static_cast<std::size_t>(k)];
            if (i >= 0 && (known & KnownBit(static_cast<std::size_t>(i))) == 0)
                continue;
            const int suite = candidate.CardAt(main, k).Suite;
            suite_ = suite_ == NoSuite || suite_ == suite ? suite : MixedSuites;
        }
    }

    // `code` must be the card on the Joker's square now.
    const TRange& Of(int code)
    {
        const TPlayingCard card = CodeToCard(code);
        TRange& range = ranges_[static_cast<std::size_t>(card.Value)][card.Suite == suite_ ? 1 : 0];
        if (!range.Ready) {
            range.Ready = true;
            range.Hand = MainRange(candidate_, known_, range.Least, range.Most);
        }
        return range;
    }

private:
    static constexpr int NoSuite = -1;
    static constexpr int MixedSuites = -2;
    const TCandidate& candidate_;
    TKnown known_;        // the Joker's square included
    int suite_ = NoSuite; // the one suit of the other known cards, if they have one
    std::array<std::array<TRange, 2>, ValueJoker> ranges_{};
};

// Fills the candidate's squares with the rack's cards, square by square, and
// keeps what the board would accept.
class TSearch {
public:
    TSearch(const TBoard& board, const TRack& rack, bool high, int limit, bool count, std::size_t stepCap,
            const TStopToken& stop)
        : rack_(ReadRack(rack)), candidate_(board, high), crossing_(rack_.Codes, !rack_.JokerSlots.empty()),
          ranking_(std::max(limit, 0)), limit_(std::max(limit, 0)), count_(count), stepsLeft_(stepCap), stop_(stop),
          stoppable_(stop.StopPossible())
    {
        for (std::size_t k = 0; k < rack_.Codes.size(); ++k)
            slotOf_[static_cast<std::size_t>(rack_.Codes[k])] = rack_.Slots[k];
    }

    int Count() const { return found_; }
    bool Stopped() const { return stopped_; }

    // The best moves, best first.
    std::vector<TFoundMove> Run()
    {
        const int usable = static_cast<int>(rack_.Codes.size() + rack_.JokerSlots.size());
        const int most = std::min(usable, MaxMoveCards);
        if (most == 0 || (!count_ && limit_ == 0))
            return {};
        // A search stopped before it starts takes no step.
        if (stoppable_ && stop_.StopRequested()) {
            stopped_ = true;
            return {};
        }
        std::vector<TSquareSet> sets = SquareSets(candidate_, most,
                                                  [&](const std::vector<TSlotPos>& squares, bool horizontal,
                                                      int& bound) {
                                                      // A capped search counts each set it
                                                      // readies as a step too.
                                                      if (OutOfSteps() || !Prepare(squares, horizontal))
                                                          return false;
                                                      bound = count_ ? 0 : Bound(candidate_, crossing_, 0u);
                                                      return true;
                                                  });
        if (count_) {
            for (const TSquareSet& set : sets) {
                if (OutOfSteps())
                    break;
                Prepare(set.Squares, set.Horizontal);
                Assign(0);
            }
        } else {
            // Best first: the sets that promise most are searched first, and the
            // moves with fewer Jokers before those with more, so the bound soon
            // leaves the rest out. A move found again in a later pass is kept once.
            std::stable_sort(sets.begin(), sets.end(),
                             [](const TSquareSet& x, const TSquareSet& y) { return x.Bound > y.Bound; });
            for (maxJokers_ = 0; maxJokers_ <= rack_.JokerSlots.size(); ++maxJokers_) {
                for (const TSquareSet& set : sets) {
                    if (set.Bound < ranking_.Threshold() || OutOfSteps())
                        break;
                    if (set.Bound == ranking_.Threshold() && LosesTie(set.Squares, nullptr, 0))
                        continue;
                    Prepare(set.Squares, set.Horizontal);
                    Assign(0);
                }
            }
        }
        return ranking_.Take();
    }

private:
    // Gets the squares of a set ready for the cards; false if no move can lie there.
    bool Prepare(const std::vector<TSlotPos>& squares, bool horizontal)
    {
        shapes_.NewSquares();
        jokersUsed_ = 0;
        known_ = 0;
        if (!candidate_.SetSquares(squares, horizontal))
            return false;
        crossing_.Prepare(candidate_);
        plainLines_ = PlainLines(candidate_);
        return MainMayBeHand(candidate_, 0u);
    }

    // Counts one step against the cap, if there is one, and asks the stop
    // token once a batch: asking costs more than a step where the token is a
    // rule of the caller's. Once out, every later step is out too, so the
    // search unwinds without another card tried.
    bool OutOfSteps()
    {
        if (stopped_)
            return true;
        if (stoppable_ && ++stepsInBatch_ == SearchStopBatch) {
            stepsInBatch_ = 0;
            if (stop_.StopRequested()) {
                stopped_ = true;
                return true;
            }
        }
        if (!capped_)
            return false;
        if (stepsLeft_ == 0)
            return true;
        --stepsLeft_;
        return false;
    }

    // Square `depth` onwards: a rack card on each, or a Joker whose card is
    // chosen once every rack card lies. A Joker's card is one of up to 52, and
    // with the rack cards known most of them can no longer make the main run
    // a hand: chosen first, each would be searched again under every rack card.
    void Assign(std::size_t depth)
    {
        if (OutOfSteps())
            return;
        if (depth == candidate_.Size()) {
            PickJokers(0);
            return;
        }
        const TKnown with = known_ | KnownBit(depth);
        const TCross& cross = crossing_.At(depth);
        for (std::size_t i = 0; i < rack_.Codes.size(); ++i) {
            if (used_[i] || !Fits(cross, depth, rack_.Codes[i], with))
                continue;
            used_[i] = true;
            known_ = with;
            Assign(depth + 1);
            known_ &= ~KnownBit(depth);
            used_[i] = false;
        }
        if (jokersUsed_ < (count_ ? rack_.JokerSlots.size() : maxJokers_)) {
            candidate_.Jokers[depth] = true;
            jokerSquares_[jokersUsed_++] = depth;
            Assign(depth + 1);
            --jokersUsed_;
            candidate_.Jokers[depth] = false;
        }
    }

    // Whether `code` on square `depth` leaves a move worth searching, with the `with` cards known.
    bool Fits(const TCross& cross, std::size_t depth, int code, TKnown with)
    {
        if (!cross.Fits[static_cast<std::size_t>(code)])
            return false;
        candidate_.Codes[depth] = code;
        if (!count_) {
            const int bound = Bound(candidate_, crossing_, with);
            if (bound != ranking_.Threshold())
                return bound > ranking_.Threshold();
            // The squares before the first Joker hold rack cards, whose slots are theirs.
            return !CandidateLosesTie(jokersUsed_ == 0 ? depth + 1 : jokerSquares_[0]);
        }
        const bool pruneMain = candidate_.Size() > 1 && candidate_.Main().Length >= 2;
        return !pruneMain || MainMayBeHand(candidate_, with);
    }

    // The card of the Joker `k` onwards.
    void PickJokers(std::size_t k)
    {
        if (k == jokersUsed_) {
            Finish();
            return;
        }
        if (OutOfSteps())
            return;
        const std::size_t depth = jokerSquares_[k];
        const TKnown with = known_ | KnownBit(depth);
        const TCross& cross = crossing_.At(depth);
        known_ = with;
        if (count_) {
            for (const int pick : cross.Picks)
                if (Fits(cross, depth, pick, with))
                    PickJokers(k + 1);
        } else {
            // Best first: the picks that promise most, while they can still be kept.
            std::array<std::pair<int, int>, CardCount> order;
            std::size_t n = 0;
            TMainRanges ranges(candidate_, known_ & ~KnownBit(depth), depth);
            const bool slotsKnown = JokerSlotsKnown(depth);
            for (const int pick : cross.Picks) {
                candidate_.Codes[depth] = pick;
                int bound = CrossGain(candidate_, crossing_, with);
                if (candidate_.Main().Length >= 2) {
                    const TMainRanges::TRange& range = ranges.Of(pick);
                    if (!range.Hand)
                        continue;
                    bound += MainGain(candidate_, with, range.Least, range.Most);
                }
                if (bound >= ranking_.Threshold())
                    order[n++] = {bound, pick};
            }
            std::sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n), [](const auto& a, const auto& b) {
                return a.first != b.first ? a.first > b.first : a.second < b.second;
            });
            for (std::size_t i = 0; i < n && order[i].first >= ranking_.Threshold(); ++i) {
                candidate_.Codes[depth] = order[i].second;
                // Sorted by bound, then pick: the rest tie at best, with higher picks.
                if (order[i].first == ranking_.Threshold() && slotsKnown && CandidateLosesTie(depth + 1))
                    break;
                PickJokers(k + 1);
            }
        }
        known_ &= ~KnownBit(depth);
    }

    // Ties of gain with the kept worst. Of moves with as many cards, the one
    // whose cards come first in board order (square, then slot, then pick)
    // wins; so a search whose first cards already sort after the worst's can
    // only find ties that lose. Without this, ties multiply: four Jokers in a
    // straight are 256 moves of one gain, of which only the first is kept.

    // Whether every move on `squares`, whose first `known` cards have the keys
    // `keys`, loses a tie to the kept worst.
    bool LosesTie(const std::vector<TSlotPos>& squares, const int* keys, std::size_t known) const
    {
        std::size_t cards = 0;
        const TRanking::TSortKey* worst = ranking_.WorstKey(cards);
        if (worst == nullptr || squares.size() != cards)
            return worst != nullptr && squares.size() > cards;
        for (std::size_t t = 0; t < cards; ++t) {
            const int square = TRanking::SquareKey(squares[t].Col, squares[t].Row);
            const int worstSquare = TRanking::SquareOfKey((*worst)[t]);
            if (square != worstSquare)
                return square > worstSquare;
            if (t >= known)
                return false;
            if (keys[t] != (*worst)[t])
                return keys[t] > (*worst)[t];
        }
        return false;
    }

    // The same for the candidate's cards, the first `known` of them chosen
    // with their slots known.
    bool CandidateLosesTie(std::size_t known) const
    {
        std::array<int, MaxMoveCards> keys{};
        for (std::size_t t = 0; t < known; ++t) {
            const TSlotPos s = candidate_.Squares()[t];
            const int code = candidate_.Codes[t];
            keys[t] = TRanking::CardKey(TMoveCard{.Slot = candidate_.Jokers[t] ? jokerSlotAt_[t] : slotOf_[code],
                                                  .Col = s.Col,
                                                  .Row = s.Row,
                                                  .Pick = candidate_.Jokers[t] ? code : -1});
        }
        return LosesTie(candidate_.Squares(), keys.data(), known);
    }

    // A Joker's slot follows the order the move's cards are dropped in. Where
    // the cards can repeat nothing across lines and make no four alike (no
    // stop end on the main run, no crossing line, no four of one value), every
    // move on these squares is dropped in their shape's order, which gives
    // each Joker its slot before its card is chosen. False elsewhere.
    bool JokerSlotsKnown(std::size_t depth)
    {
        if (!plainLines_ || MayMakeFourAlike(depth))
            return false;
        const std::vector<int>* order = shapes_.PlacingOrder(candidate_);
        if (order == nullptr)
            return false;
        SlotsInOrder(*order, jokerSlotAt_);
        return true;
    }

    // Four cards of one value side by side: with no crossing lines only a main
    // run of four can hold them, and two values known rule them out.
    bool MayMakeFourAlike(std::size_t depth) const
    {
        const TRun& main = candidate_.Main();
        if (main.Length != 4)
            return false;
        int value = -1;
        for (int k = 0; k < main.Length; ++k) {
            const int i = main.Index[static_cast<std::size_t>(k)];
            if (i >= 0 &&
                (static_cast<std::size_t>(i) == depth || (known_ & KnownBit(static_cast<std::size_t>(i))) == 0))
                continue;
            const int v = candidate_.CardAt(main, k).Value;
            if (value >= 0 && v != value)
                return false;
            value = v;
        }
        return true;
    }

    // No stop end on the main run and no crossing line: a card twice in the
    // move's lines is then refused, never unsure, and four alike can lie only
    // along the main run.
    static bool PlainLines(const TCandidate& candidate)
    {
        for (std::size_t i = 0; i < candidate.CrossCount(); ++i)
            if (candidate.Cross(i).Length >= 2)
                return false;
        const TRun& main = candidate.Main();
        for (int k = 0; k < main.Length; ++k) {
            const TSlotPos s = main.Squares[static_cast<std::size_t>(k)];
            if (candidate.Board().StopEnds[s.Col][s.Row])
                return false;
        }
        return true;
    }

    // Every square has its card.
    void Finish()
    {
        if (candidate_.Main().Length >= 2 && !candidate_.IsHand(candidate_.Main()))
            return;
        // Without four alike the lines stay as the runs read them, and so do
        // the points: a candidate that cannot be kept needs no judging.
        if (!count_ && candidate_.Gain(candidate_.RunPoints()) < ranking_.Threshold() && !MakesFourAlike(candidate_))
            return;
        // Dropping cards through the board is what costs. A generic candidate
        // goes where the squares' shape lets any generic cards go, so the drops
        // are worked out once per set of squares.
        const TCards judged = Judge(candidate_);
        if (judged == TCards::Refused)
            return;
        if (judged != TCards::Generic) {
            if (count_ || judged == TCards::FourAlike ||
                candidate_.Gain(candidate_.RunPoints()) >= ranking_.Threshold()) {
                std::vector<int> order;
                int points = 0;
                if (Verify(candidate_, order, points))
                    Record(points, order);
            }
            return;
        }
        if (const std::vector<int>* order = shapes_.PlacingOrder(candidate_))
            Record(candidate_.RunPoints(), *order);
    }

    // The slot of each square's card, the move dropped in `order`: a rack
    // card's own, and the Jokers' slots in the order their cards are dropped.
    void SlotsInOrder(const std::vector<int>& order, std::array<int, MaxMoveCards>& slots) const
    {
        std::size_t joker = 0;
        for (const int i : order) {
            const auto at = static_cast<std::size_t>(i);
            slots[at] = candidate_.Jokers[at] ? rack_.JokerSlots[joker++]
                                              : slotOf_[static_cast<std::size_t>(candidate_.Codes[at])];
        }
    }

    void Record(int points, const std::vector<int>& order)
    {
        ++found_;
        const int gain = candidate_.Gain(points);
        if (gain < ranking_.Threshold())
            return;
        TFoundMove move;
        move.Points = points;
        std::array<int, MaxMoveCards> slots{};
        SlotsInOrder(order, slots);
        for (const int i : order) {
            const auto at = static_cast<std::size_t>(i);
            const TSlotPos square = candidate_.Squares()[at];
            move.Cards.push_back(TMoveCard{.Slot = slots[at],
                                           .Col = square.Col,
                                           .Row = square.Row,
                                           .Pick = candidate_.Jokers[at] ? candidate_.Codes[at] : -1});
        }
        ranking_.Keep(std::move(move), gain);
    }

    TRackCards rack_;
    TCandidate candidate_;
    TCrossingLines crossing_;
    TShapes shapes_;
    TRanking ranking_;
    int limit_ = 0;
    bool count_ = true;
    std::array<bool, RackSize + 1> used_{};
    std::size_t jokersUsed_ = 0;
    std::array<std::size_t, MaxMoveCards> jokerSquares_{}; // the move's squares of the Jokers used, in order
    TKnown known_ = 0;                                     // the squares whose card is chosen
    bool plainLines_ = false;                              // no stop end on the main run, no crossing line
    std::array<int, CodeCount> slotOf_{};                  // the slot of each rack card
    std::array<int, MaxMoveCards> jokerSlotAt_{}; // where JokerSlotsKnown: the slot of the Joker on each square
    std::size_t maxJokers_ = 0;                   // the Jokers a move may use in this pass
    int found_ = 0;
    std::size_t stepsLeft_;
    bool capped_ = stepsLeft_ != 0;
    const TStopToken& stop_;
    bool stoppable_ = false;
    std::size_t stepsInBatch_ = 0;
    bool stopped_ = false;
};

} // namespace

TMoveAnalysis SearchMoves(const TBoard& board, const TRack& rack, bool highScoringGame, int limit, bool count,
                          std::size_t stepCap, const TStopToken& stop)
{
    TMoveAnalysis analysis;
    if (board.PlayerMovesMade() != 0)
        return analysis;
    TSearch search(board, rack, highScoringGame, limit, count, stepCap, stop);
    analysis.Moves = search.Run();
    analysis.Count = count ? search.Count() : -1;
    analysis.bStopped = search.Stopped();
    return analysis;
}

} // namespace tarnwick
