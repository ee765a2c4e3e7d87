// The move search behind the hint, timed on positions of seeded games (first
// move, second turn, middle and late game, both scoring kinds) with 0 ... 4
// Jokers put into the rack, and whole games played by the hint.
//   search_bench [--games N] [--runs N] [--count] [benchmark flags]
// N games give 4 N positions per Joker count; each position is searched --runs
// times and its median taken. Reported per Joker count: the median and the
// maximum over the positions (processor time of the searching thread), and
// the search's peak heap use.
#include "game/Game.h"
#include "game/MoveSearch.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <string>
#include <vector>

// ---------------------------------------------------------------- heap use
// Every allocation of the process is counted, so the peak reached during one
// search, less what was live before it, is the search's own.
namespace {
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* Allocate(std::size_t n)
{
    void* p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    const std::size_t now = liveBytes += malloc_usable_size(p);
    std::size_t peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
    return p;
}

void Release(void* p)
{
    if (!p)
        return;
    liveBytes -= malloc_usable_size(p);
    std::free(p);
}
} // namespace

void* operator new(std::size_t n)
{
    return Allocate(n);
}
void* operator new[](std::size_t n)
{
    return Allocate(n);
}
void operator delete(void* p) noexcept
{
    Release(p);
}
void operator delete[](void* p) noexcept
{
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    Release(p);
}

namespace {

using namespace tarnwick;

int games = 20;
int runs = 3;
bool countAll = false; // --count: the count of every move as `moves` gives it, not the hint alone

struct TPosition {
    TBoard Board;
    TRack Rack; // real cards only; Jokers are put in per benchmark
    bool High = true;
    bool FixedRack = false; // the rack is searched as it is, Jokers included
};

// Plays the hint's move (or swaps, or passes); false when the game is over.
bool PlayHintTurn(TGame& game, bool withJokers)
{
    if (game.GameState() != gsPlaying)
        return false;
    TRack rack = game.playerCardImages();
    if (!withJokers)
        for (int& tag : rack)
            tag = IsCardTag(tag) ? tag : RackEmptyTag;
    const TMoveAnalysis analysis = SearchMoves(game.Board(), rack, game.HighScoringGame(), 1, false);
    if (!analysis.Moves.empty()) {
        for (const TMoveCard& c : analysis.Moves.front().Cards) {
            if (game.DropRackCardOnBoard(c.Slot, c.Col, c.Row) == TOutcome::PickPending)
                game.ChoosePick(c.Pick);
        }
        if (game.OkClick() != TOutcome::Accepted)
            std::abort(); // the hint must always be accepted
        return true;
    }
    int slot = 1;
    while (slot <= RackSize && !IsCardTag(game.RackTag(slot)))
        ++slot;
    if (slot <= RackSize && game.FormState().iDeckLabel > 0) {
        game.DoubleClickRackCard(slot);
        game.OkClick();
    } else {
        game.PassClick();
    }
    return true;
}

TPosition Snapshot(const TGame& game)
{
    TPosition p;
    p.Board = game.Board();
    p.High = game.HighScoringGame();
    for (int slot = 1; slot <= RackSize; ++slot) {
        const int tag = game.RackTag(slot);
        p.Rack[static_cast<std::size_t>(slot)] = IsCardTag(tag) ? tag : RackEmptyTag;
    }
    return p;
}

// Seeded games played by the hint without Jokers, so that the positions do not
// depend on how fast the search handles them.
const std::vector<TPosition>& Positions()
{
    static const std::vector<TPosition> positions = [] {
        std::vector<TPosition> all;
        for (int seed = 1; seed <= games; ++seed) {
            TGame game(nullptr, static_cast<std::uint64_t>(seed));
            TGameSettings settings;
            settings.bHighScoringGame = seed % 2 == 1;
            game.NewGame(settings);
            int turn = 0;
            bool late = false;
            TPosition last = Snapshot(game);
            do {
                if (turn == 0 || turn == 1 || turn == 8)
                    all.push_back(Snapshot(game));
                if (turn > 8 && !late && game.FormState().iDeckLabel <= 7) {
                    all.push_back(Snapshot(game));
                    late = true;
                }
                last = Snapshot(game);
                ++turn;
            } while (PlayHintTurn(game, false) && turn < 200);
            if (!late)
                all.push_back(last);
        }
        return all;
    }();
    return positions;
}

// The rack with `jokers` Jokers: into the empty slots first, then over the last cards.
TRack WithJokers(TRack rack, int jokers)
{
    for (int slot = 1; slot <= RackSize && jokers > 0; ++slot)
        if (rack[static_cast<std::size_t>(slot)] == RackEmptyTag) {
            rack[static_cast<std::size_t>(slot)] = JokerCode;
            --jokers;
        }
    for (int slot = RackSize; slot >= 1 && jokers > 0; --slot)
        if (rack[static_cast<std::size_t>(slot)] != JokerCode) {
            rack[static_cast<std::size_t>(slot)] = JokerCode;
            --jokers;
        }
    return rack;
}

// The machine is shared: the thread's own processor time, not the wall clock.
double ThreadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_Hint(benchmark::State& state)
{
    const int jokers = static_cast<int>(state.range(0));
    std::vector<TPosition> positions = Positions();
    if (jokers == 4) {
        // Reported as the slowest first move: four Jokers with cards of one suit.
        TGame game(nullptr, 18);
        TGameSettings settings;
        settings.bHighScoringGame = false;
        game.NewGame(settings);
        TPosition p = Snapshot(game);
        p.Rack = std::array<int, RackSize + 1>{0,
                                               JokerCode,
                                               JokerCode,
                                               JokerCode,
                                               JokerCode,
                                               CardToCode(MakeCard(ValueTwo, SuiteHearts)),
                                               CardToCode(MakeCard(ValueKing, SuiteHearts)),
                                               CardToCode(MakeCard(ValueQueen, SuiteSpades))};
        p.FixedRack = true;
        positions.push_back(p);
    }
    std::vector<std::vector<double>> samples(positions.size());
    std::size_t peak = 0;
    double moves = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const TPosition& p = positions[i];
            const TRack rack = p.FixedRack ? p.Rack : WithJokers(p.Rack, jokers);
            const std::size_t before = liveBytes.load();
            peakBytes = before;
            const double start = ThreadMs();
            const TMoveAnalysis analysis = SearchMoves(p.Board, rack, p.High, 1, countAll);
            const double ms = ThreadMs() - start;
            peak = std::max(peak, peakBytes.load() - before);
            samples[i].push_back(ms);
            moves += analysis.Moves.empty() ? 0 : 1;
            benchmark::DoNotOptimize(analysis);
        }
    }
    std::vector<double> medians;
    for (const auto& s : samples)
        medians.push_back(Median(s));
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["median_ms"] = Median(medians);
    state.counters["max_ms"] = medians.empty() ? 0 : *std::max_element(medians.begin(), medians.end());
    state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}

