// The setup sheet the command writes beside a program: whole pages for a
// shank and a socket (the date masked), its hash the saved file's.
#include "TestFiles.h"
#include "cli/CliRun.h"
#include "sheet/ProgramHash.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace tapergcode {

namespace {

// Set EXPECTED_SHEETS_WRITE=1 to write the pages anew after a change that is meant.
std::string Sheet(const std::string& goldenCase, const ScratchFolder& folder, std::string& program)
{
    const std::filesystem::path caseFolder = std::filesystem::path(GOLDEN_DIR) / goldenCase;
    std::vector<std::string> arguments = {
        "--settings", (caseFolder / "Data.ini").string(),   "--catalogue",   (caseFolder / "Tapers.csv").string(),
        "--output",   (folder.Path() / "part.nc").string(), "--setup-sheet", (folder.Path() / "part.html").string()};
    std::ifstream extra(caseFolder / "arguments");
    for (std::string argument; std::getline(extra, argument);) {
        arguments.push_back(argument);
    }
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunCli(arguments, folder.Path(), ".", out, err), 0) << err.str();
    program = ReadBytes(folder.Path() / "part.nc");
    return std::regex_replace(ReadBytes(folder.Path() / "part.html"),
                              std::regex("<tr><th>Date</th><td>[0-9-]+</td></tr>"),
                              "<tr><th>Date</th><td>(date)</td></tr>");
}

class SetupSheetTest : public testing::TestWithParam<const char*> {};

TEST_P(SetupSheetTest, IsThePageAndHoldsTheSavedProgramsHash)
{
    ScratchFolder folder;
    std::string program;
    const std::string page = Sheet(GetParam(), folder, program);
    const std::filesystem::path expected =
        std::filesystem::path(GOLDEN_DIR).parent_path() / "sheets" / (std::string(GetParam()) + ".html");
    if (std::getenv("EXPECTED_SHEETS_WRITE")) {
        std::ofstream(expected, std::ios::binary) << page;
    }
    EXPECT_EQ(page, ReadBytes(expected));
    EXPECT_NE(page.find("<tr><th>SHA-256</th><td>" + Sha256Hex(program) + "</td></tr>"), std::string::npos);
    EXPECT_NE(page.find("<svg"), std::string::npos) << "the toolpath is drawn";
}

INSTANTIATE_TEST_SUITE_P(Jobs, SetupSheetTest, testing::Values("angle-corrected-mt3", "socket-entry-mt3-fanuc"),
                         [](const testing::TestParamInfo<const char*>& test) {
                             std::string name = test.param;
                             for (char& c : name) {
                                 c = c == '-' ? '_' : c;
                             }
                             return name;
                         });

TEST(ProgramHashTest, IsSha256)
{
    // FIPS 180-2's examples.
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

} // namespace

} // namespace tapergcode
