// Feeds the engine random lines: raw bytes, commands with random arguments,
// and now and then the hinted move, so that games also reach their end. Every
// reply must be one JSON object; every error must leave the state unchanged.
//
//   engine_garbage [--lines N] [--seed S] [--print]
//
// With --print the lines are written to standard output instead, to be piped
// into the executable (a sanitizer build of it, say).

#include "Engine.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// Makes the random command lines. All choices draw from one generator, so in a given build a seed
// repeats its run, and one extra draw anywhere changes the lines that follow.
class TGarbage {
public:
    explicit TGarbage(std::uint64_t seed) : random_(seed) {}

    std::string Line()
    {
        // Out of 100, 20 lines are raw bytes, 3 start a new game, 37 are well-formed actions and
        // 40 are command words with random arguments.
        const int kind = Below(100);
        if (kind < 20)
            return Bytes();
        // The seed uses the full 64-bit range and the time choice runs from 0 to 3, so these lines
        // are meant to be accepted.
        if (kind < 23)
            return "new " + std::to_string(random_()) + (Below(2) ? " low" : "") + " " + std::to_string(Below(4));
        if (kind < 60)
            return Action();
        return Command();
    }

    // Gives 0 to n - 1. The argument must be above zero, since it is the divisor.
    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

private:
    std::string Bytes()
    {
        std::string line;
        // One line in four may reach 2999 bytes and the others stop at 59. A length of zero gives
        // an empty line.
        const int length = Below(4) == 0 ? Below(3000) : Below(60);
        for (int i = 0; i < length; ++i) {
            const char c = static_cast<char>(Below(256));
            // A newline would split the line in two once it is printed for the executable, so it
            // becomes a space. Every other byte value, NUL included, is kept.
            line += c == '\n' ? ' ' : c;
        }
        return line;
    }

    // One argument, which may or may not suit the command: two times in five a small number,
    // otherwise a card-like pair, a word from the list or a large number, equally often.
    std::string Token()
    {
        static const char* const words[] = {"high",
                                            "low",
                                            "joker",
                                            "JK",
                                            "jk",
                                            "--",
                                            "",
                                            "-",
                                            "+1",
                                            "0x10",
                                            "18446744073709551616",
                                            "99999999999999999999",
                                            "-2147483649",
                                            "7h*"};
        static const char ranks[] = "AKQJT98765432akqjtXx10";
        static const char suits[] = "CDHScdhsX";
        switch (Below(5)) {
        case 0:
        case 1:
            // The range is -2 to 13, which covers the board's 1 to 11 and goes a little past it at
            // both ends.
            return std::to_string(Below(16) - 2);
        case 2:
            // The size of a char array includes its closing NUL, so one is subtracted to keep that
            // byte out of the draw.
            return std::string{ranks[Below(static_cast<int>(sizeof ranks) - 1)],
                               suits[Below(static_cast<int>(sizeof suits) - 1)]};
        case 3:
            // The count comes from the array, so words can be added without changing this line.
            return words[Below(static_cast<int>(sizeof words / sizeof words[0]))];
        default:
            return std::to_string(Below(1000000) - 500000);
        }
    }

    // Both ends are included: Number(1, 7) is 1 plus 0 to 6.
    std::string Number(int low, int high) { return std::to_string(low + Below(high - low + 1)); }
    std::string Card()
    {
        static const char ranks[] = "AKQJT98765432";
        static const char suits[] = "CDHS";
        // 13 and 4 are the lengths of the two strings above and must change with them.
        return std::string{ranks[Below(13)], suits[Below(4)]};
    }

