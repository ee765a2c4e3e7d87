/*
 * Checks how a byte stream is cut into lines by running short inputs through an in-memory stream.
 * ReadAll drains the reader until Next returns false and pairs each line with its truncated flag,
 * which the tests then compare.
 */
#include "LineReader.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tarnwick {
namespace {

std::vector<std::pair<std::string, bool>> ReadAll(const std::string& input, std::size_t limit)
{
    std::istringstream stream(input);
    TLineReader reader(*stream.rdbuf(), limit);
    std::vector<std::pair<std::string, bool>> lines;
    std::string line;
    bool truncated = false;
    while (reader.Next(line, truncated))
        lines.emplace_back(line, truncated);
    return lines;
}

TEST(EngineLineReader, SplitsAtNewlinesAndDropsCarriageReturns)
{
    const auto lines = ReadAll("state\r\n\nok\n", 100);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].first, "state");
    EXPECT_EQ(lines[1].first, "");
    EXPECT_EQ(lines[2].first, "ok");
}

TEST(EngineLineReader, KeepsALastLineWithoutNewline)
{
    const auto lines = ReadAll("state\nquit", 100);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].first, "quit");
}

TEST(EngineLineReader, CutsLongLinesButReadsThemToTheirEnd)
{
    // The 40 bytes past the limit must be swallowed with their line; left in the stream, they
    // would come out as extra lines before "state".
    const auto lines = ReadAll(std::string(50, 'x') + "\nstate\n", 10);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, std::string(10, 'x'));
    EXPECT_TRUE(lines[0].second);
    EXPECT_EQ(lines[1].first, "state");
    EXPECT_FALSE(lines[1].second);
}

TEST(EngineLineReader, KeepsBinaryBytes)
{
    // The explicit length is needed because a plain literal would end at the zero byte.
    const auto lines = ReadAll(std::string("a\0b\xff\n", 5), 10);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, std::string("a\0b\xff", 4));
}

TEST(EngineLineReader, EmptyInputHasNoLines)
{
    EXPECT_TRUE(ReadAll("", 10).empty());
}

} // namespace
} // namespace tarnwick
