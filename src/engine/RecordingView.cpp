#include "RecordingView.h"

namespace tarnwick {

using nlohmann::ordered_json;

void TRecordingView::ShowRuleDialog(TRuleDialog dialog, const std::string& caption)
{
    // The protocol names a dialog by its class name.
    AddDialog(RuleDialogClassName(dialog), caption);
}

void TRecordingView::ShowInformation(const std::string& text)
{
    events_.push_back(ordered_json{{"info", text}});
}

void TRecordingView::PlaySound(const std::string& fileName)
{
    events_.push_back(ordered_json{{"sound", fileName}});
}

void TRecordingView::MessageAdded(int /*player*/, const std::string& line)
{
    events_.push_back(ordered_json{{"message", line}});
}

int TRecordingView::PickJokerCard(int /*col*/, int /*row*/)
{
    bPickerOpened_ = true;
    return iPick_;
}

// The results dialog waits for the `results` command, so the end of the game
// only shows as the tick's result.
void TRecordingView::EndOfGame() {}

void TRecordingView::AddDialog(const std::string& className, const std::string& caption)
{
    events_.push_back(ordered_json{{"dialog", className}, {"caption", caption}});
}

void TRecordingView::AddResult(const std::string& word)
{
    events_.push_back(ordered_json{{"result", word}});
}

void TRecordingView::Clear()
{
    events_ = ordered_json::array();
    iPick_ = -1;
    bPickerOpened_ = false;
}

} // namespace tarnwick
