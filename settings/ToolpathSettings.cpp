#include "settings/ToolpathSettings.h"

#include "settings/IniText.h"

#include <utility>

namespace tapergcode {

namespace {

constexpr const char* RapidRateKey = "RapidRate";
constexpr const char* ViewShownKey = "ViewShown";
constexpr const char* ViewWidthKey = "ViewWidth";
constexpr const char* StretchXKey = "StretchX";
constexpr const char* RapidRateXKey = "RapidRateX";
constexpr const char* RapidRateZKey = "RapidRateZ";

// The widest panel or window worth restoring; anything larger is a damaged file.
constexpr int MostViewWidth = 10000;
constexpr int MostWindowSide = 20000;
constexpr int LeastWindowSide = 100;

std::optional<int> Number(const CSimpleIniA& ini, const char* section, const char* key)
{
    const char* value = ini.GetValue(section, key, nullptr);
    return value ? ReadWholeNumber(value) : std::nullopt;
}

} // namespace

ToolpathSettings ReadToolpathSettings(const CSimpleIniA& ini, SettingsNotes* notes)
{
    ToolpathSettings settings;
    settings.RapidRate = ini.GetValue(ToolpathSection, RapidRateKey, settings.RapidRate.c_str());
    const auto number = [&](const char* key) { return Number(ini, ToolpathSection, key); };
    if (const auto shown = number(ViewShownKey)) {
        settings.ViewShown = *shown != 0;
    }
    if (const auto width = number(ViewWidthKey); width && *width >= 0 && *width <= MostViewWidth) {
        settings.ViewWidth = *width;
    } else if (const char* text = ini.GetValue(ToolpathSection, ViewWidthKey, nullptr); text && notes) {
        notes->push_back(SettingNote(ToolpathSection, ViewWidthKey, text,
                                     "no panel width from 0 to " + std::to_string(MostViewWidth) +
                                         " pixels: the panel's own width is used"));
    }
    if (const auto stretch = number(StretchXKey)) {
        settings.StretchX = *stretch != 0;
    }
    settings.RapidRateX = ini.GetValue(ToolpathSection, RapidRateXKey, "");
    settings.RapidRateZ = ini.GetValue(ToolpathSection, RapidRateZKey, "");
    return settings;
}

void AddToolpathValues(std::vector<IniValue>& values, const ToolpathSettings& settings)
{
    const auto add = [&](const char* key, std::string value) {
        values.push_back({ToolpathSection, key, std::move(value)});
    };
    add(RapidRateKey, StoredForm(settings.RapidRate));
    add(ViewShownKey, settings.ViewShown ? "1" : "0");
    add(ViewWidthKey, std::to_string(settings.ViewWidth));
    add(StretchXKey, settings.StretchX ? "1" : "0");
    // Written only once given, so a file without them stays as it was.
    for (const auto& [key, value] :
         {std::pair{RapidRateXKey, &settings.RapidRateX}, {RapidRateZKey, &settings.RapidRateZ}}) {
        if (!value->empty()) {
            add(key, StoredForm(*value));
        }
    }
}

std::optional<WindowPlacement> ReadWindowPlacement(const CSimpleIniA& ini)
{
    const auto left = Number(ini, PlacementSection, "Left");
    const auto top = Number(ini, PlacementSection, "Top");
    const auto width = Number(ini, PlacementSection, "Width");
    const auto height = Number(ini, PlacementSection, "Height");
    const auto sideFits = [](const std::optional<int>& side) {
        return side && *side >= LeastWindowSide && *side <= MostWindowSide;
    };
    if (!left || !top || !sideFits(width) || !sideFits(height)) {
        return std::nullopt;
    }
    return WindowPlacement{*left, *top, *width, *height, Number(ini, PlacementSection, "Maximized").value_or(0) != 0};
}

void AddPlacementValues(std::vector<IniValue>& values, const WindowPlacement& placement)
{
    const auto add = [&](const char* key, int value) {
        values.push_back({PlacementSection, key, std::to_string(value)});
    };
    add("Left", placement.Left);
    add("Top", placement.Top);
    add("Width", placement.Width);
    add("Height", placement.Height);
    add("Maximized", placement.Maximized ? 1 : 0);
}

} // namespace tapergcode
