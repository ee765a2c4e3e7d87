// The life of a Joker: taken from its printed square, played through the
// picker, lifted again, recovered, and taken back by UNDO.
#include "game/GameTestSupport.h"

#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

class Jokers : public ::testing::Test {
protected:
    TRecordingView view;
    TGame game{&view, 5};

    void SetUp() override { game.NewGame(Settings()); }

    void Drop(int slot, int col, int row)
    {
        ASSERT_EQ(view.Answer(game, game.DropRackCardOnBoard(slot, col, row)), TOutcome::Placed) << slot;
    }

    // Jokers held, standing on the board and still printed: always four.
    int JokersInAll() const
    {
        int jokers = 0;
        for (int slot = 1; slot <= RackSize; ++slot)
            jokers += IsJokerTag(game.RackTag(slot)) ? 1 : 0;
        for (int col = 1; col <= BoardSize; ++col)
            for (int row = 1; row <= BoardSize; ++row)
                jokers += game.Board().JokerSlots[col][row] ? 1 : 0;
        return jokers;
    }
};

TEST_F(Jokers, WholeLifeFromThePrintedSquareToTheRackAndBackOntoTheBoard)
{
    SetPosition(game, Rows({{"8C", 6, 3}}), "8H 8D 4C 5C 6C 7C 9C", "KS KH KD KC QS QH");
    view.Take();

    // Covering the printed Joker gives the slot the card came from a provisional Joker.
    Drop(2, 6, 2);
    Drop(1, 6, 1);
    EXPECT_EQ(RackText(game), "jk -- 4C 5C 6C 7C 9C");
    EXPECT_EQ(BoardRow(game, 1), "-- -- -- -- -- 8H -- -- -- -- --");
    EXPECT_EQ(game.GameGlobals().aPlayerJokers[1], 0) << "not the player's until OK";
    EXPECT_EQ(game.CountRackJokers(), 0) << "a provisional Joker is not counted";
    EXPECT_EQ(JokersInAll(), 4);

    // Lifting the card again takes the provisional Joker away and shows the printed one.
    ASSERT_TRUE(game.BeginBoardDrag(6, 1));
    EXPECT_EQ(RackText(game), "-- -- 4C 5C 6C 7C 9C");
    EXPECT_EQ(BoardRow(game, 1), "-- -- -- -- -- JK -- -- -- -- --");
    ASSERT_EQ(game.DropLiftedCardOnRack(1), TOutcome::Moved);
    EXPECT_EQ(RackText(game), "8H -- 4C 5C 6C 7C 9C");
    Drop(1, 6, 1);
    EXPECT_EQ(RackText(game), "jk -- 4C 5C 6C 7C 9C");

    // OK: the Joker is the player's, and the refill is one card short.
    view.Take();
    ASSERT_EQ(view.Answer(game, game.OkClick()), TOutcome::Accepted);
    EXPECT_EQ(view.Only("message"), std::vector<std::string>{"message You have lifted a Joker"});
    EXPECT_EQ(RackText(game), "JK KS 4C 5C 6C 7C 9C");
    EXPECT_EQ(game.GameGlobals().aPlayerJokers[1], 1);
    EXPECT_EQ(game.FormState().iDeckLabel, 5);
    EXPECT_EQ(game.FormState().iScoreLabel, 150 + 30);
    EXPECT_EQ(JokersInAll(), 4);

    // Playing it: the picker opens; a card already in the Joker's lines cannot be had.
    view.Take();
    EXPECT_TRUE(game.DropOpensPicker(1, 6, 4));
    EXPECT_TRUE(game.PickerExcludes(6, 4, Code("8C")));
    EXPECT_FALSE(game.PickerExcludes(6, 4, Code("8S")));
    view.picks = {Code("8C")};
    EXPECT_EQ(view.Answer(game, game.DropRackCardOnBoard(1, 6, 4)), TOutcome::Refused);
    EXPECT_EQ(view.Take(), (std::vector<std::string>{"picker 6,4", "sound whoops.wav"}));
    EXPECT_EQ(RackText(game), "JK KS 4C 5C 6C 7C 9C");
    EXPECT_EQ(BoardRow(game, 4), "-- -- -- -- -- -- -- -- -- -- --");

    view.picks = {Code("8S")};
    Drop(1, 6, 4);
    EXPECT_EQ(BoardRow(game, 4), "-- -- -- -- -- 8S* -- -- -- -- --");
    EXPECT_EQ(RackText(game), "-- KS 4C 5C 6C 7C 9C");
    TMoveView shown = game.PaintValidation();
    ASSERT_TRUE(shown.bLegal);
    EXPECT_EQ(shown.Hands.at(0).Name, "Four of a Kind");

    // Lifted again it is a Joker once more; back in the rack it is Tag 53.
    ASSERT_TRUE(game.BeginBoardDrag(6, 4));
    EXPECT_TRUE(game.LiftedCard().IsJoker());
    ASSERT_EQ(game.DropLiftedCardOnRack(3), TOutcome::Moved) << "slot 3 is taken: the lowest empty slot";
    EXPECT_EQ(RackText(game), "JK KS 4C 5C 6C 7C 9C");

    // Dropped again, and this time the lifted Joker goes straight to another square.
    view.picks = {Code("8S")};
    Drop(1, 6, 4);
    EXPECT_TRUE(game.ShiftOpensPicker(6, 4, 6, 5));
    view.picks = {Code("8S")};
    ASSERT_EQ(view.Answer(game, game.ShiftMoveCard(6, 4, 6, 4)), TOutcome::Placed);
    EXPECT_EQ(view.pickerOpened, 4);
    ASSERT_EQ(view.Answer(game, game.OkClick()), TOutcome::Accepted);
    EXPECT_EQ(game.FormState().iScoreLabel, 180 + 200);
    EXPECT_EQ(game.GameGlobals().aPlayerJokers[1], 0);
    EXPECT_EQ(JokersInAll(), 4);

    // Recovering: the real card dropped on the Joker standing for it.
    TPositionEditor(game).SetupRack(RackTags("8S KS 4C 5C 6C 7C 9C"));
    view.Take();
    EXPECT_EQ(view.Answer(game, game.DropRackCardOnBoard(1, 6, 4)), TOutcome::Placed);
    EXPECT_EQ(BoardRow(game, 4), "-- -- -- -- -- 8S -- -- -- -- --");
    EXPECT_EQ(RackText(game), "JK KS 4C 5C 6C 7C 9C");
    EXPECT_EQ(view.Only("message"), std::vector<std::string>{"message You has lifted a Joker"});
    EXPECT_EQ(game.GameGlobals().aPlayerJokers[1], 1);
    EXPECT_EQ(game.Board().PlayerMovesMade(), 0) << "a recovery is no card of the move";
    EXPECT_TRUE(game.FormState().bPassEnabled);
    EXPECT_EQ(game.UndoClick(), TOutcome::NotAvailable) << "and UNDO does not take it back";
    EXPECT_EQ(JokersInAll(), 4);
}

