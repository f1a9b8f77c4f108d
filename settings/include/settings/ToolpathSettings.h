#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tapergcode {

// The window's own settings, the toolpath view's and the window's place,
// kept in sections of Data.ini apart from the generator's inputs, whose
// section stays exactly as it is.
inline constexpr const char* ToolpathSection = "Toolpath";

struct ToolpathSettings {
    // mm/min, the rate rapids are estimated at; read like the other edit
    // texts, so "" or "abc" falls back to the default.
    std::string RapidRate = "5000";
    bool ViewShown = true; // the panel is open
    int ViewWidth = 0;     // the panel's width in pixels; 0 for its own choice
    bool StretchX = false; // X drawn stretched to fill the view
    // mm/min, the X and the Z slide's own rapid rates, for a control that
    // moves rapids "dog-leg"; empty while unknown.
    std::string RapidRateX;
    std::string RapidRateZ;

    bool operator==(const ToolpathSettings&) const = default;
};

// Where the window was when it closed, in its own section of Data.ini.
inline constexpr const char* PlacementSection = "WindowPlacement";

struct WindowPlacement {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Maximized = false;

    bool operator==(const WindowPlacement&) const = default;
};

} // namespace tapergcode
