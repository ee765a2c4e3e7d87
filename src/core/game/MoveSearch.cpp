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
    bool high = true;
    int pick = -1;
    int PickJokerCard(int, int) override { return pick; }
    bool IsHighScoringGame() const override { return high; }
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

// Whether the cards known so far along a run of `length` squares (known[k])
// can still end up as a hand, whatever the unknown squares get. A necessary
// condition only: the final run is classified in full.
bool MayBeHand(const TPlayingCard* cards, const bool* known, int length)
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
    switch (length) {
    case 2:
    case 3:
        return sameValues(0, length - 1);
    case 4:
        return sameValues(0, 3) || (sameValues(0, 1) && sameValues(2, 3));
    case 5: {
        if ((sameValues(0, 1) && sameValues(2, 4)) || (sameValues(0, 2) && sameValues(3, 4)))
            return true;
        int suite = -1;
        bool flush = true;
        for (int k = 0; k < 5 && flush; ++k) {
            if (!known[k])
                continue;
            flush = suite < 0 || cards[k].Suite == suite;
            suite = cards[k].Suite;
        }
        if (flush)
            return true;
        // A straight: values start + step * k, the Ace read as 0 or as 13.
        for (int aceHigh = 0; aceHigh <= 1; ++aceHigh) {
            for (int step = -1; step <= 1; step += 2) {
                int start = -100;
                bool fits = true;
                for (int k = 0; k < 5 && fits; ++k) {
                    if (!known[k])
                        continue;
                    const int v = cards[k].Value == ValueAce && aceHigh ? 13 : cards[k].Value;
                    if (start == -100)
                        start = v - step * k;
                    fits = v == start + step * k;
                }
                if (fits && start != -100) {
                    const int end = start + step * 4;
                    const int lo = std::min(start, end);
                    const int hi = std::max(start, end);
                    if (lo >= 0 && hi <= (aceHigh ? 13 : 12))
                        return true;
                } else if (fits) {
                    return true;
                }
            }
        }
        return false;
    }
    default:
        return false;
    }
}

class TSearch {
public:
    TSearch(const TBoard& board, const std::array<int, 8>& rack, bool high) : board_(board)
    {
        host_.high = high;
        board_.SetHost(&host_);
        for (int slot = 1; slot <= 7; ++slot) {
            const int tag = rack[static_cast<std::size_t>(slot)];
            if (tag >= 0 && tag <= 51) {
                cards_.push_back(tag);
                cardSlots_.push_back(slot);
            } else if (tag == 52 || tag == 53) {
                jokerSlots_.push_back(slot);
            }
        }
        used_.assign(cards_.size(), false);
        for (auto& column : moveIndex_)
            column.fill(-1);
    }

    std::vector<TFoundMove> Run()
    {
        const int usable = static_cast<int>(cards_.size() + jokerSlots_.size());
        const int most = std::min(usable, MaxMoveCards);
        if (most == 0)
            return {};
        // Square sets: every stretch [a, b] of a row or column whose ends are
        // empty, filled by the empty squares inside it. A single square is tried once.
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
                        TrySquares(squares, horizontal != 0);
                    }
                }
            }
        }
        return std::move(found_);
    }

