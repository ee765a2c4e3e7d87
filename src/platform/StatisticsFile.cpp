#include "StatisticsFile.h"

#include "FileStore.h"
#include "KeptFile.h"
#include "game/DealNumber.h"
#include "game/JournalFormat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace tarnwick {

namespace {

using TJson = nlohmann::ordered_json;

constexpr const char* FormatName = "tarnwick-statistics";
constexpr int FormatVersion = 1;

// ---------------------------------------------------------------- the document

TJson NewDocument()
{
    TJson doc = TJson::object();
    doc["format"] = FormatName;
    doc["version"] = FormatVersion;
    doc["games"] = TJson::array();
    return doc;
}

TJson RecordJson(const TGameRecord& game)
{
    TJson record = TJson::object();
    record["date"] = game.Date;
    record["name"] = game.Name;
    record["scoring"] = game.bHighScoring ? "high" : "low";
    record["time"] = game.iTimeChoice;
    record["score"] = game.iScore;
    record["cardsLeft"] = game.iCardsLeft;
    record["jokersLeft"] = game.iJokersLeft;
    record["moves"] = game.iMovesMade;
    // A string: many JSON readers keep numbers as doubles, which hold 53 bits, not 64.
    record["deal"] = std::to_string(game.Deal);
    // The journal's own one-line text, so the file stays a list of short
    // records and the journal reads back through the journal's own reader.
    if (game.Journal)
        record["journal"] = JournalText(*game.Journal);
    return record;
}

// Reads member `key` as a whole number in [low, high].
bool ReadInt(const TJson& record, const char* key, long long low, long long high, int& out, std::string& problem)
{
    const auto it = record.find(key);
    bool ok = it != record.end() && it->is_number_integer();
    if (ok) {
        if (it->is_number_unsigned())
            ok = it->get<std::uint64_t>() <= static_cast<std::uint64_t>(high);
        else
            ok = it->get<std::int64_t>() >= low && it->get<std::int64_t>() <= high;
    }
    if (!ok) {
        problem = std::string("\"") + key + "\" is missing or out of range";
        return false;
    }
    out = static_cast<int>(it->get<std::int64_t>());
    return true;
}

bool ReadRecord(const TJson& record, TGameRecord& game, std::string& problem)
{
    if (!record.is_object()) {
        problem = "it is not an object";
        return false;
    }
    const auto text = [&](const char* key, std::string& out) {
        const auto it = record.find(key);
        if (it == record.end() || !it->is_string()) {
            problem = std::string("\"") + key + "\" is missing or not text";
            return false;
        }
        out = it->get<std::string>();
        return true;
    };
    std::string scoring;
    std::string deal;
    if (!text("date", game.Date) || !text("name", game.Name) || !text("scoring", scoring) || !text("deal", deal))
        return false;
    if (!IsUtcTime(game.Date)) {
        problem = "\"date\" is not a date like 2026-12-15T23:40:12Z";
        return false;
    }
    if (scoring != "high" && scoring != "low") {
        problem = "\"scoring\" is neither \"high\" nor \"low\"";
        return false;
    }
    game.bHighScoring = scoring == "high";
    const std::optional<std::uint64_t> number = ParseUnsigned64(deal);
    if (!number) {
        problem = "\"deal\" is not a decimal number of 64 bits";
        return false;
    }
    game.Deal = *number;
    // Older records have no journal. One that does not read is dropped from
    // the record, not held against the file: the game itself is still good,
    // and the text stays in the file untouched.
    game.Journal.reset();
    if (const auto journal = record.find("journal"); journal != record.end() && journal->is_string()) {
        TGameJournal read;
        std::string why;
        if (ReadJournal(journal->get<std::string>(), read, why))
            game.Journal = std::move(read);
    }
    return ReadInt(record, "time", 0, 3, game.iTimeChoice, problem) &&
           ReadInt(record, "score", INT_MIN, INT_MAX, game.iScore, problem) &&
           ReadInt(record, "cardsLeft", 0, 7, game.iCardsLeft, problem) &&
           ReadInt(record, "jokersLeft", 0, 7, game.iJokersLeft, problem) &&
           ReadInt(record, "moves", 0, INT_MAX, game.iMovesMade, problem);
}

// Checks the whole document; the games go to `games` when it is one of ours.
bool ReadDocument(const TJson& doc, std::vector<TGameRecord>& games, std::string& problem)
{
    if (!doc.is_object() || doc.value("format", TJson()) != FormatName) {
        problem = "it is not a Tarnwick statistics file";
        return false;
    }
    const TJson version = doc.value("version", TJson());
    if (!version.is_number_integer() || version.get<std::int64_t>() != FormatVersion) {
        problem = "it is of a version this program does not know";
        return false;
    }
    const auto list = doc.find("games");
    if (list == doc.end() || !list->is_array()) {
        problem = "its list of games is missing";
        return false;
    }
    games.clear();
    games.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        TGameRecord game;
        std::string why;
        if (!ReadRecord((*list)[i], game, why)) {
            problem = "game " + std::to_string(i + 1) + ": " + why;
            return false;
        }
        games.push_back(std::move(game));
    }
    return true;
}

std::string DocumentText(const TJson& doc)
{
    // A name that is no valid UTF-8 is written with replacement characters rather than not at all.
    return doc.dump(2, ' ', false, TJson::error_handler_t::replace) + "\n";
}

