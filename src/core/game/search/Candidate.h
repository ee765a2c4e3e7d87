#pragma once
// The move the search is filling in: its squares on the position's board, the
// card chosen for each so far, and the runs of cards through them.

#include "board/Board.h"

#include <array>
#include <cstddef>
#include <vector>

namespace tarnwick::search {

constexpr int CardCount = LastCardCode + 1; // the real cards, codes 0 ... 51
constexpr int CodeCount = JokerCode + 1;    // every card code, the Jokers' included
constexpr int SquareCount = BoardSize * BoardSize;
// Past the gain of every move: the bound of what can bring none, the threshold when nothing is kept.
constexpr int InfiniteGain = 1 << 20;

// One card of a candidate: a rack card by code, or a Joker standing for `Code`.
struct TPlaced {
    TSlotPos Square;
    int Code = 0;
    bool Joker = false;
};

// An unbroken run of squares along a line through the move, the move's squares counted as filled.
struct TRun {
    std::array<TSlotPos, BoardSize> Squares{};
    std::array<int, BoardSize> Index{}; // per square: its place in the move, or -1 for a card already on the board
    int Length = 0;
    bool TooLong = false;
};

class TCandidate {
public:
    TCandidate(const TBoard& board, bool highScoringGame);

    const TBoard& Board() const { return board_; }
    bool High() const { return board_.HighScoringGame(); }
    // Points as a gain: more is better in either kind of game.
    int Gain(int points) const { return High() ? points : -points; }

    // Whether a move holding square `s` joins the game: it touches a card
    // already down, or, on the first move, it is the middle square.
    bool JoinsPlay(TSlotPos s) const
    {
        return board_.FirstMove() ? s.Col == MiddleCol && s.Row == MiddleRow : board_.HasNeighbour(s.Col, s.Row);
    }

    // Takes these squares, along `horizontal`; false if no move can lie there.
    // One of them must join the game (SquareSets offers no other sets).
    // The codes are then all the first card's, and no square holds a Joker.
    bool SetSquares(const std::vector<TSlotPos>& squares, bool horizontal);
    const std::vector<TSlotPos>& Squares() const { return squares_; }
    std::size_t Size() const { return squares_.size(); }
    bool Horizontal() const { return horizontal_; }
    const TRun& Main() const { return main_; }
    const TRun& Cross(std::size_t i) const { return cross_[i]; }
    std::size_t CrossCount() const { return cross_.size(); }

    // Stop ends stay stop ends while cards are added, so no move can use one.
    bool Free(TSlotPos s) const { return !board_.Occupied(s.Col, s.Row) && !board_.StopEnds[s.Col][s.Row]; }
    bool InMove(TSlotPos s) const { return moveIndex_[s.Col][s.Row] >= 0; }

    // Inline: the bound and the judging read cards in their innermost loops.
    TPlayingCard CardAt(const TRun& run, int k) const
    {
        const int i = run.Index[static_cast<std::size_t>(k)];
        if (i >= 0)
            return CodeToCard(Codes[static_cast<std::size_t>(i)]);
        const TSlotPos s = run.Squares[static_cast<std::size_t>(k)];
        return board_.Cards[s.Col][s.Row];
    }
    // The card on (col, row) once the candidate lies on the board; false if empty.
    bool FinalCard(int col, int row, TPlayingCard& card) const
    {
        if (!OnBoard(col, row))
            return false;
        const int i = moveIndex_[col][row];
        if (i >= 0) {
            card = CodeToCard(Codes[static_cast<std::size_t>(i)]);
            return true;
        }
        card = board_.Cards[col][row];
        return board_.Occupied(col, row);
    }
    bool IsHand(const TRun& run) const;
    // The points of a hand as the board scores them.
    int HandPointsOf(const TRun& run) const;
    // The points of the candidate as its runs read them.
    int RunPoints() const;
    std::vector<TPlaced> Placed() const;

    // The card of each square, and whether a Joker stands for it: fixed
    // arrays, as a search readies thousands of sets of squares.
    std::array<int, MaxMoveCards> Codes{};
    std::array<bool, MaxMoveCards> Jokers{};

private:
    TRun RunThrough(TSlotPos from, bool horizontal) const;

    TBoard board_;
    std::vector<TSlotPos> squares_;
    TGrid<int> moveIndex_{}; // the move's index of each square, -1 elsewhere
    bool horizontal_ = true;
    TRun main_;
    std::vector<TRun> cross_;
};

} // namespace tarnwick::search
