#include "FileResult.h"

#include <cstring>
#include <utility>

namespace tarnwick {

TFileResult TFileResult::FromErrno(int errorNumber)
{
    return Failed(errorNumber != 0 ? std::strerror(errorNumber) : "unknown error", errorNumber);
}

TFileResult TFileResult::Failed(std::string reason, int errorNumber)
{
    TFileResult result;
    result.bFailed_ = true;
    result.iErrno_ = errorNumber;
    result.reason_ = std::move(reason);
    return result;
}

} // namespace tarnwick
