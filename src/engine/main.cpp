// tarnwick-engine: the game without a window, driven by commands on standard
// input, one JSON reply per command on standard output.

#include "Engine.h"
#include "LineReader.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

int main()
{
    // A reader that goes away early must not kill the engine in the middle of
    // a write; the failed write ends the session instead.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);

    tarnwick::TEngine engine;
    tarnwick::TLineReader reader(*std::cin.rdbuf(), tarnwick::TEngine::MaxLineLength);
    std::string line;
    bool truncated = false;
    while (reader.Next(line, truncated)) {
        const std::optional<std::string> reply = engine.Execute(line, truncated);
        if (reply) {
            std::cout << *reply << '\n';
            std::cout.flush();
            if (!std::cout)
                break;
        }
        if (engine.QuitRequested())
            break;
    }
    return 0;
}
