/*
 * Turns a game's journal into one line of JSON and back. Writing appends each entry to a string by
 * hand; reading lets ReadJsonValue build a tree of values, from which JournalOf, EntryOf and
 * CardOf take the journal while checking it. The first check that fails throws a TShapeError,
 * which ReadJournal catches and words as its error. Both directions share ActionNames and HasRack
 * but spell the member names themselves, so a new member has to go into the writer, the reader and
 * its OnlyMembers list.
 */
#include "JournalFormat.h"

#include "DealNumber.h"
#include "JournalJson.h"
#include "ScoreRules.h"
#include "board/BoardTypes.h"
#include "cards/PlayingCard.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace tarnwick {

namespace {

constexpr int JournalVersion = 1;

struct TActionName {
    TJournalAction Action;
    const char* Name;
};
// Read in both directions: JournalActionName looks up the word, EntryOf the action. An action
// without a row would be written with an empty name, which EntryOf refuses.
constexpr TActionName ActionNames[] = {
    {TJournalAction::Move, "move"},       {TJournalAction::Swap, "swap"},       {TJournalAction::Pass, "pass"},
    {TJournalAction::TimeOut, "timeout"}, {TJournalAction::Recover, "recover"}, {TJournalAction::End, "end"},
};

bool HasRack(TJournalAction action)
{
    return EndsTurn(action);
}

// A tag is the empty mark, an unmarked card from 0 to JokerCode, or a card marked for a swap,
// which is its code less SwapMarkOffset: card 0 becomes -SwapMarkOffset. The marked range ends at
// LastCardCode.
bool ValidRackTag(int tag)
{
    return tag == RackEmptyTag || (tag >= 0 && tag <= JokerCode) ||
           (tag >= -SwapMarkOffset && tag <= LastCardCode - SwapMarkOffset);
}

// ---------------------------------------------------------------- from values to the journal

struct TShapeError {
    std::string Sentence;
};

// Never returns, so the code after a check may rely on the check having passed.
[[noreturn]] void Bad(std::string sentence)
{
    throw TShapeError{std::move(sentence)};
}

const TJsonValue& Need(const TJsonValue& object, std::string_view name, TJsonValue::TKind kind,
                       const std::string& where)
{
    const TJsonValue* value = object.Member(name);
    if (!value)
        Bad(where + " has no \"" + std::string(name) + "\"");
    if (value->Kind != kind)
        Bad("\"" + std::string(name) + "\" of " + where + " is not of the kind a journal writes");
    return *value;
}

// The bounds are inclusive and tested on the 64-bit number, before the cast: 4294967297 cut down
// to a 32-bit int would pass as 1.
int NeedInt(const TJsonValue& object, std::string_view name, long long low, long long high, const std::string& where)
{
    const TJsonValue& value = Need(object, name, TJsonValue::TKind::Int, where);
    if (value.Int < low || value.Int > high)
        Bad("\"" + std::string(name) + "\" of " + where + " is out of range");
    return static_cast<int>(value.Int);
}

// Looks for foreign names only; a missing member is left to Need or CardOf, and a repeated one has
// already stopped ReadJsonValue.
void OnlyMembers(const TJsonValue& object, std::initializer_list<std::string_view> names, const std::string& where)
{
    for (const std::string& key : object.Keys)
        if (std::find(names.begin(), names.end(), key) == names.end())
            Bad(where + " holds \"" + key + "\", which no journal holds");
}

int IntItem(const TJsonValue& value, long long low, long long high, const std::string& where)
{
    if (value.Kind != TJsonValue::TKind::Int || value.Int < low || value.Int > high)
        Bad(where + " holds a number out of range");
    return static_cast<int>(value.Int);
}

// A card is a list of column, row and code, with a fourth number for the Joker in a move:
// [1,1,0,1] is a Joker in the first column and row that stands for card 0. A recovery's card has
// three numbers.
TJournalCard CardOf(const TJsonValue& value, bool withJoker, const std::string& where)
{
    const std::size_t size = withJoker ? 4 : 3;
    // The length has to be settled first, because the items are then indexed without a check.
    if (value.Kind != TJsonValue::TKind::Array || value.Items.size() != size)
        Bad(where + " holds a card that is not written as a journal writes one");
    TJournalCard card;
    card.Col = IntItem(value.Items[0], 1, BoardSize, where);
    card.Row = IntItem(value.Items[1], 1, BoardSize, where);
    card.Code = IntItem(value.Items[2], 0, LastCardCode, where);
    card.bJoker = withJoker && IntItem(value.Items[3], 0, 1, where) == 1;
    return card;
}

TJournalEntry EntryOf(const TJsonValue& value, std::size_t index, int turnsBefore)
{
    const std::string where = "action " + std::to_string(index + 1);
    if (value.Kind != TJsonValue::TKind::Object)
        Bad(where + " is not an object");
    TJournalEntry entry;
    const std::string& name = Need(value, "action", TJsonValue::TKind::String, where).Text;
    const auto* known = std::find_if(std::begin(ActionNames), std::end(ActionNames),
                                     [&](const TActionName& n) { return name == n.Name; });
    if (known == std::end(ActionNames))
        Bad(where + " is \"" + name + "\", which is no action of a journal");
    entry.Action = known->Action;
    entry.iTurn = NeedInt(value, "turn", 1, static_cast<long long>(MaxJournalEntries) + 1, where);
    // A turn's number stays due until an action ends it: after a move (1) and a swap (2), a
    // recovery and the move that follows it both carry 3.
    if (entry.iTurn != turnsBefore + 1)
        Bad(where + " is numbered turn " + std::to_string(entry.iTurn) + " where turn " +
            std::to_string(turnsBefore + 1) + " is due");

    switch (entry.Action) {
    case TJournalAction::Move: {
        OnlyMembers(value, {"turn", "action", "rack", "cards", "score"}, where);
        const TJsonValue& cards = Need(value, "cards", TJsonValue::TKind::Array, where);
        if (cards.Items.empty() || cards.Items.size() > static_cast<std::size_t>(MaxMoveCards))
            Bad(where + " places " + std::to_string(cards.Items.size()) + " cards, and a move places 1 to 5");
        for (const TJsonValue& card : cards.Items)
            entry.Cards.push_back(CardOf(card, true, where));
        break;
    }
    case TJournalAction::Swap:
    case TJournalAction::Pass:
    case TJournalAction::TimeOut:
        OnlyMembers(value, {"turn", "action", "rack", "score"}, where);
        break;
    case TJournalAction::Recover:
        OnlyMembers(value, {"turn", "action", "card"}, where);
        // Without a "card" a default value goes in, whose kind is Int, so CardOf refuses it like
        // any other value that is no list.
        entry.Cards.push_back(CardOf(value.Member("card") ? *value.Member("card") : TJsonValue{}, false, where));
        break;
    case TJournalAction::End:
        OnlyMembers(value, {"turn", "action"}, where);
        break;
    }
    if (HasRack(entry.Action)) {
        const TJsonValue& rack = Need(value, "rack", TJsonValue::TKind::Array, where);
        if (rack.Items.size() != static_cast<std::size_t>(RackSize))
            Bad("the rack of " + where + " does not hold 7 places");
        for (int i = 0; i < RackSize; ++i) {
            const TJsonValue& tag = rack.Items[static_cast<std::size_t>(i)];
            // The clamp comes before the cast so that a huge number cannot wrap into a valid tag:
            // 4294967296 would become card 0, but is tested as 10000. This holds as long as no
            // real tag reaches 10000 either way.
            if (tag.Kind != TJsonValue::TKind::Int ||
                !ValidRackTag(static_cast<int>(std::clamp<long long>(tag.Int, -10000, 10000))))
                Bad("the rack of " + where + " holds something no rack holds");
            entry.Rack[static_cast<std::size_t>(i)] = static_cast<int>(tag.Int);
        }
        entry.iScore = NeedInt(value, "score", -ScoreLimit, ScoreLimit, where);
    }
    return entry;
}

TGameJournal JournalOf(const TJsonValue& root)
{
    const std::string where = "the journal";
    if (root.Kind != TJsonValue::TKind::Object)
        Bad("it is not one JSON object");
    // The version is checked before the other members, so a journal of another version is reported
    // as such and not by the first member that is new to this code.
    if (!root.Member("version"))
        Bad("it has no \"version\", so it was not written as a journal");
    const TJsonValue& version = *root.Member("version");
    if (version.Kind != TJsonValue::TKind::Int || version.Int != JournalVersion)
        Bad("it is of a version this game cannot read (only version 1)");
    OnlyMembers(root, {"version", "deal", "scoring", "time", "actions"}, where);
    TGameJournal journal;
    // The deal is a quoted text: it may take all 64 unsigned bits, while TJsonValue holds a signed
    // number and the JSON reader refuses numbers above LLONG_MAX.
    const std::optional<std::uint64_t> deal = ParseUnsigned64(
        Need(root, "deal", TJsonValue::TKind::String, where).Text);
    if (!deal)
        Bad("its \"deal\" is no deal number");
    journal.Deal = *deal;
    const std::string& scoring = Need(root, "scoring", TJsonValue::TKind::String, where).Text;
    if (scoring != "high" && scoring != "low")
        Bad("its \"scoring\" is neither \"high\" nor \"low\"");
    journal.bHighScoring = scoring == "high";
    journal.iTimeChoice = NeedInt(root, "time", 0, 3, where);
    const TJsonValue& actions = Need(root, "actions", TJsonValue::TKind::Array, where);
    // ReadJsonValue lets a list have one item more than the limit, so 4001 actions still get here
    // and receive this message, while a longer list is refused there.
    if (actions.Items.size() > MaxJournalEntries)
        Bad("it holds more than " + std::to_string(MaxJournalEntries) + " actions");
    int turns = 0;
    for (std::size_t i = 0; i < actions.Items.size(); ++i) {
        if (!journal.Entries.empty() && journal.Entries.back().Action == TJournalAction::End)
            Bad("action " + std::to_string(i + 1) + " comes after the game was ended");
        journal.Entries.push_back(EntryOf(actions.Items[i], i, turns));
        if (EndsTurn(journal.Entries.back().Action))
            ++turns;
    }
    return journal;
}

} // namespace

