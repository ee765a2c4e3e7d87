#include "MoveSearch.h"

#include "board/HandClassifier.h"

#include <algorithm>
#include <bitset>
#include <unordered_map>

namespace tarnwick {

namespace {

// A silent owner for the search's boards: no dialogs, the picker answers with
// the card the candidate wants.
class TSearchHost : public TBoardHost {
public:
    int pick = -1;
    int PickJokerCard(int, int) override { return pick; }
};

// One card of a candidate: a rack card by code, or a Joker standing for `code`.
struct TPlaced {
    TSlotPos Square;
    int Code = 0;
    bool Joker = false;
};

// A run of squares along a line through the move, with the move's squares in it.
struct TRun {
    std::array<TSlotPos, BoardSize> Squares{};
    std::array<int, BoardSize> Index{}; // per square: its place in the move, or -1 for a card already on the board
    int Length = 0;
    bool TooLong = false;
};

// Feasible hands of a run whose cards are known only in part: the fewest and
// the most points any of them scores. False when no hand can come of it.
bool HandRange(const TPlayingCard* cards, const bool* known, int length, int& least, int& most)
{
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
    least = 1 << 20;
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
        // A straight: values start + step * k, the Ace read low (0) or high (13).
        // The first known card fixes the start of each of the four readings.
        bool straight = false;
        bool royal = false;
        int first = 0;
        while (first < 5 && !known[first])
            ++first;
        if (first == 5) {
            straight = royal = true;
        } else {
            for (int aceHigh = 0; aceHigh <= 1; ++aceHigh) {
                for (int step = -1; step <= 1; step += 2) {
                    auto read = [&](int k) { return cards[k].Value == ValueAce && aceHigh ? 13 : cards[k].Value; };
                    const int start = read(first) - step * first;
                    bool fits = true;
                    for (int k = first + 1; k < 5 && fits; ++k)
                        fits = !known[k] || read(k) == start + step * k;
                    const int lo = std::min(start, start + step * 4);
                    if (fits && lo >= 0 && lo + 4 <= (aceHigh ? 13 : 12)) {
                        straight = true;
                        royal = royal || (!aceHigh && lo == 0);
                    }
                }
            }
        }
        if (flush)
            take(hcFlush);
        if (straight)
            take(hcStraight);
        if (flush && straight)
            take(royal ? hcRoyalFlush : hcStraightFlush);
        break;
    }
    default:
        break;
    }
    return most >= 0;
}

// Board order of a move's cards, for a stable tie-break: per card one number
// ordered by row, column, slot and pick, in ascending order. Keys are compared
// only between moves of as many cards.
using TSortKey = std::array<int, MaxMoveCards>;

TSortKey SortKey(const TFoundMove& move)
{
    TSortKey key;
    key.fill(0);
    const std::size_t n = std::min(move.Cards.size(), key.size());
    for (std::size_t i = 0; i < n; ++i) {
        const TMoveCard& c = move.Cards[i];
        key[i] = ((c.Row * 16 + c.Col) * 8 + c.Slot) * 64 + (c.Pick + 1);
    }
    for (std::size_t i = 1; i < n; ++i)
        for (std::size_t k = i; k > 0 && key[k - 1] > key[k]; --k)
            std::swap(key[k - 1], key[k]);
    return key;
}

constexpr std::size_t MaxSearchedJokers = 4;

class TSearch {
public:
    TSearch(const TBoard& board, const TRack& rack, bool high, int limit, bool count)
        : board_(board), limit_(std::max(limit, 0)), count_(count)
    {
        board_.SetHighScoringGame(high);
        for (int slot = 1; slot <= RackSize; ++slot) {
            const int tag = rack[static_cast<std::size_t>(slot)];
            if (IsCardTag(tag)) {
                cards_.push_back(tag);
                cardSlots_.push_back(slot);
            } else if (IsJokerTag(tag) && jokerSlots_.size() < MaxSearchedJokers) {
                // No game holds more than four Jokers; a rack that claims more
                // would multiply the search by 52 for each one beyond.
                jokerSlots_.push_back(slot);
            }
        }
        used_.assign(cards_.size(), false);
        for (auto& column : moveIndex_)
            column.fill(-1);
        crossTable_.resize(static_cast<std::size_t>(BoardSize * BoardSize * 2));
        FillGrid(premiumFactor_, 1);
        FillGrid(premiumCard_, NoCard);
        for (const TPremiumSquare& p : PremiumSquares) {
            premiumFactor_[p.Col][p.Row] = p.Factor;
            premiumCard_[p.Col][p.Row] = p.Card;
        }
    }