// ---------------------------------------------------------------- the file

// The document as it stands, or a new one: a file that is no statistics file
// of ours is set aside first. No document when the file can be neither read nor set aside.
std::optional<TJson> Load(const std::string& path, TStatisticsOutcome& outcome, std::vector<TGameRecord>* games)
{
    const TFileResult file = ReadWholeFile(path, TStatisticsFile::MaxFileSize);
    if (!file) {
        if (file.Errno() == ENOENT)
            return NewDocument();
        const std::string reason = file.Errno() == EFBIG
                                       ? "it is larger than " + std::to_string(TStatisticsFile::MaxFileSize >> 20) +
                                             " MB"
                                       : file.Reason();
        outcome.bOk = false;
        outcome.Error = "The statistics file " + path + " could not be read: " + reason + ".";
        return std::nullopt;
    }
    TJson doc = TJson::parse(file.Bytes(), nullptr, false);
    std::vector<TGameRecord> read;
    std::string problem;
    if (doc.is_discarded())
        problem = "it is not valid JSON";
    else if (ReadDocument(doc, read, problem)) {
        if (games)
            *games = std::move(read);
        return doc;
    }
    std::string newPath;
    if (const TFileResult moved = SetFileAside(path, newPath); !moved) {
        outcome.bOk = false;
        outcome.Error = "The statistics file " + path + " cannot be used (" + problem +
                        "), and it could not be set aside: " + moved.Reason() + ".";
        return std::nullopt;
    }
    outcome.SetAsidePath = newPath;
    outcome.Problem = problem;
    return NewDocument();
}

TStatisticsOutcome Write(const std::string& path, const TJson& doc, TStatisticsOutcome outcome)
{
    if (const TFileResult written = ReplaceFile(path, DocumentText(doc)); !written) {
        outcome.bOk = false;
        outcome.Error = "Unable to write to " + path + ": " + written.Reason();
    } else {
        outcome.bNewFileWritten = !outcome.SetAsidePath.empty();
    }
    return outcome;
}

} // namespace

// ---------------------------------------------------------------- summaries

TStatistics Summarize(const std::vector<TGameRecord>& games)
{
    TStatistics stats;
    for (const bool high : {true, false}) {
        TScoreSummary& kind = high ? stats.High : stats.Low;
        std::vector<TGameRecord> played;
        for (const TGameRecord& game : games)
            if (game.bHighScoring == high)
                played.push_back(game);
        kind.iGames = static_cast<int>(played.size());
        if (played.empty())
            continue;
        long long total = 0;
        for (const TGameRecord& game : played)
            total += game.iScore;
        kind.Average = static_cast<double>(total) / static_cast<double>(played.size());
        kind.iLast = played.back().iScore;
        // Stable, so of equal scores the earlier game keeps the higher place.
        std::stable_sort(played.begin(), played.end(), RanksBefore);
        kind.iBest = played.front().iScore;
        played.resize(std::min(played.size(), TStatistics::BestCount));
        kind.Best = std::move(played);
    }
    return stats;
}

std::string StatisticsText(const std::vector<TGameRecord>& games)
{
    TJson doc = NewDocument();
    for (const TGameRecord& game : games)
        doc["games"].push_back(RecordJson(game));
    return DocumentText(doc);
}

std::optional<std::vector<TGameRecord>> ParseStatistics(std::string_view text, std::string* problem)
{
    const TJson doc = TJson::parse(text, nullptr, false);
    std::vector<TGameRecord> games;
    std::string why = "it is not valid JSON";
    if (!doc.is_discarded() && ReadDocument(doc, games, why))
        return games;
    if (problem)
        *problem = why;
    return std::nullopt;
}

// ---------------------------------------------------------------- the file

std::string TStatisticsFile::DefaultFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/')
        return std::string(xdg) + "/tarnwick";
    return HomeFolder() + "/.local/share/tarnwick";
}

std::string SetAsideNotice(const TStatisticsOutcome& outcome)
{
    if (outcome.SetAsidePath.empty())
        return {};
    std::string text = "The statistics file could not be used: " + outcome.Problem + ".\n\nIt has been kept as\n" +
                       outcome.SetAsidePath + "\n\n";
    // The file in its place exists only once a game has been written into it.
    if (outcome.bNewFileWritten)
        return text + "This game is the first one of a new statistics file.";
    return text + "There is no statistics file now; the next finished game begins a new one.";
}

TStatisticsFile::TStatisticsFile(std::string folder) : path_(std::move(folder) + "/" + FileName) {}

TStatisticsOutcome TStatisticsFile::Read(std::vector<TGameRecord>& games) const
{
    TStatisticsOutcome outcome;
    games.clear();
    Load(path_, outcome, &games);
    return outcome;
}

TStatisticsOutcome TStatisticsFile::Append(const TGameRecord& game) const
{
    TStatisticsOutcome outcome;
    std::optional<TJson> doc = Load(path_, outcome, nullptr);
    if (!doc)
        return outcome;
    (*doc)["games"].push_back(RecordJson(game));
    return Write(path_, *doc, outcome);
}

TStatisticsOutcome TStatisticsFile::Clear() const
{
    // Whatever stood there is given up on purpose, so nothing needs reading first.
    return Write(path_, NewDocument(), TStatisticsOutcome{});
}

} // namespace tarnwick
