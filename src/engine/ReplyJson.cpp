/*
 * Builds the JSON of the replies from the game and review objects without changing them, and
 * DumpReply turns a finished reply into text. The objects are ordered_json, so keys appear in the
 * order they are assigned here, and moving an assignment changes the output. StateJson describes
 * the current position, while ReviewJson goes through the recorded turns and reuses MoveJson for
 * the best move of a turn, so both kinds of move look alike. Cards are written through the
 * notation functions, except in the rack, which gives raw tags.
 */
#include "ReplyJson.h"

#include "Notation.h"
#include "game/GameReview.h"
#include "game/JournalFormat.h"

#include <cmath>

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
    // Reached only by a value outside the four phases; the switch has no default, so a compiler
    // that warns about unhandled enumerators can point out a new one.
    return "idle";
}

ordered_json Square(int col, int row)
{
    return ordered_json::array({col, row});
}

// Row by row, then column by column: the order a reader scans the board in.
ordered_json MarkedSquares(const TGrid<bool>& grid)
{
    // Starts as an array so that a grid with no marks gives [] and not null.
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
    // Score, Jokers and the passed flag are all taken for this one player.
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
    // The cast makes this true or false in the JSON whatever type the flag is stored as.
    state["passed"] = static_cast<bool>(globals.aPlayerPassed[local]);
    state["history"] = game.History().iBoardHistoryCount;

    ordered_json rack = ordered_json::array();
    for (int slot = 1; slot <= RackSize; ++slot)
        rack.push_back(game.RackTag(slot));
    state["rack"] = rack;

    state["firstMove"] = board.FirstMove();
    ordered_json move = ordered_json::array();
    // Move slots count from 1, and PlayerMovesMade is the last one in use; with no card placed the
    // array stays empty.
    for (int i = 1; i <= board.PlayerMovesMade(); ++i)
        move.push_back(Square(board.MoveSlot(i).Col, board.MoveSlot(i).Row));
    state["move"] = move;

    ordered_json rows = ordered_json::array();
    for (int row = 1; row <= BoardSize; ++row) {
        std::string line;
        for (int col = 1; col <= BoardSize; ++col) {
            if (col > 1)
                line += ' ';
            // Squares are one space apart but vary in width, as "7H*" is longer than "--", so a
            // row must be split at the spaces and not at fixed columns.
            line += SquareText(board.Cards[col][row], board.JokerSlots[col][row]);
        }
        rows.push_back(line);
    }
    state["board"] = rows;
    state["stopEnds"] = MarkedSquares(board.StopEnds);
    state["allowed"] = MarkedSquares(board.AllowedSlots);

    // Both the hands and the legal flag come from this one result, so they describe the same
    // position.
    const TMoveView painted = game.PaintValidation();
    ordered_json hands = ordered_json::array();
    for (const THandView& hand : painted.Hands)
        hands.push_back(ordered_json{{"name", hand.Name},
                                     {"col", hand.Col},
                                     {"row", hand.Row},
                                     {"length", hand.Length},
                                     {"horizontal", hand.Horizontal},
                                     {"points", hand.Points}});
    state["hands"] = hands;
    state["legal"] = painted.bLegal;

    state["buttons"] = ordered_json{{"ok", form.bOkEnabled}, {"pass", form.bPassEnabled}, {"undo", form.bUndoEnabled}};
    return state;
}

ordered_json MoveJson(const TFoundMove& move)
{
    ordered_json cards = ordered_json::array();
    for (const TMoveCard& card : move.Cards) {
        // A negative Pick means no card was chosen and becomes null. Zero is a real card, the
        // "AC", so the test must be >= 0.
        ordered_json pick = card.Pick >= 0 ? ordered_json(CardText(card.Pick)) : ordered_json(nullptr);
        cards.push_back(ordered_json{{"slot", card.Slot}, {"col", card.Col}, {"row", card.Row}, {"pick", pick}});
    }
    return ordered_json{{"cards", cards}, {"points", move.Points}};
}

ordered_json ReviewJson(const TGameReview& review)
{
    ordered_json turns = ordered_json::array();
    for (const TReviewTurn& turn : review.Turns) {
        ordered_json played = ordered_json::array();
        for (const TJournalCard& card : turn.Played)
            played.push_back(
                {{"col", card.Col}, {"row", card.Row}, {"card", CardText(card.Code)}, {"joker", card.bJoker}});
        ordered_json entry;
        entry["turn"] = turn.iTurn;
        entry["action"] = JournalActionName(turn.Action);
        entry["played"] = played;
        entry["swapped"] = turn.iSwapped;
        entry["points"] = turn.iPoints;
        // Best may be absent; it is tested before it is dereferenced, and the key is still
        // written, as null.
        entry["best"] = turn.Best ? MoveJson(*turn.Best) : ordered_json(nullptr);
        entry["bestPoints"] = turn.iBestPoints;
        entry["missed"] = turn.iMissed;
        entry["score"] = turn.iScore;
        entry["bestScore"] = turn.iBestScore;
        turns.push_back(entry);
    }
    const TReviewSummary& s = review.Summary;
    ordered_json summary;
    summary["turns"] = s.iTurns;
    summary["points"] = s.iPoints;
    summary["bestPoints"] = s.iBestPoints;
    summary["missed"] = s.iMissed;
    // Rounds to two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35.
    summary["missedPerTurn"] = std::round(s.MissedPerTurn * 100.0) / 100.0;
    summary["explained"] = ReviewExplanation();
    ordered_json reply;
    reply["mode"] = review.bHighScoring ? "high" : "low";
    reply["turns"] = turns;
    reply["summary"] = summary;
    return reply;
}

// Both kinds of refusal share one word, so the reply does not tell them apart. Callers must test
// for nullptr before using the result as a string.
const char* ResultWord(TOutcome outcome)
{
    switch (outcome) {
    case TOutcome::Placed:
        return "placed";
    case TOutcome::Refused:
    case TOutcome::PassRefused:
        return "refused";
    case TOutcome::Accepted:
        return "accepted";
    case TOutcome::Rejected:
        return "rejected";
    case TOutcome::Swapped:
        return "swapped";
    case TOutcome::Passed:
        return "passed";
    case TOutcome::Undone:
        return "undone";
    case TOutcome::TimeOut:
        return "timeout";
    case TOutcome::GameOver:
        return "gameover";
    case TOutcome::None:
    case TOutcome::Moved:
    case TOutcome::PickPending: // the command's PICK answers the picker before the reply
    case TOutcome::NotAvailable:
        break;
    }
    return nullptr;
}

// An indent of -1 puts everything on one line, and JSON escapes newlines inside strings, so a
// reader can take one line as one reply.
std::string DumpReply(const ordered_json& reply)
{
    // Board text and messages are ASCII; the replacement only matters for an
    // export path that is not UTF-8.
    return reply.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

} // namespace tarnwick
