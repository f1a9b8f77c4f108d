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

ToolpathSettings ReadToolpathSettings(const CSimpleIniA& ini)
{
    ToolpathSettings settings;
    settings.RapidRate = ini.GetValue(ToolpathSection, RapidRateKey, settings.RapidRate.c_str());
    const auto number = [&](const char* key) { return Number(ini, ToolpathSection, key); };
    if (const auto shown = number(ViewShownKey)) {
        settings.ViewShown = *shown != 0;
    }
    if (const auto width = number(ViewWidthKey); width && *width >= 0 && *width <= MostViewWidth) {
        settings.ViewWidth = *width;
    }
    if (const auto stretch = number(StretchXKey)) {
        settings.StretchX = *stretch != 0;
    }
    settings.RapidRateX = ini.GetValue(ToolpathSection, RapidRateXKey, "");
    settings.RapidRateZ = ini.GetValue(ToolpathSection, RapidRateZKey, "");
    return settings;
}

void PutToolpathSettings(CSimpleIniA& ini, const ToolpathSettings& settings)
{
    ini.Delete(ToolpathSection, nullptr);
    ini.SetValue(ToolpathSection, RapidRateKey, StoredForm(settings.RapidRate).c_str());
    ini.SetValue(ToolpathSection, ViewShownKey, settings.ViewShown ? "1" : "0");
    ini.SetValue(ToolpathSection, ViewWidthKey, std::to_string(settings.ViewWidth).c_str());
    ini.SetValue(ToolpathSection, StretchXKey, settings.StretchX ? "1" : "0");
    // Written only once given, so a file without them stays as it was.
    for (const auto& [key, value] :
         {std::pair{RapidRateXKey, &settings.RapidRateX}, {RapidRateZKey, &settings.RapidRateZ}}) {
        if (!value->empty()) {
            ini.SetValue(ToolpathSection, key, StoredForm(*value).c_str());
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

void PutWindowPlacement(CSimpleIniA& ini, const WindowPlacement& placement)
{
    ini.Delete(PlacementSection, nullptr);
    ini.SetValue(PlacementSection, "Left", std::to_string(placement.Left).c_str());
    ini.SetValue(PlacementSection, "Top", std::to_string(placement.Top).c_str());
    ini.SetValue(PlacementSection, "Width", std::to_string(placement.Width).c_str());
    ini.SetValue(PlacementSection, "Height", std::to_string(placement.Height).c_str());
    ini.SetValue(PlacementSection, "Maximized", placement.Maximized ? "1" : "0");
}

} // namespace tapergcode