// Whole games, every turn the hint's move (or a swap, or a pass), Jokers and all.
void BM_SelfPlayGame(benchmark::State& state)
{
    // A rack that can never be played swaps for ever (as a player could), so a
    // game is cut after this many turns and counted apart.
    constexpr int TurnsPerGame = 300;
    std::uint64_t seed = 100;
    int turns = 0;
    int cut = 0;
    for (auto _ : state) {
        TGame game(nullptr, seed);
        TGameSettings settings;
        settings.bHighScoringGame = seed % 2 == 1;
        game.NewGame(settings);
        int gameTurns = 0;
        while (gameTurns < TurnsPerGame && PlayHintTurn(game, true))
            ++gameTurns;
        if (gameTurns == TurnsPerGame)
            ++cut;
        turns += gameTurns;
        ++seed;
    }
    state.counters["games_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate);
    state.counters["turns_per_game"] = static_cast<double>(turns) / static_cast<double>(state.iterations());
    state.counters["games_cut"] = static_cast<double>(cut);
}

void HintArguments(benchmark::internal::Benchmark* b)
{
    for (int jokers = 0; jokers <= 4; ++jokers)
        b->Arg(jokers);
    b->ArgName("jokers")->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    // Our own flags first; the rest go to the benchmark library.
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (i + 1 < argc && std::strcmp(argv[i], "--games") == 0)
            games = std::max(1, std::atoi(argv[++i]));
        else if (i + 1 < argc && std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--count") == 0)
            countAll = true;
        else
            rest.push_back(argv[i]);
    }
    benchmark::RegisterBenchmark("BM_Hint", BM_Hint)->Apply(HintArguments)->Iterations(runs);
    benchmark::RegisterBenchmark("BM_SelfPlayGame", BM_SelfPlayGame)->Unit(benchmark::kMillisecond);
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
