#include "generator/NumberFormat.h"
#include "CaseNames.h"
#include "ReferenceNumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace tapergcode {

namespace {

struct FormatCase {
    NumberPattern Pattern;
    double Value;
    const char* Expected;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.Expected;
}

class FormatNumberTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, WritesThePatternsText)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.Value, c.Pattern), c.Expected) << "value " << c.Value;
}

using enum NumberPattern;
constexpr double Inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatNumberTest,
    testing::Values(FormatCase{Coordinate, 25, "25.0000"}, FormatCase{Coordinate, -0.05, "-0.0500"},
                    FormatCase{Coordinate, 0.00005, "0.0001"}, FormatCase{Coordinate, 9.99995, "10.0000"},
                    FormatCase{Clearance, 1, "1.00"}, FormatCase{Clearance, 0.125, "0.125"},
                    FormatCase{Clearance, 0.123456, "0.1235"}, FormatCase{Feed, 250, "250"},
                    FormatCase{Feed, 2.5, "2.5"}, FormatCase{Feed, 0.00001, "0"}, FormatCase{Feed, -100, "-100"},
                    FormatCase{Feed, 0.15, "0.15"}, FormatCase{FineCoordinate, 12.065, "12.06500"},
                    // Halves are decided on 18 significant digits and go away from zero.
                    FormatCase{Coordinate, 0.03125, "0.0313"}, FormatCase{Coordinate, -0.03125, "-0.0313"},
                    FormatCase{Coordinate, 1.00005, "1.0001"}, FormatCase{Coordinate, 0.01405, "0.0141"},
                    FormatCase{Coordinate, 0.014049999, "0.0140"},
                    // Zero never carries a sign.
                    FormatCase{Coordinate, -0.00004, "0.0000"}, FormatCase{Coordinate, -0.0, "0.0000"},
                    FormatCase{Feed, -0.00004, "0"},
                    // The integer part is never cut or widened; huge values are written in full.
                    FormatCase{Coordinate, 123456.78912, "123456.7891"}, FormatCase{Coordinate, 0.5, "0.5000"},
                    FormatCase{Coordinate, 1e20, "100000000000000000000.0000"},
                    FormatCase{Feed, -1.5e18, "-1500000000000000000"},
                    FormatCase{Coordinate, 99999.99996, "100000.0000"},
                    // Stored as 99999.99994999999...: below the half, so it stays.
                    FormatCase{Coordinate, 99999.99995, "99999.9999"},
                    // Values the patterns cannot express.
                    FormatCase{Coordinate, std::nan(""), "NAN"}, FormatCase{Coordinate, Inf, "INF"},
                    FormatCase{FineCoordinate, -Inf, "-INF"}),
    [](const auto& test) { return CaseName(test.param.Expected, test.index); });

// The formatter against the printf model it replaced, on values of every
// kind: any bit pattern, every magnitude, typed halves, coordinates, binary
// fractions, halves a few units in the last place off, values at the edges
// of the formatter's short way. (Checked on 20 million values when each way
// was written.)
TEST(FormatNumberTest, WritesWhatThePrintfModelWrites)
{
    std::mt19937_64 random(2026);
    std::uniform_real_distribution<double> unit(0, 1);
    int differing = 0;
    for (int i = 0; i < 200000; ++i) {
        double value = 0;
        switch (i % 8) {
        case 0: {
            const std::uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
            break;
        }
        case 1:
            value = (unit(random) - 0.5) * std::pow(10.0, static_cast<int>(random() % 30) - 10);
            break;
        case 2:
            value =
                (static_cast<double>(random() % 2000000) - 1e6 + 0.5) / std::pow(10.0, static_cast<int>(random() % 7));
            break;
        case 3:
            value = (static_cast<double>(random() % 100000000) - 5e7) / 10000;
            break;
        case 4:
            value = std::ldexp(static_cast<double>(random() % 1000000), static_cast<int>(random() % 200) - 100);
            break;
        case 5: {
            // Halves at 4 or 5 decimals, a few units in the last place off.
            const double power = (random() % 2) ? 1e4 : 1e5;
            value = (static_cast<double>(random() % 4000000000) - 2e9 + 0.5) / power;
            for (int step = static_cast<int>(random() % 7) - 3; step != 0; step += step < 0 ? 1 : -1) {
                value = std::nextafter(value, step < 0 ? -Inf : Inf);
            }
            break;
        }
        case 6: {
            // Around the edge of the near-half band, 1e-6 of a last place.
            const double power = (random() % 2) ? 1e4 : 1e5;
            const double offset = (unit(random) * 3e-6 - 1.5e-6);
            value = (static_cast<double>(random() % 400000000) + 0.5 + offset) / power;
            break;
        }
        default:
            // Around 2^31 units of the last place, where the short way stops.
            value = std::ldexp(1.0 + (unit(random) - 0.5) * 1e-3, 31) / ((random() % 2) ? 1e4 : 1e5);
            break;
        }
        for (const NumberPattern pattern : {Coordinate, Clearance, Feed, FineCoordinate}) {
            const std::string text = FormatNumber(value, pattern);
            if (text != reference::FormatNumber(value, pattern) && ++differing <= 5) {
                ADD_FAILURE() << "value " << std::hexfloat << value << ": " << text << " vs "
                              << reference::FormatNumber(value, pattern);
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(FormatIntegerTest, PlainDecimalWithSign)
{
    EXPECT_EQ(FormatInteger(15), "15");
    EXPECT_EQ(FormatInteger(-6), "-6");
    EXPECT_EQ(FormatInteger(0), "0");
}

} // namespace

} // namespace tapergcode
