#include "JournalJson.h"

#include "Journal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <exception>
#include <utility>

namespace tarnwick {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool IsPrintable(char c)
{
    return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) <= 0x7e;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A character that continues a number or a word such as true.
bool IsTokenChar(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '+' || c == '-';
}

bool IsSign(char c)
{
    return c == '-' || c == '+';
}

// The last character of a number that needs more after it.
bool IsCutShort(char c)
{
    return c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

struct TLexicalProblem {
    std::size_t At = 0;
    const char* Why = "";
};

// The first thing JSON allows and a journal never writes, which the parser
// would take without a word: escapes and characters beyond printable ASCII (a
// byte order mark too), and numbers with a leading zero, which the parser
// refuses only as a syntax error.
std::optional<TLexicalProblem> LexicalProblem(std::string_view text)
{
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '"')
                inText = false;
            else if (c == '\\' || !IsPrintable(c))
                return TLexicalProblem{i, "a text in it holds a character a journal never writes"};
            continue;
        }
        if (c == '"') {
            inText = true;
        } else if (!IsPrintable(c) && !IsBlank(c)) {
            return TLexicalProblem{i, "it holds something a journal never holds"};
        } else if ((c == '-' || IsDigit(c)) && (i == 0 || !IsTokenChar(text[i - 1]))) {
            const std::size_t first = c == '-' ? i + 1 : i;
            const bool zero = first < text.size() && text[first] == '0';
            const char after = first + 1 < text.size() ? text[first + 1] : ' ';
            if (zero && (IsDigit(after) || (c == '-' && after != '.' && after != 'e' && after != 'E')))
                return TLexicalProblem{i, "a number in it starts with a zero"};
        }
    }
    return std::nullopt;
}

// Builds the values as the parser reports them, and refuses the first thing a
// journal never holds, which stops the parser there.
class TJsonValueBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TJsonValueBuilder(std::string_view text) : text_(text) {}

    std::optional<TJsonValue>& Root() { return root_; }
    const std::string& Problem() const { return problem_; }
    // The parser stopped at the end of the text, wanting more.
    bool EndReached() const { return bEndReached_; }
    bool Refuse(std::string why)
    {
        if (problem_.empty())
            problem_ = std::move(why);
        return false;
    }

    bool null() override { return Refuse("it holds something a journal never holds"); }
    bool boolean(bool /*value*/) override { return Refuse("it holds something a journal never holds"); }
    bool number_integer(number_integer_t value) override { return Add(IntValue(value)); }
    bool number_unsigned(number_unsigned_t value) override
    {
        if (value > static_cast<number_unsigned_t>(LLONG_MAX))
            return Refuse("a number in it is not a whole number a journal writes");
        return Add(IntValue(static_cast<long long>(value)));
    }
    // Fractions, exponents and whole numbers too long for 64 bits.
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override
    {
        return Refuse("a number in it is not a whole number a journal writes");
    }
    bool string(string_t& text) override
    {
        TJsonValue value;
        value.Kind = TJsonValue::TKind::String;
        value.Text = std::move(text);
        return Add(std::move(value));
    }
    bool binary(binary_t& /*value*/) override { return Refuse("it holds something a journal never holds"); }
    bool start_object(std::size_t /*elements*/) override { return Open(TJsonValue::TKind::Object); }
    bool key(string_t& name) override
    {
        TJsonValue& object = open_.back();
        if (object.Keys.size() >= MaxMembers)
            return Refuse("an object in it has more members than a journal's");
        if (object.Member(name))
            return Refuse("it names \"" + name + "\" twice");
        object.Keys.push_back(std::move(name));
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*elements*/) override { return Open(TJsonValue::TKind::Array); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                     const nlohmann::detail::exception& /*error*/) override
    {
        if (root_)
            return Refuse("there is text after the journal");
        // The parser counts the end of the text as one more character read.
        bEndReached_ = position > text_.size();
        if (text_.empty() || (bEndReached_ && std::count(text_.begin(), text_.end(), '"') % 2 == 1))
            return Refuse("it ends too early");
        // The last token the parser read: a number cut short after its '.',
        // 'e' or sign is found one character after it.
        std::size_t end = std::clamp<std::size_t>(position, 1, text_.size()) - 1;
        if (end > 0 && !IsTokenChar(text_[end]) && text_[end] != '"' && IsCutShort(text_[end - 1]))
            --end;
        std::size_t start = end;
        // A whole text: without escapes, its opening quote is the quote before.
        if (text_[end] == '"' && end > 0 && text_.rfind('"', end - 1) != std::string_view::npos)
            start = text_.rfind('"', end - 1);
        while (start > 0 && IsTokenChar(text_[start]) && IsTokenChar(text_[start - 1]) &&
               !(IsSign(text_[start]) && text_[start - 1] != 'e' && text_[start - 1] != 'E'))
            --start;
        const char first = text_[start];
        const bool word = IsTokenChar(first) && !IsDigit(first) && !IsSign(first) && first != '.';
        const bool cutShort = (IsDigit(first) || first == '-') && IsCutShort(text_[end]);
        if (bEndReached_ && !word && !cutShort)
            return Refuse("it ends too early");
        // What stands before the token tells what was due there.
        while (start > 0 && IsBlank(text_[start - 1]))
            --start;
        const char before = start > 0 ? text_[start - 1] : '[';
        const TJsonValue* top = open_.empty() ? nullptr : &open_.back();
        const bool inObject = top && top->Kind == TJsonValue::TKind::Object;
        if (before == '{' || (before == ',' && inObject))
            return Refuse("a name in it is not a quoted text");
        if (before == '[' || before == ',' || before == ':' || !top)
            return Refuse(cutShort ? "a number in it is not a whole number a journal writes"
                                   : "it holds something a journal never holds");
        if (inObject)
            return Refuse(top->Keys.size() > top->Items.size() ? "a name in it has no value"
                                                               : "an object in it is not closed where it should be");
        return Refuse("a list in it is not closed where it should be");
    }

