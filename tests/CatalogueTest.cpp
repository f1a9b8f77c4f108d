#include "CaseNames.h"
#include "TestFiles.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/FieldSplit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tapergcode {

namespace {

TEST(FieldSplitTest, FieldBeforeSkipsLeadingDelimitersAndTextAfterDoesNot)
{
    EXPECT_EQ(FieldBefore("a,b,", ','), "a");
    EXPECT_EQ(FieldBefore(",,b,c", ','), "b");
    EXPECT_EQ(FieldBefore("abc", ','), "") << "no delimiter left: empty, not the rest";
    EXPECT_EQ(FieldBefore("", ','), "");
    EXPECT_EQ(TextAfter("a,b,", ','), "b,");
    EXPECT_EQ(TextAfter(",b,", ','), "b,");
    EXPECT_EQ(TextAfter("abc", ','), "abc") << "no delimiter: the text unchanged";
}

struct RecordCase {
    const char* Line;
    const char* Name;
    double Length;
    double SmallDiameter;
    double LargeDiameter;
};

void PrintTo(const RecordCase& c, std::ostream* os)
{
    *os << c.Line;
}

class CatalogueRecordTest : public testing::TestWithParam<RecordCase> {};

TEST_P(CatalogueRecordTest, GivesTheEntry)
{
    const RecordCase& c = GetParam();
    const taper entry = ParseCatalogueRecord(c.Line);
    EXPECT_EQ(entry.Name, c.Name);
    EXPECT_NEAR(entry.Length, c.Length, 1e-9);
    EXPECT_NEAR(entry.SmallDiameter, c.SmallDiameter, 1e-9);
    EXPECT_NEAR(entry.LargeDiameter, c.LargeDiameter, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Lines, CatalogueRecordTest,
                         testing::Values(RecordCase{"MT 2,mm,75,14.5,17.78", "MT 2", 75, 14.5, 17.78},
                                         RecordCase{"MT 2,in,2.95,0.572,0.7", "MT 2", 74.93, 14.5288, 17.78},
                                         RecordCase{"MT 2,mm ,2.95,0.572,0.7", "MT 2", 74.93, 14.5288, 17.78},
                                         RecordCase{"MT 2,MM,75,14.5,17.78", "MT 2", 75, 14.5, 17.78},
                                         RecordCase{"Custom,mm", "Custom", 84, 19.86019, 24.07615},
                                         RecordCase{"Custom", "Custom", 2133.6, 504.448826, 611.53421},
                                         RecordCase{"A,mm,,10,12", "A", 10, 10, 12},
                                         RecordCase{",mm,84,20,24", "mm", 84, 20, 24},
                                         RecordCase{"A;mm;84;20;24", "A;mm;84;20;24", 2133.6, 504.448826, 611.53421},
                                         RecordCase{"", "", 2133.6, 504.448826, 611.53421},
                                         RecordCase{" ", " ", 2133.6, 504.448826, 611.53421},
                                         RecordCase{" #x,mm,1,2,3", " #x", 1, 2, 3},
                                         RecordCase{"B,mm,12.5mm,abc,-,extra,fields", "B", 12.5, 19.86019, 24.07615}),
                         [](const auto& test) { return CaseName(test.param.Line, test.index); });

TEST(CatalogueTest, CommentLinesAreSkippedAndTheBuiltInEntryGoes)
{
    const TaperCatalogue tapers = ReadCatalogueBytes("# Morse\nMT 1,mm,1,2,3\n#\nMT 2,mm,4,5,6\n", "Tapers.csv").Tapers;
    ASSERT_EQ(tapers.Count(), 2);
    EXPECT_EQ(tapers.At(0).Name, "MT 1");
    EXPECT_EQ(tapers.At(1).Name, "MT 2");
}

TEST(CatalogueTest, EntryAccessIsBoundsChecked)
{
    const TaperCatalogue tapers = ReadCatalogueBytes("# only comments\n", "Tapers.csv").Tapers;
    EXPECT_EQ(tapers.Count(), 0);
    EXPECT_THROW(tapers.At(0), TaperIndexError);
    const TaperCatalogue builtIn = TaperCatalogue::WithBuiltInEntry();
    EXPECT_THROW(builtIn.At(-1), TaperIndexError);
    EXPECT_THROW(builtIn.At(1), TaperIndexError);
    EXPECT_EQ(builtIn.At(0).Name, "MT3 Taper Definition File Missing");
}

TEST(CatalogueTest, StoredSelectionOutsideTheListSelectsTheFirstTaper)
{
    EXPECT_EQ(SelectableTaperIndex(3, 8), 3);
    EXPECT_EQ(SelectableTaperIndex(3, 1), 0);
    EXPECT_EQ(SelectableTaperIndex(-1, 2), 0);
    EXPECT_EQ(SelectableTaperIndex(0, 0), -1);
}

struct EncodingCase {
    const char* Description;
    std::string Bytes;
    std::string Name;
};

void PrintTo(const EncodingCase& c, std::ostream* os)
{
    *os << c.Description;
}

class CatalogueEncodingTest : public testing::TestWithParam<EncodingCase> {};

TEST_P(CatalogueEncodingTest, ReadsTheNames)
{
    ScratchFolder folder;
    const CatalogueLoadResult loaded = LoadCatalogueFile(folder.Write("Tapers.csv", GetParam().Bytes));
    ASSERT_FALSE(loaded.Error);
    ASSERT_EQ(loaded.Tapers.Count(), 2) << GetParam().Description;
    EXPECT_EQ(loaded.Tapers.At(0).Name, GetParam().Name) << GetParam().Description;
    EXPECT_EQ(loaded.Tapers.At(1).Name, "B");
    EXPECT_DOUBLE_EQ(loaded.Tapers.At(0).LargeDiameter, 12.5);
}

template <std::size_t Size> std::string Bytes(const char (&literal)[Size])
{
    return std::string(literal, Size - 1);
}

const std::string Utf16LeBytes = Bytes("\xFF\xFE"
                                       "D\0\xFC\0,\0m\0m\0,\0\x31\0,\0\x32\0,\0\x31\0\x32\0.\0\x35\0\r\0\n\0B\0");
const std::string Utf16BeBytes = Bytes("\xFE\xFF"
                                       "\0D\0\xFC\0,\0m\0m\0,\0\x31\0,\0\x32\0,\0\x31\0\x32\0.\0\x35\0\n\0B");

INSTANTIATE_TEST_SUITE_P(Encodings, CatalogueEncodingTest,
                         testing::Values(EncodingCase{"UTF-8 without mark", "D\xC3\xBC,mm,1,2,12.5\nB", "D\xC3\xBC"},
                                         EncodingCase{"UTF-8 with mark",
                                                      "\xEF\xBB\xBF"
                                                      "D\xC3\xBC,mm,1,2,12.5\r\nB\r\n",
                                                      "D\xC3\xBC"},
                                         EncodingCase{"Latin-1 bytes", "D\xFC,mm,1,2,12.5\rB", "D\xC3\xBC"},
                                         EncodingCase{"UTF-16 little-endian", Utf16LeBytes, "D\xC3\xBC"},
                                         EncodingCase{"UTF-16 big-endian", Utf16BeBytes, "D\xC3\xBC"}),
                         NameFromDescription());

TEST(CatalogueFileTest, MissingFileKeepsTheBuiltInEntry)
{
    ScratchFolder folder;
    const CatalogueLoadResult loaded = LoadCatalogueFile(folder.Path() / "Tapers.csv");
    EXPECT_FALSE(loaded.Error);
    ASSERT_EQ(loaded.Tapers.Count(), 1);
    EXPECT_EQ(loaded.Tapers.At(0).Name, "MT3 Taper Definition File Missing");
    EXPECT_DOUBLE_EQ(loaded.Tapers.At(0).SmallDiameter, 19.86019);
}

TEST(CatalogueFileTest, UnreadableFileIsReportedAndKeepsTheBuiltInEntry)
{
    ScratchFolder folder;
    std::filesystem::create_directory(folder.Path() / "Tapers.csv");
    const CatalogueLoadResult loaded = LoadCatalogueFile(folder.Path() / "Tapers.csv");
    ASSERT_TRUE(loaded.Error);
    EXPECT_NE(loaded.Error->find((folder.Path() / "Tapers.csv").string()), std::string::npos) << *loaded.Error;
    EXPECT_NE(loaded.Error->find("Is a directory"), std::string::npos) << *loaded.Error;
    EXPECT_EQ(loaded.Tapers.Count(), 1);
}

TEST(CatalogueFileTest, EmptyFileGivesAnEmptyCatalogue)
{
    ScratchFolder folder;
    EXPECT_EQ(LoadCatalogueFile(folder.Write("Tapers.csv", "")).Tapers.Count(), 0);
}

TEST(CatalogueTest, NumbersThatOverflowInMillimetresAreUnreadable)
{
    const taper entry = ParseCatalogueRecord("x,in,1e308,1,2");
    EXPECT_TRUE(std::isfinite(entry.Length));
    EXPECT_DOUBLE_EQ(entry.Length, BuiltInLength * 25.4) << "the column's default, as for any unreadable number";
    EXPECT_DOUBLE_EQ(entry.SmallDiameter, 25.4);
}

TEST(CatalogueTest, AFileOfEndlessLinesIsReadToTheCapAndSaysSo)
{
    ScratchFolder folder;
    const auto path = folder.Write("Tapers.csv", "#only breaks follow\n" + std::string(30000, '\r'));
    const CatalogueLoadResult result = LoadCatalogueFile(path);
    EXPECT_EQ(result.Tapers.Count(), static_cast<int>(MostCatalogueEntries));
    ASSERT_TRUE(result.Warning);
    EXPECT_NE(result.Warning->find("the rest of the file was not read"), std::string::npos);
    EXPECT_FALSE(result.Error);
    EXPECT_FALSE(LoadCatalogueFile(folder.Write("Small.csv", "a,mm,1,1,2\n")).Warning);
}

} // namespace

} // namespace tapergcode
