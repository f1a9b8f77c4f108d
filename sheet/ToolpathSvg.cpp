#include "sheet/ToolpathSvg.h"

#include "generator/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace tapergcode {

namespace {

std::string N(double value)
{
    return FormatNumber(value, NumberPattern::Clearance);
}

} // namespace

std::string ToolpathSvg(const ToolpathCheck& check, int width)
{
    if (!check.Stock) {
        return {};
    }
    const StockAndPart& stock = *check.Stock;
    // Work coordinates: Z across (the chuck on the left), the radius up.
    double lowZ = stock.ChuckZ;
    double highZ = stock.BarEndZ;
    double highR = stock.BarX / 2;
    for (const ToolMove& move : check.Program.Moves) {
        for (const ToolPoint& p : {move.Start, move.End}) {
            lowZ = std::min(lowZ, p.Z);
            highZ = std::max(highZ, p.Z);
            highR = std::max(highR, p.X / 2);
        }
    }
    highZ += 2;
    highR += 2;
    const double spanZ = std::max(highZ - lowZ, 1.0);
    const double scale = (width - 20) / spanZ;
    const int height = static_cast<int>(std::lround(std::min(highR * scale + 20, width * 0.6)));
    const double rScale = std::min(scale, (height - 20) / std::max(highR, 1.0));
    const auto x = [&](const ToolPoint& p) { return N(10 + (p.Z - lowZ) * scale); };
    const auto y = [&](const ToolPoint& p) { return N(height - 10 - std::fabs(p.X) / 2 * rScale); };
    const auto at = [&](const ToolPoint& p) { return x(p) + "," + y(p); };
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
                      std::to_string(height) + "\">\n";
    // The bar, the part's outline.
    svg += "<polygon fill=\"#c8d2dc\" points=\"" + at({0, stock.ChuckZ}) + " " + at({stock.BarX, stock.ChuckZ}) + " " +
           at({stock.BarX, stock.BarEndZ}) + " " + at({0, stock.BarEndZ}) + "\"/>\n";
    svg += "<polyline fill=\"none\" stroke=\"black\" stroke-width=\"2\" points=\"";
    for (const ToolPoint& p : stock.Outline) {
        svg += at(p) + " ";
    }
    svg += "\"/>\n";
    for (const ToolMove& move : check.Program.Moves) {
        const bool rapid = move.Kind == MoveKind::Rapid;
        // An arc is drawn by its chord: the sheet shows where the tool goes,
        // the check has weighed every point of it.
        svg += "<line x1=\"" + x(move.Start) + "\" y1=\"" + y(move.Start) + "\" x2=\"" + x(move.End) + "\" y2=\"" +
               y(move.End) + "\" stroke=\"" + (rapid ? "#d07000\" stroke-dasharray=\"4,3" : "#1060c0") + "\"/>\n";
    }
    svg += "<line x1=\"0\" y1=\"" + std::to_string(height - 10) + "\" x2=\"" + std::to_string(width) + "\" y2=\"" +
           std::to_string(height - 10) + "\" stroke=\"gray\" stroke-dasharray=\"8,3,2,3\"/>\n";
    svg += "</svg>\n";
    return svg;
}

std::string WorkZeroSketchSvg(int width)
{
    const int height = width / 2;
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    const std::string middle = std::to_string(height / 2);
    const std::string face = std::to_string(width * 2 / 3);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\">\n" +
           "<rect x=\"10\" y=\"" + std::to_string(height / 5) + "\" width=\"" + std::to_string(width * 2 / 3 - 10) +
           "\" height=\"" + std::to_string(height * 3 / 5) + "\" fill=\"#c8d2dc\" stroke=\"black\"/>\n" +
           "<line x1=\"0\" y1=\"" + middle + "\" x2=\"" + w + "\" y2=\"" + middle +
           "\" stroke=\"gray\" stroke-dasharray=\"8,3,2,3\"/>\n" + "<circle cx=\"" + face + "\" cy=\"" + middle +
           "\" r=\"4\" fill=\"red\"/>\n" + "<text x=\"" + std::to_string(width * 2 / 3 + 8) + "\" y=\"" +
           std::to_string(height / 2 - 8) + "\" font-size=\"12\">X0 Z0</text>\n" + "<text x=\"12\" y=\"" +
           std::to_string(height - 6) + "\" font-size=\"11\">bar in the chuck, face to the right</text>\n" + "</svg>\n";
}

} // namespace tapergcode
