/*
 * Scripts a game and turns its state into text that a test can compare. Positions are read from
 * tokens into tags, codes and board cards and written straight into the game, while the rack and
 * single board rows can be printed back as tokens. The recording view keeps what the game reports
 * in one event list, in order, and plays out what an answer asks for.
 */
#include "game/GameTestSupport.h"

#include "board/BoardFixture.h"
#include "game/GameBooks.h"

#include <sstream>
#include <stdexcept>

namespace tarnwick::test {

void TRecordingView::PlaySound(const std::string& fileName)
{
    events.push_back("sound " + fileName);
}

void TRecordingView::Beep()
{
    events.push_back("beep");
}

void TRecordingView::MessageAdded(int /*player*/, const std::string& line)
{
    events.push_back("message" + line);
}

TAnswer TRecordingView::Answer(TGame& game, TAnswer answer)
{
    // The pick is settled first, because ChoosePick returns the answer that the steps below must
    // look at. With picks holding 5 and 9, this call passes 5 and leaves 9 for the next; with none
    // left it passes -1.
    if (answer.Outcome == TOutcome::PickPending) {
        const TSlotPos square = game.PendingPick().value_or(TSlotPos{});
        ++pickerOpened;
        events.push_back("picker " + std::to_string(square.Col) + "," + std::to_string(square.Row));
        int code = -1;
        if (!picks.empty()) {
            code = picks.front();
            picks.pop_front();
        }
        answer = game.ChoosePick(code);
    }
    if (answer.bMiddleSquare)
        events.push_back(std::string("info ") + MiddleSquareText);
    if (answer.Dialog)
        events.push_back(std::string("dialog ") + RuleDialogClassName(*answer.Dialog) + " \"" +
                         RuleDialogCaption(*answer.Dialog) + "\"");
    if (answer.Outcome == TOutcome::GameOver) {
        ++endOfGame;
        events.push_back("end of game");
    }
    return answer;
}

std::vector<std::string> TRecordingView::Take()
{
    // Swapping with an empty list leaves events empty; the counters and picks stay as they are.
    std::vector<std::string> taken;
    taken.swap(events);
    return taken;
}

std::vector<std::string> TRecordingView::Only(const std::string& kind) const
{
    std::vector<std::string> result;
    for (const std::string& e : events)
        if (e.compare(0, kind.size(), kind) == 0)
            result.push_back(e);
    return result;
}

TGameSettings Settings(int timeChoice, bool high, const std::string& name)
{
    TGameSettings settings;
    settings.PlayerName = name;
    settings.iGameTimeChoice = timeChoice;
    settings.bHighScoringGame = high;
    return settings;
}

std::array<int, 8> RackTags(const std::string& text)
{
    std::array<int, 8> tags{};
    // Slots count from 1, so index 0 is only filler. Fewer than seven tokens throw, and tokens
    // after the seventh are not read.
    tags[0] = RackEmptyTag;
    std::istringstream in(text);
    for (int slot = 1; slot <= RackSize; ++slot) {
        std::string token;
        if (!(in >> token))
            throw std::invalid_argument("a rack has seven slots: " + text);
        tags[static_cast<std::size_t>(slot)] = RackTag(token);
    }
    return tags;
}

// Writes the tokens RackTags reads; a tag of no known kind becomes "?" and its number, so that a
// failed comparison shows it.
std::string RackText(const TGame& game)
{
    std::string text;
    for (int slot = 1; slot <= RackSize; ++slot) {
        const int tag = game.RackTag(slot);
        std::string token;
        if (tag == RackEmptyTag)
            token = "--";
        else if (tag == JokerCode)
            token = "JK";
        else if (tag == ProvisionalJokerCode)
            token = "jk";
        else if (IsMarkedTag(tag))
            token = "x" + CardText(CodeToCard(tag + SwapMarkOffset));
        else if (IsCardTag(tag))
            token = CardText(CodeToCard(tag));
        else
            token = "?" + std::to_string(tag);
        text += (slot > 1 ? " " : "") + token;
    }
    return text;
}

std::vector<int> DeckCodes(const std::string& text)
{
    std::vector<int> codes;
    std::istringstream in(text);
    std::string token;
    while (in >> token)
        codes.push_back(Code(token));
    return codes;
}

std::string BoardRow(const TGame& game, int row)
{
    const TBoard& board = game.Board();
    std::string text;
    for (int col = 1; col <= BoardSize; ++col) {
        // An occupied square flagged in JokerSlots reads like "7H*"; an empty one reads "JK" if
        // flagged, else "--". The ".." of the input rows is not written here.
        std::string token;
        if (board.Occupied(col, row))
            token = CardText(board.Cards[col][row]) + (board.JokerSlots[col][row] ? "*" : "");
        else
            token = board.JokerSlots[col][row] ? "JK" : "--";
        text += (col > 1 ? " " : "") + token;
    }
    return text;
}

void SetPosition(TGame& game, const std::vector<std::string>& rows, const std::string& rack, const std::string& deck,
                 int score)
{
    // Squares written "--" or "JK" are not passed on, so they keep what the board already had; a
    // ".." arrives with NoCard.
    ForEachRowSquare(rows, [&](const TRowSquare& s) {
        TPositionEditor(game).SetupBoardCard(s.Col, s.Row, s.Card, s.bJoker);
    });
    TPositionEditor(game).SetupRack(RackTags(rack));
    TPositionEditor(game).SetupDeck(DeckCodes(deck));
    TPositionEditor(game).SetupScore(score);
}

std::string AccountingFault(const TGame& game)
{
    return CheckCardBooks(game);
}

} // namespace tarnwick::test