TEST_F(Jokers, UndoOfThreeCardsWithOneOnAJokerSquare)
{
    SetPosition(game, Rows({{"9C", 4, 6}}), "9D 9H 9S 4C 5C 6C 7C", "KS KH KD");
    Drop(1, 3, 6);
    Drop(2, 2, 6);
    Drop(3, 1, 6);
    EXPECT_EQ(RackText(game), "-- -- jk 4C 5C 6C 7C");
    EXPECT_EQ(BoardRow(game, 6), "9S 9H 9D 9C -- -- -- -- -- -- JK");

    ASSERT_EQ(game.UndoClick(), TOutcome::Undone);
    EXPECT_EQ(RackText(game), "9D 9H 9S 4C 5C 6C 7C");
    EXPECT_EQ(BoardRow(game, 6), "JK -- -- 9C -- -- -- -- -- -- JK");
    EXPECT_EQ(game.Board().PlayerMovesMade(), 0);
    EXPECT_FALSE(game.bPrintedJokerCovered());
    EXPECT_EQ(JokersInAll(), 4);
}

// The allowed squares reach along a whole line when the move's first card lies
// beyond earlier cards, so one move can take the printed Jokers at both ends of
// it. OK rejects such a move (it has gaps), and UNDO gives both Jokers back.
TEST_F(Jokers, AMoveCoveringBothEndsOfALineGivesBothPrintedJokersBack)
{
    SetPosition(game, Rows({{"9H", 6, 5}, {"9C", 6, 6}}), "8S 2H KC 4C 5C 6C 7C", "KS KH KD");
    Drop(1, 6, 9);
    Drop(2, 6, 1);
    Drop(3, 6, 11);
    EXPECT_EQ(RackText(game), "-- jk jk 4C 5C 6C 7C");
    EXPECT_EQ(game.CoveredJokerSquares().size(), 2u);
    EXPECT_EQ(JokersInAll(), 4);
    EXPECT_EQ(view.Answer(game, game.OkClick()), TOutcome::Rejected);

    // Lifting one card gives back its own square's Joker only.
    ASSERT_EQ(game.LiftMoveCard(6, 1, 1), TOutcome::Moved);
    EXPECT_EQ(RackText(game), "2H jk -- 4C 5C 6C 7C");
    EXPECT_EQ(BoardRow(game, 1), "-- -- -- -- -- JK -- -- -- -- --");
    EXPECT_EQ(BoardRow(game, 11), "-- -- -- -- -- KC -- -- -- -- --");
    EXPECT_EQ(JokersInAll(), 4);

    EXPECT_EQ(view.Answer(game, game.OkClick()), TOutcome::Rejected);
    ASSERT_EQ(game.UndoClick(), TOutcome::Undone);
    EXPECT_EQ(RackText(game), "2H 8S KC 4C 5C 6C 7C");
    EXPECT_EQ(BoardRow(game, 1), "-- -- -- -- -- JK -- -- -- -- --");
    EXPECT_EQ(BoardRow(game, 11), "-- -- -- -- -- JK -- -- -- -- --");
    EXPECT_TRUE(game.CoveredJokerSquares().empty());
    EXPECT_EQ(JokersInAll(), 4);
}

