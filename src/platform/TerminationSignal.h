#pragma once
// SIGTERM and SIGHUP turned into a byte on a pipe: the handler only writes
// that byte, so the program hears the signal in its own event loop, where it
// may save and quit as any other event allows.

#include "FileResult.h"

namespace tarnwick {

class TTerminationSignal {
public:
    // Installs the handlers once per process; the pipe's end to watch for reading.
    static TFileResult Install();
    // The pipe's end that becomes readable when a signal came; -1 before Install.
    static int ReadEnd();
    // Reads what arrived; the last signal's number, 0 when nothing was there.
    static int Take();
};

} // namespace tarnwick
