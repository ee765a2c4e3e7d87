#pragma once
// Drives a TEngine in-process the way a script drives the executable: one
// command line in, the parsed reply out.

#include "Engine.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <vector>

namespace tarnwick {

using Json = nlohmann::json;

class TEngineDriver {
public:
    // The parsed reply; a line that gets no reply fails the test and gives null.
    Json Send(const std::string& line);
    // Every line in turn; each must be answered without an error.
    void Play(std::initializer_list<const char*> lines);
    Json State();

    TEngine Engine;
};

// The result words of a reply's events, in order.
std::vector<std::string> ResultsOf(const Json& reply);
// The message lines of a reply's events, in order.
std::vector<std::string> MessagesOf(const Json& reply);
// The sound files of a reply's events, in order.
std::vector<std::string> SoundsOf(const Json& reply);
bool IsError(const Json& reply);

} // namespace tarnwick
