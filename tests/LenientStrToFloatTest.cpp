#include "text/LenientStrToFloat.h"
#include "CaseNames.h"

#include <gtest/gtest.h>

namespace tapergcode {

namespace {

struct ReadCase {
    const char* Text;
    const char* Separator;
    double Expected;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << testing::PrintToString(std::string(c.Text)) << " with " << c.Separator;
}

class LenientStrToFloatTest : public testing::TestWithParam<ReadCase> {};

constexpr double Default = -7.25;

TEST_P(LenientStrToFloatTest, ReadsOrFallsBack)
{
    const ReadCase& c = GetParam();
    EXPECT_DOUBLE_EQ(LenientStrToFloat(c.Text, Default, c.Separator), c.Expected)
        << "text \"" << c.Text << "\" with separator \"" << c.Separator << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LenientStrToFloatTest,
    testing::Values(
        // Plain numbers, with blanks, signs, exponents and a separator anywhere.
        ReadCase{"12.5", ".", 12.5}, ReadCase{"  -3 ", ".", -3}, ReadCase{"+.5e1", ".", 5}, ReadCase{"5.", ".", 5},
        ReadCase{".", ".", 0}, ReadCase{"1E-2", ".", 0.01},
        // Empty text is the default; blanks alone are not empty but still read nothing.
        ReadCase{"", ".", Default}, ReadCase{" ", ".", Default},
        // Foreign characters are dropped on the second try.
        ReadCase{"12.5mm", ".", 12.5}, ReadCase{"12mm", ".", 12}, ReadCase{"1,5", ".", 15},
        ReadCase{"abc", ".", Default}, ReadCase{"-", ".", Default}, ReadCase{"1.2.3", ".", Default},
        // An exponent needs a digit.
        ReadCase{"1e", ".", Default}, ReadCase{"2e+", ".", Default},
        // A blank is the space character only.
        ReadCase{"\t4", ".", 4},
        // Beyond a double's range: too large does not read, too small is 0.
        ReadCase{"1e400", ".", Default}, ReadCase{"-1e400", ".", Default}, ReadCase{"1e-400", ".", 0},
        // A decimal comma in the regional settings.
        ReadCase{"1,5", ",", 1.5}, ReadCase{"-0,05", ",", -0.05}, ReadCase{"1.5", ",", Default},
        // The regional separator survives the dropping of foreign characters.
        ReadCase{"12,5mm", ",", 12.5},
        ReadCase{"12\xD9\xAB"
                 "5 mm",
                 "\xD9\xAB", 12.5}),
    [](const auto& test) {
        return CaseName(std::string(test.param.Text) + " with " + test.param.Separator, test.index);
    });

} // namespace

} // namespace tapergcode
