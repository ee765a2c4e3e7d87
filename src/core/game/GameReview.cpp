#include "GameReview.h"

#include "Game.h"
#include "ScoreRules.h"

#include <algorithm>

namespace tarnwick {

std::string ReviewExplanation()
{
    return "Points missed per turn: how far, on average, a turn fell short of the best move the hint finds in the "
           "same position; 0 is the hint's own play, and less is better in both kinds of game.";
}

TReviewResult ReviewJournal(const TGameJournal& journal, const TReviewProgress& progress, std::stop_token stop)
{
    TReviewResult result;
    result.Review.bHighScoring = journal.bHighScoring;
    const int total = journal.Turns();
    TGame game;
    TJournalReplay replay(game, journal);
    TReviewSummary& summary = result.Review.Summary;
    int bestScore = game.GameGlobals().aPlayerScore[1];

    while (!replay.AtEnd()) {
        if (stop.stop_requested()) {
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
            progress(summary.iTurns, total);
        // The search reads the position the turn started from: after any
        // Joker the turn recovered, before its own action.
        TMoveAnalysis analysis = game.Analyse(1, false);
        const int before = game.GameGlobals().aPlayerScore[1];
        TReviewTurn turn;
        turn.iTurn = entry.iTurn;
        turn.Action = entry.Action;
        if (entry.Action == TJournalAction::Move)
            turn.Played = entry.Cards;
        if (entry.Action == TJournalAction::Swap)
            turn.iSwapped = static_cast<int>(std::count_if(entry.Rack.begin(), entry.Rack.end(), IsMarkedTag));
        if (!replay.Step(result.Error)) {
            result.Status = TReviewStatus::Failed;
            break;
        }
        turn.iScore = game.GameGlobals().aPlayerScore[1];
        turn.iPoints = turn.iScore - before;
        if (entry.Action == TJournalAction::TimeOut && turn.iPoints != 0)
            turn.iSwapped = 1;
        if (!analysis.Moves.empty())
            turn.Best = std::move(analysis.Moves.front());
        turn.iBestPoints = turn.Best ? turn.Best->Points : turn.iPoints;
        turn.iMissed = std::max(0, KindPoints(journal.bHighScoring, turn.iBestPoints - turn.iPoints));
        bestScore += turn.iBestPoints;
        turn.iBestScore = bestScore;

        ++summary.iTurns;
        summary.iPoints += turn.iPoints;
        summary.iBestPoints += turn.iBestPoints;
        summary.iMissed += turn.iMissed;
        result.Review.Turns.push_back(std::move(turn));
    }
    if (summary.iTurns > 0)
        summary.MissedPerTurn = static_cast<double>(summary.iMissed) / summary.iTurns;
    if (result.Status == TReviewStatus::Done && progress)
        progress(summary.iTurns, total);
    return result;
}

} // namespace tarnwick
