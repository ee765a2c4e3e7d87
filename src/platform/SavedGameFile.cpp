/*
 * Turns an unfinished game into a short text file and back, and refuses whatever does not read
 * back exactly. Writing runs from a TSavedGame through SavedGameText to a replacement of the file
 * at path_. Reading loads the file, hands it to ParseSavedGame and ends in one of three results:
 * no file, a game, or a file set aside with a message for the player. The Keys table fixes the
 * line order for the reader, and SavedGameText has to write its lines in that same order. OfferFor
 * derives the figures from the journal, and the parser uses it again to check the figures stored
 * beside that journal.
 */
#include "SavedGameFile.h"

#include "FileStore.h"
#include "KeptFile.h"
#include "game/DealNumber.h"
#include "game/JournalFormat.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

namespace tarnwick {

namespace {

constexpr std::string_view Magic = "tarnwick-saved-game";
// Must be raised when the lines change, so that an older program names a newer format instead of
// calling the file damaged.
constexpr int FormatVersion = 1;
// The keys in the order they are written; a reader takes no other order.
constexpr std::string_view Keys[] = {"name", "scoring", "time", "deal", "score", "turns", "left", "journal"};

// The expanded format must fit in 31 characters plus the terminating null; the one UtcNow asks for
// takes 20.
std::string Stamp(const char* format)
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

// Accepts one spelling per number: "0", "-5" and "120" pass, while "007", "-0", "+3" and an empty
// text do not.
bool ParseInt(std::string_view text, int& out)
{
    // from_chars takes a leading minus but no plus, and the writer writes neither a plus nor leading zeros.
    if (text.empty() || (text.size() > 1 && text[0] == '0') || text.substr(0, 2) == "-0")
        return false;
    // The end check refuses trailing characters, as in "12x"; a number outside int comes back as
    // an error and leaves `out` as it was.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// The score once the last turn ended; a journal of no turns stands at the start.
int JournalScore(const TGameJournal& journal)
{
    // Searches from the back, so the entries of a turn not yet ended are passed over and their
    // scores do not count.
    for (auto it = journal.Entries.rbegin(); it != journal.Entries.rend(); ++it)
        if (EndsTurn(it->Action))
            return it->iScore;
    return StartScore;
}

// An empty `whyNotMoved` selects the text for a file that was moved; `newPath` is used only then.
std::string Unusable(const std::string& problem, const std::string& newPath, const std::string& whyNotMoved)
{
    std::string text = "Your unfinished game could not be read: " + problem + ".\n\n";
    if (whyNotMoved.empty())
        return text + "The file has been kept as\n" + newPath + "\n\nA new game starts instead.";
    return text + "The file could not be set aside (" + whyNotMoved + "), so it stays where it is and no game " +
           "will be kept until it is moved.\n\nA new game starts instead.";
}

} // namespace

TResumeOffer OfferFor(const TGameJournal& journal, const std::string& name, const std::string& leftAt)
{
    TResumeOffer offer;
    offer.Name = name;
    offer.bHighScoring = journal.bHighScoring;
    offer.iTimeChoice = journal.iTimeChoice;
    offer.Deal = journal.Deal;
    offer.iScore = JournalScore(journal);
    offer.iTurns = journal.Turns();
    offer.LeftAt = leftAt;
    return offer;
}

// The figures are taken from game.Offer, not worked out from the journal here. The offer should
// therefore come from OfferFor on the same journal, or ParseSavedGame will refuse the file when it
// is read back.
std::string SavedGameText(const TSavedGame& game)
{
    // One line per key: a name cannot be allowed to start a line of its own.
    std::string name = game.Offer.Name;
    for (char& c : name)
        if (c == '\n' || c == '\r' || c == '\0')
            c = ' ';
    const TResumeOffer& offer = game.Offer;
    std::string text = std::string(Magic) + " " + std::to_string(FormatVersion) + "\n";
    text += "name " + name + "\n";
    text += std::string("scoring ") + (offer.bHighScoring ? "high" : "low") + "\n";
    text += "time " + std::to_string(offer.iTimeChoice) + "\n";
    text += "deal " + std::to_string(offer.Deal) + "\n";
    text += "score " + std::to_string(offer.iScore) + "\n";
    text += "turns " + std::to_string(offer.iTurns) + "\n";
    // Written without the filtering the name gets, so it must already have the form UtcNow gives.
    text += "left " + offer.LeftAt + "\n";
    text += "journal " + JournalText(game.Journal) + "\n";
    return text;
}

std::optional<TSavedGame> ParseSavedGame(std::string_view text, std::string* problem)
{
    // Lets each check below refuse in one statement; `problem` may be null when the caller does
    // not want the reason.
    const auto refuse = [problem](std::string why) -> std::optional<TSavedGame> {
        if (problem)
            *problem = std::move(why);
        return std::nullopt;
    };

    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            // The writer ends every line; a last one without its end was cut off.
            return refuse(lines.empty() ? "it is not a saved game of Tarnwick" : "it ends in the middle of a line");
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    if (lines.empty())
        return refuse("it is empty");
    // The views in `lines` point into the caller's text, so whatever outlives this call is copied
    // into a string first.
    const std::string_view head = lines[0];
    // The blank after the magic word is part of the comparison, so a longer word that merely
    // begins the same way is refused. It also guarantees that the substr for the version starts
    // within the line.
    if (head.substr(0, Magic.size() + 1) != std::string(Magic) + " ")
        return refuse("it is not a saved game of Tarnwick");
    int version = 0;
    if (!ParseInt(head.substr(Magic.size() + 1), version) || version < 1)
        return refuse("its version line is damaged");
    if (version > FormatVersion)
        return refuse("it was written by a newer version of Tarnwick (format " + std::to_string(version) + ")");
    if (version != FormatVersion)
        return refuse("it is of a format this version does not read");

    constexpr std::size_t KeyCount = std::size(Keys);
    // Exactly nine lines, the head and eight keys, have to be there before the loop below may
    // index them.
    if (lines.size() < 1 + KeyCount)
        return refuse("it is cut short");
    if (lines.size() > 1 + KeyCount)
        return refuse("it has more lines than a saved game");
    std::string_view values[KeyCount];
    for (std::size_t i = 0; i < KeyCount; ++i) {
        const std::string_view line = lines[1 + i];
        // The length is tested before the character after the key is read. "name " with nothing
        // behind it passes as an empty name, but "name" without the blank does not.
        if (line.substr(0, Keys[i].size()) != Keys[i] || line.size() == Keys[i].size() || line[Keys[i].size()] != ' ')
            return refuse("line " + std::to_string(i + 2) + " is not \"" + std::string(Keys[i]) + "\"");
        values[i] = line.substr(Keys[i].size() + 1);
    }

    TSavedGame game;
    TResumeOffer& offer = game.Offer;
    offer.Name = std::string(values[0]);
    // A line feed cannot occur here because the text was split at it; the writer turns the other
    // two into blanks.
    if (offer.Name.find('\r') != std::string::npos || offer.Name.find('\0') != std::string::npos)
        return refuse("the name holds a control character");
    if (values[1] != "high" && values[1] != "low")
        return refuse("the scoring is neither high nor low");
    offer.bHighScoring = values[1] == "high";
    if (!ParseInt(values[2], offer.iTimeChoice) || offer.iTimeChoice < 0 || offer.iTimeChoice > 3)
        return refuse("the time choice is not 0 to 3");
    const std::optional<std::uint64_t> deal = ParseUnsigned64(values[3]);
    if (!deal)
        return refuse("the deal number is damaged");
    offer.Deal = *deal;
    if (!ParseInt(values[4], offer.iScore))
        return refuse("the score is damaged");
    if (!ParseInt(values[5], offer.iTurns) || offer.iTurns < 0)
        return refuse("the number of turns is damaged");
    if (!IsUtcTime(values[6]))
        return refuse("the time it was left is damaged");
    offer.LeftAt = std::string(values[6]);
    std::string why;
    // The journal goes straight into the result, and `why` carries the reader's own reason into
    // the message.
    if (!ReadJournal(values[7], game.Journal, why))
        return refuse("its journal is damaged (" + why + ")");
    // The lines above are the journal's own figures, written beside it for the
    // question: a file where they disagree has been changed since.
    if (OfferFor(game.Journal, offer.Name, offer.LeftAt) != offer)
        return refuse("its figures do not agree with its journal");
    return game;
}

// ---------------------------------------------------------------- the file

std::string TSavedGameFile::DefaultFolder()
{
    const char* xdg = std::getenv("XDG_STATE_HOME");
    // Unset, empty and relative values all fall through to the folder under the home folder.
    if (xdg && xdg[0] == '/')
        return std::string(xdg) + "/tarnwick";
    return HomeFolder() + "/.local/state/tarnwick";
}

std::string TSavedGameFile::UtcNow()
{
    return Stamp("%Y-%m-%dT%H:%M:%SZ");
}

TSavedGameFile::TSavedGameFile(std::string folder) : path_(std::move(folder) + "/" + FileName) {}

TSavedGameRead TSavedGameFile::Read() const
{
    TSavedGameRead result;
    const TFileResult file = ReadWholeFile(path_, MaxFileSize);
    // Every failure other than an absent file is set aside instead of being reported as no game,
    // so the player learns that a game was there.
    if (!file) {
        // No file, or a file where the state folder should be: the folder holds no game.
        if (file.Errno() == ENOENT || file.Errno() == ENOTDIR)
            return result;
        return SetAside(file.Errno() == EFBIG ? "it is far larger than a saved game" : file.Reason());
    }
    const std::string& bytes = file.Bytes();
    std::string problem;
    if (std::optional<TSavedGame> game = ParseSavedGame(bytes, &problem)) {
        result.Kind = TSavedGameRead::Read;
        result.Game = std::move(*game);
        return result;
    }
    return SetAside(problem);
}

TSavedGameRead TSavedGameFile::SetAside(const std::string& problem) const
{
    TSavedGameRead result;
    result.Kind = TSavedGameRead::SetAside;
    std::string newPath;
    // The new path is copied only on success, which keeps SetAsidePath empty when the file stayed
    // where it was.
    const TFileResult moved = SetFileAside(path_, newPath);
    if (moved)
        result.SetAsidePath = newPath;
    result.Message = Unusable(problem, result.SetAsidePath, moved.Reason());
    return result;
}

TFileResult TSavedGameFile::Write(const TSavedGame& game) const
{
    // The whole text is built before the file is touched.
    return ReplaceFile(path_, SavedGameText(game));
}

TFileResult TSavedGameFile::Remove() const
{
    return RemoveFile(path_);
}

} // namespace tarnwick
