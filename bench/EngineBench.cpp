// The engine's start: a fresh engine answering its first `new`, as a client
// that starts the engine per game waits for it. The first one of the process
// is timed on its own and printed before the benchmarks, since only it meets
// memory the process has never touched; the benchmarks then time an engine
// made and dealt again and again, and a `new` on an engine already running.

#include "Engine.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using namespace tarnwick;
using TClock = std::chrono::steady_clock;

double Milliseconds(TClock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

void RequireState(const std::optional<std::string>& reply)
{
    if (!reply || reply->find("\"error\"") != std::string::npos)
        std::abort();
}

void PrintFirstNew()
{
    const TClock::time_point start = TClock::now();
    TEngine engine;
    const TClock::time_point made = TClock::now();
    const std::optional<std::string> reply = engine.Execute("new 1");
    const TClock::time_point dealt = TClock::now();
    RequireState(reply);
    std::printf("first engine of the process: made in %.3f ms, first new answered in %.3f ms, %.3f ms in all\n",
                Milliseconds(made - start), Milliseconds(dealt - made), Milliseconds(dealt - start));
}

void BM_EngineAndFirstNew(benchmark::State& state)
{
    for (auto _ : state) {
        TEngine engine;
        const std::optional<std::string> reply = engine.Execute("new 1");
        RequireState(reply);
        benchmark::DoNotOptimize(reply);
    }
}

void BM_NewOnARunningEngine(benchmark::State& state)
{
    TEngine engine;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const std::optional<std::string> reply = engine.Execute("new " + std::to_string(seed++));
        RequireState(reply);
        benchmark::DoNotOptimize(reply);
    }
}

} // namespace

BENCHMARK(BM_EngineAndFirstNew)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewOnARunningEngine)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    PrintFirstNew();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
