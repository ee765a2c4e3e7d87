// The board history and the move export "MOVE.TWK".
#include "game/GameTestSupport.h"
#include "game/MoveExport.h"

#include <gtest/gtest.h>

namespace tarnwick::test {
namespace {

// Checks the history of board snapshots and the text that exports it. Games and hand-set positions
// fill the history; the export tests then look at single lines of the text, or parse it back and
// compare every square with the snapshots. Snapshots are numbered from 1, the history's count is
// one more than the newest number, and the export ends with an extra zero board to match. The
// history tests run past the capacity, ask before anything is stored, and end a game in two ways.
// This helper splits at CR LF and marks a last line that lacks it, so that a missing line end
// fails a comparison.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) {
            lines.push_back(text.substr(pos) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

// Line (1-based) of square (col, row) of board s in the cards array; the
// Joker array follows 145 * N + 4 lines later.
std::size_t CardLine(int s, int col, int row)
{
    return static_cast<std::size_t>(5 + (s - 1) * 145 + (col - 1) * 13 + 1 + row);
}

TEST(MoveExport, RightAfterTheFirstDealWritesTheEmptyBoardAndTheZeroBoard)
{
    TGame game(nullptr, 8);
    game.NewGame(Settings());
    const std::vector<std::string> lines = Lines(MoveExportText(game.History()));

    // Two arrays of two boards at 145 lines each make 580 lines; the headings, brackets and blank
    // lines around them make the other 9.
    ASSERT_EQ(lines.size(), 290u * 2 + 9);
    EXPECT_EQ(lines[0], "const iCardsPlacedCount = 2;");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "var aaaaBoardPlayingCards: ARRAY[1..2] of ARRAY[1..11] of ARRAY[1..11] of TPlayingCard = ");
    EXPECT_EQ(lines[3], "(");
    // An empty square is known by its suite None alone; its value is still written, here as Ace.
    EXPECT_EQ(lines[CardLine(1, 1, 1) - 1], "( Value:Ace; Suite: None ),");
    EXPECT_EQ(lines[CardLine(1, 4, 11) - 1], "( Value:Ace; Suite: None )");
    EXPECT_EQ(lines[CardLine(1, 4, 11)], "),");
    EXPECT_EQ(lines[CardLine(1, 11, 11)], ")");
    EXPECT_EQ(lines[CardLine(1, 11, 11) + 1], "),");
    // The zero board has value 0 and suite 0 on its squares, which reads as the Ace of Clubs and
    // not as an empty square.
    EXPECT_EQ(lines[CardLine(2, 6, 6) - 1], "( Value:Ace; Suite: Clubs ),");
    EXPECT_EQ(lines[CardLine(2, 11, 11) + 1], ")");
    EXPECT_EQ(lines[CardLine(2, 11, 11) + 2], ") ;");
    // Added to a card's index, this gives the same square in the Joker array: index 6 for square
    // (1, 1) becomes 300.
    const std::size_t jokers = 145 * 2 + 4;
    EXPECT_EQ(lines[jokers + 2], "var aaaaBoardJokers: ARRAY[1..2] of ARRAY[1..11] of ARRAY[1..11] of Boolean = ");
    EXPECT_EQ(lines[CardLine(1, 6, 1) - 1 + jokers], "True,");
    EXPECT_EQ(lines[CardLine(1, 1, 6) - 1 + jokers], "True,");
    EXPECT_EQ(lines[CardLine(1, 6, 11) - 1 + jokers], "True");
    EXPECT_EQ(lines[CardLine(1, 6, 6) - 1 + jokers], "False,");
    EXPECT_EQ(lines[CardLine(2, 6, 1) - 1 + jokers], "False,");
    EXPECT_EQ(lines.back(), ") ;");
}

TEST(MoveExport, RoundTripOfAPlayedGameAndTwoExportsInARowAgree)
{
    TGame game(nullptr, 8);
    game.NewGame(Settings());
    SetPosition(game, Rows({}), "8C 8D 8H 4C 5C JK KS", "2C 2D 2H 2S 3C 3D 3H");
    ASSERT_EQ(game.DropRackCardOnBoard(1, 6, 6), TOutcome::Placed);
    ASSERT_EQ(game.DropRackCardOnBoard(2, 7, 6), TOutcome::Placed);
    ASSERT_EQ(game.DropRackCardOnBoard(3, 8, 6), TOutcome::Placed);
    // A card taken back keeps its value byte on the empty square.
    ASSERT_EQ(game.LiftMoveCard(8, 6, 3), TOutcome::Moved);
    // Taken between the lift and OK, so that one snapshot shows the empty square with its leftover
    // value.
    game.TakeSnapshot();
    ASSERT_EQ(game.OkClick(), TOutcome::Accepted);
    ASSERT_EQ(game.GameState(), gsPlaying);

    const std::string first = MoveExportText(game.History());
    // Writing the text must leave the history as it was, or the second export would differ.
    EXPECT_EQ(MoveExportText(game.History()), first);

    std::vector<TExportedBoard> boards;
    std::string error;
    ASSERT_TRUE(ParseMoveExport(first, boards, error)) << error;
    const TBoardHistory& history = game.History();
    ASSERT_EQ(boards.size(), static_cast<std::size_t>(history.iBoardHistoryCount));
    // The loop stops at the newest snapshot, as the board after it is the zero board, checked at
    // the end.
    for (int n = 1; n <= history.Last(); ++n) {
        for (int col = 1; col <= BoardSize; ++col) {
            for (int row = 1; row <= BoardSize; ++row) {
                const TExportedBoard& b = boards[static_cast<std::size_t>(n - 1)];
                ASSERT_EQ(b.Cards[col][row], history.Cards(n)[col][row]) << n << " " << col << "," << row;
                ASSERT_EQ(b.Jokers[col][row], history.Jokers(n)[col][row]) << n << " " << col << "," << row;
            }
        }
    }
    // Snapshot n is at index n - 1, so Last() - 2 is the snapshot before the newest: the one taken
    // by hand, since the accepted move added another.
    const TExportedBoard& lifted = boards[static_cast<std::size_t>(history.Last() - 2)];
    EXPECT_EQ(lifted.Cards[8][6], MakeCard(ValueAce + 6, SuiteNone)) << "the Eight's value byte stays";
    EXPECT_EQ(boards.back().Cards[6][6], MakeCard(0, SuiteClubs));
}

// Where the text cannot be written is the platform's to report (FaultInjectionTest).
TEST(MoveExport, ATextThatIsCutShortOrGarbledIsRejected)
{
    TGame game(nullptr, 8);
    game.NewGame(Settings());
    std::string error;
    const std::string text = MoveExportText(game.History());
    EXPECT_EQ(text, MoveExportText(BoardsForExport(game.History())));
    std::vector<TExportedBoard> boards;
    EXPECT_TRUE(ParseMoveExport(text, boards, error)) << error;
    // The last cut drops only the semicolon and the final CR LF, so even a text that lacks just
    // its end must be refused.
    for (std::size_t cut : {std::size_t{0}, std::size_t{10}, text.size() / 2, text.size() - 3}) {
        EXPECT_FALSE(ParseMoveExport(text.substr(0, cut), boards, error)) << cut;
        // The list was filled by the good parse above, so being empty here shows that a failed
        // parse clears it.
        EXPECT_TRUE(boards.empty());
    }
    std::string garbled = text;
    // The replacement has the same length and changes one square only, so the value name is all
    // that is wrong.
    garbled.replace(garbled.find("Value:Ace"), 9, "Value:One");
    EXPECT_FALSE(ParseMoveExport(garbled, boards, error));
}

TEST(BoardHistory, PastAThousandSnapshotsTheNewestAreKeptAndTheCountRunsOn)
{
    TBoard board;
    TBoardHistory history;
    for (int n = 1; n <= 2505; ++n) {
        // The card and the Joker flag tell snapshots apart. Numbers 1000 apart differ by 12 in n %
        // 52, so an old snapshot left in a reused place would show the wrong card.
        board.Cards[1][1] = CodeToCard(n % 52);
        board.JokerSlots[2][2] = n % 2 == 0;
        history.Take(board);
    }
    EXPECT_EQ(history.iBoardHistoryCount, 2506);
    EXPECT_EQ(history.Last(), 2505);
    // With 1000 kept, the oldest is 2505 - 1000 + 1 = 1506.
    EXPECT_EQ(history.First(), 1506);
    EXPECT_EQ(history.Kept(), TBoardHistory::Capacity);
    for (int n = history.First(); n <= history.Last(); ++n) {
        ASSERT_EQ(history.Cards(n)[1][1], CodeToCard(n % 52)) << n;
        ASSERT_EQ(history.Jokers(n)[2][2], n % 2 == 0) << n;
    }
    EXPECT_FALSE(history.Has(1505));
    TBoard replay;
    // Snapshot 3 was dropped long ago, so the copy must report failure instead of giving the board
    // that took its place.
    EXPECT_FALSE(history.CopyToBoard(3, replay));
    EXPECT_TRUE(history.CopyToBoard(2000, replay));
    EXPECT_EQ(replay.Cards[1][1], CodeToCard(2000 % 52));
    EXPECT_EQ(BoardsForExport(history).size(), 1001u) << "the kept boards and the zero board";
}

// The store fills as snapshots come: before the first there is nothing kept,
// and asking for any snapshot answers the empty board rather than reading past it.
TEST(BoardHistory, BeforeTheFirstSnapshotEveryQuestionAnswersTheEmptyBoard)
{
    const TBoardHistory history;
    EXPECT_EQ(history.Kept(), 0);
    TBoard board;
    // A card on the board makes it differ from the empty board that an empty history answers with.
    board.Cards[4][4] = Card("8C");
    EXPECT_FALSE(history.ShowsLast(board));
    EXPECT_FALSE(history.CopyToBoard(1, board));
    for (const int n : {0, 1, 1000}) {
        EXPECT_EQ(history.Cards(n), TGrid<TPlayingCard>{}) << n;
        EXPECT_EQ(history.Jokers(n), TGrid<bool>{}) << n;
        EXPECT_TRUE(history.Board(n).Cards[6][6].IsEmpty()) << n;
    }
}

TEST(BoardHistory, AGameGoesOnPastTheLimit)
{
    TGame game(nullptr, 8);
    game.NewGame(Settings());
    // The new game took snapshot 1, so these lead to 1201. The drop and the accepted move below
    // add two more: the newest is 1203, the count 1204 and the oldest kept 1203 - 1000 + 1 = 204.
    for (int i = 0; i < 1200; ++i)
        game.TakeSnapshot();
    SetPosition(game, Rows({{"8C", 6, 6}}), "8D 4C 5C 6C 7C 9C TC", "2C 2D");
    ASSERT_EQ(game.DropRackCardOnBoard(1, 7, 6), TOutcome::Placed);
    ASSERT_EQ(game.OkClick(), TOutcome::Accepted);
    EXPECT_EQ(game.History().iBoardHistoryCount, 1204);
    EXPECT_EQ(game.History().Cards(1203)[7][6], Card("8D"));
    EXPECT_EQ(game.History().First(), 204);
    EXPECT_EQ(game.FormState().iScoreLabel, 160);
}

// A card dropped, refused by OK and taken back, then a swap, then the end: the
// newest snapshot, which the results replay ends on and the screenshot shows,
// is the board the game ended with, not the taken-back card.
TEST(BoardHistory, TheGameEndsOnASnapshotOfTheBoardAsItStands)
{
    for (const bool throughTheTimer : {true, false}) {
        SCOPED_TRACE(throughTheTimer ? "end-of-game tick" : "results opened directly");
        TRecordingView view;
        TGame game(&view, 8);
        game.NewGame(Settings());
        // The 2D matches the 8C in neither value nor suite, so OK refuses it and the card has to
        // be taken back.
        SetPosition(game, Rows({{"8C", 6, 6}}), "2D 4C 5C 6C 7C 9C TC", "2C 3D 4D");
        ASSERT_EQ(game.DropRackCardOnBoard(1, 7, 6), TOutcome::Placed);
        ASSERT_EQ(game.OkClick(), TOutcome::Rejected);
        ASSERT_EQ(game.UndoClick(), TOutcome::Undone);
        ASSERT_EQ(game.DropRackCardOnDeck(2), TOutcome::Moved);
        ASSERT_EQ(game.OkClick(), TOutcome::Swapped);
        const int before = game.History().Last();
        // Neither the undo nor the swap took a snapshot. Without this stale card in the newest
        // one, the checks below would prove nothing.
        ASSERT_EQ(game.History().Cards(before)[7][6], Card("2D")) << "the drop's snapshot still shows the card";

        game.EndGameNow();
        if (throughTheTimer) {
            ASSERT_EQ(game.Tick(), TOutcome::GameOver);
        }
        game.OpenResults();

        // Exactly one snapshot is added on both ways to the end, even when the tick comes before
        // the results.
        EXPECT_EQ(game.History().Last(), before + 1);
        EXPECT_EQ(game.History().Cards(game.History().Last()), game.Board().Cards);
        EXPECT_EQ(game.History().Jokers(game.History().Last()), game.Board().JokerSlots);
        // The suite is what shows the square empty, since a card taken back can leave its value
        // behind.
        EXPECT_EQ(game.History().Cards(game.History().Last())[7][6].Suite, SuiteNone);
        game.OpenResults();
        EXPECT_EQ(game.History().Last(), before + 1) << "no second snapshot of the same board";
    }
}

} // namespace
} // namespace tarnwick::test
