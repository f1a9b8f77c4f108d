#include "CaseNames.h"
#include "TestFiles.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

namespace tapergcode {

namespace {

TEST(ReadSettingsTest, NoFileOrNoSectionGivesTheFirstStartValues)
{
    EXPECT_EQ(ReadSettingsText(""), ProgramInputs{});
    EXPECT_EQ(ReadSettingsText("[Other]\nNumberLines=1\nStartpointX=5\n"), ProgramInputs{})
        << "other sections are not read";
    ScratchFolder folder;
    const SettingsLoadResult missing = LoadSettingsFile(folder.Path() / "Data.ini");
    EXPECT_FALSE(missing.Error);
    EXPECT_EQ(missing.Inputs, ProgramInputs{});
}

struct ReadCase {
    const char* Description;
    const char* Ini;
    std::function<bool(const ProgramInputs&)> Holds;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.Description;
}

class ReadSettingsRuleTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadSettingsRuleTest, AppliesTheRule)
{
    EXPECT_TRUE(GetParam().Holds(ReadSettingsText(GetParam().Ini))) << GetParam().Description;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ReadSettingsRuleTest,
    testing::Values(
        ReadCase{"flag 2 is checked", "[Quillbrook]\nNumberLines=2\n", [](auto& i) { return i.NumberLines; }},
        ReadCase{"flag 'yes' is the default", "[Quillbrook]\nFaced=yes\n", [](auto& i) { return !i.Faced; }},
        ReadCase{"radio index above 1", "[Quillbrook]\nUnits=5\n", [](auto& i) { return i.Units == 1; }},
        ReadCase{"radio index below 0", "[Quillbrook]\nMeasurementMode=-7\n",
                 [](auto& i) { return i.MeasurementMode == -1; }},
        ReadCase{"radio index not whole", "[Quillbrook]\nFeedRateMode=1.5\n",
                 [](auto& i) { return i.FeedRateMode == 0; }},
        ReadCase{"taper index kept as stored", "[Quillbrook]\nTaperSize=9\n", [](auto& i) { return i.TaperSize == 9; }},
        ReadCase{"keys and section regardless of case", "[QUILLBROOK]\nstartpointx=12\nCYLINDER=1\n",
                 [](auto& i) { return i.StartpointX == "12" && i.Cylinder; }},
        ReadCase{"an empty value is empty text", "[Quillbrook]\nFeedrate=\n",
                 [](auto& i) { return i.Feedrate.empty(); }},
        ReadCase{"text stored unchecked", "[Quillbrook]\nRoughingDOC=abc\n",
                 [](auto& i) { return i.RoughingDOC == "abc"; }},
        ReadCase{"separators inside a value", "[Quillbrook]\nWaypointX=1;2,3=4\n",
                 [](auto& i) { return i.WaypointX == "1;2,3=4"; }},
        ReadCase{"quotes keep the blanks", "[Quillbrook]\nFinishDOC=\"  0.05 \"\n",
                 [](auto& i) { return i.FinishDOC == "  0.05 "; }},
        ReadCase{"missing line keys are one blank", "[Quillbrook]\nNumberofHeaderLines=3\nHeaderLine0=T0101\n",
                 [](auto& i) {
                     return i.HeaderLines == std::vector<std::string>{"T0101", " ", " "};
                 }},
        ReadCase{"a count that is not whole means no lines", "[Quillbrook]\nNumberofFooterLines=x\nFooterLine0=M30\n",
                 [](auto& i) { return i.FooterLines.empty(); }},
        ReadCase{"a negative count means no lines", "[Quillbrook]\nNumberofFooterLines=-2\n",
                 [](auto& i) { return i.FooterLines.empty(); }},
        ReadCase{"a damaged count is capped", "[Quillbrook]\nNumberofFooterLines=2000000000\n",
                 [](auto& i) { return i.FooterLines.size() == 10000; }},
        ReadCase{"a Fanuc control rapids one axis at a time unless told", "[machine]\ncontroller=fanuc\n",
                 [](auto& i) {
                     return i.Machine.Dialect == Controller::Fanuc && i.Machine.RapidsOneAxisAtATime() &&
                            i.Machine.ProgramNumber == 1000;
                 }},
        ReadCase{"the machine's keys as written",
                 "[Machine]\nController=LinuxCNC\nOneAxisRapids=1\nProgramNumber=9999\n",
                 [](auto& i) {
                     return i.Machine.Dialect == Controller::LinuxCNC && i.Machine.OneAxisRapids == true &&
                            i.Machine.ProgramNumber == 9999;
                 }},
        ReadCase{"bad machine values take the defaults",
                 "[Machine]\nController=Mazak\nOneAxisRapids=2\nProgramNumber=10000\n",
                 [](auto& i) { return i.Machine == MachineOptions{}; }},
        ReadCase{"a program number below 1 takes the default", "[Machine]\nProgramNumber=0\n",
                 [](auto& i) { return i.Machine.ProgramNumber == 1000; }}),
    NameFromDescription());

TEST(WriteSettingsTest, FirstStartWritesEveryKeyInTableOrder)
{
    EXPECT_EQ(WriteSettingsText("", ProgramInputs{}),
              "[Quillbrook]\nNumberLines=0\nLineNumberIncrement=10\nHideComments=0\nUnits=0\nMeasurementMode=0\n"
              "FeedRateMode=0\nTaperSize=0\nWaypoint=0\nWaypointX=0.0\nWaypointZ=0.0\nStartpointX=0.0\n"
              "StartpointZ=0.0\nClearanceX=1.0\nClearanceZ=1.0\nFaced=0\nFaceZ=-1.0\nCylinder=0\nCylinderX=18.5\n"
              "CylinderZ=5\nFeedrate=1\nRoughingDOC=0.5\nFinishDOC=0.05\nNumberofHeaderLines=0\n"
              "NumberofFooterLines=0\n\n\n[Machine]\nController=LinuxCNC\nProgramNumber=1000\n");
}

TEST(WriteSettingsTest, RebuildsTheSectionAndKeepsEveryOtherOne)
{
    const std::string existing = "; kept comment\n[Window]\nLeft=10\n\n[quillbrook]\nStartpointX=99\n"
                                 "Unknown=1\nHeaderLine5=old\n\n[Zeta]\nKey=value ; not a comment\n";
    ProgramInputs inputs;
    inputs.HeaderLines = {"G0"};
    const std::string written = WriteSettingsText(existing, inputs);
    EXPECT_TRUE(written.starts_with("; kept comment\n")) << written;
    EXPECT_NE(written.find("[Window]\nLeft=10\n"), std::string::npos) << written;
    EXPECT_NE(written.find("[Zeta]\nKey=value ; not a comment\n"), std::string::npos) << written;
    EXPECT_EQ(written.find("Unknown"), std::string::npos) << written;
    EXPECT_EQ(written.find("HeaderLine5"), std::string::npos) << written;
    EXPECT_EQ(written.find("=99"), std::string::npos) << written;
    EXPECT_NE(written.find("NumberofHeaderLines=1\nHeaderLine0=G0\nNumberofFooterLines=0\n"), std::string::npos)
        << written;
}

TEST(WriteSettingsTest, EveryInputComesBackExactly)
{
    ProgramInputs inputs;
    inputs.NumberLines = true;
    inputs.LineNumberIncrement = " 5 ";
    inputs.HideComments = true;
    inputs.Units = 1;
    inputs.MeasurementMode = -1;
    inputs.FeedRateMode = 1;
    inputs.TaperSize = -1;
    inputs.Waypoint = true;
    inputs.WaypointX = "\"quoted\"";
    inputs.WaypointZ = "1;2,3=4";
    inputs.StartpointX = "\t25";
    inputs.StartpointZ = "";
    inputs.ClearanceX = "\"";
    inputs.ClearanceZ = "<<<END";
    inputs.Faced = true;
    inputs.FaceZ = "# not a comment";
    inputs.Cylinder = true;
    inputs.CylinderX = "18,5";
    inputs.CylinderZ = "[x]";
    inputs.Feedrate = "Fräse 0.1";
    inputs.HeaderLines = {"t0101", "", "  spaced  ", "; semicolon"};
    inputs.FooterLines = {"m30", " "};

    const std::string once = WriteSettingsText("", inputs);
    EXPECT_EQ(ReadSettingsText(once), inputs) << once;
    EXPECT_EQ(WriteSettingsText(once, ReadSettingsText(once)), once) << "a second save changes nothing";
}

TEST(LoadSettingsFileTest, UnreadableFileIsReported)
{
    ScratchFolder folder;
    std::filesystem::create_directory(folder.Path() / "Data.ini");
    const SettingsLoadResult loaded = LoadSettingsFile(folder.Path() / "Data.ini");
    ASSERT_TRUE(loaded.Error);
    EXPECT_NE(loaded.Error->find("Data.ini"), std::string::npos);
}

} // namespace

} // namespace tapergcode
