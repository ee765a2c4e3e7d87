/*
 * Holds one trial move over a private copy of the board and scores it without laying its cards
 * there. SetSquares marks the squares in moveIndex_ and reads the runs through them; the search
 * then fills in Codes and Jokers, and the hand and point methods read those codes through CardAt.
 * The runs depend only on the squares, so changing a code needs no new SetSquares.
 */
#include "Candidate.h"

#include "board/HandClassifier.h"
#include "board/Scoring.h"
#include "game/ScoreRules.h"

namespace tarnwick::search {

TCandidate::TCandidate(const TBoard& board, bool highScoringGame) : board_(board)
{
    board_.SetHighScoringGame(highScoringGame);
    for (auto& column : moveIndex_)
        column.fill(-1);
}

bool TCandidate::SetSquares(const std::vector<TSlotPos>& squares, bool horizontal)
{
    if (squares.size() > MaxMoveCards)
        return false;
    // Only the previous move's marks are wiped, so this must happen before squares_ is replaced. A
    // call that fails further down leaves its marks behind, and the next call removes them here.
    for (const TSlotPos s : squares_)
        moveIndex_[s.Col][s.Row] = -1;
    squares_ = squares;
    horizontal_ = horizontal;
    // Every square must be marked before the first RunThrough, which counts the move's squares as
    // filled.
    for (std::size_t i = 0; i < squares_.size(); ++i)
        moveIndex_[squares_[i].Col][squares_[i].Row] = static_cast<int>(i);
    Codes.fill(0);
    Jokers.fill(false);
    // The main run is read from the first square alone, so `squares` must not be empty and no
    // unfilled gap may lie between them.
    main_ = RunThrough(squares_.front(), horizontal);
    if (main_.TooLong)
        return false;
    cross_.clear();
    for (const TSlotPos s : squares_) {
        // cross_[i] belongs to squares_[i]; after an early return the list is incomplete.
        cross_.push_back(RunThrough(s, !horizontal));
        if (cross_.back().TooLong)
            return false;
    }
    // A single card must make a hand across or down.
    return squares_.size() != 1 || main_.Length >= 2 || cross_.front().Length >= 2;
}

TRun TCandidate::RunThrough(TSlotPos from, bool horizontal) const
{
    TRun run;
    const int dc = horizontal ? 1 : 0;
    const int dr = horizontal ? 0 : 1;
    auto filled = [&](int c, int r) {
        return OnBoard(c, r) && (board_.Occupied(c, r) || InMove(TSlotPos{.Row = r, .Col = c}));
    };
    int c = from.Col;
    int r = from.Row;
    // Steps back to the start of the run, then reads forwards. With cards in columns 4 and 6 and
    // the move's only square in column 5, the run is 4, 5, 6 and its Index -1, 0, -1.
    while (filled(c - dc, r - dr)) {
        c -= dc;
        r -= dr;
    }
    while (filled(c, r)) {
        run.Squares[static_cast<std::size_t>(run.Length)] = TSlotPos{.Row = r, .Col = c};
        run.Index[static_cast<std::size_t>(run.Length)] = moveIndex_[c][r];
        ++run.Length;
        c += dc;
        r += dr;
    }
    // Every drop is refused on a square that would make a line of six, so no
    // move makes one; below six cards the line checks read exactly this run.
    run.TooLong = run.Length > MaxMoveCards;
    return run;
}

bool TCandidate::IsHand(const TRun& run) const
{
    TPlayingCard cards[MaxMoveCards];
    for (int k = 0; k < run.Length; ++k)
        cards[k] = CardAt(run, k);
    return ClassifyHand(cards, run.Length) >= 0;
}

int TCandidate::HandPointsOf(const TRun& run) const
{
    TPlayingCard cards[MaxMoveCards];
    for (int k = 0; k < run.Length; ++k)
        cards[k] = CardAt(run, k);
    // The run must already make a hand, as IsHand tells, because the category indexes the points
    // table unchecked.
    const int category = ClassifyHand(cards, run.Length);
    // Premium squares count only under cards of this move.
    int factor = 1;
    bool premium = false;
    for (int k = 0; k < run.Length; ++k) {
        if (run.Index[static_cast<std::size_t>(k)] < 0)
            continue;
        const TSlotPos s = run.Squares[static_cast<std::size_t>(k)];
        const int f = PremiumFactor(s.Col, s.Row, cards[k]);
        if (f >= 2) {
            // Several premiums multiply: factors 2 and 3 make 6.
            factor *= f;
            premium = true;
        }
    }
    return SignedHandFactor(factor, premium, High()) * HandPoints[static_cast<std::size_t>(category)];
}

int TCandidate::RunPoints() const
{
    // Plain points, not yet a gain; Gain() turns the sign for a low game. Runs of a single card
    // score nothing.
    int points = 0;
    if (main_.Length >= 2)
        points += HandPointsOf(main_);
    for (const TRun& cross : cross_)
        if (cross.Length >= 2)
            points += HandPointsOf(cross);
    if (squares_.size() == MaxMoveCards)
        points += KindPoints(High(), FiveCardBonus);
    return points;
}

std::vector<TPlaced> TCandidate::Placed() const
{
    std::vector<TPlaced> cards;
    for (std::size_t i = 0; i < squares_.size(); ++i)
        cards.push_back(TPlaced{squares_[i], Codes[i], Jokers[i]});
    return cards;
}

} // namespace tarnwick::search
