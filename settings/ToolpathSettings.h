#pragma once

#include <string>
#include <string_view>

// The toolpath view's own settings, kept in a section of Data.ini apart from
// the generator's inputs, whose section stays exactly as it is.
inline constexpr const char* ToolpathSection = "Toolpath";

struct ToolpathSettings {
    // mm/min, the rate rapids are estimated at; read like the other edit
    // texts, so "" or "abc" falls back to the default.
    std::string RapidRate = "5000";
    bool ViewShown = true;  // the panel is open
    int ViewWidth = 0;      // the panel's width in pixels; 0 for its own choice
    bool StretchX = false;  // X drawn stretched to fill the view

    bool operator==(const ToolpathSettings&) const = default;
};

ToolpathSettings ReadToolpathSettings(std::string_view iniText);
