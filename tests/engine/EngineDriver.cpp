/*
 * Sends command lines to the engine and hands the tests parsed replies; Play and State both go
 * through Send, so each reply is checked there for line breaks, and the three list readers share
 * one walk over a reply's events.
 */
#include "EngineDriver.h"

#include <gtest/gtest.h>

namespace tarnwick {

Json TEngineDriver::Send(const std::string& line)
{
    const std::optional<std::string> reply = Engine.Execute(line);
    if (!reply) {
        ADD_FAILURE() << "no reply to: " << line;
        // The null lets the calling test carry on; IsError answers false for it.
        return nullptr;
    }
    EXPECT_EQ(reply->find('\n'), std::string::npos) << *reply;
    return Json::parse(*reply);
}

void TEngineDriver::Play(std::initializer_list<const char*> lines)
{
    for (const char* line : lines) {
        const Json reply = Send(line);
        ASSERT_FALSE(IsError(reply)) << line << " -> " << reply.dump();
    }
}

Json TEngineDriver::State()
{
    return Send("state")["state"];
}

namespace {

std::vector<std::string> EventsNamed(const Json& reply, const char* key)
{
    std::vector<std::string> found;
    if (!reply.contains("events"))
        return found;
    // An event without the key is passed over, so the list can be shorter than the events array.
    for (const Json& event : reply["events"])
        if (event.contains(key))
            found.push_back(event[key].get<std::string>());
    return found;
}

} // namespace

std::vector<std::string> ResultsOf(const Json& reply)
{
    return EventsNamed(reply, "result");
}
std::vector<std::string> MessagesOf(const Json& reply)
{
    return EventsNamed(reply, "message");
}
std::vector<std::string> SoundsOf(const Json& reply)
{
    return EventsNamed(reply, "sound");
}

bool IsError(const Json& reply)
{
    return reply.is_object() && reply.contains("error");
}

} // namespace tarnwick
