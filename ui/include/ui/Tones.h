#pragma once

#include <QColor>
#include <QPalette>

namespace tapergcode {

// The few colours the window speaks in, each readable on a light and on a
// dark palette.
enum class Tone {
    Clean,      // text: a clean check
    Error,      // text: a hazard, a finding, a generation that stopped
    Warning,    // text: something to look at before running the program
    NotChecked, // text: where the check stopped following the program
    FieldMark,  // background: a field read otherwise than it shows
};

// Whether a palette is dark: light text on a dark ground.
inline bool IsDarkPalette(const QPalette& palette)
{
    return palette.color(QPalette::Base).lightness() < 128;
}

inline QColor ToneColour(const QPalette& palette, Tone tone)
{
    const bool dark = IsDarkPalette(palette);
    switch (tone) {
    case Tone::Clean:
        return dark ? QColor(120, 220, 120) : QColor(0, 120, 0);
    case Tone::Error:
        return dark ? QColor(255, 120, 120) : QColor(190, 0, 0);
    case Tone::Warning:
        return dark ? QColor(240, 190, 80) : QColor(150, 90, 0);
    case Tone::NotChecked:
        return dark ? QColor(200, 160, 255) : QColor(110, 40, 170);
    case Tone::FieldMark:
        return dark ? QColor(105, 80, 15) : QColor(255, 226, 150);
    }
    return palette.color(QPalette::Text);
}

} // namespace tapergcode
