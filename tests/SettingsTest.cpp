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
        ReadCase{"a damaged count takes the lines there are", "[Quillbrook]\nNumberofFooterLines=2000000000\n",
                 [](auto& i) { return i.FooterLines.empty(); }},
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
                 [](auto& i) { return i.Machine.ProgramNumber == 1000; }},
        ReadCase{"the tool's keys as written",
                 "[Tool]\nNoseRadius=0,4\nTipOrientation=2\nCompensation=control\nGaugeStandOff=0.35\n"
                 "FinishingOnly=1\n",
                 [](auto& i) {
                     return i.Tool == ToolOptions{"0,4", 2, NoseCompensation::ByControl, "0.35", true, "", "", "", ""};
                 }},
        ReadCase{"bad tool values take the defaults", "[Tool]\nTipOrientation=0\nCompensation=G41\nFinishingOnly=yes\n",
                 [](auto& i) { return i.Tool == ToolOptions{}; }},
        ReadCase{"the socket's keys as written",
                 "[job]\nkind=internal\nPilotDiameter=0,5\nBoringBarDiameter=10\nBoringBarReach=90\n"
                 "WallClearance=0.2\n",
                 [](auto& i) {
                     return i.Job == BoreOptions{JobKind::Internal, "0,5", "10", "90", "0.2"};
                 }},
        ReadCase{"an unknown job kind is a shank", "[Job]\nKind=Bore\n",
                 [](auto& i) { return i.Job == BoreOptions{}; }}),
    NameFromDescription());

TEST(WriteSettingsTest, FirstStartWritesEveryKeyInTableOrder)
{
    EXPECT_EQ(WriteSettingsText("", ProgramInputs{}),
              "[Quillbrook]\nNumberLines=0\nLineNumberIncrement=10\nHideComments=0\nUnits=0\nMeasurementMode=0\n"
              "FeedRateMode=0\nTaperSize=0\nWaypoint=0\nWaypointX=0.0\nWaypointZ=0.0\nStartpointX=0.0\n"
              "StartpointZ=0.0\nClearanceX=1.0\nClearanceZ=1.0\nFaced=0\nFaceZ=-1.0\nCylinder=0\nCylinderX=18.5\n"
              "CylinderZ=5\nFeedrate=1\nRoughingDOC=0.5\nFinishDOC=0.05\nNumberofHeaderLines=0\n"
              "NumberofFooterLines=0\n\n[Machine]\nController=LinuxCNC\nProgramNumber=1000\nRearToolpost=0\n\n[Tool]\n"
              "NoseRadius=0\nTipOrientation=3\nCompensation=None\nGaugeStandOff=0\nFinishingOnly=0\n\n[Program]\n"
              "Frame=0\nTool=1\nOffset=1\nCuttingEdge=1\nSpindle=Forward\nSpeedMode=Rpm\nSpeed=800\nMaxRpm="
              "2000\nCoolant=1\nDwell=2\n"
              "EndX=\nEndZ=\nEnd=Position\n\n[Job]\nKind=External\nPilotDiameter=16\nBoringBarDiameter="
              "12\nBoringBarReach=100\n"
              "WallClearance=1\n\n[Roughing]\nPasses=Part\n\n[Correction]\nMeasuredZ1=\nMeasuredD1=\nMeasuredZ2=\n"
              "MeasuredD2=\n\n[Setup]\nOverallLength=\n");
}

