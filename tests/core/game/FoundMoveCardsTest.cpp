// A found move's cards as the hint draws them and the review lists them.
#include "game/FoundMoveCards.h"

#include "CardNotation.h"
#include "game/GameTestSupport.h"

#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

// Checks how the cards of a found move become cards lying on the board, given the rack they come
// from. Each case pairs a rack and a move with the list it must give, and the one test compares
// the whole list, order included.
struct FoundCardsCase {
    const char* name;
    const char* rack;
    // Each card reads slot, column, row, pick. Slots count from 1, and a pick of -1 leaves the
    // rack card as itself.
    std::vector<TMoveCard> move;
    std::vector<TJournalCard> lying;
};

class FoundMoveCardsTable : public ::testing::TestWithParam<FoundCardsCase> {};

TEST_P(FoundMoveCardsTable, LieAsOnTheBoard)
{
    const FoundCardsCase& c = GetParam();
    const TFoundMove move{c.move, 0};
    EXPECT_EQ(FoundMoveCards(move, TRack(RackTags(c.rack))), c.lying);
}

// In the first case slot 4 of the rack is KH, so {4, 6, 5, -1} becomes KH at column 6, row 5. The
// case with cards left out names slots 0 and 8, outside the seven-card rack, and slots 2 and 3,
// which show no face, so only KS from slot 4 remains.
INSTANTIATE_TEST_SUITE_P(
    Moves, FoundMoveCardsTable,
    ::testing::Values(FoundCardsCase{"RackCardsAsThemselvesInTheMovesOrder",
                                     "8C 8D KS KH 2C 3C 4C",
                                     {{4, 6, 5, -1}, {1, 7, 5, -1}},
                                     {{6, 5, Code("KH"), false}, {7, 5, Code("8C"), false}}},
                      FoundCardsCase{"JokerAsTheCardItStandsFor",
                                     "8C JK KS KH 2C 3C 4C",
                                     {{1, 5, 5, -1}, {2, 6, 5, Code("8S")}},
                                     {{5, 5, Code("8C"), false}, {6, 5, Code("8S"), true}}},
                      FoundCardsCase{"ProvisionalJokerLikeAnyJoker",
                                     "jk -- -- -- -- -- --",
                                     {{1, 0, 10, Code("AS")}},
                                     {{0, 10, Code("AS"), true}}},
                      // Whatever the rack cannot show is left out, the rest keeps its order.
                      FoundCardsCase{"NoSlotOrNoFaceLeftOut",
                                     "8C -- x4C KS 2C 3C 4C",
                                     {{0, 1, 1, -1}, {8, 2, 2, -1}, {2, 3, 3, -1}, {3, 4, 4, -1}, {4, 5, 5, -1}},
                                     {{5, 5, Code("KS"), false}}},
                      FoundCardsCase{"NoCards", "8C 8D KS KH 2C 3C 4C", {}, {}}),
    [](const ::testing::TestParamInfo<FoundCardsCase>& p) { return std::string(p.param.name); });

} // namespace
} // namespace tarnwick::test
