#include "generator/Preamble.h"

#include "generator/ProgramLineWriter.h"
#include "generator/UpperCase.h"

namespace tapergcode {

std::string CommentSafeText(std::string_view text)
{
    std::string safe(text);
    for (char& c : safe) {
        if (c == '(') {
            c = '[';
        } else if (c == ')') {
            c = ']';
        }
    }
    return safe;
}

void WriteInformationComments(const CutParameters& p, const ProgramInputs& inputs, ProgramLineWriter& writer)
{
    using enum NumberPattern;
    writer.AddCommentLine("(Taper to be Machined = " + CommentSafeText(p.Name) + " )");
    writer.AddCommentLine("(Start Point X" + FormatNumber(p.StartpointX, Coordinate) + " Z" +
                          FormatNumber(p.StartpointZ, Coordinate) + ")");
    writer.AddCommentLine("(Clearances X" + FormatNumber(p.ClearanceX, Clearance) + " Z" +
                          FormatNumber(p.ClearanceZ, Clearance) + ")");
    writer.AddCommentLine("(Depth of Cut    Roughing:" + FormatNumber(p.RoughingDOC, Clearance) +
                          "    Finish:" + FormatNumber(p.FinishDOC, Clearance) + ")");
    if (inputs.Faced) {
        writer.AddCommentLine("(The Work is already faced)");
    } else {
        writer.AddCommentLine("(The Work is faced to Z = " + FormatNumber(p.FaceZ, Coordinate) + ")");
    }
    if (inputs.Cylinder) {
        writer.AddCommentLine("(The Taper is reduced in length for a cylinder at the small end)");
        writer.AddCommentLine("(Cylinder size:  X" + FormatNumber(p.CylinderX, Coordinate) + "  Z" +
                              FormatNumber(p.CylinderZ, Coordinate) + " )");
    }
}

void WriteTextBlock(std::string_view blockName, const std::vector<std::string>& lines, ProgramLineWriter& writer)
{
    if (lines.empty()) {
        return;
    }
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on
    // "(" + std::string(...) here.
    const auto comment = [&](std::string_view before) {
        std::string text(before);
        text += blockName;
        text += ')';
        return text;
    };
    writer.AddCommentLine(comment("("));
    for (const std::string& line : lines) {
        writer.AddCodeLine(UpperCaseLine(line));
    }
    writer.AddCommentLine(comment("(End of "));
}

void WriteModalBlock(const ProgramModes& modes, ProgramLineWriter& writer)
{
    const ControllerDialect& dialect = writer.Dialect();
    writer.AddCommentLine(dialect.ModalComment);
    const std::string feedMode = modes.FeedPerMinute ? dialect.FeedPerMinuteWord : dialect.FeedPerRevolutionWord;
    if (!dialect.AbsoluteAndXModeWords) {
        writer.AddCodeLine(std::string(modes.Millimetres ? "G21 " : "G20 ") + feedMode);
        return;
    }
    // The line ends in a blank, as it always has: saved programs compare
    // byte for byte.
    std::string line = "G90 ";
    line += modes.Millimetres ? "G21 " : "G20 ";
    line += modes.DiameterMode ? "G7 " : "G8 ";
    line += feedMode + " ";
    writer.AddCodeLine(line);
}

void WriteWaypointMove(const CutParameters& p, ProgramLineWriter& writer)
{
    writer.AddCommentLine("(Rapid Move to waypoint to avoid work/tooling)");
    writer.AddMove("G00", p.WaypointX, p.WaypointZ);
}

void WriteApproachAndFeed(const CutParameters& p, ProgramLineWriter& writer)
{
    writer.AddCommentLine("(Rapid Move to start point + X Clearance + Z Clearance)");
    writer.AddMove("G00", p.StartpointX + p.ClearanceX, p.StartpointZ + p.ClearanceZ);
    writer.AddFeedWord(p.Feedrate);
}

} // namespace tapergcode
