#pragma once
// Bonuses and charges are written as the high-scoring game counts them; the
// low-scoring game counts each of them the other way round. Hands are not
// among them: their sign comes from the board's premium factors.

namespace tarnwick {

constexpr int FiveCardBonus = 50;   // placing five cards at one time
constexpr int SwapCharge = -10;     // each card swapped, also by the move timer
constexpr int JokerPenalty = -50;   // each Joker held when the results open
constexpr int CardLeftCharge = -10; // each card left, counted down by the results

// A score stays within this range, far inside int whatever a long game of
// charges adds up to; a kept game holding one beyond it is refused as damaged.
constexpr int ScoreLimit = 999'999'999;

constexpr int ClampScore(long long score)
{
    return score > ScoreLimit ? ScoreLimit : score < -ScoreLimit ? -ScoreLimit : static_cast<int>(score);
}

// `points` as the game of the given kind adds them to the score.
constexpr int KindPoints(bool highScoringGame, int points)
{
    return highScoringGame ? points : -points;
}

} // namespace tarnwick
