/*
 * Takes one input line through to its JSON reply. Execute splits the line, hands the words and the
 * raw rest to Dispatch, and turns exceptions into error replies. The reply helpers combine the
 * events gathered in view_ with the state of game_, so the view is cleared before each command
 * runs.
 */
#include "Engine.h"

#include "CommandArgs.h"
#include "ReplyJson.h"

#include <exception>
#include <string>

namespace tarnwick {

using namespace commandline;

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The words are views into the line, so its text must outlive them.
std::vector<std::string_view> SplitWords(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

// What follows the command word, without the blanks around it.
std::string_view RestOfLine(std::string_view line)
{
    // For " export  my file.txt " this yields "my file.txt": inner blanks stay, outer ones go.
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    while (i < line.size() && !IsBlank(line[i]))
        ++i;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    std::size_t end = line.size();
    while (end > i && IsBlank(line[end - 1]))
        --end;
    return line.substr(i, end - i);
}

} // namespace

TEngine::TEngine() : game_(&view_) {}

std::optional<std::string> TEngine::Execute(std::string_view line, bool truncated)
{
    // Only a # in the very first column makes a comment, and even a truncated one gets no reply.
    if (!line.empty() && line.front() == '#')
        return std::nullopt;
    view_.Clear();
    try {
        // Inside the try, so that this failure also becomes an error reply.
        if (truncated)
            Fail("The line is longer than " + std::to_string(MaxLineLength) + " characters.");
        const std::vector<std::string_view> words = SplitWords(line);
        if (words.empty())
            return std::nullopt;
        const TArgs args(words.begin() + 1, words.end());
        TJson reply = Dispatch(words.front(), args, RestOfLine(line));
        // A null reply means silence, which is how Quit answers.
        if (reply.is_null())
            return std::nullopt;
        return DumpReply(reply);
    } catch (const TCommandError& error) {
        return DumpReply(TJson{{"error", error.Sentence}});
    } catch (const std::exception& error) {
        return DumpReply(TJson{{"error", std::string("The command failed: ") + error.what() + "."}});
    }
}

// ---------------------------------------------------------------- replies

TEngine::TJson TEngine::StateReply()
{
    TJson reply;
    reply["state"] = StateJson(game_);
    return reply;
}

TEngine::TJson TEngine::EventsAndState()
{
    TJson reply;
    reply["events"] = view_.Events();
    reply["state"] = StateJson(game_);
    return reply;
}

TEngine::TJson TEngine::ActionReply(const TAnswer& answer, const std::string& notTaken)
{
    // Comes before anything is added to the view, since Fail abandons the reply.
    if (answer.Outcome == TOutcome::NotAvailable)
        Fail(NotTaken(notTaken));
    // What the window shows once the action has returned, in the order it shows it.
    if (answer.bMiddleSquare)
        view_.AddInformation(MiddleSquareText);
    if (answer.Dialog)
        view_.AddDialog(RuleDialogClassName(*answer.Dialog), RuleDialogCaption(*answer.Dialog));
    if (const char* word = ResultWord(answer.Outcome))
        view_.AddResult(word);
    return EventsAndState();
}

std::string TEngine::NotTaken(const std::string& whenPlaying) const
{
    // Having no game in play outranks the caller's own reason.
    if (game_.GameState() != gsPlaying)
        return "No game is in play.";
    return whenPlaying;
}

} // namespace tarnwick
