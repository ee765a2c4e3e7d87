#include "GameReview.h"

#include "FoundMoveCards.h"
#include "Game.h"
#include "JournalReplay.h"
#include "ScoreRules.h"

#include <algorithm>

namespace tarnwick {

std::string ReviewExplanation()
{
    return "Points missed per turn: how far, on average, a turn fell short of the best move the hint finds in the "
           "same position; 0 is the hint's own play, and less is better in both kinds of game.";
}

TReviewSummary SummaryOf(const std::vector<TReviewTurn>& turns)
{
    TReviewSummary summary;
    for (const TReviewTurn& turn : turns) {
        ++summary.iTurns;
        summary.iPoints += turn.iPoints;
        summary.iBestPoints += turn.iBestPoints;
        summary.iMissed += turn.iMissed;
    }
    if (summary.iTurns > 0)
        summary.MissedPerTurn = static_cast<double>(summary.iMissed) / summary.iTurns;
    return summary;
}

TReviewTurn PlayedTurn(const TJournalEntry& entry, int scoreBefore)
{
    TReviewTurn turn;
    turn.iTurn = entry.iTurn;
    turn.Action = entry.Action;
    if (entry.Action == TJournalAction::Move)
        turn.Played = entry.Cards;
    if (entry.Action == TJournalAction::Swap)
        turn.iSwapped = static_cast<int>(std::count_if(entry.Rack.begin(), entry.Rack.end(), IsMarkedTag));
    turn.iScore = entry.iScore;
    turn.iPoints = entry.iScore - scoreBefore;
    // A time-out with cards in the deck swaps one at a charge; with none it passes for nothing.
    if (entry.Action == TJournalAction::TimeOut && turn.iPoints != 0)
        turn.iSwapped = 1;
    turn.iBestPoints = turn.iPoints;
    return turn;
}

TReviewResult ReviewJournal(const TGameJournal& journal, const TReviewProgress& progress, const TStopToken& stop,
                            const TReviewTurnDone& turnDone, std::size_t searchStepCap)
{
    TReviewResult result;
    result.Review.bHighScoring = journal.bHighScoring;
    const int total = journal.Turns();
    TGame game;
    game.CapSearchSteps(searchStepCap);
    TJournalReplay replay(game, journal);
    int bestScore = game.GameGlobals().aPlayerScore[1];

    while (!replay.AtEnd()) {
        if (stop.StopRequested()) {
            result.Status = TReviewStatus::Cancelled;
            break;
        }
        const TJournalEntry& entry = replay.Next();
        if (!EndsTurn(entry.Action)) {
            if (!replay.Step(result.Error)) {
                result.Status = TReviewStatus::Failed;
                break;
            }
            continue;
        }
        if (progress)
            progress(static_cast<int>(result.Review.Turns.size()), total);
        // The search reads the position the turn started from: after any
        // Joker the turn recovered, before its own action. The replay stops
        // between whole actions, so no card of a move lies on the board and
        // none is lifted: the search's own precondition is the game's.
        TMoveAnalysis analysis = SearchMoves(game.Board(), game.playerCardImages(), game.HighScoringGame(), 1, false,
                                             searchStepCap, stop);
        // A stopped search has not seen every move: the turn is not judged on it.
        if (analysis.bStopped) {
            result.Status = TReviewStatus::Cancelled;
            break;
        }
        const int before = game.GameGlobals().aPlayerScore[1];
        const TRack rack = game.playerCardImages();
        if (!replay.Step(result.Error)) {
            result.Status = TReviewStatus::Failed;
            break;
        }
        // The replay has checked the entry's score against the game's.
        TReviewTurn turn = PlayedTurn(entry, before);
        if (!analysis.Moves.empty()) {
            turn.Best = std::move(analysis.Moves.front());
            turn.BestCards = FoundMoveCards(*turn.Best, rack);
        }
        turn.iBestPoints = turn.Best ? turn.Best->Points : turn.iPoints;
        turn.iMissed = std::max(0, KindPoints(journal.bHighScoring, turn.iBestPoints - turn.iPoints));
        bestScore += turn.iBestPoints;
        turn.iBestScore = bestScore;

        if (turnDone)
            turnDone(turn);
        result.Review.Turns.push_back(std::move(turn));
    }
    result.Review.Summary = SummaryOf(result.Review.Turns);
    if (result.Status == TReviewStatus::Done && progress)
        progress(result.Review.Summary.iTurns, total);
    return result;
}

} // namespace tarnwick
