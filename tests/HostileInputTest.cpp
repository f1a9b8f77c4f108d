// Settings no operator would type, through the whole path a script or the
// window takes: read, planned, written (whole and streamed), read back and
// checked. Never a crash or a hang, and never a byte in the program that
// nobody wrote.
#include "CaseNames.h"
#include "catalogue/TaperCatalogue.h"
#include "generator/ControllerDialect.h"
#include "generator/GenerateGCode.h"
#include "generator/InputTable.h"
#include "settings/SettingsStore.h"
#include "text/TextLines.h"
#include "toolpath/ToolpathCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tapergcode {

namespace {

// Whether every byte is one a program is made of: printable ASCII.
bool PrintableOnly(const std::vector<std::string>& lines)
{
    return std::all_of(lines.begin(), lines.end(), [](const std::string& line) {
        return std::all_of(line.begin(), line.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
    });
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

std::vector<std::string> Streamed(const ProgramInputs& inputs, const TaperCatalogue& tapers)
{
    std::vector<std::string> lines;
    (void)GenerateGCode(inputs, tapers, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

// A header or footer of a given length: the plan hands its steps on in
// batches of 4096, and a text block that spans a batch's end must still be
// written line for line.
struct TextBlockCase {
    const char* Block; // "Header" or "Footer"
    int Count;
    std::string Line;
    Controller Dialect;
};

void PrintTo(const TextBlockCase& c, std::ostream* os)
{
    *os << c.Count << " lines of \"" << c.Line << "\" as " << c.Block << " for " << DialectOf(c.Dialect).Name;
}

class TextBlockTest : public testing::TestWithParam<TextBlockCase> {};

TEST_P(TextBlockTest, EveryLineIsWrittenWholeAndNothingElse)
{
    const TextBlockCase& c = GetParam();
    std::string settings =
        "[Quillbrook]\nStartpointX=30\nNumberof" + std::string(c.Block) + "Lines=" + std::to_string(c.Count) + "\n";
    for (int i = 0; i < c.Count; ++i) {
        settings += std::string(c.Block) + "Line" + std::to_string(i) + "=" + c.Line + "\n";
    }
    settings += "[Machine]\nController=" + std::string(DialectOf(c.Dialect).Name) + "\n";
    const ProgramInputs inputs = ReadSettingsText(settings);
    ASSERT_EQ(c.Block == std::string("Header") ? inputs.HeaderLines.size() : inputs.FooterLines.size(),
              static_cast<std::size_t>(c.Count));
    const TaperCatalogue tapers = TaperCatalogue::WithBuiltInEntry();

    const GenerationResult whole = GenerateGCode(inputs, tapers);
    ASSERT_FALSE(whole.Error) << *whole.Error;
    EXPECT_EQ(Streamed(inputs, tapers), whole.Lines);
    EXPECT_TRUE(PrintableOnly(whole.Lines));

    // The block stands between its two comments, each line as typed (in
    // capitals), and nowhere else.
    const std::string block = Upper(c.Block);
    const auto begin = std::find_if(whole.Lines.begin(), whole.Lines.end(), [&](const std::string& line) {
        return Upper(line).find(block) != std::string::npos && Upper(line).find("END OF") == std::string::npos;
    });
    ASSERT_NE(begin, whole.Lines.end());
    const std::string expected = Upper(c.Line);
    ASSERT_GT(whole.Lines.end() - begin, c.Count + 1);
    for (int i = 1; i <= c.Count; ++i) {
        ASSERT_EQ(begin[i], expected) << "line " << i << " of the " << c.Block;
    }
    EXPECT_NE(Upper(begin[c.Count + 1]).find("END OF " + block), std::string::npos) << begin[c.Count + 1];
    EXPECT_EQ(std::count(whole.Lines.begin(), whole.Lines.end(), expected), c.Count);
}

std::vector<TextBlockCase> TextBlockCases()
{
    std::vector<TextBlockCase> cases;
    const std::string longLine(32, 'g');
    for (const char* block : {"Header", "Footer"}) {
        for (const int count : {4094, 4095, 4096, 8191, 10000}) {
            cases.push_back({block, count, "", Controller::LinuxCNC});
            cases.push_back({block, count, "(h)", Controller::Fanuc});
        }
        cases.push_back({block, 4095, longLine, Controller::LinuxCNC});
        cases.push_back({block, 10000, longLine, Controller::Siemens});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(HostileInput, TextBlockTest, testing::ValuesIn(TextBlockCases()),
                         [](const testing::TestParamInfo<TextBlockCase>& named) {
                             const TextBlockCase& c = named.param;
                             return std::string(c.Block) + std::to_string(c.Count) +
                                    (c.Line.empty()       ? "Blank"
                                     : c.Line.size() > 10 ? "Long"
                                                          : "Short") +
                                    CaseName(DialectOf(c.Dialect).Name);
                         });

// Every numeric setting at the ends of what a double holds. The jobs
// around them turn in every controller, job kind, compensation, unit and
// X mode, so each value meets the code that reads it.
struct ExtremeCase {
    std::string Section;
    std::string Key;
    std::string Value;
    std::size_t Index; // which of the surrounding jobs
};

void PrintTo(const ExtremeCase& c, std::ostream* os)
{
    *os << "[" << c.Section << "] " << c.Key << "=" << c.Value << " in job " << c.Index;
}

std::string SurroundingJob(std::size_t index)
{
    const Controller controller = Controllers[index % std::size(Controllers)];
    const char* compensations[] = {"None", "Path", "Control"};
    std::string job = "[Quillbrook]\nStartpointX=30\nCylinder=" + std::to_string(index / 2 % 2) +
                      "\nUnits=" + std::to_string(index / 3 % 2) +
                      "\nMeasurementMode=" + std::to_string(index / 5 % 2) + "\nWaypoint=1\nWaypointX=40\n" +
                      "NumberofHeaderLines=1\nHeaderLine0=(H)\n";
    job += "[Machine]\nController=" + std::string(DialectOf(controller).Name) + "\n";
    job += "[Tool]\nNoseRadius=0.4\nCompensation=" + std::string(compensations[index / 7 % 3]) + "\n";
    job += "[Program]\nFrame=1\nSpeedMode=" + std::string(index % 4 == 0 ? "Surface" : "Rpm") + "\n";
    job += "[Job]\nKind=" + std::string(index % 3 == 0 ? "Internal" : "External") + "\n";
    return job;
}

std::vector<ExtremeCase> ExtremeCases()
{
    std::vector<std::pair<std::string, std::string>> keys;
    for (const InputEntry& entry : InputTable) {
        if (entry.Kind != InputKind::Flag && entry.Kind != InputKind::Lines) {
            keys.emplace_back("Quillbrook", entry.Key);
        } else if (entry.Kind == InputKind::Lines) {
            keys.emplace_back("Quillbrook", entry.CountKey);
        }
    }
    for (const char* key : {"ProgramNumber"}) {
        keys.emplace_back("Machine", key);
    }
    for (const char* key : {"NoseRadius", "TipOrientation", "GaugeStandOff"}) {
        keys.emplace_back("Tool", key);
    }
    for (const char* key : {"Tool", "Offset", "Speed", "MaxRpm", "Dwell", "EndX", "EndZ"}) {
        keys.emplace_back("Program", key);
    }
    for (const char* key : {"PilotDiameter", "BoringBarDiameter", "BoringBarReach", "WallClearance"}) {
        keys.emplace_back("Job", key);
    }
    const char* values[] = {"1e300",      "-1e300",      "1e19",  "-1e19", "-0",
                            "4.9e-324",   "1e-310",      "nan",   "inf",   "2147483647",
                            "4294967296", "-2147483648", "65535", "10001", "1.7976931348623157e308"};
    std::vector<ExtremeCase> cases;
    for (const auto& [section, key] : keys) {
        for (const char* value : values) {
            cases.push_back({section, key, value, cases.size()});
        }
    }
    return cases;
}

class ExtremeValueTest : public testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeValueTest, GivesAProgramOrAnErrorAndACheckThatSaysWhatItFollowed)
{
    const ExtremeCase& c = GetParam();
    // The value goes last into its section: a later key wins.
    std::string settings = SurroundingJob(c.Index);
    const std::string section = "[" + c.Section + "]\n";
    const std::size_t at = settings.find(section);
    const std::string line = c.Key + "=" + c.Value + "\n";
    if (at == std::string::npos) {
        settings += section + line;
    } else {
        const std::size_t next = settings.find("\n[", at + 1);
        settings.insert(next == std::string::npos ? settings.size() : next + 1, line);
    }
    const ProgramInputs inputs = ReadSettingsText(settings);
    const TaperCatalogue tapers = TaperCatalogue::WithBuiltInEntry();

    const GenerationResult program = GenerateGCode(inputs, tapers);
    EXPECT_TRUE(PrintableOnly(program.Lines));
    if (program.Error) {
        EXPECT_FALSE(program.Error->empty());
    }
    EXPECT_EQ(Streamed(inputs, tapers), program.Lines);

    const ToolpathCheck check = CheckProgramText(JoinTextLines(program.Lines), inputs, tapers);
    if (check.NotChecked) {
        EXPECT_FALSE(check.NotChecked->Reason.empty());
    }
    if (!check.Stock) {
        EXPECT_TRUE(check.StockError) << "no part and no reason";
        EXPECT_NE(check.Verdict(), CheckVerdict::Clean);
    }
}

INSTANTIATE_TEST_SUITE_P(HostileInput, ExtremeValueTest, testing::ValuesIn(ExtremeCases()),
                         [](const testing::TestParamInfo<ExtremeCase>& named) {
                             return CaseName(named.param.Section + " " + named.param.Key + " " + named.param.Value,
                                             named.param.Index);
                         });

// The simulation walks the bar in slices: a bar whose end lies beyond any
// lathe's travel is not modelled, and the check says so.
TEST(HostileInput, ABarBeyondAnyTravelIsNotCheckedAndSaysWhy)
{
    for (const char* z : {"1e7", "1e18", "1e19", "-1e19", "1e300"}) {
        const ProgramInputs inputs =
            ReadSettingsText(std::string("[Quillbrook]\nStartpointX=30\nFaced=1\nStartpointZ=") + z + "\n");
        const TaperCatalogue tapers = TaperCatalogue::WithBuiltInEntry();
        const GenerationResult program = GenerateGCode(inputs, tapers);
        const ToolpathCheck check = CheckProgramText(JoinTextLines(program.Lines), inputs, tapers);
        EXPECT_EQ(check.Verdict(), CheckVerdict::NotChecked) << z;
        if (std::string(z) != "1e7") {
            ASSERT_TRUE(check.StockError) << z;
            EXPECT_NE(check.StockError->find("beyond any lathe's travel"), std::string::npos) << *check.StockError;
        }
    }
}

} // namespace

} // namespace tapergcode
