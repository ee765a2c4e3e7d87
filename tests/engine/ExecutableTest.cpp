// The real tarnwick-engine, driven through pipes as a bot would drive it.

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Json = nlohmann::json;

// One running engine with its standard input and output on pipes.
class TEngineProcess {
public:
    // Forks the engine and joins it to two pipes, toChild for commands and fromChild for replies.
    // If a pipe cannot be made it returns early with pid_ still -1, which Started reports.
    TEngineProcess()
    {
        // A write to an engine that has already exited would otherwise kill the whole test
        // program; with the signal ignored, write fails instead. The setting is process-wide, and
        // the engine inherits it through execl.
        std::signal(SIGPIPE, SIG_IGN);
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            // The engine must not keep toChild[1]: while it held a write end of its own input, it
            // would never see that input end.
            close(toChild[0]);
            close(toChild[1]);
            close(fromChild[0]);
            close(fromChild[1]);
            execl(TARNWICK_ENGINE_EXE, TARNWICK_ENGINE_EXE, static_cast<char*>(nullptr));
            _exit(127);
        }
        // If the parent kept fromChild[1], reading would never reach the end of the output, even
        // after the engine exited.
        close(toChild[0]);
        close(fromChild[1]);
        in_ = toChild[1];
        out_ = fromChild[0];
    }
    TEngineProcess(const TEngineProcess&) = delete;
    TEngineProcess& operator=(const TEngineProcess&) = delete;
    ~TEngineProcess()
    {
        // The input is closed first because its end is what lets a running engine finish; waiting
        // first could hang. After an explicit Wait this is skipped, since a child can be reaped
        // only once.
        if (pid_ > 0 && !bWaited_) {
            CloseInput();
            Wait();
        }
        if (out_ >= 0)
            close(out_);
    }

    // Tells only that fork made a child. A failed execl shows up later, as closed output and exit
    // status 127.
    bool Started() const { return pid_ > 0; }

    // Writes everything, collecting the replies meanwhile, so that a long
    // input cannot deadlock against a full output pipe.
    void Write(const std::string& bytes)
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            pollfd fds[2] = {{in_, POLLOUT, 0}, {out_, POLLIN, 0}};
            if (poll(fds, 2, 10000) <= 0)
                return;
            if (fds[1].revents & POLLIN)
                Collect();
            if (fds[0].revents & (POLLERR | POLLHUP))
                return;
            if (!(fds[0].revents & POLLOUT))
                continue;
            // On Linux a pipe that polls writable has room for 4096 bytes, so a chunk this size
            // does not block and the loop gets back to emptying the output.
            const std::size_t chunk = std::min<std::size_t>(bytes.size() - done, 4096);
            const ssize_t n = write(in_, bytes.data() + done, chunk);
            if (n <= 0) {
                if (n < 0 && errno == EINTR)
                    continue;
                return;
            }
            done += static_cast<std::size_t>(n);
        }
    }

    // Appends one batch of output to buffer_, or returns false at the end of output or on a read
    // error. The read blocks when nothing is waiting, so callers poll first.
    bool Collect()
    {
        char chunk[4096];
        const ssize_t n = read(out_, chunk, sizeof chunk);
        if (n <= 0)
            return false;
        buffer_.append(chunk, static_cast<std::size_t>(n));
        return true;
    }

    // The next line of output, or nothing if none comes within the time limit
    // or the engine closed its output.
    std::optional<std::string> ReadLine(int timeoutMs = 10000)
    {
        for (;;) {
            // Lines that Write has already collected are handed out before any polling. The time
            // limit applies to each wait, not to the line as a whole.
            const std::size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            pollfd fd{out_, POLLIN, 0};
            if (poll(&fd, 1, timeoutMs) <= 0 || !Collect())
                return std::nullopt;
        }
    }

    // Takes the next unread line as the reply, so replies to earlier Write calls must be read
    // first.
    Json Send(const std::string& line)
    {
        Write(line + "\n");
        const std::optional<std::string> reply = ReadLine();
        if (!reply) {
            ADD_FAILURE() << "no reply to " << line;
            return nullptr;
        }
        return Json::parse(*reply);
    }

    void CloseInput()
    {
        if (in_ >= 0)
            close(in_);
        in_ = -1;
    }

    // Everything still to come on the output, up to its end.
    std::vector<std::string> ReadToEnd()
    {
        std::vector<std::string> lines;
        while (std::optional<std::string> line = ReadLine())
            lines.push_back(*line);
        return lines;
    }

    // The exit status, or -1 if the engine did not exit normally.
    int Wait()
    {
        int status = 0;
        // Set before waitpid so that the destructor does not wait again, whatever the outcome
        // here.
        bWaited_ = true;
        if (waitpid(pid_, &status, 0) != pid_ || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    bool bWaited_ = false;
    // Output read but not yet returned as lines; it may end in the middle of one.
    std::string buffer_;
};

TEST(EngineExecutable, AnswersEachCommandAtOnce)
{
    TEngineProcess engine;
    ASSERT_TRUE(engine.Started());
    const Json state = engine.Send("new 42");
    ASSERT_TRUE(state.contains("state"));
    EXPECT_EQ(state["state"]["game"], "playing");
    const Json drop = engine.Send("drop 1 6 6");
    ASSERT_TRUE(drop.contains("events"));
    EXPECT_EQ(drop["events"].back()["result"], "placed");
    EXPECT_EQ(engine.Send("undo")["events"].back()["result"], "undone");
    EXPECT_TRUE(engine.Send("bogus").contains("error"));
    // Undo put the card back; only the snapshot counter remembers the drop.
    Json after = engine.Send("state")["state"];
    Json start = state["state"];
    after.erase("history");
    start.erase("history");
    EXPECT_EQ(after, start);

    // Neither line may be answered: quit gives no reply, and the state after it is never served.
    engine.Write("quit\nstate\n");
    EXPECT_TRUE(engine.ReadToEnd().empty());
    EXPECT_EQ(engine.Wait(), 0);
}

TEST(EngineExecutable, SameSeedSameDealInSeparateProcesses)
{
    TEngineProcess first;
    TEngineProcess second;
    // The seed is the largest 64-bit value. Two missing replies would compare equal as null, but
    // Send has then already recorded a failure.
    EXPECT_EQ(first.Send("new 18446744073709551615 low 1"), second.Send("new 18446744073709551615 low 1"));
}

TEST(EngineExecutable, BlankLinesAndCommentsAreSilentAndEndOfInputExitsCleanly)
{
    TEngineProcess engine;
    // The last line has no newline; it still counts.
    engine.Write("\n   \n# a comment\r\nnew 7\r\n\n#state\nstate");
    engine.CloseInput();
    const std::vector<std::string> lines = engine.ReadToEnd();
    // Only "new 7" and the unterminated "state" are answered; "#state" is a comment.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Json::parse(lines[0])["state"], Json::parse(lines[1])["state"]);
    EXPECT_EQ(engine.Wait(), 0);
}

TEST(EngineExecutable, AVeryLongLineIsOneErrorAndTheNextLineStillWorks)
{
    TEngineProcess engine;
    engine.Send("new 3");
    engine.Write("state " + std::string(1 << 20, 'x') + "\n");
    const std::optional<std::string> reply = engine.ReadLine();
    ASSERT_TRUE(reply);
    EXPECT_TRUE(Json::parse(*reply).contains("error"));
    // Also proves that the long line gave a single error: a second one would be read here in place
    // of the state.
    EXPECT_EQ(engine.Send("state")["state"]["game"], "playing");
    engine.CloseInput();
    EXPECT_EQ(engine.Wait(), 0);
}

TEST(EngineExecutable, RandomBytesNeverStopTheEngine)
{
    TEngineProcess engine;
    engine.Send("new 11");
    std::mt19937 random(20240501);
    std::string garbage;
    for (int i = 0; i < 200000; ++i)
        garbage += static_cast<char>(random() % 256);
    // The leading newline ends whatever line the garbage left open, so that state stands on a line
    // of its own.
    engine.Write(garbage + "\nstate\n");
    engine.CloseInput();
    const std::vector<std::string> lines = engine.ReadToEnd();
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        const Json reply = Json::parse(line, nullptr, false);
        ASSERT_FALSE(reply.is_discarded()) << line;
        ASSERT_TRUE(reply.is_object()) << line;
    }
    // Unless the garbage happened to hold a quit, the final state came out.
    const Json last = Json::parse(lines.back());
    if (last.contains("state")) {
        EXPECT_TRUE(last["state"].contains("board"));
    }
    EXPECT_EQ(engine.Wait(), 0);
}

TEST(EngineExecutable, AWholeScriptedGame)
{
    TEngineProcess engine;
    engine.Write("new 2024\n"
                 "setup rack 7H 7D 2C 3C 4S 9D KH\n"
                 "drop 1 6 6\n"
                 "drop 2 7 6\n"
                 "ok\n"
                 "setup rack -- -- -- -- -- -- --\n"
                 "setup deck\n"
                 "hint\n"
                 "pass\n"
                 "tick\n"
                 "results\n"
                 "quit\n");
    const std::vector<std::string> lines = engine.ReadToEnd();
    // Twelve commands give eleven replies, as quit has none, so lines[n] answers the command at
    // index n, counted from zero: lines[4] is "ok" and lines[7] is "hint".
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(Json::parse(lines[4])["events"].back()["result"], "accepted");
    EXPECT_EQ(Json::parse(lines[7]), Json::parse(R"({"hint":null,"advice":"pass"})"));
    EXPECT_EQ(Json::parse(lines[8])["state"]["game"], "over");
    EXPECT_EQ(Json::parse(lines[9])["events"].back()["result"], "gameover");
    EXPECT_EQ(Json::parse(lines[10])["state"]["game"], "idle");
    EXPECT_EQ(engine.Wait(), 0);
}

} // namespace
