// The review: each turn beside the best move of the position the game had
// reached, as the hint's own search finds it.

#include "game/GameReview.h"

#include "game/Game.h"
#include "game/GameTestSupport.h"
#include "game/JournalReplay.h"
#include "game/ScoreRules.h"
#include "game/SelfPlay.h"

#include <gtest/gtest.h>

#include <stop_token>

namespace tarnwick::test {
namespace {

// Plays games by self-play and checks what the review makes of their journals. In the main test
// one journal goes two ways: through the review, and through a replay that searches each position
// itself, so that every reviewed turn meets an independently found best move. The other tests
// check the progress reports, a stop at different moments against an uncut review, and the failure
// on a journal whose recorded score is wrong. The deal number also sets the number handed to the
// self-player.
TGameJournal PlayedJournal(std::uint64_t deal, bool high, int timeChoice, int maxTurns = 60)
{
    TSelfPlayView view;
    TGame game(&view);
    game.NewGame(Settings(timeChoice, high), deal);
    SelfPlay(game, view, deal + 11, maxTurns);
    return game.Journal();
}

TEST(GameReview, EachTurnsBestIsTheSearchsBestAndNoPlayedMoveBeatsIt)
{
    for (const bool high : {true, false}) {
        const TGameJournal journal = PlayedJournal(high ? 808 : 909, high, 3);
        const TReviewResult result = ReviewJournal(journal);
        ASSERT_EQ(result.Status, TReviewStatus::Done) << result.Error;
        const TGameReview& review = result.Review;
        // The loop below takes one reviewed turn by index for each entry that ends a turn, so the
        // counts must agree before it starts.
        ASSERT_EQ(static_cast<int>(review.Turns.size()), journal.Turns());

        // The same positions, reached by a replay of our own.
        TGame game;
        TJournalReplay replay(game, journal);
        std::size_t t = 0;
        int sumMissed = 0;
        int score = StartScore;
        int bestScore = StartScore;
        std::string error;
        while (!replay.AtEnd()) {
            // An entry that does not end a turn only moves the replay on: it has no reviewed turn,
            // so t stays where it is.
            if (!EndsTurn(replay.Next().Action)) {
                ASSERT_TRUE(replay.Step(error)) << error;
                continue;
            }
            // The search and the copy of the rack must come before the step, which plays the turn
            // and changes both board and rack.
            const TMoveAnalysis search = SearchMoves(game.Board(), game.playerCardImages(), game.HighScoringGame(), 1,
                                                     false);
            const TRack rack = game.playerCardImages();
            ASSERT_TRUE(replay.Step(error)) << error;
            const TReviewTurn& turn = review.Turns[t++];
            SCOPED_TRACE("turn " + std::to_string(turn.iTurn));
            ASSERT_EQ(turn.Best.has_value(), !search.Moves.empty());
            if (turn.Best) {
                EXPECT_EQ(turn.Best->Points, search.Moves.front().Points);
                EXPECT_EQ(turn.Best->Cards.size(), search.Moves.front().Cards.size());
                EXPECT_EQ(turn.iBestPoints, turn.Best->Points);
                // The cards as they would lie: each from its rack slot, a Joker as the card it stands for.
                ASSERT_EQ(turn.BestCards.size(), turn.Best->Cards.size());
                for (std::size_t i = 0; i < turn.BestCards.size(); ++i) {
                    const TMoveCard& card = turn.Best->Cards[i];
                    // A pick of 0 or more is the code the Joker stands for. With -1 the code comes
                    // from the card's slot in the rack saved before the step.
                    const TJournalCard expected{card.Col, card.Row, card.Pick >= 0 ? card.Pick : rack[card.Slot],
                                                card.Pick >= 0};
                    EXPECT_EQ(turn.BestCards[i], expected);
                    EXPECT_TRUE(expected.Code >= 0 && expected.Code <= LastCardCode);
                }
            } else {
                EXPECT_TRUE(turn.BestCards.empty());
            }
            if (turn.Action == TJournalAction::Move) {
                ASSERT_TRUE(turn.Best);
                // KindPoints lets one comparison serve both kinds of game, as points count in
                // opposite directions in them.
                EXPECT_LE(KindPoints(high, turn.iPoints), KindPoints(high, turn.iBestPoints))
                    << "a played move ranks above the best";
                EXPECT_FALSE(turn.Played.empty());
            }
            // The loss is the ranked difference, held at 0 so that no turn can lower the sum of
            // missed points.
            EXPECT_EQ(turn.iMissed, std::max(0, KindPoints(high, turn.iBestPoints - turn.iPoints)));
            score += turn.iPoints;
            // This adds up the best of each position the game really reached, so it is not the
            // score of a single other line of play.
            bestScore += turn.iBestPoints;
            EXPECT_EQ(turn.iScore, score);
            // The replay has already taken the step, so its score is the one after this turn.
            EXPECT_EQ(turn.iScore, game.GameGlobals().aPlayerScore[1]);
            EXPECT_EQ(turn.iBestScore, bestScore);
            sumMissed += turn.iMissed;
        }
        EXPECT_EQ(review.Summary.iTurns, journal.Turns());
        EXPECT_EQ(review.Summary.iMissed, sumMissed);
        EXPECT_DOUBLE_EQ(review.Summary.MissedPerTurn, static_cast<double>(sumMissed) / journal.Turns());
        EXPECT_GT(sumMissed, 0) << "the self-player's weaker moves must show";
    }
}

TEST(GameReview, ReportsProgressAndStopsWhenCancelled)
{
    const TGameJournal journal = PlayedJournal(4711, true, 0, 20);
    const int total = journal.Turns();
    // The cuts below keep 4 turns and 1 turn, so the game must be long enough for turns to be left
    // out.
    ASSERT_GE(total, 10);

    std::vector<int> seen;
    const TReviewResult whole = ReviewJournal(journal, [&](int done, int all) {
        EXPECT_EQ(all, total);
        seen.push_back(done);
    });
    ASSERT_EQ(whole.Status, TReviewStatus::Done);
    // There is one report before each turn and one at the end: 10 turns give the 11 values 0 to
    // 10.
    ASSERT_EQ(static_cast<int>(seen.size()), total + 1);
    for (int i = 0; i <= total; ++i)
        EXPECT_EQ(seen[static_cast<std::size_t>(i)], i);

    // A stop before a turn's search, or asked inside it, leaves that turn out
    // and keeps those before it as the whole review has them.
    std::stop_source stop;
    const TReviewResult cut = ReviewJournal(
        journal,
        [&](int done, int) {
            // At report 4 four turns are complete and the fifth is not yet searched, so the cut
            // review holds 4.
            if (done == 4)
                stop.request_stop();
        },
        stop.get_token());
    // The progress of a turn is reported just before its search: the next
    // time the token is asked, the search asks it.
    bool armed = false;
    // The token holds armed by reference and so sees what the latest report set. Report 1 arms it,
    // the second turn's search is given up, and 1 turn remains.
    const TReviewResult cutInSearch = ReviewJournal(
        journal, [&](int done, int) { armed = done == 1; }, TStopToken([&armed] { return armed; }));
    for (const auto& [result, turns] : {std::pair{&cut, 4u}, std::pair{&cutInSearch, 1u}}) {
        EXPECT_EQ(result->Status, TReviewStatus::Cancelled);
        ASSERT_EQ(result->Review.Turns.size(), turns);
        for (std::size_t i = 0; i < turns; ++i) {
            EXPECT_EQ(result->Review.Turns[i].iPoints, whole.Review.Turns[i].iPoints);
            EXPECT_EQ(result->Review.Turns[i].iBestPoints, whole.Review.Turns[i].iBestPoints);
        }
    }

    std::stop_source early;
    // The stop is already asked before the review begins, which must still end as cancelled, here
    // without a progress function.
    early.request_stop();
    EXPECT_EQ(ReviewJournal(journal, {}, early.get_token()).Status, TReviewStatus::Cancelled);
}

TEST(GameReview, AJournalThatDoesNotReplayFailsWithItsSentence)
{
    TGameJournal journal = PlayedJournal(99, false, 0, 8);
    // Only the score recorded with the last entry is off by 1, so the entries before it still
    // replay and the failure comes from comparing scores.
    journal.Entries.back().iScore += 1;
    const TReviewResult result = ReviewJournal(journal);
    EXPECT_EQ(result.Status, TReviewStatus::Failed);
    EXPECT_NE(result.Error.find("leaves the score at"), std::string::npos) << result.Error;
    EXPECT_FALSE(ReviewExplanation().empty());
}

} // namespace
} // namespace tarnwick::test
