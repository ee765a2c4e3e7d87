// tarnwick-engine: the game without a window, driven by commands on standard
// input, one JSON reply per command on standard output.

#include "Engine.h"
#include "LineReader.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    // The protocol takes no arguments; these two answer before any game starts.
    if (argc > 1) {
        if (argc == 2 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0)) {
            std::printf("tarnwick-engine %s\n", TARNWICK_VERSION);
            return 0;
        }
        if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
            std::printf("Usage: tarnwick-engine\n"
                        "Plays Tarnwick Solitaire by commands on standard input, one JSON reply per line.\n"
                        "  -h, --help     Show this help and exit.\n"
                        "  -v, --version  Show the version and exit.\n");
            return 0;
        }
        std::fprintf(stderr, "tarnwick-engine: unexpected argument \"%s\"\nTry \"tarnwick-engine --help\".\n", argv[1]);
        return 2;
    }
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