TEST(WriteSettingsTest, WritesEachKeyWhereItStandsAndKeepsEverythingElse)
{
    const std::string existing = "; kept comment\r\n[Window]\r\nLeft=10\r\n\r\n[quillbrook]\r\nStartpointX=99\r\n"
                                 "Unknown=1\r\nHeaderLine5=old\r\n\r\n[Machine]\r\nSpindle=ER32\r\n"
                                 "[Zeta]\r\nKey=value ; not a comment\r\n";
    ProgramInputs inputs;
    inputs.HeaderLines = {"G0"};
    const std::string written = WriteSettingsText(existing, inputs);
    EXPECT_TRUE(written.starts_with("; kept comment\r\n[Window]\r\nLeft=10\r\n\r\n[quillbrook]\r\n"
                                    "StartpointX=0.0\r\nUnknown=1\r\nNumberLines=0\r\n"))
        << written;
    EXPECT_NE(written.find("[Zeta]\r\nKey=value ; not a comment\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("[Machine]\r\nSpindle=ER32\r\nController=LinuxCNC\r\n"), std::string::npos)
        << "keys this tool does not know are kept: " << written;
    EXPECT_EQ(written.find("HeaderLine5"), std::string::npos) << "a line past the count goes: " << written;
    EXPECT_NE(written.find("NumberofHeaderLines=1\r\nHeaderLine0=G0\r\nNumberofFooterLines=0\r\n"), std::string::npos)
        << written;
    EXPECT_EQ(ReadSettingsText(written).HeaderLines, inputs.HeaderLines);
}

// A crash can leave NUL bytes or half a line in the file: the keys after
// them are still read, and the damage is kept as it is, with nothing else
// lost, when the file is written again.
TEST(WriteSettingsTest, ADamagedFileLosesNothingElse)
{
    using namespace std::string_literals;
    const std::string existing =
        "[Quillbrook]\nStartpointX=31\n\0\0\0garbage\xff\nFeedrate=77\n[Toolpath]\nRapidRate=3000\n[Mine]\nKept=yes\n"s;
    ProgramInputs inputs = ReadSettingsText(existing);
    EXPECT_EQ(inputs.StartpointX, "31");
    EXPECT_EQ(inputs.Feedrate, "77") << "read past the NUL bytes";
    inputs.Feedrate = "78";
    const std::string written = WriteSettingsText(existing, inputs);
    EXPECT_NE(written.find("\0\0\0garbage\xff\nFeedrate=78\n"s), std::string::npos);
    EXPECT_NE(written.find("[Toolpath]\nRapidRate=3000\n"), std::string::npos);
    EXPECT_NE(written.find("[Mine]\nKept=yes\n"), std::string::npos);
}

// Two windows open at once: each writes only what it changed over the file
// as it is now, so neither loses the other's change.
TEST(WriteSettingsTest, TwoWindowsEachWriteOnlyWhatTheyChanged)
{
    const std::string start = WriteSettingsText("", ProgramInputs{});
    const ProgramInputs loaded = ReadSettingsText(start);
    const std::vector<IniValue> before = SettingsValues(loaded);
    ProgramInputs first = loaded;
    first.StartpointX = "40";
    ProgramInputs second = loaded;
    second.Feedrate = "90";
    second.FooterLines = {"M5", "M30"};
    const std::string afterFirst = MergeSettingsText(start, before, SettingsValues(first));
    const std::string afterBoth = MergeSettingsText(afterFirst, before, SettingsValues(second));
    const ProgramInputs read = ReadSettingsText(afterBoth);
    EXPECT_EQ(read.StartpointX, "40");
    EXPECT_EQ(read.Feedrate, "90");
    EXPECT_EQ(read.FooterLines, second.FooterLines);
    // The footer shrinks again: its line keys past the count go.
    ProgramInputs shorter = read;
    shorter.FooterLines = {"M30"};
    const std::string afterShorter = MergeSettingsText(afterBoth, SettingsValues(read), SettingsValues(shorter));
    EXPECT_EQ(afterShorter.find("FooterLine1"), std::string::npos) << afterShorter;
    EXPECT_EQ(ReadSettingsText(afterShorter).FooterLines, shorter.FooterLines);
}

// A damaged count is no reason to write thousands of empty lines back.
TEST(ReadSettingsTest, ACountNoHeaderHasTakesTheLinesThereAre)
{
    const ProgramInputs inputs =
        ReadSettingsText("[Quillbrook]\nNumberofHeaderLines=2147483647\nHeaderLine0=T0101\nHeaderLine1=M3 S800\n");
    EXPECT_EQ(inputs.HeaderLines, (std::vector<std::string>{"T0101", "M3 S800"}));
    EXPECT_EQ(ReadSettingsText("[Quillbrook]\nNumberofFooterLines=3\nFooterLine0=M30\n").FooterLines,
              (std::vector<std::string>{"M30", " ", " "}))
        << "a count a file may hold keeps the blank line of a missing key";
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

namespace tapergcode {

namespace {

// Every value read otherwise than it is written is named with the value
// used, so a damaged or hand-edited file never changes a program silently.
TEST(LoadSettingsFileTest, EverySettingReadOtherwiseIsNamedWithTheValueUsed)
{
    ScratchFolder folder;
    const auto path = folder.Write("Data.ini", "[Quillbrook]\nUnits=-7\nFaced=yes\nNumberofHeaderLines=2147483647\n"
                                               "HeaderLine0=T0101\n[Machine]\nController=garbage\n"
                                               "OneAxisRapids=2\nProgramNumber=123456\n[Toolpath]\n"
                                               "ViewWidth=99999\n");
    const SettingsLoadResult loaded = LoadSettingsFile(path);
    const std::vector<std::string> expected = {
        "[Quillbrook] Units=-7: no choice: neither is ticked",
        "[Quillbrook] Faced=yes: not a whole number: 0 is used",
        "[Quillbrook] NumberofHeaderLines=2147483647: more lines than any text has: the 1 the file holds are used",
        "[Machine] Controller=garbage: no controller of that name: LinuxCNC is used",
        "[Machine] OneAxisRapids=2: neither 0 nor 1: rapids move as the controller moves them",
        "[Machine] ProgramNumber=123456: no program number from 1 to 9999: 1000 is used",
        "[Toolpath] ViewWidth=99999: no panel width from 0 to 10000 pixels: the panel's own width is used",
    };
    EXPECT_EQ(loaded.Notes, expected);
    EXPECT_TRUE(LoadSettingsFile(folder.Write("clean.ini", WriteSettingsText("", ProgramInputs{}))).Notes.empty());
}

} // namespace

} // namespace tapergcode
