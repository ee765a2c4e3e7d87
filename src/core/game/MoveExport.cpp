#include "MoveExport.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tarnwick {

namespace {

// The names of the values 0 ... 13 and the suits 0 ... 4, made once: a file
// of a long game names some sixty thousand cards, and the tutorial's
// fuzz target writes and reads one for every input.
const std::vector<std::string>& Names(bool suite)
{
    static const std::array<std::vector<std::string>, 2> names = [] {
        std::array<std::vector<std::string>, 2> made;
        for (int i = 0; i <= 13; ++i)
            made[0].push_back(CardValueName(static_cast<std::uint8_t>(i)));
        for (int i = 0; i <= 4; ++i)
            made[1].push_back(CardSuiteName(static_cast<std::uint8_t>(i)));
        return made;
    }();
    return names[suite ? 1 : 0];
}

// An unknown byte keeps the name empty rather than failing the export.
std::string_view Name(std::uint8_t i, bool suite)
{
    const std::vector<std::string>& names = Names(suite);
    return i < names.size() ? std::string_view(names[i]) : std::string_view();
}

std::string MakeCardItem(std::uint8_t value, std::uint8_t suite)
{
    return "( Value:" + std::string(Name(value, false)) + "; Suite: " + std::string(Name(suite, true)) + " )";
}

// Each square's item as the file writes it, "( Value:Ace; Suite: Spades )",
// made once per value and suit: a long game's file holds some sixty thousand.
std::string_view CardItem(TPlayingCard card, std::string& odd)
{
    static const std::array<std::string, 14 * 5> items = [] {
        std::array<std::string, 14 * 5> made;
        for (std::uint8_t value = 0; value <= 13; ++value)
            for (std::uint8_t suite = 0; suite <= 4; ++suite)
                made[value * 5U + suite] = MakeCardItem(value, suite);
        return made;
    }();
    if (card.Value <= 13 && card.Suite <= 4)
        return items[card.Value * 5U + card.Suite];
    odd = MakeCardItem(card.Value, card.Suite);
    return odd;
}

} // namespace

// Lines per board in the file: two nested arrays of 11 columns of 11 rows, each
// column and board in its own brackets.
constexpr std::size_t LinesPerBoard = 290;

std::vector<TExportedBoard> BoardsForExport(const TBoardHistory& history)
{
    std::vector<TExportedBoard> boards;
    for (int n = history.First(); n <= history.Last(); ++n) {
        TExportedBoard board;
        board.Cards = history.Cards(n);
        board.Jokers = history.Jokers(n);
        boards.push_back(board);
    }
    // The count written is that of the next snapshot, so the file has always
    // ended with the board not yet taken: all bytes zero.
    TExportedBoard empty;
    FillGrid(empty.Cards, MakeCard(0, 0));
    FillGrid(empty.Jokers, false);
    boards.push_back(empty);
    return boards;
}

std::string MoveExportText(const std::vector<TExportedBoard>& boards)
{
    const std::string n = std::to_string(boards.size());
    const char* eol = "\r\n";
    std::string out;
    out.reserve(boards.size() * LinesPerBoard * 32 + 256);
    auto line = [&](std::string_view text) {
        out += text;
        out += eol;
    };
    // Each square's item is appended in place, not built as a string of its own.
    auto nested = [&](auto&& appendItem) {
        line("(");
        for (std::size_t s = 0; s < boards.size(); ++s) {
            line("(");
            for (int c = 1; c <= BoardSize; ++c) {
                line("(");
                for (int r = 1; r <= BoardSize; ++r) {
                    appendItem(boards[s], c, r);
                    line(r < BoardSize ? "," : "");
                }
                line(c < BoardSize ? ")," : ")");
            }
            line(s + 1 < boards.size() ? ")," : ")");
        }
        line(") ;");
    };

    line("const iCardsPlacedCount = " + n + ";");
    line("");
    line("var aaaaBoardPlayingCards: ARRAY[1.." + n + "] of ARRAY[1..11] of ARRAY[1..11] of TPlayingCard = ");
    std::string odd;
    nested([&](const TExportedBoard& b, int c, int r) { out += CardItem(b.Cards[c][r], odd); });
    line("");
    line("var aaaaBoardJokers: ARRAY[1.." + n + "] of ARRAY[1..11] of ARRAY[1..11] of Boolean = ");
    nested([&](const TExportedBoard& b, int c, int r) { out += b.Jokers[c][r] ? "True" : "False"; });
    return out;
}

