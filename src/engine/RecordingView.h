#pragma once
// The engine's screen: instead of playing sounds and writing message lines it
// writes them down, in order, as the `events` of the reply, followed by the
// boxes and dialogs the action's answer asks to show.

#include "game/GameView.h"

#include <nlohmann/json.hpp>

#include <string>

namespace tarnwick {

class TRecordingView : public TGameView {
public:
    void PlaySound(const std::string& fileName) override;
    void MessageAdded(int player, const std::string& line) override;

    // A dialog shown (a rule dialog, or the results dialog the engine stands in for).
    void AddDialog(const std::string& className, const std::string& caption);
    // An information box shown.
    void AddInformation(const std::string& text);
    void AddResult(const std::string& word);

    // Starts a new command: forgets the events of the last one.
    void Clear();
    const nlohmann::ordered_json& Events() const { return events_; }

private:
    nlohmann::ordered_json events_ = nlohmann::ordered_json::array();
};

} // namespace tarnwick
