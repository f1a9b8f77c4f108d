#pragma once

#include "toolpath/ToolpathCheck.h"

#include <string>

namespace tapergcode {

// The toolpath as the view draws it, for a page: the bar, the part's
// outline, feed moves solid and rapids dashed, in an SVG `width` pixels
// wide, the lathe's axis along the bottom. Empty without a part.
std::string ToolpathSvg(const ToolpathCheck& check, int width);

// The work zero: the bar's end face and a mark at its centre, "X0 Z0".
std::string WorkZeroSketchSvg(int width);

} // namespace tapergcode