TEST_F(Jokers, AJokerPlayedOntoAPrintedJokerSwapsThemAndUndoGivesItBack)
{
    // Two printed Jokers are gone: one is in the rack, one stands on the board.
    SetPosition(game,
                {"-- -- -- -- -- .. -- -- -- -- --", "-- -- -- -- -- 5D -- -- -- -- --",
                 "-- -- -- -- -- 5C -- -- -- -- --", "-- -- -- -- -- -- -- -- -- -- --",
                 "-- -- -- -- -- -- -- -- -- -- --", "JK -- -- 9C -- -- -- -- -- -- 7H*",
                 "-- -- -- -- -- -- -- -- -- -- --", "-- -- -- -- -- -- -- -- -- -- --",
                 "-- -- -- -- -- -- -- -- -- -- --", "-- -- -- -- -- -- -- -- -- -- --",
                 "-- -- -- -- -- JK -- -- -- -- --"},
                "9D 9H JK 4C 5C 6C 7C", "KS KH KD");
    EXPECT_EQ(JokersInAll(), 4);
    Drop(1, 3, 6);
    Drop(2, 2, 6);
    view.picks = {Code("9S")};
    Drop(3, 1, 6);
    EXPECT_EQ(BoardRow(game, 6), "9S* 9H 9D 9C -- -- -- -- -- -- 7H*");
    EXPECT_EQ(RackText(game), "-- -- jk 4C 5C 6C 7C");
    EXPECT_EQ(JokersInAll(), 4);

    ASSERT_EQ(game.UndoClick(), TOutcome::Undone);
    EXPECT_EQ(RackText(game), "9D 9H JK 4C 5C 6C 7C");
    EXPECT_EQ(BoardRow(game, 6), "JK -- -- 9C -- -- -- -- -- -- 7H*");

    Drop(1, 3, 6);
    Drop(2, 2, 6);
    view.picks = {Code("9S")};
    Drop(3, 1, 6);
    view.Take();
    ASSERT_EQ(view.Answer(game, game.OkClick()), TOutcome::Accepted);
    EXPECT_EQ(view.Only("message"), std::vector<std::string>{"message You have lifted a Joker"});
    EXPECT_EQ(RackText(game), "KS KH JK 4C 5C 6C 7C") << "three placed, two dealt";
    EXPECT_EQ(game.GameGlobals().aPlayerJokers[1], 1);
    EXPECT_EQ(game.FormState().iScoreLabel, 150 + 200);
}

