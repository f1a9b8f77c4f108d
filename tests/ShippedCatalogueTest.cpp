#include "catalogue/CatalogueLoader.h"
#include "catalogue/SocketPairs.h"
#include "catalogue/TaperFigures.h"
#include "catalogue/Units.h"

#include "CatalogueIndex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace tapergcode {

namespace {

// Diameter change per unit of length on diameter, as each standard gives it
// (taper per foot / 12, or 1:20 for the metric tapers).
const std::map<std::string, double> StandardRatios = {
    {"MT 0", 0.62460 / 12}, {"MT 1", 0.59858 / 12},       {"MT 2", 0.59941 / 12},  {"MT 3", 0.60235 / 12},
    {"MT 4", 0.62326 / 12}, {"MT 5", 0.63151 / 12},       {"MT 6", 0.62565 / 12},  {"MT 7", 0.62400 / 12},
    {"Metric 4", 1.0 / 20}, {"Metric 6", 1.0 / 20},       {"JT 0", 0.59145 / 12},  {"JT 1", 0.92508 / 12},
    {"JT 2", 0.97861 / 12}, {"JT 2 Short", 0.97861 / 12}, {"JT 3", 0.63898 / 12},  {"JT 4", 0.62886 / 12},
    {"JT 5", 0.62010 / 12}, {"JT 6", 0.62292 / 12},       {"JT 33", 0.76194 / 12}, {"B&S 1", 0.502 / 12},
    {"B&S 2", 0.502 / 12},  {"B&S 3", 0.502 / 12},        {"B&S 4", 0.502 / 12},   {"B&S 5", 0.502 / 12},
    {"B&S 6", 0.502 / 12},  {"B&S 7", 0.502 / 12},        {"B&S 8", 0.502 / 12},
};

TEST(ShippedCatalogueTest, EveryEntryHasItsStandardsTaperRatio)
{
    const CatalogueLoadResult loaded = LoadCatalogueFile(SHIPPED_CATALOGUE);
    ASSERT_FALSE(loaded.Error);
    int sockets = 0;
    for (const taper& entry : loaded.Tapers.Entries()) {
        sockets += IsSocketEntry(entry) ? 1 : 0;
    }
    ASSERT_EQ(loaded.Tapers.Count() - sockets, static_cast<int>(StandardRatios.size()));
    for (const taper& entry : loaded.Tapers.Entries()) {
        // A socket has its shank's taper.
        const std::string shank = IsSocketEntry(entry)
                                      ? entry.Name.substr(0, entry.Name.size() - std::string(SocketSuffix).size())
                                      : entry.Name;
        const auto standard = StandardRatios.find(shank);
        ASSERT_NE(standard, StandardRatios.end()) << entry.Name;
        const double ratio = (entry.LargeDiameter - entry.SmallDiameter) / entry.Length;
        // Brown & Sharpe sizes vary between 0.5010 and 0.5033 in per foot.
        const double tolerance = entry.Name.starts_with("B&S") ? 0.003 : 0.0005;
        EXPECT_NEAR(ratio / standard->second, 1.0, tolerance) << entry.Name;
        EXPECT_GT(entry.SmallDiameter, 0) << entry.Name;
    }
}

// The Morse sockets against the standard's table (Machinery's Handbook,
// Morse standard taper shanks and sockets, inches): the diameter at the end
// of the socket A, the depth of the hole H, the taper per foot; the bottom's
// diameter is A less the taper over H. Each pairs with its shank, whose
// gauge line lies where the shank is A across.
TEST(ShippedCatalogueTest, MorseSocketsAreTheStandardsAndPairWithTheirShanks)
{
    struct Socket {
        const char* Name;
        double A, H, PerFoot;
    };
    const Socket table[] = {
        {"MT 0 socket", 0.3561, 2 + 1 / 32.0, 0.62460},  {"MT 1 socket", 0.4750, 2 + 5 / 32.0, 0.59858},
        {"MT 2 socket", 0.7000, 2 + 39 / 64.0, 0.59941}, {"MT 3 socket", 0.9380, 3 + 1 / 4.0, 0.60235},
        {"MT 4 socket", 1.2310, 4 + 1 / 8.0, 0.62326},   {"MT 5 socket", 1.7480, 5 + 1 / 4.0, 0.63151},
        {"MT 6 socket", 2.4940, 7 + 21 / 64.0, 0.62565}, {"MT 7 socket", 3.2700, 10 + 5 / 64.0, 0.62400},
    };
    const TaperCatalogue tapers = LoadCatalogueFile(SHIPPED_CATALOGUE).Tapers;
    for (const Socket& socket : table) {
        const int index = IndexOf(tapers, socket.Name);
        ASSERT_GE(index, 0) << socket.Name;
        const taper& entry = tapers.At(index);
        EXPECT_TRUE(IsSocketEntry(entry));
        EXPECT_NEAR(entry.LargeDiameter / MillimetresPerInch, socket.A, 1e-9) << socket.Name;
        EXPECT_NEAR(entry.Length / MillimetresPerInch, socket.H, 1e-6) << socket.Name;
        EXPECT_NEAR(entry.SmallDiameter / MillimetresPerInch, socket.A - socket.PerFoot / 12 * socket.H, 1e-5)
            << socket.Name;
        const std::optional<int> shank = MateOf(tapers, index);
        ASSERT_TRUE(shank) << socket.Name;
        EXPECT_EQ(MateOf(tapers, *shank), index);
        const std::optional<GaugeLine> gauge = GaugeLineOf(tapers, *shank);
        ASSERT_TRUE(gauge) << socket.Name;
        EXPECT_EQ(gauge->Diameter, entry.LargeDiameter);
        // The shank's catalogue line runs 5 mm past its gauge plane.
        EXPECT_NEAR(gauge->FromLargeEnd, 5.0, 0.05) << socket.Name;
    }
    // An MT 2 shank bored as a socket takes the shank's large end, 18.03 mm,
    // for the mouth the standard makes 17.780 mm.
    EXPECT_NEAR(tapers.At(IndexOf(tapers, "MT 2 socket")).LargeDiameter, 17.780, 1e-9);
    EXPECT_NEAR(tapers.At(IndexOf(tapers, "MT 2")).LargeDiameter, 18.03, 0.001);
}

// The figures for a manual lathe, worked by hand: the top slide at half the
// included angle in degrees, minutes and seconds (rounded once, so 59.6"
// carries), and the tailstock's set-over, (D - d) / 2 x overall / taper.
TEST(SetupFiguresTest, TopSlideAndTailstockSetOverAsWorkedByHand)
{
    struct Angle {
        double Degrees;
        const char* Text;
    };
    for (const Angle& a :
         {Angle{1.4321, "1°25'56\""}, Angle{0, "0°0'0\""}, Angle{2.99999, "3°0'0\""},
          Angle{1.0 + 59.0 / 60 + 59.6 / 3600, "2°0'0\""}, Angle{-0.5, "-0°30'0\""}, Angle{std::nan(""), "-"}}) {
        EXPECT_EQ(DegreesMinutesSeconds(a.Degrees), a.Text) << a.Degrees;
    }
    // 1:20 over 100 mm (5 mm on diameter) on a part 200 mm long: 5 mm.
    EXPECT_DOUBLE_EQ(TailstockSetOver(taper{100, 20, 25, "1:20", false}, 200), 5.0);
    // The MT 3 shank on a 150 mm part: 4.21596 / 2 x 150 / 84.
    const TaperCatalogue tapers = LoadCatalogueFile(SHIPPED_CATALOGUE).Tapers;
    const taper& morse3 = tapers.At(IndexOf(tapers, "MT 3"));
    EXPECT_NEAR(TailstockSetOver(morse3, 150), 3.76425, 1e-5);
    EXPECT_NEAR(FiguresOf(morse3).TopSlideDegrees, 1.43753, 1e-5);
    EXPECT_EQ(DegreesMinutesSeconds(FiguresOf(morse3).TopSlideDegrees), "1°26'15\"");
}

TEST(ShippedCatalogueTest, MorseThreeAgreesWithTheBuiltInEntry)
{
    const TaperCatalogue tapers = LoadCatalogueFile(SHIPPED_CATALOGUE).Tapers;
    EXPECT_EQ(tapers.At(0).Name, "MT 0");
    const taper& morse3 = tapers.At(3);
    EXPECT_EQ(morse3.Name, "MT 3");
    EXPECT_EQ(morse3.Length, BuiltInLength);
    EXPECT_EQ(morse3.SmallDiameter, BuiltInSmallDiameter);
    EXPECT_EQ(morse3.LargeDiameter, BuiltInLargeDiameter);
}

} // namespace

} // namespace tapergcode
