#pragma once

#include <QIcon>
#include <QStyle>

namespace tapergcode {

// An icon from the desktop theme, or the style's own picture where the theme
// has none, looked up when it is first drawn instead of when it is made:
// rendering the style's pictures is a quarter of the window's start-up, and
// the menu icons are first drawn only when a menu opens.
QIcon DeferredThemeIcon(const char* themeName, QStyle::StandardPixmap fallback);

} // namespace tapergcode
