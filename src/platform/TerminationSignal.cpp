#include "TerminationSignal.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace tarnwick {

namespace {

int pipeEnds[2] = {-1, -1};

void Handler(int signalNumber)
{
    // Only what is safe in a signal handler: one write, errno as it was. A
    // full pipe already tells the loop that a signal came.
    const int saved = errno;
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &byte, 1);
    errno = saved;
}

} // namespace

TFileResult TTerminationSignal::Install()
{
    if (pipeEnds[0] >= 0)
        return TFileResult::Done();
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return TFileResult::FromErrno(errno);
    pipeEnds[0] = ends[0];
    pipeEnds[1] = ends[1];
    struct sigaction action {};
    action.sa_handler = Handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : {SIGTERM, SIGHUP})
        if (sigaction(signalNumber, &action, nullptr) != 0)
            return TFileResult::FromErrno(errno);
    return TFileResult::Done();
}

int TTerminationSignal::ReadEnd()
{
    return pipeEnds[0];
}

int TTerminationSignal::Take()
{
    int last = 0;
    char bytes[64];
    for (;;) {
        const ssize_t got = read(pipeEnds[0], bytes, sizeof bytes);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return last;
        last = static_cast<unsigned char>(bytes[got - 1]);
    }
}

} // namespace tarnwick
