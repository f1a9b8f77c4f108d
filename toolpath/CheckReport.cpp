#include "toolpath/CheckReport.h"

#include "catalogue/Units.h"
#include "generator/NumberFormat.h"

#include <cmath>

namespace tapergcode {

namespace {

std::string LineWord(std::size_t line)
{
    return "line " + FormatInteger(static_cast<long long>(line) + 1);
}

// A length given in millimetres, written in the program's unit with it named.
std::string Length(double millimetres, bool inches, NumberPattern pattern = NumberPattern::Coordinate)
{
    return FormatNumber(inches ? millimetres / MillimetresPerInch : millimetres, pattern) + (inches ? " in" : " mm");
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
    case FindingKind::BarBodyTouchesWall:
        return "boring bar touches wall";
    case FindingKind::FeedPerMinuteRunsPerTurn:
        return "feed written per minute runs per turn";
    case FindingKind::FeedPerTurnRunsPerMinute:
        return "feed written per turn runs per minute";
    }
    return {};
}

std::string FindingText(const Finding& finding, bool inches)
{
    std::string text = finding.Line == RadiusProfile::NoLine ? std::string() : LineWord(finding.Line) + ": ";
    if (finding.Kind == FindingKind::FeedPerMinuteRunsPerTurn ||
        finding.Kind == FindingKind::FeedPerTurnRunsPerMinute) {
        return text + FindingName(finding.Kind); // no depth: the whole feed is wrong
    }
    return text + FindingName(finding.Kind) + " " + Length(finding.Depth, inches);
}

std::string NotCheckedText(const NotFollowed& where)
{
    return LineWord(where.Line) + ": not checked from here: " + (where.Word.empty() ? "" : where.Word + ": ") +
           where.Reason;
}

std::string ReturnText(const ReadProgramResult::ReferenceReturn& returned)
{
    const char* where = returned.Word == "G75"   ? "a fixed point the machine's data hold"
                        : returned.Word == "G30" ? "the machine's second reference point"
                                                 : "the machine's reference point";
    return LineWord(returned.Line) + ": " + returned.Word + ": the tool goes to " + where +
           ", which the check does not know: the path is followed up to the return";
}

std::string WarningText(const ProgramWarning& warning)
{
    return LineWord(warning.Line) + ": warning: " + warning.Text;
}

std::vector<std::string> SummaryLines(const ProgramSummary& summary, double rapidRate, bool inches)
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
        lines.push_back("Largest cut: " + Length(summary.LargestCut.Depth, inches) + " on diameter (" +
                        LineWord(summary.LargestCut.Line) + ")");
    }
    if (summary.LargestFacingCut.Line != RadiusProfile::NoLine) {
        lines.push_back("Largest facing cut: " + Length(summary.LargestFacingCut.Depth, inches) + " in Z (" +
                        LineWord(summary.LargestFacingCut.Line) + ")");
    }
    if (summary.TaperOversize && summary.GaugeLineShift) {
        lines.push_back((summary.Socket ? "Socket undersize " : "Taper oversize ") +
                        Length(*summary.TaperOversize, inches) + " on diameter: the gauge line stands " +
                        Length(*summary.GaugeLineShift, inches) + " off");
    }
    lines.push_back("Feed length: " + Length(summary.FeedLength, inches, NumberPattern::Feed) +
                    ", rapid length: " + Length(summary.RapidLength, inches, NumberPattern::Feed));
    lines.push_back(
        "Estimated run time: " + (summary.RunMinutes ? Duration(*summary.RunMinutes) : std::string("unknown")) +
        " (rapids at " + Length(rapidRate, inches, NumberPattern::Feed) + "/min)");
    return lines;
}

std::vector<std::string> CheckReportLines(const ToolpathCheck& check, bool withInputWarnings)
{
    std::vector<std::string> lines;
    for (const Finding& finding : check.Cutting.Findings) {
        lines.push_back(FindingText(finding, check.Inches));
    }
    for (const ProgramWarning& warning : check.Program.Warnings) {
        lines.push_back(WarningText(warning));
    }
    if (check.Program.WarningCount > check.Program.Warnings.size()) {
        lines.push_back(
            FormatInteger(static_cast<long long>(check.Program.WarningCount - check.Program.Warnings.size())) +
            " more warnings");
    }
    for (const std::string& warning : withInputWarnings ? check.InputWarnings : std::vector<std::string>{}) {
        lines.push_back("warning: " + warning);
    }
    if (check.Program.Returned) {
        lines.push_back(ReturnText(*check.Program.Returned));
    }
    if (check.NotChecked) {
        lines.push_back(NotCheckedText(*check.NotChecked));
    }
    if (check.Verdict() == CheckVerdict::Clean) {
        lines.push_back(CleanCheckText);
    }
    return lines;
}

} // namespace tapergcode
