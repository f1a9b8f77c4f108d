// The bytes of Data.ini and of job files that the operator or another tool
// wrote: kept where nothing asks to change them, read in the file's own
// encoding, and named where they are read otherwise than they may be meant.
#include "CaseNames.h"
#include "TestFiles.h"
#include "settings/SettingsStore.h"
#include "text/TextDecoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tapergcode {

namespace {

using namespace std::string_literals;

// A NUL or a lone CR ends a line for the reader: writing the key before it
// replaces that key's value and nothing after it on the same physical line.
TEST(SettingsBytesTest, AValueEndedByANulOrALoneCrIsReplacedAloneTheRestOfTheLineKept)
{
    for (const std::string& separator : {"\0"s, "\r"s}) {
        const std::string rest = "[Other]" + separator + "keep=1" + separator + "; my note\n";
        const std::string existing = "[Quillbrook]\nFeedrate=100" + separator + rest + "StartpointX=30\n";
        const ProgramInputs inputs = ReadSettingsText(existing);
        ASSERT_EQ(inputs.Feedrate, "100");
        ProgramInputs changed = inputs;
        changed.Feedrate = "78";

        const std::string merged = MergeSettingsText(existing, SettingsValues(inputs), SettingsValues(changed));
        EXPECT_EQ(merged, "[Quillbrook]\nFeedrate=78" + separator + rest + "StartpointX=30\n");
        // Writing every key adds the missing ones after the last of the
        // section, right after the NUL or CR: the rest still follows whole.
        const std::string written = WriteSettingsText(existing, changed);
        EXPECT_NE(written.find("Feedrate=78" + separator), std::string::npos) << written;
        EXPECT_NE(written.find(rest), std::string::npos) << written;
        EXPECT_EQ(ReadSettingsText(written).Feedrate, "78");
    }
}

// A file saved as UTF-16 (or UTF-8 with a mark) is read as its mark says and
// written back in the same encoding, its untouched lines as they were.
TEST(SettingsBytesTest, AUtf16FileIsReadAndWrittenBackInItsOwnEncoding)
{
    const std::string text = "; the lathe by the door\r\n[Quillbrook]\r\nStartpointX=31\r\nFeedrate=77\r\n[Mine]\r\n"
                             "Name=Kegel \xC3\x84\r\n";
    for (const TextEncoding encoding :
         {TextEncoding::Utf8WithMark, TextEncoding::Utf16LittleEndian, TextEncoding::Utf16BigEndian}) {
        const std::string bytes = EncodedAs(text, encoding);
        ScratchFolder folder;
        const SettingsLoadResult loaded = LoadSettingsFile(folder.Write("Data.ini", bytes));
        EXPECT_EQ(loaded.Inputs.StartpointX, "31");
        EXPECT_EQ(loaded.Inputs.Feedrate, "77");

        ProgramInputs changed = loaded.Inputs;
        changed.Feedrate = "78";
        const std::string merged = MergeSettingsText(bytes, SettingsValues(loaded.Inputs), SettingsValues(changed));
        ASSERT_EQ(EncodingOf(merged), encoding);
        std::string expected = text;
        expected.replace(expected.find("Feedrate=77"), 11, "Feedrate=78");
        EXPECT_EQ(TextForEditing(merged, encoding), expected);
        EXPECT_EQ(EncodingOf(WriteSettingsText(bytes, changed)), encoding);
    }
}

// What an INI reader reads otherwise than a person may mean is named, with
// its line and the value used.
struct ShapeCase {
    std::string Description;
    std::string Text;
    std::string Note; // a part of the one note expected
};

void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.Description;
}

class IniShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(IniShapeTest, IsNamed)
{
    const ShapeCase& c = GetParam();
    ScratchFolder folder;
    const SettingsLoadResult loaded = LoadSettingsFile(folder.Write("Data.ini", c.Text));
    const auto named = std::count_if(loaded.Notes.begin(), loaded.Notes.end(),
                                     [&](const std::string& note) { return note.find(c.Note) != std::string::npos; });
    EXPECT_EQ(named, 1) << testing::PrintToString(loaded.Notes);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsBytes, IniShapeTest,
    testing::Values(
        ShapeCase{"a key before any section", "StartpointX=40\n[Quillbrook]\nFeedrate=5\n",
                  "line 1: StartpointX=40 stands before any section: it is not read"},
        ShapeCase{"an unclosed section", "[Quillbrook\nStartpointX=30\n", "line 1: [Quillbrook has no closing ']'"},
        ShapeCase{"a key given twice", "[Quillbrook]\nStartpointX=40\nStartpointX=50\n",
                  "line 3: StartpointX is given again (first on line 2): the last, \"50\", is used"},
        ShapeCase{"a section given twice", "[Quillbrook]\nFeedrate=5\n[Other]\n[Quillbrook]\nStartpointX=60\n",
                  "line 4: [Quillbrook] stands again (first on line 1)"},
        ShapeCase{"a NUL inside a value", "[Quillbrook]\nStartpointX=3\0"s + "0\n",
                  "line 2: a NUL byte ends StartpointX's value: \"3\" is used"}),
    NameFromDescription());

TEST(SettingsBytesTest, AWellFormedFileHasNoShapeNotes)
{
    EXPECT_TRUE(IniShapeNotes(WriteSettingsText("", ProgramInputs{})).empty());
}

} // namespace

} // namespace tapergcode
