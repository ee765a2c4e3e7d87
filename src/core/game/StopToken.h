#pragma once
// Asks a long search to end early. The owner requests the stop on its thread;
// the search, on another, asks its token between batches of steps and returns
// what it has found so far, marked as stopped. An empty token never stops.

#include <functional>
#include <stop_token>
#include <utility>

namespace tarnwick {

class TStopToken {
public:
    TStopToken() = default;
    // The usual token: its std::stop_source asks for the stop.
    TStopToken(std::stop_token token) : token_(std::move(token)) {} // NOLINT(google-explicit-constructor)
    // A rule of the caller's own (a deadline, a count of the times asked),
    // asked on the search's thread each time the search checks.
    explicit TStopToken(std::function<bool()> asked) : asked_(std::move(asked)) {}

    bool StopRequested() const { return asked_ ? asked_() : token_.stop_requested(); }
    // False for a token nobody can ever stop: the search then spares itself the asking.
    bool StopPossible() const { return asked_ ? true : token_.stop_possible(); }

private:
    std::stop_token token_;
    std::function<bool()> asked_;
};

} // namespace tarnwick
