// The review of a whole game: every turn of a 70-turn self-played journal
// replayed and set beside the hint's best move. Prints the time of one
// review; the aim is a whole game within 2 s on the project's machine. Also
// the replay of the whole journal alone: what the review window does on the
// screen's thread each time a turn is chosen, at worst the last one.

#include "game/Game.h"
#include "game/GameReview.h"
#include "game/GameTestSupport.h"
#include "game/JournalReplay.h"
#include "game/SelfPlay.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

using namespace tarnwick;

constexpr int ReviewedTurns = 70;

// The first self-played game of the scoring kind that lasts the turns asked for.
TGameJournal LongJournal(bool high)
{
    for (std::uint64_t deal = high ? 1 : 2;; deal += 2) {
        test::TSelfPlayView view;
        TGame game(&view);
        game.NewGame(test::Settings(3, high), deal);
        test::SelfPlay(game, view, deal, ReviewedTurns);
        if (game.Journal().Turns() >= ReviewedTurns)
            return game.Journal();
    }
}

void BM_ReviewGame(benchmark::State& state)
{
    const bool high = state.range(0) == 1;
    static const TGameJournal journals[2] = {LongJournal(false), LongJournal(true)};
    const TGameJournal& journal = journals[high ? 1 : 0];
    for (auto _ : state) {
        const TReviewResult result = ReviewJournal(journal);
        if (result.Status != TReviewStatus::Done)
            std::abort();
        benchmark::DoNotOptimize(result);
    }
    // The time column is one whole review; this counts the turns it covered.
    state.counters["turns"] = journal.Turns();
}

void BM_ReplayToLastTurn(benchmark::State& state)
{
    static const TGameJournal journal = LongJournal(true);
    for (auto _ : state) {
        TGame game;
        std::string error;
        if (!ReplayJournal(game, journal, error))
            std::abort();
        benchmark::DoNotOptimize(game.Board());
    }
    state.counters["turns"] = journal.Turns();
}

} // namespace

BENCHMARK(BM_ReplayToLastTurn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReviewGame)->Arg(1)->Arg(0)->ArgName("high")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
