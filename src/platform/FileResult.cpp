/*
 * Builds each outcome from the default object, which means success, and words a failure as one
 * line for a message.
 */
#include "FileResult.h"

#include <cstring>
#include <utility>

namespace tarnwick {

TFileResult TFileResult::Read(std::string bytes)
{
    TFileResult result;
    result.bytes_ = std::move(bytes);
    return result;
}

TFileResult TFileResult::FromErrno(int errorNumber, TFileStep step)
{
    return Failed(errorNumber != 0 ? std::strerror(errorNumber) : "unknown error", errorNumber, step);
}

TFileResult TFileResult::Failed(std::string reason, int errorNumber, TFileStep step)
{
    TFileResult result;
    result.bFailed_ = true;
    result.iErrno_ = errorNumber;
    result.step_ = step;
    result.reason_ = std::move(reason);
    return result;
}

// Call it on a failure only: a done result would still read "Cannot write", with no reason after
// the colon. A missing file gives "Cannot open a.txt: No such file or directory".
std::string TFileResult::Line(const std::string& path) const
{
    const char* verb = "write";
    switch (step_) {
    case TFileStep::Open:
        verb = "open";
        break;
    case TFileStep::Read:
        verb = "read";
        break;
    case TFileStep::Create:
        verb = "create";
        break;
    case TFileStep::Write:
        break;
    }
    return std::string("Cannot ") + verb + " " + path + ": " + reason_;
}

} // namespace tarnwick