    int Count() const { return found_; }

    // The best moves, best first.
    std::vector<TFoundMove> Run()
    {
        const int usable = static_cast<int>(cards_.size() + jokerSlots_.size());
        const int most = std::min(usable, MaxMoveCards);
        if (most == 0 || (!count_ && limit_ == 0))
            return {};
        // Square sets: every stretch [a, b] of a row or column whose ends are
        // empty, filled by the empty squares inside it. A single square is tried once.
        struct TSet {
            std::vector<TSlotPos> Squares;
            bool Horizontal;
            int Bound;
        };
        std::vector<TSet> sets;
        for (int horizontal = 1; horizontal >= 0; --horizontal) {
            for (int line = 1; line <= BoardSize; ++line) {
                for (int a = 1; a <= BoardSize; ++a) {
                    if (!Free(At(horizontal, line, a)))
                        continue;
                    std::vector<TSlotPos> squares;
                    for (int b = a; b <= BoardSize; ++b) {
                        const TSlotPos s = At(horizontal, line, b);
                        if (board_.Occupied(s.Col, s.Row))
                            continue;
                        if (!Free(s))
                            break;
                        squares.push_back(s);
                        if (static_cast<int>(squares.size()) > most)
                            break;
                        if (squares.size() == 1 && !horizontal)
                            continue;
                        if (!Prepare(squares, horizontal != 0))
                            continue;
                        sets.push_back(TSet{squares, horizontal != 0, count_ ? 0 : Bound(0)});
                    }
                }
            }
        }
        if (count_) {
            for (const TSet& set : sets) {
                Prepare(set.Squares, set.Horizontal);
                Assign(0);
            }
        } else {
            // Best first: the sets that promise most are searched first, and the
            // moves with fewer Jokers before those with more, so the bound soon
            // leaves the rest out. A move found again in a later pass is kept once.
            std::stable_sort(sets.begin(), sets.end(), [](const TSet& x, const TSet& y) { return x.Bound > y.Bound; });
            for (maxJokers_ = 0; maxJokers_ <= jokerSlots_.size(); ++maxJokers_) {
                for (const TSet& set : sets) {
                    if (set.Bound < Threshold())
                        break;
                    Prepare(set.Squares, set.Horizontal);
                    Assign(0);
                }
            }
        }
        std::vector<TFoundMove> moves;
        for (TKept& kept : kept_)
            moves.push_back(std::move(kept.Move));
        return moves;
    }

private:
    static TSlotPos At(bool horizontal, int line, int p)
    {
        return horizontal ? TSlotPos{.Row = line, .Col = p} : TSlotPos{.Row = p, .Col = line};
    }

    // Stop ends stay stop ends while cards are added, so no move can use one.
    bool Free(TSlotPos s) const { return !board_.Occupied(s.Col, s.Row) && !board_.StopEnds[s.Col][s.Row]; }

    bool InMove(TSlotPos s) const { return moveIndex_[s.Col][s.Row] >= 0; }

    // The unbroken run through `from` along a direction, counting the move's squares as filled.
    TRun RunThrough(TSlotPos from, bool horizontal) const
    {
        TRun run;
        const int dc = horizontal ? 1 : 0;
        const int dr = horizontal ? 0 : 1;
        auto filled = [&](int c, int r) {
            return OnBoard(c, r) && (board_.Occupied(c, r) || InMove(TSlotPos{.Row = r, .Col = c}));
        };
        int c = from.Col;
        int r = from.Row;
        while (filled(c - dc, r - dr)) {
            c -= dc;
            r -= dr;
        }
        while (filled(c, r)) {
            run.Squares[static_cast<std::size_t>(run.Length)] = TSlotPos{.Row = r, .Col = c};
            run.Index[static_cast<std::size_t>(run.Length)] = moveIndex_[c][r];
            ++run.Length;
            c += dc;
            r += dr;
        }
        // Every drop is refused on a square that would make a line of six, so no
        // move makes one; below six cards the line checks read exactly this run.
        run.TooLong = run.Length > 5;
        return run;
    }

