// The window validates the move and recomputes stop ends and allowed squares on
// every paint and every drop; this measures that work on a busy mid-game board.
#include "CardNotation.h"
#include "board/Board.h"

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
        // clang-format off
        "-- -- -- -- -- JK -- -- -- -- --",
        "-- -- -- -- -- -- -- -- -- -- --",
        "-- -- 3H 3S -- -- -- -- -- -- --",
        "-- -- -- 4S -- -- KC KD KH -- --",
        "-- -- -- 5S 5D -- -- -- QH -- --",
        "JK -- -- 6S 8C 8D 8H 8S JH -- JK",
        "-- -- -- 7S -- -- -- -- TH -- --",
        "-- -- -- -- -- 2C 2D -- 9H -- --",
        "-- -- -- -- -- -- -- -- -- -- --",
        "-- -- -- -- -- -- -- -- -- -- --",
        "-- -- -- -- -- JK -- -- -- -- --",
        // clang-format on
    };
    board.ResetBoard();
    for (int row = 1; row <= 11; ++row) {
        std::istringstream in(rows[row - 1]);
        for (int col = 1; col <= 11; ++col) {
            std::string token;
            in >> token;
            if (token != "--" && token != "JK")
                board.Cards[col][row] = Parse(token);
        }
    }
    board.SetFirstMove(false);
    board.UpdateAllSlots();
    // A three-card move in progress: 2H and 2S beside the Twos, then below.
    board.PutCard(Parse("2H"), 8, 8);
    board.PutCard(Parse("2S"), 5, 8);
}

void BM_ValidateAndRecompute(benchmark::State& state)
{
    TBoard board;
    LoadBusyBoard(board);
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.ValidateMove(false));
        board.UpdateStopEnds();
        board.UpdateAllowedSlots();
        benchmark::DoNotOptimize(board.AllowedSlots);
    }
    state.counters["cards"] = board.CardCount();
    state.counters["moveCards"] = board.PlayerMovesMade();
}
BENCHMARK(BM_ValidateAndRecompute);

void BM_ValidateOnly(benchmark::State& state)
{
    TBoard board;
    LoadBusyBoard(board);
    for (auto _ : state)
        benchmark::DoNotOptimize(board.ValidateMove(false));
}
BENCHMARK(BM_ValidateOnly);

} // namespace

BENCHMARK_MAIN();
