// The [Roughing] section of Data.ini: how the roughing passes are spaced.
#include "generator/RoughingPlan.h"
#include "settings/IniText.h"

namespace tapergcode {

namespace {

constexpr const char* RoughingSection = "Roughing";
constexpr const char* PassesKey = "Passes";

} // namespace

void ReadRoughingSection(const CSimpleIniA& ini, RoughingPasses& passes, SettingsNotes* notes)
{
    if (const char* text = ini.GetValue(RoughingSection, PassesKey, nullptr)) {
        if (const auto known = RoughingPassesFromName(text)) {
            passes = *known;
        } else if (notes) {
            notes->push_back(SettingNote(RoughingSection, PassesKey, text, "neither Part nor Even: Part is used"));
        }
    }
}

void AddRoughingValues(std::vector<IniValue>& values, RoughingPasses passes)
{
    values.push_back({RoughingSection, PassesKey, RoughingPassesName(passes)});
}

} // namespace tapergcode
