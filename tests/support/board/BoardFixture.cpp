/*
 * Builds board positions from text and lists a board's marked squares as text. A position comes
 * either as 11 rows of tokens or as single squares like "8C@6,6", which Rows turns into the row
 * form. LoadBoard, LoadCards and SetPosition reset the board and write into its arrays, then
 * refresh what depends on the cards, while Play puts cards through PutCard. Malformed text throws
 * std::invalid_argument.
 */
#include "board/BoardFixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace tarnwick::test {

void ForEachRowSquare(const std::vector<std::string>& rows, const std::function<void(const TRowSquare&)>& square)
{
    if (rows.size() != BoardSize)
        throw std::invalid_argument("a board has 11 rows");
    for (int row = 1; row <= BoardSize; ++row) {
        std::istringstream in(rows[static_cast<std::size_t>(row - 1)]);
        for (int col = 1; col <= BoardSize; ++col) {
            std::string token;
            if (!(in >> token))
                throw std::invalid_argument("row " + std::to_string(row) + " has fewer than 11 squares");
            // Squares with either token are not passed to the callback at all, whereas ".." is
            // passed with NoCard.
            if (token == "--" || token == "JK")
                continue;
            if (token == "..") {
                square({col, row, NoCard, false});
                continue;
            }
            // "7H*" becomes the Seven of Hearts with the Joker flag set.
            const bool joker = token.size() == 3 && token[2] == '*';
            square({col, row, Card(joker ? token.substr(0, 2) : token), joker});
        }
    }
}

void LoadBoard(TBoard& board, const std::vector<std::string>& rows)
{
    board.ResetBoard();
    bool any = false;
    ForEachRowSquare(rows, [&](const TRowSquare& s) {
        board.JokerSlots[s.Col][s.Row] = s.bJoker;
        if (s.Card != NoCard) {
            board.Cards[s.Col][s.Row] = s.Card;
            any = true;
        }
    });
    // Squares marked ".." do not count as cards, so a board with only those is still at its first
    // move.
    board.SetFirstMove(!any);
    board.UpdateStopEnds();
    board.UpdateAllowedSlots();
}

namespace {
// 1 ... 11, or 0 for anything else.
int SquareNumber(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Requires the whole text to be used: "6x" stops early and gives 0, as do "", "0" and "12".
    return error == std::errc() && stop == end && value >= 1 && value <= 11 ? value : 0;
}

// A card, a Joker standing for one ("7H*"), or ".."; throws on anything else.
void CheckToken(const std::string& token)
{
    if (token != "..")
        Card(token.size() == 3 && token[2] == '*' ? token.substr(0, 2) : token);
}
} // namespace

TPlaced::TPlaced(const char* square)
{
    const std::string_view text = square;
    const auto bad = [&](const char* why) {
        return std::invalid_argument(std::string(why) + " \"" + std::string(text) + "\"");
    };
    const auto at = text.find('@');
    // Without an '@' this search starts at npos and finds nothing, so the check below throws
    // before any substr.
    const auto comma = text.find(',', at);
    if (at == std::string_view::npos || comma == std::string_view::npos)
        throw bad("not a square (card@col,row):");
    card = std::string(text.substr(0, at));
    col = SquareNumber(text.substr(at + 1, comma - at - 1));
    row = SquareNumber(text.substr(comma + 1));
    CheckToken(card);
    if (col == 0 || row == 0)
        throw bad("not a square on the board:");
}

std::vector<TPlaced> Squares(std::string_view spaced)
{
    std::vector<TPlaced> squares;
    std::istringstream in{std::string(spaced)};
    std::string text;
    while (in >> text)
        squares.emplace_back(text.c_str());
    return squares;
}

std::vector<std::string> Rows(const std::vector<TPlaced>& squares)
{
    // One larger than the board each way, so squares index it directly from 1; index 0 stays
    // unused. It is row first, while the board's arrays are column first.
    std::vector<std::vector<std::string>> grid(12, std::vector<std::string>(12, "--"));
    for (const TPlaced& square : squares) {
        CheckToken(square.card);
        if (SquareNumber(std::to_string(square.col)) == 0 || SquareNumber(std::to_string(square.row)) == 0)
            throw std::invalid_argument(square.card + " off the board");
        std::string& place = grid[static_cast<std::size_t>(square.row)][static_cast<std::size_t>(square.col)];
        if (place != "--")
            throw std::invalid_argument("square " + std::to_string(square.col) + "," + std::to_string(square.row) +
                                        " taken twice");
        place = square.card;
    }
    std::vector<std::string> rows;
    for (std::size_t row = 1; row <= 11; ++row) {
        std::string text;
        for (std::size_t col = 1; col <= 11; ++col)
            text += (col > 1 ? " " : "") + grid[row][col];
        rows.push_back(text);
    }
    return rows;
}

void LoadCards(TBoard& board, std::initializer_list<TPlaced> cards)
{
    board.ResetBoard();
    for (const TPlaced& p : cards) {
        // Card takes no "7H*" here, so that form throws; a Joker standing for a card needs
        // LoadBoard.
        board.Cards[p.col][p.row] = Card(p.card);
        board.JokerSlots[p.col][p.row] = false;
    }
    board.SetFirstMove(cards.size() == 0);
    board.UpdateStopEnds();
    board.UpdateAllowedSlots();
}

void SetPosition(TBoard& board, const std::vector<TPlaced>& earlier, const std::vector<TPlaced>& move)
{
    board.ResetBoard();
    for (const TPlaced& p : earlier) {
        board.Cards[p.col][p.row] = Card(p.card);
        // Cleared only when there is an earlier card, and before the move's cards go through
        // PlaceMoveCard.
        board.SetFirstMove(false);
    }
    for (const TPlaced& p : move) {
        board.PlaceMoveCard(Card(p.card), p.col, p.row);
    }
    board.UpdateStopEnds();
}

void Play(TBoard& board, std::initializer_list<TPlaced> cards)
{
    // A refused card ends Play but not the calling test, since ASSERT_TRUE only returns from this
    // function.
    for (const TPlaced& p : cards)
        ASSERT_TRUE(board.PutCard(Card(p.card), p.col, p.row)) << p.card << " at " << p.col << "," << p.row;
}

namespace {
std::vector<std::string> List(const TGrid<bool>& grid)
{
    std::vector<std::string> out;
    // Row by row, so "7,1" comes before "1,2"; expected lists must use that order.
    for (int row = 1; row <= 11; ++row)
        for (int col = 1; col <= 11; ++col)
            if (grid[col][row])
                out.push_back(std::to_string(col) + "," + std::to_string(row));
    return out;
}
} // namespace

std::vector<std::string> AllowedList(const TBoard& board)
{
    return List(board.AllowedSlots);
}
std::vector<std::string> StopEndList(const TBoard& board)
{
    return List(board.StopEnds);
}

std::string TestName(const char* description)
{
    std::string name = description;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

} // namespace tarnwick::test
