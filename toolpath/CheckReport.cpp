#include "toolpath/CheckReport.h"

#include "generator/NumberFormat.h"

#include <cmath>

namespace tapergcode {

namespace {

std::string LineWord(std::size_t line)
{
    return "line " + FormatInteger(static_cast<long long>(line) + 1);
}

std::string Millimetres(double value)
{
    return FormatNumber(value, NumberPattern::Coordinate);
}

std::string Duration(double minutes)
{
    const long long seconds = std::llround(std::min(minutes * 60, 1e15));
    if (seconds < 60) {
        return FormatInteger(seconds) + " s";
    }
    if (seconds < 3600) {
        return FormatInteger(seconds / 60) + " min " + FormatInteger(seconds % 60) + " s";
    }
    return FormatInteger(seconds / 3600) + " h " + FormatInteger(seconds / 60 % 60) + " min";
}

} // namespace

const char* const CleanCheckText = "No rapid through the stock, no cut below the part, no stock left on the part.";

std::string FindingName(FindingKind kind)
{
    switch (kind) {
    case FindingKind::RapidThroughStock:
        return "rapid through stock";
    case FindingKind::CutBelowPart:
        return "cut below part";
    case FindingKind::StockLeft:
        return "stock left";
    case FindingKind::BarThinnerThanPart:
        return "bar thinner than part";
    }
    return {};
}

std::string FindingText(const Finding& finding)
{
    std::string text = finding.Line == RadiusProfile::NoLine ? std::string() : LineWord(finding.Line) + ": ";
    return text + FindingName(finding.Kind) + " " + Millimetres(finding.Depth);
}

std::vector<std::string> SummaryLines(const ProgramSummary& summary, double rapidRate)
{
    std::vector<std::string> lines;
    if (summary.Passes.empty()) {
        lines.push_back("Cutting passes: " + FormatInteger(static_cast<long long>(summary.CuttingPasses)));
    } else {
        std::string passes = "Roughing passes:";
        for (std::size_t i = 0; i < summary.Passes.size(); ++i) {
            passes += (i == 0 ? " " : ", ") + summary.Passes[i].Cycle + " " + FormatInteger(summary.Passes[i].Passes);
        }
        lines.push_back(passes);
    }
    if (summary.LargestCut.Line != RadiusProfile::NoLine) {
        lines.push_back("Largest cut: " + Millimetres(summary.LargestCut.Depth) + " mm on diameter (" +
                        LineWord(summary.LargestCut.Line) + ")");
    }
    if (summary.LargestFacingCut.Line != RadiusProfile::NoLine) {
        lines.push_back("Largest facing cut: " + Millimetres(summary.LargestFacingCut.Depth) + " mm in Z (" +
                        LineWord(summary.LargestFacingCut.Line) + ")");
    }
    lines.push_back("Feed length: " + FormatNumber(summary.FeedLength, NumberPattern::Feed) +
                    " mm, rapid length: " + FormatNumber(summary.RapidLength, NumberPattern::Feed) + " mm");
    lines.push_back(
        "Estimated run time: " + (summary.RunMinutes ? Duration(*summary.RunMinutes) : std::string("unknown")) +
        " (rapids at " + FormatNumber(rapidRate, NumberPattern::Feed) + " mm/min)");
    return lines;
}

} // namespace tapergcode
