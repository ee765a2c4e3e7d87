// One full paint of a busy mid-game board, with a move and its hands, into the
// off-screen image that the board widget and the results screenshot draw from.
#include "CardNotation.h"
#include "art/CardArt.h"
#include "board/Board.h"
#include "tabletop/BoardGeometry.h"
#include "tabletop/BoardPainter.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace {

using namespace tarnwick;

TPlayingCard Parse(const std::string& t)
{
    return test::Card(t);
}

void LoadBusyBoard(TBoard& board)
{
    const char* rows[11] = {
        "-- -- -- -- -- JK -- -- -- -- --", "-- -- -- -- -- -- -- -- -- -- --", "-- -- 3H 3S -- -- -- -- -- -- --",
        "-- -- -- 4S -- -- KC KD KH -- --", "-- -- -- 5S 5D -- -- -- QH -- --", "JK -- -- 6S 8C 8D 8H 8S JH -- JK",
        "-- -- -- 7S -- -- -- -- TH -- --", "-- -- -- -- -- 2C 2D -- 9H -- --", "-- -- -- -- -- -- -- -- -- -- --",
        "-- -- -- -- -- -- -- -- -- -- --", "-- -- -- -- -- JK -- -- -- -- --",
    };
    board.ResetBoard();
    for (int row = 1; row <= 11; ++row) {
        std::istringstream in(rows[row - 1]);
        for (int col = 1; col <= 11; ++col) {
            std::string token;
            in >> token;
            // JK and -- both leave Cards as ResetBoard set it: the printed Jokers are held in
            // JokerSlots, which ResetBoard has already marked.
            if (token != "--" && token != "JK")
                board.Cards[col][row] = Parse(token);
        }
    }
    // ResetBoard leaves the first move on, with just the middle square allowed, and the loop wrote
    // to Cards directly. Both calls are needed before PutCard, which refuses a square not set in
    // AllowedSlots.
    board.SetFirstMove(false);
    board.UpdateAllSlots();
    board.PutCard(Parse("2H"), 8, 8);
    board.PutCard(Parse("2S"), 5, 8);
}

void BM_PaintBoard(benchmark::State& state)
{
    const qreal dpr = static_cast<qreal>(state.range(0));
    TCardArt art(dpr);
    TImageList cards;
    TImageList squares;
    TImageList stars;
    art.BuildCardFaceImages(cards, TBoardGeometry::Width, TBoardGeometry::Height);
    art.BuildBoardSquareImages(squares, cards, TBoardGeometry::Width, TBoardGeometry::Height);
    art.BuildStarImages(stars);
    const TBoardImageLists lists{&squares, &cards, &stars};
    TBoard board;
    LoadBusyBoard(board);
    // Images, board and bitmap are made before the loop, so what is timed is the paint into one
    // reused bitmap.
    QImage bitmap = MakeBoardBitmap(dpr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PaintBoard(board, lists, true, bitmap));
        // Makes the compiler treat the pixels as read, so their writes cannot be dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintBoard)->ArgName("dpr")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt needs its application object before fonts are used. It takes its own options out of argv,
    // and the benchmark library then parses what is left.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