    TPlayingCard CardAt(const TRun& run, int k) const
    {
        const int i = run.Index[static_cast<std::size_t>(k)];
        if (i >= 0)
            return CodeToCard(codes_[static_cast<std::size_t>(i)]);
        const TSlotPos s = run.Squares[static_cast<std::size_t>(k)];
        return board_.Cards[s.Col][s.Row];
    }

    // The fewest and most points of a hand the main run can still make with the
    // cards of the first `assigned` squares; false if it can make none.
    bool MainRange(std::size_t assigned, int& least, int& most) const
    {
        TPlayingCard cards[5];
        bool known[5];
        const int length = main_.Length;
        for (int k = 0; k < length; ++k) {
            const int i = main_.Index[static_cast<std::size_t>(k)];
            known[k] = i < 0 || static_cast<std::size_t>(i) < assigned;
            cards[k] = CardAt(main_, k);
        }
        return HandRange(cards, known, length, least, most);
    }

    bool MainMayBeHand(std::size_t assigned) const
    {
        int least = 0;
        int most = 0;
        return main_.Length < 2 || MainRange(assigned, least, most);
    }

    bool IsHand(const TRun& run) const
    {
        TPlayingCard cards[5];
        const int length = run.Length;
        for (int k = 0; k < length; ++k)
            cards[k] = CardAt(run, k);
        return ClassifyHand(cards, length) >= 0;
    }

    // A crossing line holds one square of the move, so what it scores depends
    // on that square's card alone: worked out once per square and direction.
    struct TCross {
        bool Ready = false;
        std::array<bool, 52> Fits{};
        std::array<int, 52> Value{}; // the points as a gain: negated in the low-scoring game
        int Best = 0;                // the most Value of a card that fits
        std::vector<int> Picks;      // the cards that fit, best Value first
    };

    TCross& CrossOf(std::size_t i)
    {
        const TSlotPos q = squares_[i];
        TCross& cross = crossTable_[static_cast<std::size_t>((SquareIndex(q) * 2) + (horizontal_ ? 1 : 0))];
        if (cross.Ready)
            return cross;
        cross.Ready = true;
        const TRun& run = cross_[i];
        int at = 0;
        while (run.Index[static_cast<std::size_t>(at)] < 0)
            ++at;
        TPlayingCard cards[5];
        for (int k = 0; k < run.Length; ++k)
            cards[k] = k == at ? NoCard
                               : board_.Cards[run.Squares[static_cast<std::size_t>(k)].Col]
                                             [run.Squares[static_cast<std::size_t>(k)].Row];
        cross.Best = -(1 << 20);
        // Without a Joker only the rack's cards can come here.
        std::array<int, 52> codes{};
        std::size_t count = 0;
        if (jokerSlots_.empty())
            for (const int code : cards_)
                codes[count++] = code;
        else
            for (int code = 0; code <= 51; ++code)
                codes[count++] = code;
        for (std::size_t n = 0; n < count; ++n) {
            const int code = codes[n];
            const auto c = static_cast<std::size_t>(code);
            if (run.Length < 2) {
                cross.Fits[c] = true;
                cross.Value[c] = 0;
            } else {
                cards[at] = CodeToCard(code);
                const int category = ClassifyHand(cards, run.Length);
                cross.Fits[c] = category >= 0;
                if (category >= 0) {
                    int factor = PremiumFactor(q, cards[at]);
                    factor = factor >= 2 ? (board_.HighScoringGame() ? factor : -factor) : 1;
                    cross.Value[c] = Gain(factor * HandPoints[static_cast<std::size_t>(category)]);
                }
            }
            if (cross.Fits[c]) {
                cross.Picks.push_back(code);
                cross.Best = std::max(cross.Best, cross.Value[c]);
            }
        }
        if (!jokerSlots_.empty())
            std::stable_sort(cross.Picks.begin(), cross.Picks.end(), [&](int a, int b) {
                return cross.Value[static_cast<std::size_t>(a)] > cross.Value[static_cast<std::size_t>(b)];
            });
        return cross;
    }

