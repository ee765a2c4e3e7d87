/*
 * Answers the two analysis commands from the game's move search. Hint reports the best move or
 * advises a swap or pass, while Moves lists found moves up to a limit. Both refuse while cards of
 * the current move lie on the board.
 */
#include "Engine.h"

#include "CommandArgs.h"
#include "ReplyJson.h"

namespace tarnwick {

using namespace commandline;

namespace {

constexpr int MovesLimit = 1'000'000;

constexpr const char* MoveOnBoard = "Cards of the current move lie on the board; take them back or press OK first.";

} // namespace

// ---------------------------------------------------------------- analysis

TEngine::TJson TEngine::Hint(const TArgs& /*args*/)
{
    // Fail never returns, so the first two cases need no break.
    switch (game_.HintBlock()) {
    case THintBlock::NoMoveNow:
        Fail("There is no move to make now.");
    case THintBlock::MoveOnBoard:
        Fail(MoveOnBoard);
    case THintBlock::None:
        break;
    }
    // The hint needs the best move only, not the count of all.
    const TMoveAnalysis analysis = game_.Analyse(1, false);
    TJson reply;
    switch (game_.HintAdvice(analysis)) {
    case THintAdvice::Move:
        // front() needs a non-empty list, so this case depends on Move being advised only when a
        // move was found.
        reply["hint"] = MoveJson(analysis.Moves.front());
        break;
    case THintAdvice::Swap:
        reply["hint"] = nullptr;
        reply["advice"] = "swap";
        break;
    case THintAdvice::Pass:
        reply["hint"] = nullptr;
        reply["advice"] = "pass";
        break;
    }
    return reply;
}

TEngine::TJson TEngine::Moves(const TArgs& args)
{
    // Without N the limit is 10; 0 is accepted too.
    const int limit = args.empty() ? 10 : Number(args[0], 0, MovesLimit, "N");
    if (game_.Board().PlayerMovesMade() > 0)
        Fail(MoveOnBoard);
    const TMoveAnalysis analysis = game_.Analyse(limit);
    TJson moves = TJson::array();
    for (const TFoundMove& move : analysis.Moves)
        moves.push_back(MoveJson(move));
    TJson reply;
    // Taken from the analysis, not from the length of the list.
    reply["count"] = analysis.Count;
    reply["moves"] = moves;
    return reply;
}

} // namespace tarnwick
