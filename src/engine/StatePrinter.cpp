/*
 * Turns the game object into the JSON of a state, and a found move into the JSON of a hint.
 * StateJson takes one copy of the form state and a reference to the board, then fills the keys in
 * the order they are to appear, since ordered_json keeps insertion order. The helpers turn phases
 * into words and marked grids into lists of squares.
 */
#include "StatePrinter.h"

#include "Notation.h"

namespace tarnwick {

using nlohmann::ordered_json;

namespace {

const char* PhaseWord(TGameState state)
{
    switch (state) {
    case gsIdle:
        return "idle";
    case gsStarting:
        return "starting";
    case gsPlaying:
        return "playing";
    case gsGameOver:
        return "over";
    }
    return "idle";
}

// Squares are written as [col, row], the same order in which the grids are indexed.
ordered_json Square(int col, int row)
{
    return ordered_json::array({col, row});
}

// Row by row, then column by column: the order a reader scans the board in.
ordered_json MarkedSquares(const TGrid<bool>& grid)
{
    // Only marked squares are listed: marks at column 3 of row 1 and column 2 of row 4 give
    // [[3,1],[2,4]].
    ordered_json squares = ordered_json::array();
    for (int row = 1; row <= BoardSize; ++row)
        for (int col = 1; col <= BoardSize; ++col)
            if (grid[col][row])
                squares.push_back(Square(col, row));
    return squares;
}

} // namespace

ordered_json StateJson(const TGame& game)
{
    const TDPGlobals& globals = game.GameGlobals();
    const int local = globals.iLocalPlayer;
    const TFormState form = game.FormState();
    const TBoard& board = game.Board();

    ordered_json state;
    state["game"] = PhaseWord(game.GameState());
    state["mode"] = game.HighScoringGame() ? "high" : "low";
    state["time"] = form.TimePanelText;
    state["score"] = globals.aPlayerScore[local];
    state["deck"] = form.iDeckLabel;
    state["cardsLeft"] = form.iCardsLeftLabel;
    state["jokers"] = globals.aPlayerJokers[local];
    state["passed"] = static_cast<bool>(globals.aPlayerPassed[local]);
    state["history"] = game.History().iBoardHistoryCount;

    ordered_json rack = ordered_json::array();
    // Slots count from 1 but the JSON array from 0, so slot 1 is its first element. The values are
    // the game's tags, not card text.
    for (int slot = 1; slot <= RackSize; ++slot)
        rack.push_back(game.RackTag(slot));
    state["rack"] = rack;

    state["firstMove"] = board.FirstMove();
    ordered_json move = ordered_json::array();
    for (int i = 1; i <= board.PlayerMovesMade(); ++i)
        move.push_back(Square(board.MoveSlot(i).Col, board.MoveSlot(i).Row));
    state["move"] = move;

    ordered_json rows = ordered_json::array();
    // Each row becomes one string, so the outer loop must run over rows although Cards is indexed
    // by column first.
    for (int row = 1; row <= BoardSize; ++row) {
        std::string line;
        for (int col = 1; col <= BoardSize; ++col) {
            if (col > 1)
                line += ' ';
            line += SquareText(board.Cards[col][row], board.JokerSlots[col][row]);
        }
        rows.push_back(line);
    }
    state["board"] = rows;
    state["stopEnds"] = MarkedSquares(board.StopEnds);
    state["allowed"] = MarkedSquares(board.AllowedSlots);

    const TMoveView painted = game.PaintValidation();
    ordered_json hands = ordered_json::array();
    for (const THandView& hand : painted.Hands)
        hands.push_back(ordered_json{{"name", hand.Name},
                                     {"col", hand.Col},
                                     {"row", hand.Row},
                                     {"length", hand.Length},
                                     {"horizontal", hand.Horizontal},
                                     {"points", hand.Points}});
    // Stays an empty array when the validation finds no hands.
    state["hands"] = hands;
    state["legal"] = painted.bLegal;

    state["buttons"] = ordered_json{{"ok", form.bOkEnabled}, {"pass", form.bPassEnabled}, {"undo", form.bUndoEnabled}};
    return state;
}

ordered_json MoveJson(const TFoundMove& move)
{
    ordered_json cards = ordered_json::array();
    for (const TMoveCard& card : move.Cards) {
        // Null marks a card without a pick; otherwise the code is shown as text, so 30 becomes
        // "7H".
        ordered_json pick = card.Pick >= 0 ? ordered_json(CardText(card.Pick)) : ordered_json(nullptr);
        cards.push_back(ordered_json{{"slot", card.Slot}, {"col", card.Col}, {"row", card.Row}, {"pick", pick}});
    }
    return ordered_json{{"cards", cards}, {"points", move.Points}};
}

} // namespace tarnwick
