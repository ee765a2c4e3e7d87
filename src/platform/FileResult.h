#pragma once
// The outcome of one file operation that can fail, for every file the game
// keeps: done, or the reason in the C library's words ("Permission denied",
// "No space left on device"), for the caller to put into its own message.

#include <string>

namespace tarnwick {

class TFileResult {
public:
    static TFileResult Done() { return TFileResult(); }
    // The reason errno gives; an errno of 0 still counts as a failure.
    static TFileResult FromErrno(int errorNumber);
    // A reason errno has no word for, such as "it is not a regular file".
    static TFileResult Failed(std::string reason, int errorNumber = 0);

    bool Ok() const { return !bFailed_; }
    explicit operator bool() const { return Ok(); }
    const std::string& Reason() const { return reason_; }
    // errno of the failure, 0 when it had none; two failures with the same
    // errno and reason have one cause.
    int Errno() const { return iErrno_; }

private:
    bool bFailed_ = false;
    int iErrno_ = 0;
    std::string reason_;
};

} // namespace tarnwick