private:
    // Deeper than the journal's own nesting (object, list, action, list, card) is foreign.
    static constexpr std::size_t MaxDepth = 5;
    // The journal's widest object, the header, has five.
    static constexpr std::size_t MaxMembers = 8;

    static TJsonValue IntValue(long long number)
    {
        TJsonValue value;
        value.Int = number;
        return value;
    }

    // Before any value: a list already as long as a journal's takes no more.
    bool Room()
    {
        if (!open_.empty() && open_.back().Kind == TJsonValue::TKind::Array &&
            open_.back().Items.size() >= MaxJournalEntries + 1)
            return Refuse("a list in it is longer than a journal's");
        return true;
    }
    bool Add(TJsonValue value)
    {
        if (!Room())
            return false;
        if (open_.empty())
            root_ = std::move(value);
        else
            open_.back().Items.push_back(std::move(value));
        return true;
    }
    bool Open(TJsonValue::TKind kind)
    {
        if (!Room())
            return false;
        if (open_.size() >= MaxDepth)
            return Refuse("it is nested deeper than a journal");
        open_.emplace_back().Kind = kind;
        return true;
    }
    bool Close()
    {
        TJsonValue value = std::move(open_.back());
        open_.pop_back();
        if (open_.empty()) {
            root_ = std::move(value);
            return true;
        }
        open_.back().Items.push_back(std::move(value));
        return true;
    }

    std::string_view text_;
    std::vector<TJsonValue> open_; // the objects and lists not closed yet, outermost first
    std::optional<TJsonValue> root_;
    std::string problem_;
    bool bEndReached_ = false;
};

} // namespace

std::optional<TJsonValue> ReadJsonValue(std::string_view text, std::string& problem)
{
    // The parser reads only up to the first character a journal never writes;
    // a problem before it comes first, else that character is the problem.
    const std::optional<TLexicalProblem> lexical = LexicalProblem(text);
    const std::string_view parsed = lexical ? text.substr(0, lexical->At) : text;
    TJsonValueBuilder builder(parsed);
    bool whole = false;
    try {
        whole = nlohmann::json::sax_parse(parsed, &builder) && builder.Root();
    } catch (const std::exception&) {
        builder.Refuse("it could not be read whole");
    }
    if (whole && !lexical)
        return std::move(builder.Root());
    if (whole)
        problem = "there is text after the journal";
    else if (lexical && (builder.Problem().empty() || builder.EndReached()))
        problem = lexical->Why;
    else
        problem = builder.Problem().empty() ? "it is not written as a journal is" : builder.Problem();
    return std::nullopt;
}

} // namespace tarnwick