    // A well-formed action with arguments in range, so that games move on.
    std::string Action()
    {
        // Drops take three of the fifteen cases. Being in range does not make an action legal, so
        // the engine may still refuse it.
        switch (Below(15)) {
        case 0:
        case 1:
        case 2:
            return "drop " + Number(1, 7) + " " + Number(1, 11) + " " + Number(1, 11) +
                   (Below(3) == 0 ? " " + Card() : "");
        case 3:
            return "shift " + Number(1, 11) + " " + Number(1, 11) + " " + Number(1, 11) + " " + Number(1, 11) +
                   (Below(3) == 0 ? " " + Card() : "");
        case 4:
            return "lift " + Number(1, 11) + " " + Number(1, 11) + " " + Number(1, 7);
        case 5:
            return "mark " + Number(1, 7);
        case 6:
            return "deckdrag " + Number(1, 7);
        case 7:
            return "rackmove " + Number(1, 7) + " " + Number(1, 7);
        case 8:
            return Below(2) ? "ok" : "undo";
        case 9:
            return "pass";
        case 10:
            return "tick " + Number(1, 40);
        case 11:
            return Below(2) ? "results" : "sort " + std::string(Below(2) ? "high" : "low");
        case 12: {
            std::string line = "setup deck";
            // Names 0 to 3 cards. The number is drawn once, before the loop starts. So small a
            // deck runs out quickly, which brings games towards their end.
            for (int i = Below(4); i > 0; --i)
                line += " " + Card();
            return line;
        }
        case 13: {
            // Jokers are rare in dealt games; this puts them into play.
            std::string line = "setup rack";
            // Counts the Jokers placed so far, so that a rack gets two at most.
            int jokers = 0;
            for (int i = 0; i < 7; ++i) {
                const bool joker = jokers < 2 && Below(4) == 0;
                jokers += joker ? 1 : 0;
                // Each pass adds exactly one word, because "setup rack" takes seven. "--" stands
                // for an empty slot.
                line += " " + (joker ? std::string("JK") : Below(6) == 0 ? std::string("--") : Card());
            }
            return line;
        }
        default:
            // Rare: on the scattered boards that random set-ups leave, one search
            // can take seconds.
            if (Below(10) != 0)
                return "state";
            return Below(2) ? "hint" : "moves " + Number(0, 5);
        }
    }

    // Puts random arguments after a command word. Repeated words come up more often, while "bogus"
    // and "Drop" are unknown to the engine. The list has no "quit", which lets main treat a
    // request to quit as a failure.
    std::string Command()
    {
        static const char* const commands[] = {"drop",        "drop",  "drop",        "shift",      "lift",
                                               "rackmove",    "mark",  "deckdrag",    "ok",         "ok",
                                               "pass",        "undo",  "sort",        "tick",       "results",
                                               "newgame",     "state", "setup board", "setup rack", "setup deck",
                                               "setup score", "setup", "bogus",       "Drop",       "new"};
        std::string line = commands[Below(static_cast<int>(sizeof commands / sizeof commands[0]))];
        // Up to 5 arguments as a rule and up to 11 one time in four, which is more than any usage
        // allows.
        const int args = Below(4) == 0 ? Below(12) : Below(6);
        for (int i = 0; i < args; ++i)
            line += (Below(10) == 0 ? "\t" : " ") + Token();
        return line;
    }

    std::mt19937_64 random_;
};

// Always returns false, so a caller can report and clear its flag in one statement.
bool Fail(const std::string& line, const std::string& reply, const char* why)
{
    // The line may not be valid UTF-8, and dump would throw on it by default. The replace handler
    // and the ASCII-only output keep the report printable.
    std::fprintf(stderr, "FAILED (%s)\n  line:  %s\n  reply: %s\n", why,
                 Json(line).dump(-1, ' ', true, Json::error_handler_t::replace).c_str(), reply.c_str());
    return false;
}

// Looks at the outer shape only: eleven board entries, seven rack slots and an object of buttons.
// The contents are not checked.
bool CheckState(const Json& state)
{
    return state.is_object() && state["board"].is_array() && state["board"].size() == 11 && state["rack"].is_array() &&
           state["rack"].size() == 7 && state["buttons"].is_object();
}

// The move search grows steeply with the Jokers held (a second of search with
// two, half a minute with three on the first move); the feeder is after the
// protocol, so it asks for analysis only with one Joker at most.
bool AnalysisIsQuick(tarnwick::TEngine& engine)
{
    int jokers = 0;
    // Slots count from 1 here, as they do in the commands, so the loop includes RackSize itself.
    for (int slot = 1; slot <= tarnwick::RackSize; ++slot)
        jokers += tarnwick::IsJokerTag(engine.Game().RackTag(slot)) ? 1 : 0;
    return jokers <= 1;
}

bool IsAnalysis(const std::string& line)
{
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    return line.rfind("hint", 0) == 0 || line.rfind("moves", 0) == 0;
}

// Plays the hinted move through drops and OK, or does nothing if there is none.
void PlayHint(tarnwick::TEngine& engine)
{
    if (!AnalysisIsQuick(engine))
        return;
    const std::optional<std::string> raw = engine.Execute("hint");
    if (!raw)
        return;
    const Json hint = Json::parse(*raw);
    // While a move is open "hint" answers with an error, so the member is looked for before it is
    // read.
    if (!hint.contains("hint") || hint["hint"].is_null())
        return;
    for (const Json& card : hint["hint"]["cards"]) {
        std::string line = "drop " + std::to_string(card["slot"].get<int>()) + " " +
                           std::to_string(card["col"].get<int>()) + " " + std::to_string(card["row"].get<int>());
        if (!card["pick"].is_null())
            line += " " + card["pick"].get<std::string>();
        // The replies to the drops and to "ok" are not examined here; this function only moves the
        // game along between the checked lines.
        engine.Execute(line);
    }
    engine.Execute("ok");
}

} // namespace