const char* JournalActionName(TJournalAction action)
{
    for (const TActionName& name : ActionNames)
        if (name.Action == action)
            return name.Name;
    return "";
}

// ---------------------------------------------------------------- writing

std::string JournalText(const TGameJournal& journal)
{
    std::string text = "{\"version\":" + std::to_string(JournalVersion) + ",\"deal\":\"" +
                       std::to_string(journal.Deal) + "\",\"scoring\":\"" + (journal.bHighScoring ? "high" : "low") +
                       "\",\"time\":" + std::to_string(journal.iTimeChoice) + ",\"actions\":[";
    bool first = true;
    for (const TJournalEntry& entry : journal.Entries) {
        text += first ? "" : ",";
        first = false;
        text += "{\"turn\":" + std::to_string(entry.iTurn) + ",\"action\":\"" + JournalActionName(entry.Action) + "\"";
        // Members go out in a fixed order: a swap in turn 2 reads
        // {"turn":2,"action":"swap","rack":[seven tags],"score":15}.
        if (HasRack(entry.Action)) {
            text += ",\"rack\":[";
            for (std::size_t i = 0; i < entry.Rack.size(); ++i)
                text += (i ? "," : "") + std::to_string(entry.Rack[i]);
            text += "]";
        }
        if (entry.Action == TJournalAction::Move) {
            text += ",\"cards\":[";
            for (std::size_t i = 0; i < entry.Cards.size(); ++i) {
                const TJournalCard& c = entry.Cards[i];
                // The Joker flag is written as 1 or 0, since the reader refuses true and false.
                text += (i ? ",[" : "[") + std::to_string(c.Col) + "," + std::to_string(c.Row) + "," +
                        std::to_string(c.Code) + "," + (c.bJoker ? "1" : "0") + "]";
            }
            text += "]";
        }
        if (entry.Action == TJournalAction::Recover && !entry.Cards.empty()) {
            const TJournalCard& c = entry.Cards.front();
            text += ",\"card\":[" + std::to_string(c.Col) + "," + std::to_string(c.Row) + "," + std::to_string(c.Code) +
                    "]";
        }
        if (HasRack(entry.Action))
            text += ",\"score\":" + std::to_string(entry.iScore);
        text += "}";
    }
    text += "]}";
    return text;
}

// ---------------------------------------------------------------- reading

bool ReadJournal(std::string_view text, TGameJournal& journal, std::string& error)
{
    std::string problem;
    const std::optional<TJsonValue> root = ReadJsonValue(text, problem);
    if (!root) {
        error = "This is no journal: " + problem + ".";
        return false;
    }
    try {
        // JournalOf builds a journal of its own and the assignment comes last, so a check that
        // throws midway leaves the caller's journal as it was.
        journal = JournalOf(*root);
    } catch (const TShapeError& shape) {
        error = "This is no journal: " + shape.Sentence + ".";
        // TShapeError does not derive from std::exception and so needs its own handler above; this
        // one takes what the library throws, such as a failed allocation.
        return false;
    } catch (const std::exception&) {
        error = "This is no journal: it could not be read whole.";
        return false;
    }
    return true;
}

} // namespace tarnwick
