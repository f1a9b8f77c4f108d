#include "catalogue/CatalogueLoader.h"

#include <gtest/gtest.h>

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
    ASSERT_EQ(loaded.Tapers.Count(), static_cast<int>(StandardRatios.size()));
    for (const taper& entry : loaded.Tapers.Entries()) {
        const auto standard = StandardRatios.find(entry.Name);
        ASSERT_NE(standard, StandardRatios.end()) << entry.Name;
        const double ratio = (entry.LargeDiameter - entry.SmallDiameter) / entry.Length;
        // Brown & Sharpe sizes vary between 0.5010 and 0.5033 in per foot.
        const double tolerance = entry.Name.starts_with("B&S") ? 0.003 : 0.0005;
        EXPECT_NEAR(ratio / standard->second, 1.0, tolerance) << entry.Name;
        EXPECT_GT(entry.SmallDiameter, 0) << entry.Name;
    }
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