// Either prints the lines or runs them against an engine in this process. The same seed gives
// different lines in the two modes, because the second one also draws from the generator to decide
// when to play a hint.
int main(int argc, char** argv)
{
    long lines = 20000;
    std::uint64_t seed = 1;
    bool print = false;
    // An option with a value counts only if another argument follows it, and unknown arguments are
    // ignored.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--print") == 0)
            print = true;
        else if (i + 1 < argc && std::strcmp(argv[i], "--lines") == 0)
            lines = std::strtol(argv[++i], nullptr, 10);
        else if (i + 1 < argc && std::strcmp(argv[i], "--seed") == 0)
            seed = std::strtoull(argv[++i], nullptr, 10);
    }
    if (print) {
        // Without an engine to look at, the Jokers held are judged by the last
        // rack set up; Jokers the game hands out on its own stay rare.
        TGarbage garbage(seed);
        int jokers = 0;
        for (long n = 0; n < lines; ++n) {
            const std::string line = garbage.Line();
            // The prefix also matches "newgame". Either way the rack that was set up no longer
            // applies.
            if (line.rfind("new", 0) == 0)
                jokers = 0;
            if (line.rfind("setup rack", 0) == 0) {
                jokers = 0;
                // Counts the letter pairs in either case, so "JK" and "jk" make two. Writing i + 1
                // < size avoids the wrap that size - 1 would give on an empty string.
                for (std::size_t i = 0; i + 1 < line.size(); ++i)
                    jokers += (line[i] == 'J' || line[i] == 'j') && (line[i + 1] == 'K' || line[i + 1] == 'k') ? 1 : 0;
            }
            // A quit would end the piped session early.
            if (line.rfind("quit", 0) == 0 || (IsAnalysis(line) && jokers > 1))
                continue;
            // Written by length, because a random line may hold a NUL byte at which a C string
            // function would stop.
            std::fwrite((line + "\n").data(), 1, line.size() + 1, stdout);
        }
        return 0;
    }

    tarnwick::TEngine engine;
    TGarbage garbage(seed);
    long replies = 0;
    long errors = 0;
    long gamesOver = 0;
    bool ok = true;
    for (long n = 0; n < lines && ok; ++n) {
        // About one round in forty plays a hint instead of a random line, which helps games on
        // towards their end.
        if (garbage.Below(40) == 0) {
            PlayHint(engine);
            continue;
        }
        const std::string line = garbage.Line();
        if (IsAnalysis(line) && !AnalysisIsQuick(engine))
            continue;
        // Taken before every line, since only the reply shows whether it is needed. The comparison
        // further down is between the two texts.
        const std::string before = *engine.Execute("state");
        const std::optional<std::string> raw = engine.Execute(line);
        // Some lines, comments for example, get no reply and leave nothing to check.
        if (!raw)
            continue;
        ++replies;
        if (raw->find('\n') != std::string::npos) {
            ok = Fail(line, *raw, "more than one line");
            break;
        }
        // With exceptions turned off a bad reply becomes a discarded value, so the line that
        // caused it can still be reported.
        const Json reply = Json::parse(*raw, nullptr, false);
        if (reply.is_discarded() || !reply.is_object()) {
            ok = Fail(line, *raw, "not a JSON object");
            break;
        }
        if (reply.contains("error")) {
            ++errors;
            // An error reply must have one member, a string. Only then is the state asked for
            // again and compared.
            if (reply.size() != 1 || !reply["error"].is_string())
                ok = Fail(line, *raw, "error reply with other members");
            else if (*engine.Execute("state") != before)
                ok = Fail(line, *raw, "error changed the state");
            continue;
        }
        // Not every command answers with a state, so its shape is checked only when there is one.
        if (reply.contains("state")) {
            if (!CheckState(reply["state"]))
                ok = Fail(line, *raw, "malformed state");
            else if (reply["state"]["game"] == "over")
                ++gamesOver;
        }
        if (engine.QuitRequested())
            ok = Fail(line, *raw, "quit without quit");
        // A drop without a pick must be refused outright. If the engine stayed waiting for the
        // card, the next line would meet a half-finished drop.
        if (engine.Game().PendingPick())
            ok = Fail(line, *raw, "a Joker was left waiting for its card");
    }
    // The first number is the rounds asked for. Replies are counted only for the random lines, not
    // for hinted moves or the state queries around them.
    std::printf("%ld lines, %ld replies, %ld errors, %ld replies in a finished game: %s\n", lines, replies, errors,
                gamesOver, ok ? "ok" : "FAILED");
    // The exit code carries the verdict, so a script or test runner need not read the summary.
    return ok ? 0 : 1;
}
