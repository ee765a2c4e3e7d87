#pragma once
// The engine's screen: instead of showing dialogs, boxes, message lines and
// sounds it writes them down, in order, as the `events` of the reply. It also
// answers the card picker with the card the command named.

#include "game/GameView.h"

#include <nlohmann/json.hpp>

#include <string>

namespace tarnwick {

class TRecordingView : public TGameView {
public:
    void ShowRuleDialog(TRuleDialog dialog, const std::string& caption) override;
    void ShowInformation(const std::string& text) override;
    void PlaySound(const std::string& fileName) override;
    void MessageAdded(int player, const std::string& line) override;
    int PickJokerCard(int col, int row) override;
    void EndOfGame() override;

    // A dialog that the engine itself stands in for (the results dialog).
    void AddDialog(const std::string& className, const std::string& caption);
    void AddResult(const std::string& word);

    // The card the next picker answers with (a code 0 ... 51), or none: the
    // picker then answers with a code no picker offers and the drop is refused.
    void SetPick(int code) { iPick_ = code; }
    void ClearPick() { iPick_ = -1; }
    bool PickerOpened() const { return bPickerOpened_; }
    bool PickSet() const { return iPick_ >= 0; }

    // Starts a new command: forgets the events and the picker of the last one.
    void Clear();
    const nlohmann::ordered_json& Events() const { return events_; }

private:
    nlohmann::ordered_json events_ = nlohmann::ordered_json::array();
    int iPick_ = -1;
    bool bPickerOpened_ = false;
};

} // namespace tarnwick