// A card of the move has no rack slot of its own; what the board gives for it
// goes to the first empty slot, never over a card.
TEST_F(Jokers, ACardShiftedOntoAPrintedJokerPutsTheProvisionalJokerInAnEmptySlot)
{
    SetPosition(game, Rows({{"9C", 4, 6}}), "9D 9H 4C 5C 6C 7C 8C", "KS KH KD");
    Drop(1, 3, 6);
    Drop(2, 2, 6);
    ASSERT_EQ(game.DropRackCardOnRack(7, 3), TOutcome::Moved); // the last rack drag ends on a slot with a card
    EXPECT_EQ(RackText(game), "-- -- 8C 5C 6C 7C 4C");

    ASSERT_EQ(view.Answer(game, game.ShiftMoveCard(2, 6, 1, 6)), TOutcome::Placed);
    EXPECT_EQ(BoardRow(game, 6), "9H -- 9D 9C -- -- -- -- -- -- JK");
    EXPECT_EQ(RackText(game), "jk -- 8C 5C 6C 7C 4C");
    EXPECT_EQ(JokersInAll(), 4);

    ASSERT_EQ(view.Answer(game, game.ShiftMoveCard(1, 6, 2, 6)), TOutcome::Placed);
    EXPECT_EQ(BoardRow(game, 6), "JK 9H 9D 9C -- -- -- -- -- -- JK");
    EXPECT_EQ(RackText(game), "-- -- 8C 5C 6C 7C 4C");
}

TEST_F(Jokers, ACardShiftedOntoTheJokerStandingForItRecoversTheJoker)
{
    SetPosition(game, Rows({{"..", 6, 1}, {"8C", 6, 6}, {"8S*", 7, 6}}), "4C 8S 5C 6C 7C 9C TC", "KS KH KD");
    Drop(2, 6, 5);
    EXPECT_EQ(RackText(game), "4C -- 5C 6C 7C 9C TC");
    view.Take();
    ASSERT_EQ(view.Answer(game, game.ShiftMoveCard(6, 5, 7, 6)), TOutcome::Placed);
    EXPECT_EQ(BoardRow(game, 6), "JK -- -- -- -- 8C 8S -- -- -- JK");
    EXPECT_EQ(RackText(game), "4C JK 5C 6C 7C 9C TC");
    EXPECT_EQ(view.Only("message"), std::vector<std::string>{"message You has lifted a Joker"});
    EXPECT_EQ(game.GameGlobals().aPlayerJokers[1], 1);
    EXPECT_EQ(game.Board().PlayerMovesMade(), 0);
    EXPECT_EQ(JokersInAll(), 4);
}

TEST_F(Jokers, AShiftThatFitsNowhereLeavesTheJokerAsItWas)
{
    SetPosition(game, Rows({{"8C", 6, 6}}), "JK 4C 5C 6C 7C 9C TC", "KS KH KD");
    view.picks = {Code("8D")};
    Drop(1, 7, 6);
    view.Take();
    ASSERT_EQ(view.Answer(game, game.ShiftMoveCard(7, 6, 10, 10)), TOutcome::Refused);
    EXPECT_EQ(view.Take(), std::vector<std::string>{"sound whoops.wav"}) << "no second picker";
    EXPECT_EQ(BoardRow(game, 6), "JK -- -- -- -- 8C 8D* -- -- -- JK");
    EXPECT_EQ(game.Board().PlayerMovesMade(), 1);
    EXPECT_FALSE(game.HasLiftedCard());
    ASSERT_EQ(game.UndoClick(), TOutcome::Undone);
    EXPECT_EQ(RackText(game), "JK 4C 5C 6C 7C 9C TC") << "a Joker of the move comes back as a Joker";
}

