#include "Journal.h"

#include "DealNumber.h"
#include "Game.h"
#include "ScoreRules.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace tarnwick {

namespace {

constexpr int JournalVersion = 1;

struct TActionName {
    TJournalAction Action;
    const char* Name;
};
constexpr TActionName ActionNames[] = {
    {TJournalAction::Move, "move"},       {TJournalAction::Swap, "swap"},       {TJournalAction::Pass, "pass"},
    {TJournalAction::TimeOut, "timeout"}, {TJournalAction::Recover, "recover"}, {TJournalAction::End, "end"},
};

const char* ActionName(TJournalAction action)
{
    for (const TActionName& name : ActionNames)
        if (name.Action == action)
            return name.Name;
    return "";
}

bool HasRack(TJournalAction action)
{
    return EndsTurn(action);
}

bool ValidRackTag(int tag)
{
    return tag == RackEmptyTag || (tag >= 0 && tag <= JokerCode) ||
           (tag >= -SwapMarkOffset && tag <= LastCardCode - SwapMarkOffset);
}

// ---------------------------------------------------------------- a small strict JSON reader
// Only what JournalText writes: objects, arrays, integers, plain ASCII
// strings without escapes. Anything else is refused, which keeps a foreign or
// hand-made file from being half understood.

struct TValue {
    enum class TKind : std::uint8_t { Int, String, Array, Object } Kind = TKind::Int;
    long long Int = 0;
    std::string Text;
    std::vector<TValue> Items;     // an array's items, or an object's values
    std::vector<std::string> Keys; // an object's names, one per value

    const TValue* Member(std::string_view name) const
    {
        for (std::size_t i = 0; i < Keys.size(); ++i)
            if (Keys[i] == name)
                return &Items[i];
        return nullptr;
    }
};

class TReader {
public:
    explicit TReader(std::string_view text) : text_(text) {}

    std::optional<TValue> Document()
    {
        std::optional<TValue> value = Value(0);
        SkipBlanks();
        if (value && pos_ != text_.size())
            return Refuse("there is text after the journal");
        return value;
    }
    const std::string& Problem() const { return problem_; }

private:
    // Deeper than the journal's own nesting (object, list, action, list, card) is foreign.
    static constexpr int MaxDepth = 5;
    // The journal's widest object, the header, has five.
    static constexpr std::size_t MaxMembers = 8;

    std::nullopt_t Refuse(std::string why)
    {
        if (problem_.empty())
            problem_ = std::move(why);
        return std::nullopt;
    }
    void SkipBlanks()
    {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t'))
            ++pos_;
    }
    bool Eat(char c)
    {
        SkipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    std::optional<TValue> Value(int depth)
    {
        SkipBlanks();
        if (pos_ >= text_.size())
            return Refuse("it ends too early");
        const char c = text_[pos_];
        if (c == '{' || c == '[') {
            if (depth >= MaxDepth)
                return Refuse("it is nested deeper than a journal");
            return c == '{' ? Object(depth + 1) : Array(depth + 1);
        }
        if (c == '"') {
            TValue value;
            value.Kind = TValue::TKind::String;
            if (!String(value.Text))
                return std::nullopt;
            return value;
        }
        if (c == '-' || (c >= '0' && c <= '9'))
            return Integer();
        return Refuse("it holds something a journal never holds");
    }

    bool String(std::string& out)
    {
        ++pos_; // the opening quote
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            const char c = text_[pos_];
            if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) {
                Refuse("a text in it holds a character a journal never writes");
                return false;
            }
            ++pos_;
        }
        if (pos_ >= text_.size()) {
            Refuse("it ends too early");
            return false;
        }
        out.assign(text_.substr(start, pos_ - start));
        ++pos_;
        return true;
    }

