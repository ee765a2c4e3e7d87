// libFuzzer target: the input is a command script, one command per line, fed
// through the engine as the executable would feed it. Every reply must be one
// JSON object on one line; crashes, hangs and leaks are the fuzzer's to find.
// `export` lines are dropped: they would write files wherever the script says.

#include "Engine.h"
#include "LineReader.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void Require(bool condition, const char* what, const std::string& line, const std::string& reply)
{
    if (condition)
        return;
    std::fprintf(stderr, "%s\nline: %s\nreply: %s\n", what, line.c_str(), reply.c_str());
    std::abort();
}

bool IsExport(const std::string& line)
{
    const std::size_t start = line.find_first_not_of(" \t\r\v\f");
    return start != std::string::npos && line.compare(start, 6, "export") == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    tarnwick::TEngine engine;
    // A hint or a move list on an open board searches for tens of
    // milliseconds under the sanitizers; capped, a search still reaches its
    // judging and verifying of moves in a fraction of that.
    engine.Game().CapSearchSteps(2000);
    tarnwick::TLineReader reader(*input.rdbuf(), tarnwick::TEngine::MaxLineLength);
    std::string line;
    bool truncated = false;
    while (reader.Next(line, truncated)) {
        if (IsExport(line))
            continue;
        const std::optional<std::string> reply = engine.Execute(line, truncated);
        if (reply) {
            Require(reply->find('\n') == std::string::npos, "a reply spans two lines", line, *reply);
            // Valid JSON that opens with a brace is one object; checking it
            // without building it spares every line a parse tree.
            Require(!reply->empty() && reply->front() == '{' && nlohmann::json::accept(*reply),
                    "a reply is not one JSON object", line, *reply);
        }
        Require(!engine.Game().PendingPick(), "a Joker was left waiting for its card", line, "");
        if (engine.QuitRequested())
            break;
    }
    return 0;
}