TEST_F(Jokers, APickerClosedWithoutAChoiceRefusesTheDrop)
{
    SetPosition(game, Rows({{"8C", 6, 6}}), "JK 4C 5C 6C 7C 9C TC", "KS KH KD");
    view.Take();
    EXPECT_EQ(view.Answer(game, game.DropRackCardOnBoard(1, 7, 6)), TOutcome::Refused);
    EXPECT_EQ(RackText(game), "JK 4C 5C 6C 7C 9C TC");
    EXPECT_EQ(BoardRow(game, 6), "JK -- -- -- -- 8C -- -- -- -- JK");
    EXPECT_EQ(game.Board().PlayerMovesMade(), 0);
    EXPECT_FALSE(game.DropOpensPicker(2, 7, 6)) << "not a Joker";
    EXPECT_FALSE(game.DropOpensPicker(1, 9, 9)) << "not an allowed square";
}

// On an edge a run that leaves the board is the square itself, and on a corner
// both are: a Joker there must still be met only by its picked card.
struct TEdgeDrop {
    const char* name;
    int col, row;     // where the card ends
    int besideCol;    // the Nine already on the board, in the same row
    int otherCol;     // the square on its far side, the start of a shift
    const char* card; // "JK" or a real card
};

class EdgeDrops : public Jokers, public ::testing::WithParamInterface<TEdgeDrop> {};

TEST_P(EdgeDrops, ADropAndAShiftOntoTheSquareArePlacedAndAccepted)
{
    const TEdgeDrop& d = GetParam();
    const bool joker = std::string(d.card) == "JK";
    for (const bool shift : {false, true}) {
        SCOPED_TRACE(shift ? "shift" : "drop");
        game.NewGame(Settings());
        // The Joker in the rack is the one from (6, 1).
        const auto rows = joker ? Rows({{"..", 6, 1}, {"9C", d.besideCol, d.row}}) : Rows({{"9C", d.besideCol, d.row}});
        SetPosition(game, rows, std::string(d.card) + " 4C 5C 6C 7C 8C TC", "KS KH KD");
        view.Take();
        view.picks = {Code("9H"), Code("9H")};
        if (shift) {
            Drop(1, d.otherCol, d.row);
            ASSERT_EQ(view.Answer(game, game.ShiftMoveCard(d.otherCol, d.row, d.col, d.row)), TOutcome::Placed);
        } else {
            Drop(1, d.col, d.row);
        }
        EXPECT_EQ(view.Only("dialog"), std::vector<std::string>{}) << "no card-twice message";
        EXPECT_EQ(game.Board().Cards[d.col][d.row], Card("9H"));
        EXPECT_EQ(game.Board().JokerSlots[d.col][d.row], joker);
        ASSERT_EQ(view.Answer(game, game.OkClick()), TOutcome::Accepted);
        EXPECT_EQ(game.FormState().iScoreLabel, StartScore + 10);
        EXPECT_EQ(JokersInAll(), 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Squares, EdgeDrops,
                         ::testing::Values(TEdgeDrop{"JokerTopLeft", 1, 1, 2, 3, "JK"},
                                           TEdgeDrop{"JokerTopRight", 11, 1, 10, 9, "JK"},
                                           TEdgeDrop{"JokerBottomLeft", 1, 11, 2, 3, "JK"},
                                           TEdgeDrop{"JokerBottomRight", 11, 11, 10, 9, "JK"},
                                           TEdgeDrop{"JokerOnAnEdge", 1, 4, 2, 3, "JK"},
                                           TEdgeDrop{"RealCardTopLeft", 1, 1, 2, 3, "9H"}),
                         [](const ::testing::TestParamInfo<TEdgeDrop>& p) { return std::string(p.param.name); });

} // namespace
} // namespace tarnwick::test
