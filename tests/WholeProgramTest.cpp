#include "GoldenCases.h"
#include "TestFiles.h"
#include "cli/CliRun.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace tapergcode {

namespace {

class GoldenProgramTest : public testing::TestWithParam<std::string> {};

TEST_P(GoldenProgramTest, SavedProgramMatches)
{
    const std::filesystem::path caseFolder = GoldenFolder / GetParam();
    ScratchFolder scratch;
    const auto output = scratch.Path() / "program.nc";
    const std::vector<std::string> arguments = GoldenArguments(caseFolder, {"--output", output.string()});
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCli(arguments, scratch.Path(), ".", out, err);
    EXPECT_EQ(ReadBytes(output), ReadBytes(caseFolder / "expected.nc")) << err.str();
    // The exit status and standard error are part of the case too.
    EXPECT_EQ(std::to_string(status) + "\n", ReadBytes(caseFolder / "expected.status"));
    EXPECT_EQ(err.str(), ReadBytes(caseFolder / "expected.stderr"));
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenProgramTest, testing::ValuesIn(GoldenCases()),
                         [](const auto& test) { return GoldenTestName(test.param); });

TEST(WholeProgramTest, BlockNumbersRunWithoutGapsAcrossAllCycles)
{
    const std::string program = ReadBytes(GoldenFolder / "all-cycles-numbered-comments-hidden" / "expected.nc");
    const std::regex blockNumber("^N([0-9]+) ");
    std::istringstream lines(program);
    long expected = 5;
    int count = 0;
    bool sawFacing = false;
    bool sawCylinder = false;
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        ASSERT_TRUE(std::regex_search(line, match, blockNumber)) << line;
        EXPECT_EQ(std::stol(match[1]), expected) << line;
        EXPECT_EQ(line.find('('), std::string::npos) << "comments are hidden: " << line;
        sawFacing = sawFacing || line.find(" X-0.0500 ") != std::string::npos;
        sawCylinder = sawCylinder || line.find(" X18.5000 ") != std::string::npos;
        expected += 5;
        ++count;
    }
    EXPECT_GT(count, 100);
    EXPECT_TRUE(sawFacing && sawCylinder);
}

} // namespace

} // namespace tapergcode