    // Points as a gain: more is better in either kind of game.
    int Gain(int points) const { return board_.HighScoringGame() ? points : -points; }

    int PremiumFactorOf(TSlotPos s) const { return premiumFactor_[s.Col][s.Row]; }

    // The most gain any move on these squares can still bring with the cards of
    // the first `assigned` squares: hands read along the runs, every open square
    // free to take any card.
    int Bound(std::size_t assigned)
    {
        int gain = (squares_.size() == MaxMoveCards ? 50 : 0) + crossRest_[assigned];
        for (std::size_t i = 0; i < assigned; ++i)
            gain += crosses_[i]->Value[static_cast<std::size_t>(codes_[i])];
        if (main_.Length >= 2) {
            int least = 0;
            int most = 0;
            if (!MainRange(assigned, least, most))
                return -(1 << 20);
            int factor = 1;
            bool premium = false;
            for (int k = 0; k < main_.Length; ++k) {
                const int i = main_.Index[static_cast<std::size_t>(k)];
                if (i < 0)
                    continue;
                const TSlotPos q = main_.Squares[static_cast<std::size_t>(k)];
                const int f = static_cast<std::size_t>(i) < assigned
                                  ? PremiumFactor(q, CodeToCard(codes_[static_cast<std::size_t>(i)]))
                                  : PremiumFactorOf(q);
                if (f >= 2) {
                    factor *= f;
                    premium = true;
                }
            }
            gain += board_.HighScoringGame() || premium ? most * factor : -least;
        }
        return gain;
    }

    // The least gain a move must bring to be kept: ties are kept, since they
    // may win on the number of cards or the board order.
    int Threshold() const
    {
        if (limit_ == 0)
            return 1 << 20;
        if (static_cast<int>(kept_.size()) < limit_)
            return -(1 << 20);
        return kept_.back().Gain;
    }

    // Gets the squares of a set ready for the cards; false if no move can lie there.
    bool Prepare(const std::vector<TSlotPos>& squares, bool horizontal)
    {
        shape_ = TShape::Unknown;
        for (const TSlotPos s : squares_)
            moveIndex_[s.Col][s.Row] = -1;
        squares_ = squares;
        horizontal_ = horizontal;
        for (std::size_t i = 0; i < squares_.size(); ++i)
            moveIndex_[squares_[i].Col][squares_[i].Row] = static_cast<int>(i);
        const bool first = board_.FirstMove();
        if (first) {
            if (!InMove(TSlotPos{.Row = MiddleRow, .Col = MiddleCol}))
                return false;
        } else {
            bool touches = false;
            for (const TSlotPos s : squares_)
                touches = touches || board_.HasNeighbour(s.Col, s.Row);
            if (!touches)
                return false;
        }
        main_ = RunThrough(squares_.front(), horizontal);
        if (main_.TooLong)
            return false;
        cross_.clear();
        for (const TSlotPos s : squares_) {
            cross_.push_back(RunThrough(s, !horizontal));
            if (cross_.back().TooLong)
                return false;
        }
        // A single card must make a hand across or down.
        if (squares_.size() == 1 && main_.Length < 2 && cross_.front().Length < 2)
            return false;
        codes_.assign(squares_.size(), 0);
        jokers_.assign(squares_.size(), false);
        jokersUsed_ = 0;
        crossRest_.fill(0);
        for (std::size_t i = squares_.size(); i-- > 0;) {
            crosses_[i] = &CrossOf(i);
            crossRest_[i] = crossRest_[i + 1] + crosses_[i]->Best;
        }
        return MainMayBeHand(0);
    }

