/*
 * Lists the sets of squares a move could cover, going through every row and column. From each free
 * start the stretch grows square by square, and each length that joins play is offered to
 * `accept`, which may refuse it or give it a bound. Squares in a set run in ascending order and
 * may have cards already down between them.
 */
#include "SquareSets.h"

namespace tarnwick::search {

namespace {

TSlotPos At(bool horizontal, int line, int p)
{
    return horizontal ? TSlotPos{.Row = line, .Col = p} : TSlotPos{.Row = p, .Col = line};
}

} // namespace

std::vector<TSquareSet> SquareSets(const TCandidate& candidate, int most,
                                   const std::function<bool(const std::vector<TSlotPos>&, bool, int&)>& accept)
{
    const TBoard& board = candidate.Board();
    std::vector<TSquareSet> sets;
    for (const bool horizontal : {true, false}) {
        for (int line = 1; line <= BoardSize; ++line) {
            for (int a = 1; a <= BoardSize; ++a) {
                // Starting on an occupied square would only repeat the sets of the next free one.
                if (!candidate.Free(At(horizontal, line, a)))
                    continue;
                std::vector<TSlotPos> squares;
                // Most stretches of a board join no play, and are left out
                // before they are readied.
                bool joins = false;
                for (int b = a; b <= BoardSize; ++b) {
                    const TSlotPos s = At(horizontal, line, b);
                    // A card is stepped over, but a stop end below ends the stretch. This test
                    // comes first because Free is false for both.
                    if (board.Occupied(s.Col, s.Row))
                        continue;
                    if (!candidate.Free(s))
                        break;
                    squares.push_back(s);
                    if (static_cast<int>(squares.size()) > most)
                        break;
                    joins = joins || candidate.JoinsPlay(s);
                    // A stretch that does not join yet keeps growing, since a later square may
                    // join it. A single square is the same set in both directions, so only the
                    // horizontal pass offers it.
                    if (!joins || (squares.size() == 1 && !horizontal))
                        continue;
                    int bound = 0;
                    if (accept(squares, horizontal, bound))
                        sets.push_back(TSquareSet{squares, horizontal, bound});
                }
            }
        }
    }
    return sets;
}

} // namespace tarnwick::search
