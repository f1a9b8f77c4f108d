// The [Tool] section of Data.ini: the insert's nose radius, its tip, how
// the radius is compensated, and a gauge fit.
#include "generator/NoseGeometry.h"
#include "settings/IniText.h"
#include "text/WholeNumber.h"

namespace tapergcode {

namespace {

constexpr const char* ToolSection = "Tool";
constexpr const char* NoseRadiusKey = "NoseRadius";
constexpr const char* TipKey = "TipOrientation";
constexpr const char* CompensationKey = "Compensation";
constexpr const char* GaugeStandOffKey = "GaugeStandOff";
constexpr const char* FinishingOnlyKey = "FinishingOnly";

} // namespace

void ReadToolSection(const CSimpleIniA& ini, ToolOptions& tool, SettingsNotes* notes)
{
    const auto note = [&](const char* key, const char* value, const std::string& why) {
        if (notes) {
            notes->push_back(SettingNote(ToolSection, key, value, why));
        }
    };
    // The numbers are read by the number table (SettingsStore).
    if (const char* tip = ini.GetValue(ToolSection, TipKey, nullptr)) {
        if (const auto number = ReadWholeNumber(tip); number && ToolOptions::IsTipOrientation(*number)) {
            tool.TipOrientation = *number;
        } else {
            note(TipKey, tip, "no tip number from 1 to 9: 3 is used");
        }
    }
    if (const char* compensation = ini.GetValue(ToolSection, CompensationKey, nullptr)) {
        if (const auto known = CompensationFromName(compensation)) {
            tool.Compensation = *known;
        } else {
            note(CompensationKey, compensation, "neither None, Path nor Control: None is used");
        }
    }
    if (const char* only = ini.GetValue(ToolSection, FinishingOnlyKey, nullptr)) {
        if (const auto flag = ReadWholeNumber(only); flag && (*flag == 0 || *flag == 1)) {
            tool.FinishingOnly = *flag == 1;
        } else {
            note(FinishingOnlyKey, only, "neither 0 nor 1: the whole program is written");
        }
    }
}

void AddToolValues(std::vector<IniValue>& values, const ToolOptions& tool)
{
    values.push_back({ToolSection, NoseRadiusKey, tool.NoseRadius});
    values.push_back({ToolSection, TipKey, std::to_string(tool.TipOrientation)});
    values.push_back({ToolSection, CompensationKey, CompensationName(tool.Compensation)});
    values.push_back({ToolSection, GaugeStandOffKey, tool.GaugeStandOff});
    values.push_back({ToolSection, FinishingOnlyKey, tool.FinishingOnly ? "1" : "0"});
}

} // namespace tapergcode
