/*
 * Turns short card texts into board positions and reads squares back as "col,row" texts. Card
 * parses one card; LoadBoard, LoadCards and SetPosition reset the board and write straight into
 * its grids, so they can set up positions the rules would refuse. Play goes through PutCard
 * instead and adds to the move already begun, without a reset.
 */
#include "board/BoardFixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace tarnwick::test {

TPlayingCard Card(const std::string& text)
{
    if (text == "JK" || text == "jk")
        return MakeCard(ValueJoker, SuiteHearts);
    if (text.size() != 2)
        throw std::invalid_argument("bad card " + text);
    static const std::string ranks = "AKQJT98765432";
    static const std::string suits = "CDHS";
    // The index in each string is the card's number, so their order must match the value and suite
    // constants: "9H" gives value 5 and suite 2. CardText uses the same order to go back.
    const auto v = ranks.find(text[0]);
    const auto s = suits.find(text[1]);
    if (v == std::string::npos || s == std::string::npos)
        throw std::invalid_argument("bad card " + text);
    return MakeCard(static_cast<int>(v), static_cast<int>(s));
}

std::string CardText(TPlayingCard card)
{
    if (card.Suite == SuiteNone)
        return "--";
    if (card.Value == ValueJoker)
        return "JK";
    return std::string{"AKQJT98765432"[card.Value], "CDHS"[card.Suite]};
}

void LoadBoard(TBoard& board, const std::vector<std::string>& rows)
{
    board.ResetBoard();
    if (rows.size() != 11)
        throw std::invalid_argument("a board has 11 rows");
    bool any = false;
    for (int row = 1; row <= 11; ++row) {
        std::istringstream in(rows[static_cast<std::size_t>(row - 1)]);
        for (int col = 1; col <= 11; ++col) {
            std::string token;
            if (!(in >> token))
                throw std::invalid_argument("row " + std::to_string(row) + " has fewer than 11 squares");
            // Both tokens leave the square as ResetBoard made it, so "JK" does not put a Joker on
            // a square that has none.
            if (token == "--" || token == "JK")
                continue;
            if (token == "..") {
                board.JokerSlots[col][row] = false;
                continue;
            }
            const bool joker = token.size() == 3 && token[2] == '*';
            board.Cards[col][row] = Card(token.substr(0, 2));
            // Written for plain cards too: on a printed Joker's square the flag from the reset
            // would otherwise make the card look like a Joker standing for it.
            board.JokerSlots[col][row] = joker;
            any = true;
        }
    }
    board.bFirstMove = !any;
    // Stop ends come first, because a stop end keeps its square from being allowed.
    board.UpdateStopEnds();
    board.UpdateAllowedSlots();
}

void LoadCards(TBoard& board, std::initializer_list<TPlaced> cards)
{
    board.ResetBoard();
    for (const TPlaced& p : cards) {
        board.Cards[p.col][p.row] = Card(p.card);
        board.JokerSlots[p.col][p.row] = false;
    }
    board.bFirstMove = cards.size() == 0;
    board.UpdateStopEnds();
    board.UpdateAllowedSlots();
}

void SetPosition(TBoard& board, const std::vector<TPlaced>& earlier, const std::vector<TPlaced>& move)
{
    board.ResetBoard();
    for (const TPlaced& p : earlier) {
        board.Cards[p.col][p.row] = Card(p.card);
        board.bFirstMove = false;
    }
    for (const TPlaced& p : move) {
        board.Cards[p.col][p.row] = Card(p.card);
        // Counted up before use, as the move's slots are numbered from 1.
        ++board.iPlayerMovesMade;
        board.MoveSlots[board.iPlayerMovesMade] = TSlotPos{p.row, p.col};
    }
    board.UpdateStopEnds();
}

void Play(TBoard& board, std::initializer_list<TPlaced> cards)
{
    // A refused card ends Play, but not the calling test, which goes on with the cards placed so
    // far.
    for (const TPlaced& p : cards)
        ASSERT_TRUE(board.PutCard(Card(p.card), p.col, p.row)) << p.card << " at " << p.col << "," << p.row;
}

namespace {
std::vector<std::string> List(const TGrid<bool>& grid)
{
    std::vector<std::string> out;
    // Rows form the outer loop though the grid is indexed by column first, so "7,5" comes before
    // "2,6".
    for (int row = 1; row <= 11; ++row)
        for (int col = 1; col <= 11; ++col)
            if (grid[col][row])
                out.push_back(std::to_string(col) + "," + std::to_string(row));
    return out;
}
} // namespace

std::vector<std::string> AllowedList(const TBoard& board) { return List(board.AllowedSlots); }
std::vector<std::string> StopEndList(const TBoard& board) { return List(board.StopEnds); }

std::string TestName(const char* description)
{
    // Test names may hold only letters, digits and underscores. Descriptions that differ only in
    // other characters become the same name.
    std::string name = description;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

} // namespace tarnwick::test
