#include "text/TextLines.h"
#include "text/WholeNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tapergcode {

namespace {

using Lines = std::vector<std::string>;

TEST(TextLinesTest, AnyLineEndAndNoLineForTheFinalBreak)
{
    EXPECT_EQ(SplitTextLines(""), Lines{});
    EXPECT_EQ(SplitTextLines("a"), Lines{"a"});
    EXPECT_EQ(SplitTextLines("a\r\n"), Lines{"a"});
    EXPECT_EQ(SplitTextLines("\n"), Lines{""});
    EXPECT_EQ(SplitTextLines("a\r\nb\rc\n\nd"), (Lines{"a", "b", "c", "", "d"}));
}

// An edit area shows one more line after a final break: the operator's
// Enter at the end of the program is a line of its own.
TEST(TextLinesTest, AnAreaHasALineAfterEveryBreak)
{
    EXPECT_EQ(SplitAreaLines(""), Lines{});
    EXPECT_EQ(SplitAreaLines("a"), Lines{"a"});
    EXPECT_EQ(SplitAreaLines("a\n"), (Lines{"a", ""}));
    EXPECT_EQ(SplitAreaLines("\n"), (Lines{"", ""}));
    EXPECT_EQ(SplitAreaLines("a\r\nb\r"), (Lines{"a", "b", ""}));
}

TEST(TextLinesTest, JoinIsTheInverseOfSplit)
{
    for (const Lines& lines : {Lines{}, Lines{""}, Lines{"a"}, Lines{"a", ""}, Lines{"", ""}, Lines{"a", "", "b"}}) {
        EXPECT_EQ(SplitTextLines(JoinTextLines(lines)), lines) << JoinTextLines(lines);
        // An area cannot tell no lines from one empty line.
        if (lines != Lines{""}) {
            EXPECT_EQ(SplitAreaLines(JoinAreaLines(lines)), lines) << JoinAreaLines(lines);
        }
    }
}

TEST(TextLinesTest, AProgramFileEndsEveryLineWithCrLf)
{
    EXPECT_EQ(ProgramFileText({}), "");
    EXPECT_EQ(ProgramFileText({"G0 X1", ""}), "G0 X1\r\n\r\n");
}

TEST(WholeNumberTest, SignAndDigitsWithin32Bits)
{
    const struct {
        const char* Text;
        std::optional<int> Value;
    } cases[] = {
        {"7", 7},
        {"+7", 7},
        {"-7", -7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"+-7", std::nullopt},
        {"++7", std::nullopt},
        {" 7", std::nullopt},
        {"7 ", std::nullopt},
        {"7.0", std::nullopt},
        {"1e3", std::nullopt},
        {"x", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadWholeNumber(c.Text), c.Value) << '"' << c.Text << '"';
    }
}

} // namespace

} // namespace tapergcode