    std::optional<TValue> Integer()
    {
        const std::size_t start = pos_;
        if (text_[pos_] == '-')
            ++pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9')
            ++pos_;
        TValue value;
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        const auto [end, ec] = std::from_chars(first, last, value.Int);
        if (ec != std::errc() || end != last ||
            (pos_ < text_.size() && (text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E')))
            return Refuse("a number in it is not a whole number a journal writes");
        if (last - first > 1 && (first[0] == '0' || (first[0] == '-' && first[1] == '0')))
            return Refuse("a number in it starts with a zero");
        return value;
    }

    std::optional<TValue> Array(int depth)
    {
        ++pos_;
        TValue value;
        value.Kind = TValue::TKind::Array;
        if (Eat(']'))
            return value;
        do {
            if (value.Items.size() >= MaxJournalEntries + 1)
                return Refuse("a list in it is longer than a journal's");
            std::optional<TValue> item = Value(depth);
            if (!item)
                return std::nullopt;
            value.Items.push_back(std::move(*item));
        } while (Eat(','));
        if (!Eat(']'))
            return Refuse(pos_ >= text_.size() ? "it ends too early" : "a list in it is not closed where it should be");
        return value;
    }

    std::optional<TValue> Object(int depth)
    {
        ++pos_;
        TValue value;
        value.Kind = TValue::TKind::Object;
        if (Eat('}'))
            return value;
        do {
            SkipBlanks();
            std::string key;
            if (pos_ >= text_.size() || text_[pos_] != '"')
                return Refuse(pos_ >= text_.size() ? "it ends too early" : "a name in it is not a quoted text");
            if (!String(key))
                return std::nullopt;
            if (value.Keys.size() >= MaxMembers)
                return Refuse("an object in it has more members than a journal's");
            if (value.Member(key))
                return Refuse("it names \"" + key + "\" twice");
            if (!Eat(':'))
                return Refuse("a name in it has no value");
            std::optional<TValue> member = Value(depth);
            if (!member)
                return std::nullopt;
            value.Keys.push_back(std::move(key));
            value.Items.push_back(std::move(*member));
        } while (Eat(','));
        if (!Eat('}'))
            return Refuse(pos_ >= text_.size() ? "it ends too early"
                                               : "an object in it is not closed where it should be");
        return value;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string problem_;
};

// ---------------------------------------------------------------- from values to the journal

struct TShapeError {
    std::string Sentence;
};

[[noreturn]] void Bad(std::string sentence)
{
    throw TShapeError{std::move(sentence)};
}

const TValue& Need(const TValue& object, std::string_view name, TValue::TKind kind, const std::string& where)
{
    const TValue* value = object.Member(name);
    if (!value)
        Bad(where + " has no \"" + std::string(name) + "\"");
    if (value->Kind != kind)
        Bad("\"" + std::string(name) + "\" of " + where + " is not of the kind a journal writes");
    return *value;
}

int NeedInt(const TValue& object, std::string_view name, long long low, long long high, const std::string& where)
{
    const TValue& value = Need(object, name, TValue::TKind::Int, where);
    if (value.Int < low || value.Int > high)
        Bad("\"" + std::string(name) + "\" of " + where + " is out of range");
    return static_cast<int>(value.Int);
}

void OnlyMembers(const TValue& object, std::initializer_list<std::string_view> names, const std::string& where)
{
    for (const std::string& key : object.Keys)
        if (std::find(names.begin(), names.end(), key) == names.end())
            Bad(where + " holds \"" + key + "\", which no journal holds");
}

int IntItem(const TValue& value, long long low, long long high, const std::string& where)
{
    if (value.Kind != TValue::TKind::Int || value.Int < low || value.Int > high)
        Bad(where + " holds a number out of range");
    return static_cast<int>(value.Int);
}

TJournalCard CardOf(const TValue& value, bool withJoker, const std::string& where)
{
    const std::size_t size = withJoker ? 4 : 3;
    if (value.Kind != TValue::TKind::Array || value.Items.size() != size)
        Bad(where + " holds a card that is not written as a journal writes one");
    TJournalCard card;
    card.Col = IntItem(value.Items[0], 1, BoardSize, where);
    card.Row = IntItem(value.Items[1], 1, BoardSize, where);
    card.Code = IntItem(value.Items[2], 0, LastCardCode, where);
    card.bJoker = withJoker && IntItem(value.Items[3], 0, 1, where) == 1;
    return card;
}

TJournalEntry EntryOf(const TValue& value, std::size_t index, int turnsBefore)
{
    const std::string where = "action " + std::to_string(index + 1);
    if (value.Kind != TValue::TKind::Object)
        Bad(where + " is not an object");
    TJournalEntry entry;
    const std::string& name = Need(value, "action", TValue::TKind::String, where).Text;
    const auto* known = std::find_if(std::begin(ActionNames), std::end(ActionNames),
                                     [&](const TActionName& n) { return name == n.Name; });
    if (known == std::end(ActionNames))
        Bad(where + " is \"" + name + "\", which is no action of a journal");
    entry.Action = known->Action;
    entry.iTurn = NeedInt(value, "turn", 1, static_cast<long long>(MaxJournalEntries) + 1, where);
    if (entry.iTurn != turnsBefore + 1)
        Bad(where + " is numbered turn " + std::to_string(entry.iTurn) + " where turn " +
            std::to_string(turnsBefore + 1) + " is due");

    switch (entry.Action) {
    case TJournalAction::Move: {
        OnlyMembers(value, {"turn", "action", "rack", "cards", "score"}, where);
        const TValue& cards = Need(value, "cards", TValue::TKind::Array, where);
        if (cards.Items.empty() || cards.Items.size() > static_cast<std::size_t>(MaxMoveCards))
            Bad(where + " places " + std::to_string(cards.Items.size()) + " cards, and a move places 1 to 5");
        for (const TValue& card : cards.Items)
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
        entry.Cards.push_back(CardOf(value.Member("card") ? *value.Member("card") : TValue{}, false, where));
        break;
    case TJournalAction::End:
        OnlyMembers(value, {"turn", "action"}, where);
        break;
    }
    if (HasRack(entry.Action)) {
        const TValue& rack = Need(value, "rack", TValue::TKind::Array, where);
        if (rack.Items.size() != static_cast<std::size_t>(RackSize))
            Bad("the rack of " + where + " does not hold 7 places");
        for (int i = 0; i < RackSize; ++i) {
            const TValue& tag = rack.Items[static_cast<std::size_t>(i)];
            if (tag.Kind != TValue::TKind::Int ||
                !ValidRackTag(static_cast<int>(std::clamp<long long>(tag.Int, -10000, 10000))))
                Bad("the rack of " + where + " holds something no rack holds");
            entry.Rack[static_cast<std::size_t>(i)] = static_cast<int>(tag.Int);
        }
        entry.iScore = NeedInt(value, "score", -ScoreLimit, ScoreLimit, where);
    }
    return entry;
}

TGameJournal JournalOf(const TValue& root)
{
    const std::string where = "the journal";
    if (root.Kind != TValue::TKind::Object)
        Bad("it is not one JSON object");
    if (!root.Member("version"))
        Bad("it has no \"version\", so it was not written as a journal");
    const TValue& version = *root.Member("version");
    if (version.Kind != TValue::TKind::Int || version.Int != JournalVersion)
        Bad("it is of a version this game cannot read (only version 1)");
    OnlyMembers(root, {"version", "deal", "scoring", "time", "actions"}, where);
    TGameJournal journal;
    const std::optional<std::uint64_t> deal = ParseUnsigned64(Need(root, "deal", TValue::TKind::String, where).Text);
    if (!deal)
        Bad("its \"deal\" is no deal number");
    journal.Deal = *deal;
    const std::string& scoring = Need(root, "scoring", TValue::TKind::String, where).Text;
    if (scoring != "high" && scoring != "low")
        Bad("its \"scoring\" is neither \"high\" nor \"low\"");
    journal.bHighScoring = scoring == "high";
    journal.iTimeChoice = NeedInt(root, "time", 0, 3, where);
    const TValue& actions = Need(root, "actions", TValue::TKind::Array, where);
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

int TGameJournal::Turns() const
{
    return static_cast<int>(
        std::count_if(Entries.begin(), Entries.end(), [](const TJournalEntry& e) { return EndsTurn(e.Action); }));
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
        text += "{\"turn\":" + std::to_string(entry.iTurn) + ",\"action\":\"" + ActionName(entry.Action) + "\"";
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
    TReader reader(text);
    const std::optional<TValue> root = reader.Document();
    if (!root) {
        error = "This is no journal: " + reader.Problem() + ".";
        return false;
    }
    try {
        journal = JournalOf(*root);
    } catch (const TShapeError& shape) {
        error = "This is no journal: " + shape.Sentence + ".";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- replay

// The replay plays silently.
class TJournalReplay::TReplayView : public TGameView {};

TJournalReplay::TJournalReplay(TGame& game, const TGameJournal& journal, const std::optional<std::string>& playerName)
    : game_(game), journal_(journal), savedView_(game.CurrentView()), view_(std::make_unique<TReplayView>())
{
    game_.SetView(view_.get());
    if (game_.GameState() != gsIdle)
        game_.AbandonGame();
    TGameSettings settings = game_.Settings();
    settings.bHighScoringGame = journal_.bHighScoring;
    settings.iGameTimeChoice = journal_.iTimeChoice;
    if (playerName)
        settings.PlayerName = *playerName;
    game_.NewGame(settings, journal_.Deal);
}

TJournalReplay::~TJournalReplay()
{
    game_.SetView(savedView_);
}

bool TJournalReplay::Arrange(const std::array<int, RackSize>& target)
{
    // Exchanges through the rack's own drag, slot by slot from the left; the
    // player may order the rack at will, so this changes nothing that counts.
    for (int slot = 1; slot <= RackSize; ++slot) {
        const int want = target[static_cast<std::size_t>(slot - 1)];
        const int have = game_.RackTag(slot);
        if (have == want)
            continue;
        int from = 0;
        for (int other = slot + 1; other <= RackSize && from == 0; ++other)
            if (game_.RackTag(other) == want && target[static_cast<std::size_t>(other - 1)] != want)
                from = other;
        if (from == 0)
            return false;
        // An empty place cannot be picked up, so the card goes to it instead.
        const TOutcome outcome = want == RackEmptyTag ? game_.DropRackCardOnRack(slot, from)
                                                      : game_.DropRackCardOnRack(from, slot);
        if (outcome != TOutcome::Moved)
            return false;
    }
    return true;
}

bool TJournalReplay::PlayMove(const TJournalEntry& entry, std::string& error)
{
    // The rack before the move: each card back in a place the move left. A
    // card that took a printed Joker left that Joker in its place.
    std::array<int, RackSize> before = entry.Rack;
    std::vector<std::size_t> covering;
    std::vector<std::size_t> plain;
    for (std::size_t i = 0; i < entry.Cards.size(); ++i) {
        const TJournalCard& c = entry.Cards[i];
        const bool covers = IsJokerSquare(c.Col, c.Row) && game_.Board().JokerSlots[c.Col][c.Row] &&
                            !game_.Board().Occupied(c.Col, c.Row);
        (covers ? covering : plain).push_back(i);
    }
    std::vector<int> slotOf(entry.Cards.size(), 0);
    auto fill = [&](const std::vector<std::size_t>& cards, int placeTag) {
        std::size_t next = 0;
        for (int slot = 1; slot <= RackSize && next < cards.size(); ++slot) {
            int& tag = before[static_cast<std::size_t>(slot - 1)];
            if (tag != placeTag)
                continue;
            const TJournalCard& c = entry.Cards[cards[next]];
            tag = c.bJoker ? JokerCode : c.Code;
            slotOf[cards[next++]] = slot;
        }
        return next == cards.size();
    };
    if (std::count(before.begin(), before.end(), ProvisionalJokerCode) != static_cast<long>(covering.size()) ||
        !fill(covering, ProvisionalJokerCode) || !fill(plain, RackEmptyTag)) {
        error = "its rack has no place for the cards the move took from it";
        return false;
    }
    if (!Arrange(before)) {
        error = "the rack does not hold the cards it names";
        return false;
    }
    // The order placed may have gone through shifts the drops cannot repeat;
    // each round drops every card the board takes now, until all lie there.
    std::vector<bool> placed(entry.Cards.size(), false);
    std::size_t left = entry.Cards.size();
    while (left > 0) {
        const std::size_t leftBefore = left;
        for (std::size_t i = 0; i < entry.Cards.size(); ++i) {
            if (placed[i])
                continue;
            const TJournalCard& c = entry.Cards[i];
            TAnswer drop = game_.PlayRackCard(slotOf[i], c.Col, c.Row);
            if (drop == TOutcome::PickPending)
                drop = c.bJoker ? game_.ChoosePick(c.Code) : game_.CancelPick();
            if (drop == TOutcome::Placed) {
                placed[i] = true;
                --left;
            }
        }
        if (left == leftBefore) {
            error = "the board does not take its cards";
            return false;
        }
    }
    if (game_.OkClick() != TOutcome::Accepted) {
        error = "OK does not accept the move";
        return false;
    }
    return true;
}

bool TJournalReplay::Step(std::string& error)
{
    if (AtEnd())
        return false;
    const TJournalEntry& entry = Next();
    const std::string where = "Turn " + std::to_string(entry.iTurn) + " (" + ActionName(entry.Action) + ")";
    std::string why;
    if (game_.GameState() != gsPlaying) {
        why = "the game is over before it";
    } else if (entry.iTurn != game_.Journal().Turns() + 1) {
        why = "it is out of turn";
    } else {
        switch (entry.Action) {
        case TJournalAction::Move:
            PlayMove(entry, why);
            break;
        case TJournalAction::Swap: {
            std::array<int, RackSize> unmarked = entry.Rack;
            for (int& tag : unmarked)
                if (IsMarkedTag(tag))
                    tag += SwapMarkOffset;
            if (!Arrange(unmarked)) {
                why = "the rack does not hold the cards it names";
                break;
            }
            for (int slot = 1; slot <= RackSize && why.empty(); ++slot)
                if (IsMarkedTag(entry.Rack[static_cast<std::size_t>(slot - 1)]) &&
                    game_.DoubleClickRackCard(slot) != TOutcome::Moved)
                    why = "a card of the swap cannot be marked";
            if (why.empty() && game_.OkClick() != TOutcome::Swapped)
                why = "OK does not swap the cards";
            break;
        }
        case TJournalAction::Pass:
            if (!Arrange(entry.Rack))
                why = "the rack does not hold the cards it names";
            else if (game_.PassClick() != TOutcome::Passed)
                why = "PASS is refused while the deck holds cards";
            break;
        case TJournalAction::TimeOut: {
            if (journal_.iTimeChoice == 0) {
                why = "a game without a time limit has no time-out";
                break;
            }
            if (!Arrange(entry.Rack)) {
                why = "the rack does not hold the cards it names";
                break;
            }
            // The count-down starts at the turn's seconds and runs out on the tick after 0.
            const int ticks = SecondsForTimeChoice(journal_.iTimeChoice) + 1;
            TOutcome outcome = TOutcome::None;
            for (int i = 0; i < ticks && outcome != TOutcome::TimeOut; ++i)
                outcome = game_.Tick();
            if (outcome != TOutcome::TimeOut)
                why = "the move timer does not run out";
            break;
        }
        case TJournalAction::Recover: {
            const TJournalCard& c = entry.Cards.front();
            const int slot = game_.playerCardImages().FirstWith(c.Code);
            const bool joker = game_.Board().JokerSlots[c.Col][c.Row];
            if (slot == 0 || !joker || game_.PlayRackCard(slot, c.Col, c.Row) != TOutcome::Placed ||
                game_.Board().JokerSlots[c.Col][c.Row])
                why = "no Joker on the board stands for that card, or the rack does not hold it";
            break;
        }
        case TJournalAction::End:
            game_.EndGameNow();
            break;
        }
    }
    if (why.empty() && EndsTurn(entry.Action) && game_.GameGlobals().aPlayerScore[1] != entry.iScore)
        why = "it leaves the score at " + std::to_string(game_.GameGlobals().aPlayerScore[1]) + ", not at " +
              std::to_string(entry.iScore);
    if (!why.empty()) {
        error = where + " cannot be replayed: " + why + ".";
        return false;
    }
    ++next_;
    return true;
}

bool ReplayJournal(TGame& game, const TGameJournal& journal, std::string& error,
                   const std::optional<std::string>& playerName)
{
    {
        TJournalReplay replay(game, journal, playerName);
        while (!replay.AtEnd())
            if (!replay.Step(error))
                break;
        if (error.empty())
            return true;
    }
    game.AbandonGame();
    return false;
}

} // namespace tarnwick
