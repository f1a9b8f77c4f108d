#include "ToolpathSettings.h"

#include "IniText.h"

namespace {

constexpr const char* RapidRateKey = "RapidRate";
constexpr const char* ViewShownKey = "ViewShown";
constexpr const char* ViewWidthKey = "ViewWidth";
constexpr const char* StretchXKey = "StretchX";

// The widest panel worth restoring; anything larger is a damaged file.
constexpr int MostViewWidth = 10000;

} // namespace

ToolpathSettings ReadToolpathSettings(std::string_view iniText)
{
    CSimpleIniA ini;
    ConfigureIni(ini, iniText);
    ToolpathSettings settings;
    settings.RapidRate = ini.GetValue(ToolpathSection, RapidRateKey, settings.RapidRate.c_str());
    const auto number = [&](const char* key) {
        const char* value = ini.GetValue(ToolpathSection, key, nullptr);
        return value ? WholeNumber(value) : std::nullopt;
    };
    if (const auto shown = number(ViewShownKey)) {
        settings.ViewShown = *shown != 0;
    }
    if (const auto width = number(ViewWidthKey); width && *width >= 0 && *width <= MostViewWidth) {
        settings.ViewWidth = *width;
    }
    if (const auto stretch = number(StretchXKey)) {
        settings.StretchX = *stretch != 0;
    }
    return settings;
}

void PutToolpathSettings(CSimpleIniA& ini, const ToolpathSettings& settings)
{
    ini.Delete(ToolpathSection, nullptr);
    ini.SetValue(ToolpathSection, RapidRateKey, StoredForm(settings.RapidRate).c_str());
    ini.SetValue(ToolpathSection, ViewShownKey, settings.ViewShown ? "1" : "0");
    ini.SetValue(ToolpathSection, ViewWidthKey, std::to_string(settings.ViewWidth).c_str());
    ini.SetValue(ToolpathSection, StretchXKey, settings.StretchX ? "1" : "0");
}
