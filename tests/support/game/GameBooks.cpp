/*
 * Holds a game's records against one another and names the first contradiction as text, an empty
 * string meaning none was found. One check tallies the cards over the places they can lie; others
 * compare the move, the derived grids, the form's labels and buttons and the covered Jokers. The
 * move's squares are checked before the grids. The checker that remembers a board shares the same
 * helpers, but works the derived grids out again only when the layout differs from the last one
 * that passed.
 */
#include "GameBooks.h"

namespace tarnwick {

std::string CheckCardBooks(const TGame& game)
{
    // Tally by card code, 0 to 51. Other codes are not counted, so a card replaced by a stray code
    // shows up below as lying in 0 places.
    int seen[52] = {};
    auto count = [&](int code) {
        if (code >= 0 && code < 52)
            ++seen[code];
    };
    for (int code : game.Deck().DrawPile)
        count(code);
    for (int code : game.Deck().ReturnedCards)
        count(code);
    int jokers = 0;
    for (int slot = 1; slot <= RackSize; ++slot) {
        int tag = game.RackTag(slot);
        // A marked card's tag is its code less SwapMarkOffset; adding the offset back lets it be
        // tallied like an unmarked one.
        if (IsMarkedTag(tag))
            tag += SwapMarkOffset;
        if (IsCardTag(tag))
            count(tag);
        else if (IsJokerTag(tag))
            ++jokers;
        else if (tag != RackEmptyTag)
            return "rack slot " + std::to_string(slot) + " holds Tag " + std::to_string(tag);
    }
    const TBoard& board = game.Board();
    for (int col = 1; col <= BoardSize; ++col) {
        for (int row = 1; row <= BoardSize; ++row) {
            // The flag is tested first: a Joker standing for a card must not be tallied as that
            // card, which has its own place elsewhere. A flagged square without a card counts as a
            // printed Joker.
            if (board.JokerSlots[col][row])
                ++jokers;
            else if (board.Occupied(col, row))
                count(CardToCode(board.Cards[col][row]));
        }
    }
    // A card held with the mouse has left its square or slot but not the game.
    if (game.HasLiftedCard()) {
        if (game.LiftedCard().IsJoker())
            ++jokers;
        else
            count(CardToCode(game.LiftedCard()));
    }
    // A card in both the draw pile and the rack has a tally of 2; the lowest code with a wrong
    // tally is reported.
    for (int code = 0; code < 52; ++code)
        if (seen[code] != 1)
            return "card " + std::to_string(code) + " lies in " + std::to_string(seen[code]) + " places";
    if (jokers != 4)
        return std::to_string(jokers) + " Jokers in all";
    return "";
}

namespace {

std::string CheckMoveSquares(const TBoard& board)
{
    const int n = board.PlayerMovesMade();
    if (n < 0 || n > MaxMoveCards)
        return "iPlayerMovesMade is " + std::to_string(n);
    for (int i = 1; i <= n; ++i) {
        const TSlotPos s = board.MoveSlot(i);
        if (!OnBoard(s.Col, s.Row) || !board.Occupied(s.Col, s.Row))
            return "a card of the move is missing from its square";
        for (int k = 1; k < i; ++k)
            if (board.MoveSlot(k) == s)
                return "a square twice in the move";
    }
    return "";
}

std::string CheckDerivedGrids(const TBoard& board, bool playing)
{
    // Worked out on a copy, so the board under test keeps its own grids for the comparison.
    TBoard fresh = board;
    fresh.UpdateStopEnds();
    if (fresh.StopEnds != board.StopEnds)
        return "stop ends out of date";
    if (playing) {
        fresh.UpdateAllowedSlots();
        if (fresh.AllowedSlots != board.AllowedSlots)
            return "allowed squares out of date";
    }
    return "";
}

// What the buttons, labels and provisional Jokers say against the board.
std::string CheckGridsAgreement(const TGame& game)
{
    const TBoard& board = game.Board();
    const int n = board.PlayerMovesMade();
    for (int col = 1; col <= BoardSize; ++col)
        for (int row = 1; row <= BoardSize; ++row)
            if (board.AllowedSlots[col][row] && board.Occupied(col, row))
                return "an occupied square is allowed";
    const TFormState form = game.FormState();
    const bool committable = n > 0 || game.CountSwapMarks() > 0;
    // OK and Undo go together and Pass is their opposite: with two cards laid and no marks, OK and
    // Undo must be on and Pass off; with neither cards nor marks, the reverse.
    if (form.bOkEnabled != committable || form.bUndoEnabled != committable || form.bPassEnabled == committable)
        return "buttons disagree with the move and the marks";
    if (n > 0 && game.CountSwapMarks() > 0)
        return "cards placed and marked at once";
    if (form.iDeckLabel != game.Deck().Count() && game.GameState() != gsIdle)
        return "deck label " + std::to_string(form.iDeckLabel) + ", deck " + std::to_string(game.Deck().Count());
    if (form.iScoreLabel != game.GameGlobals().aPlayerScore[1])
        return "score label and score differ";
    if (game.CountSwapMarks() > form.iDeckLabel)
        return "more cards marked than the deck holds";
    int provisional = 0;
    for (int slot = 1; slot <= RackSize; ++slot)
        provisional += game.RackTag(slot) == ProvisionalJokerCode ? 1 : 0;
    // Two provisional Jokers in the rack call for two covered squares and the flag set; none calls
    // for no squares and the flag clear.
    if (provisional != static_cast<int>(game.CoveredJokerSquares().size()) ||
        game.bPrintedJokerCovered() != (provisional > 0))
        return "provisional Jokers: " + std::to_string(provisional);
    if (provisional && n == 0)
        return "a provisional Joker without a move";
    return "";
}

} // namespace

std::string CheckGrids(const TGame& game)
{
    if (std::string problem = CheckMoveSquares(game.Board()); !problem.empty())
        return problem;
    if (std::string problem = CheckDerivedGrids(game.Board(), game.GameState() == gsPlaying); !problem.empty())
        return problem;
    return CheckGridsAgreement(game);
}

bool TGridBooks::SameLayout(const TBoard& board, bool playing) const
{
    // The empty checked_ is tested first because the later terms read through it. A change of
    // playing counts as a new layout, since allowed squares are verified only during play.
    if (!checked_ || playing != checkedPlaying_ || board.FirstMove() != checked_->FirstMove() ||
        board.PlayerMovesMade() != checked_->PlayerMovesMade() || board.Cards != checked_->Cards)
        return false;
    for (int i = 1; i <= board.PlayerMovesMade(); ++i)
        if (!(board.MoveSlot(i) == checked_->MoveSlot(i)))
            return false;
    return true;
}

std::string TGridBooks::Check(const TGame& game)
{
    const TBoard& board = game.Board();
    if (std::string problem = CheckMoveSquares(board); !problem.empty())
        return problem;
    const bool playing = game.GameState() == gsPlaying;
    if (SameLayout(board, playing)) {
        if (board.StopEnds != checked_->StopEnds)
            return "stop ends changed on a board that did not";
        if (playing && board.AllowedSlots != checked_->AllowedSlots)
            return "allowed squares changed on a board that did not";
    } else {
        ++recomputed_;
        if (std::string problem = CheckDerivedGrids(board, playing); !problem.empty())
            return problem;
        // Remembered only after the grids passed, so a faulty board is worked out again at the
        // next check instead of becoming the standard.
        checked_ = board;
        checkedPlaying_ = playing;
    }
    return CheckGridsAgreement(game);
}

std::string CheckTurnStart(const TGame& game)
{
    const int rack = game.CountRackCards();
    const TFormState form = game.FormState();
    if (game.Board().PlayerMovesMade() != 0)
        return "a move left over into the next turn";
    // The stored count and the label are both held to the rack itself, and the message gives all
    // three to show which one lags.
    if (game.GameGlobals().aPlayerCardsLeft[1] != rack || form.iCardsLeftLabel != rack)
        return "cards left " + std::to_string(game.GameGlobals().aPlayerCardsLeft[1]) + ", label " +
               std::to_string(form.iCardsLeftLabel) + ", rack " + std::to_string(rack);
    if (game.GameGlobals().aPlayerJokers[1] != game.CountRackJokers())
        return "Jokers held out of date";
    if (rack == 0 && game.GameState() != gsGameOver)
        return "an empty rack did not end the game";
    return "";
}

} // namespace tarnwick
