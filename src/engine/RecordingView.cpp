/*
 * Appends everything shown or played to one array, so sounds, messages and dialogs stay in call
 * order until Clear.
 */
#include "RecordingView.h"

namespace tarnwick {

using nlohmann::ordered_json;

void TRecordingView::PlaySound(const std::string& fileName)
{
    events_.push_back(ordered_json{{"sound", fileName}});
}

// The player number is not recorded.
void TRecordingView::MessageAdded(int /*player*/, const std::string& line)
{
    events_.push_back(ordered_json{{"message", line}});
}

void TRecordingView::AddDialog(const std::string& className, const std::string& caption)
{
    events_.push_back(ordered_json{{"dialog", className}, {"caption", caption}});
}

void TRecordingView::AddInformation(const std::string& text)
{
    events_.push_back(ordered_json{{"info", text}});
}

void TRecordingView::AddResult(const std::string& word)
{
    events_.push_back(ordered_json{{"result", word}});
}

void TRecordingView::Clear()
{
    // An empty array, not null, so Events() is [] when nothing has happened.
    events_ = ordered_json::array();
}

} // namespace tarnwick
