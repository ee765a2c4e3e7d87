#pragma once
// The failures of a kept file the player is told of, each cause once in a run:
// the same file failing again for the same reason brings no second box.

#include "FileResult.h"

#include <set>
#include <string>
#include <tuple>

namespace tarnwick {

class TFailureNotice {
public:
    // True the first time `path` fails with this cause; the caller tells it then.
    bool FirstTime(const std::string& path, const TFileResult& failure);

private:
    std::set<std::tuple<std::string, int, std::string>> told_;
};

} // namespace tarnwick
