#pragma once
// Boards for tests, written as they look: 11 rows of 11 tokens, row 1 first.
//   --   empty square (a Joker square keeps its printed Joker)
//   JK   the same, written where a printed Joker lies for readability
//   8C   the Eight of Clubs, a card of an earlier move
//   7H*  a Joker standing for the Seven of Hearts
//   ..   empty, and the printed Joker on a Joker square is gone
// A board built this way is past its first move when it holds any card.
// Or, for a board with few cards, the cards alone by square: Rows below.

#include "CardNotation.h"
#include "board/Board.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::test {

// Records what the board asked of its owner.
class TFakeBoardHost : public TBoardHost {
public:
    int cardTwiceShown = 0;
    int middleSquareShown = 0;
    int repaints = 0;
    std::vector<TSlotPos> recovered;
    std::vector<TSlotPos> covered;
    std::vector<TPlayingCard> changed;

    void ShowCardTwice() override { ++cardTwiceShown; }
    void ShowMiddleSquareMessage() override { ++middleSquareShown; }
    void BoardChanged() override { ++repaints; }
    void JokerRecovered(int col, int row) override { recovered.push_back({.Row = row, .Col = col}); }
    void PrintedJokerCovered(int col, int row, TPlayingCard) override { covered.push_back({.Row = row, .Col = col}); }
    void JokerChanged(int, int, TPlayingCard picked) override { changed.push_back(picked); }
};

// A board written as its 11 rows of 11 tokens: "--" an empty square, "JK" a
// printed Joker, a card ("8C"), a Joker standing for a card ("8C*"), or ".." a
// printed Joker's square whose Joker is gone. `square` hears of every square
// but the "--" and "JK" ones; a short board, a short row or a typo throws
// std::invalid_argument.
struct TRowSquare {
    int Col = 0;
    int Row = 0;
    TPlayingCard Card = NoCard; // NoCard on a ".." square
    bool bJoker = false;
};
void ForEachRowSquare(const std::vector<std::string>& rows, const std::function<void(const TRowSquare&)>& square);

void LoadBoard(TBoard& board, const std::vector<std::string>& rows);
// A card on a square, written {"8C", 6, 6} or "8C@6,6" (a board token, "@",
// column and row: "7H*@7,6" a Joker standing for the Seven of Hearts, "..@6,1"
// a Joker square whose printed Joker is gone). A typo or a square off the board
// throws std::invalid_argument.
struct TPlaced {
    std::string card;
    int col = 0;
    int row = 0;

    TPlaced(const char* cardText, int column, int rowNumber) : card(cardText), col(column), row(rowNumber) {}
    TPlaced(const char* square); // not explicit: tables list squares as plain strings
};
// "8C@6,6 8D@7,6" as its squares, in order.
std::vector<TPlaced> Squares(std::string_view spaced);
// The 11 rows of a board holding only these squares, for LoadBoard or a game's
// SetPosition: Rows({"5H@6,6", "7H*@7,6"}); Rows({}) is the empty board. The
// printed Jokers stay on their squares unless a card covers them. Two cards on
// one square throw std::invalid_argument.
std::vector<std::string> Rows(const std::vector<TPlaced>& squares);
// A board with a few cards given by square, e.g. {"8C@6,6", "8D@7,6"}.
void LoadCards(TBoard& board, std::initializer_list<TPlaced> cards);
// Earlier cards and a move written straight into the grids, in placing order,
// bypassing the allowed squares, so a test can judge any position.
void SetPosition(TBoard& board, const std::vector<TPlaced>& earlier, const std::vector<TPlaced>& move);
// Places cards of the current move through PutCard, in order; fails the test if one is refused.
void Play(TBoard& board, std::initializer_list<TPlaced> cards);
// The squares where AllowedSlots is set, as "c,r" in row-then-column order.
std::vector<std::string> AllowedList(const TBoard& board);
std::vector<std::string> StopEndList(const TBoard& board);

// A parameterised case's description as a test name.
std::string TestName(const char* description);

// Names the instances of a parameterised test after their `name` member.
struct ByName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& param) const
    {
        return TestName(param.param.name);
    }
};

} // namespace tarnwick::test
