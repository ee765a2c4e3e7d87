#pragma once
// The review of a played game: its journal replayed turn by turn, each turn
// set beside the best move the search finds in the position the game had
// reached. Runs on whatever thread calls it; it reports its progress and
// stops early when asked, and starts no thread of its own.

#include "Journal.h"
#include "MoveSearch.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

struct TReviewTurn {
    int iTurn = 0;
    TJournalAction Action = TJournalAction::Move;
    std::vector<TJournalCard> Played; // a move's cards; empty for a swap, pass or time-out
    int iSwapped = 0;                 // the cards a swap or a time-out's swap gave back
    int iPoints = 0;                  // the score change the turn made (a swap's charge, a pass's 0)
    // The best move of the position the turn started from, by the hint's
    // ranking; none when no card could be placed.
    std::optional<TFoundMove> Best;
    // The best move's cards as they would lie on the board: a Joker's Code is the card it stands for.
    std::vector<TJournalCard> BestCards;
    // What the best would have changed the score by: the best move's points,
    // or the turn's own points when no card could be placed (nothing better was on offer).
    int iBestPoints = 0;
    // How far the turn fell short of its best, never below 0: the high-scoring
    // game misses points it did not score, the low-scoring one those it added.
    int iMissed = 0;
    int iScore = 0;     // the score after the turn, as played
    int iBestScore = 0; // the start score plus every best so far: the line of the best turns
};

struct TReviewSummary {
    int iTurns = 0;
    int iPoints = 0;     // the points the turns made
    int iBestPoints = 0; // the points each turn's best would have made
    int iMissed = 0;
    // The figure to compare between games: points missed per turn, 0 when
    // every turn played the best move. Explained in one line by Explanation().
    double MissedPerTurn = 0;
};

struct TGameReview {
    bool bHighScoring = true;
    std::vector<TReviewTurn> Turns;
    TReviewSummary Summary;
};

// The part of a turn its journal entry alone tells (the action, the cards, the
// points and the score after it), from the score the turn started with; the
// best and the missed points are left for the review.
TReviewTurn PlayedTurn(const TJournalEntry& entry, int scoreBefore);

// The summary of reviewed turns.
TReviewSummary SummaryOf(const std::vector<TReviewTurn>& turns);

// The summary's one-line explanation for a player.
std::string ReviewExplanation();

// Called before each turn is reviewed and once at the end: turns done, turns in all.
using TReviewProgress = std::function<void(int done, int total)>;

// Called with each turn once it is reviewed, in order.
using TReviewTurnDone = std::function<void(const TReviewTurn& turn)>;

enum class TReviewStatus : std::uint8_t { Done, Cancelled, Failed };

struct TReviewResult {
    TReviewStatus Status = TReviewStatus::Done;
    std::string Error; // Failed: why the journal does not replay
    TGameReview Review;
};

// Reviews the whole journal. A stop requested through `stop` ends it with
// Cancelled and the turns reviewed so far: between turns, or inside a turn's
// search within one batch of its steps, that turn then left out. `searchStepCap`
// caps each turn's search (see SearchMoves).
TReviewResult ReviewJournal(const TGameJournal& journal, const TReviewProgress& progress = {},
                            const TStopToken& stop = {}, const TReviewTurnDone& turnDone = {},
                            std::size_t searchStepCap = 0);

} // namespace tarnwick
