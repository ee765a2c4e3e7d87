#pragma once
// The outcome of one file operation that can fail, for every file the game
// keeps: done (with the bytes, for a read), or the reason in the C library's
// words ("Permission denied", "No space left on device"), for the caller to
// put into its own message.

#include <string>

namespace tarnwick {

// The step a failure stopped at, which names it in a one-line message.
enum class TFileStep {
    Open,   // the file could not be opened for reading
    Read,   // it opened, but could not be read whole
    Create, // the new file (or a folder for it) could not be made
    Write   // its bytes could not be written, flushed or put in place
};

class TFileResult {
public:
    static TFileResult Done() { return TFileResult(); }
    // A read that got the whole file.
    static TFileResult Read(std::string bytes);
    // The reason errno gives; an errno of 0 still counts as a failure.
    static TFileResult FromErrno(int errorNumber, TFileStep step = TFileStep::Write);
    // A reason errno has no word for, such as "it is not a regular file".
    static TFileResult Failed(std::string reason, int errorNumber = 0, TFileStep step = TFileStep::Write);

    bool Ok() const { return !bFailed_; }
    explicit operator bool() const { return Ok(); }
    const std::string& Reason() const { return reason_; }
    // errno of the failure, 0 when it had none; two failures with the same
    // errno and reason have one cause.
    int Errno() const { return iErrno_; }
    TFileStep Step() const { return step_; }
    // "Cannot write <path>: <reason>", the verb after the step.
    std::string Line(const std::string& path) const;

    // What a read got; empty for anything else.
    const std::string& Bytes() const { return bytes_; }
    std::string TakeBytes() { return std::move(bytes_); }

private:
    bool bFailed_ = false;
    int iErrno_ = 0;
    TFileStep step_ = TFileStep::Write;
    std::string reason_;
    std::string bytes_;
};

} // namespace tarnwick