private:
    static TSlotPos At(bool horizontal, int line, int p) { return horizontal ? TSlotPos{line, p} : TSlotPos{p, line}; }

    // Stop ends stay stop ends while cards are added, so no move can use one.
    bool Free(TSlotPos s) const { return !board_.Occupied(s.Col, s.Row) && !board_.StopEnds[s.Col][s.Row]; }

    bool InMove(TSlotPos s) const { return moveIndex_[s.Col][s.Row] >= 0; }

    // The unbroken run through `from` along a direction, counting the move's squares as filled.
    TRun RunThrough(TSlotPos from, bool horizontal) const
    {
        TRun run;
        const int dc = horizontal ? 1 : 0;
        const int dr = horizontal ? 0 : 1;
        auto filled = [&](int c, int r) { return OnBoard(c, r) && (board_.Occupied(c, r) || InMove(TSlotPos{r, c})); };
        int c = from.Col;
        int r = from.Row;
        while (filled(c - dc, r - dr)) {
            c -= dc;
            r -= dr;
        }
        while (filled(c, r)) {
            run.Squares[static_cast<std::size_t>(run.Length)] = TSlotPos{r, c};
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

    // The main run with the cards assigned to the first `assigned` squares of the move.
    bool MainMayBeHand(std::size_t assigned) const
    {
        TPlayingCard cards[5];
        bool known[5];
        const int length = main_.Length;
        for (int k = 0; k < length; ++k) {
            const int i = main_.Index[static_cast<std::size_t>(k)];
            known[k] = i < 0 || static_cast<std::size_t>(i) < assigned;
            cards[k] = CardAt(main_, k);
        }
        return MayBeHand(cards, known, length);
    }

    bool IsHand(const TRun& run) const
    {
        TPlayingCard cards[5];
        const int length = run.Length;
        for (int k = 0; k < length; ++k)
            cards[k] = CardAt(run, k);
        return ClassifyHand(cards, length) >= 0;
    }

    void TrySquares(const std::vector<TSlotPos>& squares, bool horizontal)
    {
        shape_ = TShape::Unknown;
        for (const TSlotPos s : squares_)
            moveIndex_[s.Col][s.Row] = -1;
        squares_ = squares;
        for (std::size_t i = 0; i < squares_.size(); ++i)
            moveIndex_[squares_[i].Col][squares_[i].Row] = static_cast<int>(i);
        const bool first = board_.bFirstMove;
        if (first) {
            if (!InMove(TSlotPos{MiddleRow, MiddleCol}))
                return;
        } else {
            bool touches = false;
            for (const TSlotPos s : squares_)
                touches = touches || board_.HasNeighbour(s.Col, s.Row);
            if (!touches)
                return;
        }
        main_ = RunThrough(squares_.front(), horizontal);
        if (main_.TooLong)
            return;
        cross_.clear();
        for (const TSlotPos s : squares_) {
            cross_.push_back(RunThrough(s, !horizontal));
            if (cross_.back().TooLong)
                return;
        }
        // A single card must make a hand across or down.
        if (squares_.size() == 1 && main_.Length < 2 && cross_.front().Length < 2)
            return;
        codes_.assign(squares_.size(), 0);
        jokers_.assign(squares_.size(), false);
        jokersUsed_ = 0;
        Assign(0);
    }

    void Assign(std::size_t depth)
    {
        if (depth == squares_.size()) {
            if (main_.Length >= 2 && !IsHand(main_))
                return;
            // Dropping cards through the board is what costs. A generic
            // candidate goes where the squares' shape lets any generic cards
            // go, so the drops are worked out once per set of squares.
            const TCards judged = Judge();
            if (judged == TCards::Refused)
                return;
            if (judged == TCards::Unsure) {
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
        auto crossFits = [&]() {
            const TRun& cross = cross_[depth];
            if (cross.Length >= 2 && !IsHand(cross))
                return false;
            return !pruneMain || MainMayBeHand(depth + 1);
        };
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            if (used_[i])
                continue;
            used_[i] = true;
            codes_[depth] = cards_[i];
            jokers_[depth] = false;
            if (crossFits())
                Assign(depth + 1);
            used_[i] = false;
        }
        if (jokersUsed_ < jokerSlots_.size()) {
            ++jokersUsed_;
            jokers_[depth] = true;
            for (int pick = 0; pick <= 51; ++pick) {
                codes_[depth] = pick;
                if (crossFits())
                    Assign(depth + 1);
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
        board.SetHost(&host_);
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
    TCards Judge() const
    {
        // New stop ends from the move's values would also shorten the lines
        // that the same-card test walks.
        if (MakesFourAlike())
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
        board.SetHost(&host_);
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
            board.Cards[q.Col][q.Row] = MakeCard(value, SuiteClubs);
            ++board.iPlayerMovesMade;
            board.MoveSlots[static_cast<std::size_t>(board.iPlayerMovesMade)] = q;
        }
        board.UpdateStopEnds();
        board.UpdateAllowedSlots();
        std::bitset<BoardSize * BoardSize> allowed;
        for (int col = 1; col <= BoardSize; ++col)
            for (int row = 1; row <= BoardSize; ++row)
                allowed[static_cast<std::size_t>(SquareIndex(TSlotPos{row, col}))] = board.AllowedSlots[col][row];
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
        int factor = 1;
        for (const TPremiumSquare& p : PremiumSquares)
            if (p.Col == s.Col && p.Row == s.Row && p.Card == card)
                factor = p.Factor;
        return factor;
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
        if (premium && !host_.high)
            factor = -factor;
        return factor * HandPoints[static_cast<std::size_t>(category)];
    }

    // A generic candidate on squares already placed and accepted: same order, own hands.
    void RecordFollowing()
    {
        TFoundMove move;
        if (main_.Length >= 2)
            move.Points += HandPointsOf(main_);
        for (const TRun& cross : cross_)
            if (cross.Length >= 2)
                move.Points += HandPointsOf(cross);
        if (squares_.size() == MaxMoveCards)
            move.Points += host_.high ? 50 : -50;
        std::vector<TPlaced> cards;
        for (std::size_t i = 0; i < squares_.size(); ++i)
            cards.push_back(TPlaced{squares_[i], codes_[i], jokers_[i]});
        AddCards(move, cards, shapeOrder_);
        found_.push_back(std::move(move));
    }

    bool Place(const TBoard& board, const std::vector<TPlaced>& cards, std::vector<bool>& done, std::vector<int>& order)
    {
        if (order.size() == cards.size()) {
            TBoard final = board;
            final.SetHost(&host_);
            if (!final.ValidateMove(true))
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
            next.SetHost(&host_);
            host_.pick = p.Code;
            const TPlayingCard card = p.Joker ? CodeToCard(JokerCode) : CodeToCard(p.Code);
            const int x = (p.Square.Col - 1) * next.SlotWidth + 2;
            const int y = (p.Square.Row - 1) * next.SlotHeight + 2;
            if (!next.DropCard(card, x, y))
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
        for (int i = 1; i <= final.HandList.Count; ++i)
            move.Points += final.HandScore(i);
        if (cards.size() == MaxMoveCards)
            move.Points += host_.high ? 50 : -50;
        AddCards(move, cards, order);
        found_.push_back(std::move(move));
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

    std::vector<TFoundMove> found_;
};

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

} // namespace

TMoveAnalysis SearchMoves(const TBoard& board, const std::array<int, 8>& rack, bool highScoringGame, int limit)
{
    TMoveAnalysis analysis;
    if (board.iPlayerMovesMade != 0)
        return analysis;
    TSearch search(board, rack, highScoringGame);
    std::vector<TFoundMove> moves = search.Run();
    analysis.Count = static_cast<int>(moves.size());

    std::vector<TSortKey> keys;
    keys.reserve(moves.size());
    for (const TFoundMove& move : moves)
        keys.push_back(SortKey(move));
    std::vector<std::size_t> index(moves.size());
    for (std::size_t i = 0; i < index.size(); ++i)
        index[i] = i;
    const std::size_t keep = limit > 0 ? std::min(index.size(), static_cast<std::size_t>(limit)) : 0;
    std::partial_sort(index.begin(), index.begin() + static_cast<std::ptrdiff_t>(keep), index.end(),
                      [&](std::size_t a, std::size_t b) {
                          const TFoundMove& x = moves[a];
                          const TFoundMove& y = moves[b];
                          if (x.Points != y.Points)
                              return highScoringGame ? x.Points > y.Points : x.Points < y.Points;
                          if (x.Cards.size() != y.Cards.size())
                              return x.Cards.size() < y.Cards.size();
                          return keys[a] < keys[b];
                      });
    for (std::size_t i = 0; i < keep; ++i)
        analysis.Moves.push_back(moves[index[i]]);
    return analysis;
}

} // namespace tarnwick