    void Assign(std::size_t depth)
    {
        if (depth == squares_.size()) {
            if (main_.Length >= 2 && !IsHand(main_))
                return;
            // Without four alike the lines stay as the runs read them, and so do
            // the points: a candidate that cannot be kept needs no judging.
            if (!count_ && Gain(RunPoints()) < Threshold() && !MakesFourAlike())
                return;
            // Dropping cards through the board is what costs. A generic
            // candidate goes where the squares' shape lets any generic cards
            // go, so the drops are worked out once per set of squares.
            const TCards judged = Judge();
            if (judged == TCards::Refused)
                return;
            if (judged == TCards::Unsure) {
                if (count_ || fourAlike_ || Gain(RunPoints()) >= Threshold())
                    Verify();
                return;
            }
            if (shape_ == TShape::Unknown) {
                shapeOrder_.clear();
                shape_ = ShapeOrder(shapeOrder_) ? TShape::Placeable : TShape::Refused;
            }
            if (shape_ == TShape::Placeable)
                RecordFollowing();
            return;
        }
        const bool pruneMain = squares_.size() > 1 && main_.Length >= 2;
        const TCross& cross = *crosses_[depth];
        auto fits = [&](int code) {
            if (!cross.Fits[static_cast<std::size_t>(code)])
                return false;
            codes_[depth] = code;
            if (!count_)
                return Bound(depth + 1) >= Threshold();
            return !pruneMain || MainMayBeHand(depth + 1);
        };
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            if (used_[i])
                continue;
            used_[i] = true;
            jokers_[depth] = false;
            if (fits(cards_[i]))
                Assign(depth + 1);
            used_[i] = false;
        }
        if (jokersUsed_ < (count_ ? jokerSlots_.size() : maxJokers_)) {
            ++jokersUsed_;
            jokers_[depth] = true;
            if (count_) {
                for (const int pick : cross.Picks)
                    if (fits(pick))
                        Assign(depth + 1);
            } else {
                // Best first: the picks that promise most, while they can still be kept.
                std::array<std::pair<int, int>, 52> order;
                std::size_t n = 0;
                for (const int pick : cross.Picks) {
                    codes_[depth] = pick;
                    const int bound = Bound(depth + 1);
                    if (bound >= Threshold())
                        order[n++] = {bound, pick};
                }
                std::sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n),
                          [](const auto& a, const auto& b) {
                              return a.first != b.first ? a.first > b.first : a.second < b.second;
                          });
                for (std::size_t k = 0; k < n && order[k].first >= Threshold(); ++k) {
                    codes_[depth] = order[k].second;
                    Assign(depth + 1);
                }
            }
            jokers_[depth] = false;
            --jokersUsed_;
        }
    }

    // The candidate is a move only if the ordinary drops can place it, in some
    // order, and OK then accepts it: the board itself decides.
    bool Verify()
    {
        std::vector<TPlaced> cards;
        for (std::size_t i = 0; i < squares_.size(); ++i)
            cards.push_back(TPlaced{squares_[i], codes_[i], jokers_[i]});
        std::vector<int> order;
        std::vector<bool> done(cards.size(), false);
        TBoard board = board_;
        return Place(board, cards, done, order);
    }

    // The card on (col, row) once the candidate lies on the board; false if empty.
    bool FinalCard(int col, int row, TPlayingCard& card) const
    {
        if (!OnBoard(col, row))
            return false;
        const int i = moveIndex_[col][row];
        if (i >= 0) {
            card = CodeToCard(codes_[static_cast<std::size_t>(i)]);
            return true;
        }
        card = board_.Cards[col][row];
        return board_.Occupied(col, row);
    }

    // Whether the move makes four cards of one value side by side: stop ends
    // would then depend on its values, not only on where its cards lie.
    bool MakesFourAlike() const
    {
        TPlayingCard card;
        for (const TSlotPos q : squares_) {
            for (int horizontal = 0; horizontal <= 1; ++horizontal) {
                const int dc = horizontal;
                const int dr = 1 - horizontal;
                int from = 0;
                while (from > -4 && FinalCard(q.Col + dc * (from - 1), q.Row + dr * (from - 1), card))
                    --from;
                for (int start = from; start <= 0; ++start) {
                    int same = 0;
                    TPlayingCard first;
                    for (int k = 0; k < 4; ++k) {
                        if (!FinalCard(q.Col + dc * (start + k), q.Row + dr * (start + k), card))
                            break;
                        if (k == 0)
                            first = card;
                        if (card.Value != first.Value)
                            break;
                        ++same;
                    }
                    if (same == 4)
                        return true;
                }
            }
        }
        return false;
    }

    // A card twice in one of the move's lines. When no square of the line is a
    // stop end, the last card of the move dropped into the line meets both.
    enum class TRepeat { None, Refused, Unsure };
    TRepeat Repeats(const TRun& run) const
    {
        if (run.Length < 2)
            return TRepeat::None;
        std::array<bool, 54> seen{};
        bool repeat = false;
        for (int k = 0; k < run.Length; ++k) {
            const auto code = static_cast<std::size_t>(CardToCode(CardAt(run, k)));
            repeat = repeat || seen[code];
            seen[code] = true;
        }
        if (!repeat)
            return TRepeat::None;
        for (int k = 0; k < run.Length; ++k) {
            const TSlotPos s = run.Squares[static_cast<std::size_t>(k)];
            if (board_.StopEnds[s.Col][s.Row])
                return TRepeat::Unsure;
        }
        return TRepeat::Refused;
    }

    // What a candidate's cards do to its drops. Generic: nothing beyond where
    // they lie, so every generic candidate on these squares is placed alike.
    enum class TCards { Generic, Refused, Unsure };
    TCards Judge()
    {
        // New stop ends from the move's values would also shorten the lines
        // that the same-card test walks.
        fourAlike_ = MakesFourAlike();
        if (fourAlike_)
            return TCards::Unsure;
        bool unsure = false;
        for (std::size_t k = 0; k <= cross_.size(); ++k) {
            const TRepeat r = Repeats(k == 0 ? main_ : cross_[k - 1]);
            if (r == TRepeat::Refused)
                return TCards::Refused;
            unsure = unsure || r == TRepeat::Unsure;
        }
        // The same-card test takes a card's row and column together: a repeat
        // between them is met or not depending on the order of the drops.
        return unsure || RepeatAroundACard() ? TCards::Unsure : TCards::Generic;
    }

    bool RepeatAroundACard() const
    {
        constexpr int directions[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        TPlayingCard card;
        for (const TSlotPos q : squares_) {
            std::array<bool, 54> seen{};
            FinalCard(q.Col, q.Row, card);
            seen[static_cast<std::size_t>(CardToCode(card))] = true;
            for (const auto& d : directions) {
                for (int step = 1; step <= 4; ++step) {
                    if (!FinalCard(q.Col + d[0] * step, q.Row + d[1] * step, card))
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

    static int SquareIndex(TSlotPos s) { return (s.Col - 1) * BoardSize + (s.Row - 1); }

    // The allowed squares once the move's squares `order` (indices into the
    // move, in placing order) hold cards that repeat nothing and make no four of
    // a kind: what the board allows depends on the first card and the set only.
    const std::bitset<BoardSize * BoardSize>& AllowedAfter(const std::vector<int>& order)
    {
        // The first square, then the others in ascending order.
        std::vector<int> set;
        for (const int i : order)
            set.push_back(SquareIndex(squares_[static_cast<std::size_t>(i)]));
        std::sort(set.begin() + 1, set.end());
        std::uint64_t key = order.size();
        for (const int square : set)
            key = key * 128 + static_cast<std::uint64_t>(square);
        const auto cached = shapes_.find(key);
        if (cached != shapes_.end())
            return cached->second;

        TBoard board = board_;
        for (const int i : order) {
            const TSlotPos q = squares_[static_cast<std::size_t>(i)];
            // A value none of its neighbours has cannot be part of four alike.
            std::array<bool, 13> taken{};
            constexpr int around[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            for (const auto& d : around) {
                const int c = q.Col + d[0];
                const int r = q.Row + d[1];
                if (OnBoard(c, r) && board.Occupied(c, r) && board.Cards[c][r].Value < 13)
                    taken[board.Cards[c][r].Value] = true;
            }
            int value = 0;
            while (taken[static_cast<std::size_t>(value)])
                ++value;
            board.PlaceMoveCard(MakeCard(value, SuiteClubs), q.Col, q.Row);
        }
        board.UpdateStopEnds();
        board.UpdateAllowedSlots();
        std::bitset<BoardSize * BoardSize> allowed;
        for (int col = 1; col <= BoardSize; ++col)
            for (int row = 1; row <= BoardSize; ++row)
                allowed[static_cast<std::size_t>(SquareIndex(TSlotPos{.Row = row, .Col = col}))] =
                    board.AllowedSlots[col][row];
        return shapes_.emplace(key, allowed).first->second;
    }

    // A placing order of the move's squares for generic cards, if there is one.
    bool ShapeOrder(std::vector<int>& order)
    {
        if (order.size() == squares_.size())
            return true;
        std::bitset<BoardSize * BoardSize> allowed;
        if (order.empty()) {
            for (const TSlotPos q : squares_)
                allowed[static_cast<std::size_t>(SquareIndex(q))] = board_.AllowedSlots[q.Col][q.Row];
        } else {
            allowed = AllowedAfter(order);
        }
        for (std::size_t i = 0; i < squares_.size(); ++i) {
            if (std::find(order.begin(), order.end(), static_cast<int>(i)) != order.end())
                continue;
            if (!allowed[static_cast<std::size_t>(SquareIndex(squares_[i]))])
                continue;
            order.push_back(static_cast<int>(i));
            if (ShapeOrder(order))
                return true;
            order.pop_back();
        }
        return false;
    }

    int PremiumFactor(TSlotPos s, TPlayingCard card) const
    {
        return premiumCard_[s.Col][s.Row] == card ? premiumFactor_[s.Col][s.Row] : 1;
    }

    // The points of a hand as the board scores them: premium squares count only
    // under cards of this move, and turn the points negative in the low-scoring game.
    int HandPointsOf(const TRun& run) const
    {
        TPlayingCard cards[5];
        for (int k = 0; k < run.Length; ++k)
            cards[k] = CardAt(run, k);
        const int category = ClassifyHand(cards, run.Length);
        int factor = 1;
        bool premium = false;
        for (int k = 0; k < run.Length; ++k) {
            if (run.Index[static_cast<std::size_t>(k)] < 0)
                continue;
            const int f = PremiumFactor(run.Squares[static_cast<std::size_t>(k)], cards[k]);
            if (f >= 2) {
                factor *= f;
                premium = true;
            }
        }
        if (premium && !board_.HighScoringGame())
            factor = -factor;
        return factor * HandPoints[static_cast<std::size_t>(category)];
    }

    // A generic candidate on squares already placed and accepted: same order, own hands.
    // The points of the candidate as its runs read them.
    int RunPoints() const
    {
        int points = 0;
        if (main_.Length >= 2)
            points += HandPointsOf(main_);
        for (const TRun& cross : cross_)
            if (cross.Length >= 2)
                points += HandPointsOf(cross);
        if (squares_.size() == MaxMoveCards)
            points += board_.HighScoringGame() ? 50 : -50;
        return points;
    }

    void RecordFollowing()
    {
        ++found_;
        TFoundMove move;
        move.Points = RunPoints();
        if (Gain(move.Points) < Threshold())
            return;
        std::vector<TPlaced> cards;
        for (std::size_t i = 0; i < squares_.size(); ++i)
            cards.push_back(TPlaced{squares_[i], codes_[i], jokers_[i]});
        AddCards(move, cards, shapeOrder_);
        Keep(std::move(move));
    }

    // Keeps the move if it is among the best `limit_` so far, in ranking order.
    void Keep(TFoundMove move)
    {
        if (limit_ == 0)
            return;
        TKept kept{std::move(move), {}, 0};
        kept.Key = SortKey(kept.Move);
        kept.Gain = Gain(kept.Move.Points);
        auto better = [](const TKept& x, const TKept& y) {
            if (x.Gain != y.Gain)
                return x.Gain > y.Gain;
            if (x.Move.Cards.size() != y.Move.Cards.size())
                return x.Move.Cards.size() < y.Move.Cards.size();
            return x.Key < y.Key;
        };
        if (static_cast<int>(kept_.size()) == limit_ && !better(kept, kept_.back()))
            return;
        for (const TKept& k : kept_)
            if (k.Key == kept.Key && k.Move.Cards.size() == kept.Move.Cards.size())
                return;
        kept_.insert(std::upper_bound(kept_.begin(), kept_.end(), kept, better), std::move(kept));
        if (static_cast<int>(kept_.size()) > limit_)
            kept_.pop_back();
    }

    bool Place(const TBoard& board, const std::vector<TPlaced>& cards, std::vector<bool>& done, std::vector<int>& order)
    {
        if (order.size() == cards.size()) {
            TBoard final = board;
            if (!final.ValidateMove(true, &host_))
                return false;
            Record(final, cards, order);
            return true;
        }
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (done[i])
                continue;
            const TPlaced& p = cards[i];
            if (!board.AllowedSlots[p.Square.Col][p.Square.Row])
                continue;
            TBoard next = board;
            host_.pick = p.Code;
            const TPlayingCard card = p.Joker ? CodeToCard(JokerCode) : CodeToCard(p.Code);
            if (!next.DropCard(card, p.Square.Col, p.Square.Row, &host_))
                continue;
            done[i] = true;
            order.push_back(static_cast<int>(i));
            const bool placed = Place(next, cards, done, order);
            order.pop_back();
            done[i] = false;
            if (placed)
                return true;
        }
        return false;
    }

    void Record(const TBoard& final, const std::vector<TPlaced>& cards, const std::vector<int>& order)
    {
        TFoundMove move;
        for (int i = 1; i <= final.HandList().Count; ++i)
            move.Points += final.HandScore(i);
        if (cards.size() == MaxMoveCards)
            move.Points += final.HighScoringGame() ? 50 : -50;
        ++found_;
        if (Gain(move.Points) < Threshold())
            return;
        AddCards(move, cards, order);
        Keep(std::move(move));
    }

    void AddCards(TFoundMove& move, const std::vector<TPlaced>& cards, const std::vector<int>& order) const
    {
        std::size_t joker = 0;
        for (const int i : order) {
            const TPlaced& p = cards[static_cast<std::size_t>(i)];
            TMoveCard card;
            card.Col = p.Square.Col;
            card.Row = p.Square.Row;
            if (p.Joker) {
                card.Slot = jokerSlots_[joker++];
                card.Pick = p.Code;
            } else {
                for (std::size_t k = 0; k < cards_.size(); ++k)
                    if (cards_[k] == p.Code)
                        card.Slot = cardSlots_[k];
            }
            move.Cards.push_back(card);
        }
    }

    TSearchHost host_;
    TBoard board_;
    std::vector<int> cards_;     // ordinary rack cards by code
    std::vector<int> cardSlots_; // their slots
    std::vector<int> jokerSlots_;
    std::vector<bool> used_;
    std::size_t jokersUsed_ = 0;

    // The candidate being filled.
    std::vector<TSlotPos> squares_;
    TGrid<int> moveIndex_{}; // the move's index of each square, -1 elsewhere
    std::vector<int> codes_;
    std::vector<bool> jokers_;
    TRun main_;
    std::vector<TRun> cross_;

    // Whether generic cards can be dropped on the current squares, and in what order.
    enum class TShape { Unknown, Placeable, Refused };
    TShape shape_ = TShape::Unknown;
    std::vector<int> shapeOrder_;
    std::unordered_map<std::uint64_t, std::bitset<BoardSize * BoardSize>> shapes_;

    int limit_ = 0;
    bool count_ = true;
    std::size_t maxJokers_ = 0; // the Jokers a move may use in this pass
    bool horizontal_ = true;
    bool fourAlike_ = false;
    std::vector<TCross> crossTable_;                    // per square and direction of the main run
    std::array<const TCross*, MaxMoveCards> crosses_{}; // the current squares' crossing lines
    std::array<int, MaxMoveCards + 1> crossRest_{};     // the most their squares i ... can bring
    TGrid<int> premiumFactor_{};
    TGrid<TPlayingCard> premiumCard_{};

    struct TKept {
        TFoundMove Move;
        TSortKey Key;
        int Gain = 0;
    };
    int found_ = 0;
    std::vector<TKept> kept_; // best first
};

} // namespace

TMoveAnalysis SearchMoves(const TBoard& board, const TRack& rack, bool highScoringGame, int limit, bool count)
{
    TMoveAnalysis analysis;
    if (board.PlayerMovesMade() != 0)
        return analysis;
    TSearch search(board, rack, highScoringGame, limit, count);
    analysis.Moves = search.Run();
    analysis.Count = count ? search.Count() : -1;
    return analysis;
}

} // namespace tarnwick