std::string MoveExportText(const TBoardHistory& history)
{
    return MoveExportText(BoardsForExport(history));
}

namespace {

// Lines are read in place, not copied: the tutorial's file alone has 21,000.
class TLineReader {
public:
    explicit TLineReader(std::string_view text) : text_(text) {}

    bool Next(std::string_view& line)
    {
        if (pos_ >= text_.size())
            return false;
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos)
            end = text_.size();
        line = text_.substr(pos_, end - pos_);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        pos_ = end + 1;
        ++number_;
        return true;
    }
    int Number() const { return number_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int number_ = 0;
};

int NameIndex(std::string_view name, bool suite)
{
    const std::vector<std::string>& names = Names(suite);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return -1;
}

} // namespace

bool ParseMoveExport(const std::string& text, std::vector<TExportedBoard>& boards, std::string& error)
{
    boards.clear();
    TLineReader reader(text);
    std::string_view line;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(reader.Number()) + ": " + what;
        boards.clear();
        return false;
    };
    auto expect = [&](std::string_view wanted) {
        if (!reader.Next(line))
            return fail("the file ends early, expected \"" + std::string(wanted) + "\"");
        if (line != wanted)
            return fail("expected \"" + std::string(wanted) + "\"");
        return true;
    };

    const std::string_view head = "const iCardsPlacedCount = ";
    if (!reader.Next(line) || !line.starts_with(head) || line.size() < head.size() + 2 || line.back() != ';')
        return fail("no board count");
    long count = 0;
    try {
        count = std::stol(std::string(line.substr(head.size(), line.size() - head.size() - 1)));
    } catch (...) {
        return fail("bad board count");
    }
    if (count < 1 || count > 1000000)
        return fail("bad board count");
    // Each board takes 290 lines, so a short text cannot claim many: a
    // one-line file must not make the reader set aside room for a million boards.
    if (static_cast<std::size_t>(count) > text.size() / LinesPerBoard)
        return fail("the file is too short for " + std::to_string(count) + " boards");
    const std::string n = std::to_string(count);
    boards.resize(static_cast<std::size_t>(count));

    auto nested = [&](auto&& readRow) {
        if (!expect("("))
            return false;
        for (long s = 0; s < count; ++s) {
            if (!expect("("))
                return false;
            for (int c = 1; c <= BoardSize; ++c) {
                if (!expect("("))
                    return false;
                for (int r = 1; r <= BoardSize; ++r) {
                    if (!reader.Next(line))
                        return fail("the file ends early");
                    const bool last = r == BoardSize;
                    if (!last) {
                        if (line.empty() || line.back() != ',')
                            return fail("missing comma");
                        line.remove_suffix(1);
                    }
                    if (!readRow(boards[static_cast<std::size_t>(s)], c, r, line))
                        return false;
                }
                if (!expect(c < BoardSize ? ")," : ")"))
                    return false;
            }
            if (!expect(s + 1 < count ? ")," : ")"))
                return false;
        }
        return expect(") ;");
    };

    if (!expect("") ||
        !expect("var aaaaBoardPlayingCards: ARRAY[1.." + n + "] of ARRAY[1..11] of ARRAY[1..11] of TPlayingCard = "))
        return false;
    const bool cardsRead = nested([&](TExportedBoard& b, int c, int r, std::string_view item) {
        const std::string_view valueHead = "( Value:";
        const std::size_t semi = item.find("; Suite: ");
        if (!item.starts_with(valueHead) || semi == std::string_view::npos || !item.ends_with(" )"))
            return fail("not a card");
        const int value = NameIndex(item.substr(valueHead.size(), semi - valueHead.size()), false);
        const std::size_t suiteAt = semi + 9;
        if (suiteAt > item.size() - 2)
            return fail("not a card");
        const int suite = NameIndex(item.substr(suiteAt, item.size() - 2 - suiteAt), true);
        if (value < 0 || suite < 0)
            return fail("unknown card name");
        b.Cards[c][r] = MakeCard(value, suite);
        return true;
    });
    if (!cardsRead)
        return false;
    if (!expect("") ||
        !expect("var aaaaBoardJokers: ARRAY[1.." + n + "] of ARRAY[1..11] of ARRAY[1..11] of Boolean = "))
        return false;
    return nested([&](TExportedBoard& b, int c, int r, std::string_view item) {
        if (item != "True" && item != "False")
            return fail("not True or False");
        b.Jokers[c][r] = item == "True";
        return true;
    });
}

} // namespace tarnwick
