/*
 * Inserts path, errno and reason into a set; a new entry answers true.
 */
#include "FailureNotice.h"

namespace tarnwick {

bool TFailureNotice::FirstTime(const std::string& path, const TFileResult& failure)
{
    return told_.emplace(path, failure.Errno(), failure.Reason()).second;
}

} // namespace tarnwick
