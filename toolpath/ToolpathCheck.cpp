#include "toolpath/ToolpathCheck.h"

#include "generator/ControllerDialect.h"
#include "generator/CutParameters.h"

#include <algorithm>
#include <cmath>

namespace tapergcode {

namespace {

double Length(const ToolMove& move)
{
    return std::hypot((move.End.X - move.Start.X) / 2, move.End.Z - move.Start.Z);
}

ProgramSummary Summarise(const ReadProgramResult& program, const CuttingResult& cutting, double rapidRate)
{
    ProgramSummary summary;
    summary.Passes = program.Passes;
    summary.CuttingPasses = cutting.CuttingPasses;
    summary.LargestCut = cutting.LargestCut;
    summary.LargestFacingCut = cutting.LargestFacingCut;
    double minutes = 0;
    bool known = rapidRate > 0;
    for (const ToolMove& move : program.Moves) {
        const double length = Length(move);
        if (move.Kind == MoveKind::Rapid) {
            summary.RapidLength += length;
            minutes += known ? length / rapidRate : 0;
            continue;
        }
        summary.FeedLength += length;
        if (length == 0) {
            continue;
        }
        const double perMinute = move.FeedUnit == FeedMode::PerMinute ? move.Feed : move.Feed * move.SpindleRpm;
        if (perMinute > 0) {
            minutes += length / perMinute;
        } else {
            known = false;
        }
    }
    if (known && std::isfinite(minutes)) {
        summary.RunMinutes = minutes;
    }
    return summary;
}

} // namespace

bool ToolpathCheck::HasHazard() const
{
    return std::any_of(Cutting.Findings.begin(), Cutting.Findings.end(), [](const Finding& finding) {
        return finding.Kind == FindingKind::RapidThroughStock || finding.Kind == FindingKind::CutBelowPart;
    });
}

ToolpathCheck CheckProgramText(std::string_view text, const ProgramInputs& inputs, const TaperCatalogue& tapers,
                               double rapidRate, std::optional<RapidPath> rapids)
{
    ToolpathCheck check;
    const ProgramModes modes = ReadProgramModes(inputs);
    const Controller controller = inputs.Machine.Dialect;
    check.Program = ReadProgram(text, {modes.Millimetres, modes.DiameterMode, modes.FeedPerMinute, controller});
    StockAndPartResult stock = DescribeStockAndPart(inputs, tapers);
    check.Stock = std::move(stock.Stock);
    check.StockError = std::move(stock.Error);
    if (check.Stock) {
        const RapidPath controllers = DialectOf(controller).DogLegRapids ? RapidPath::DogLeg : RapidPath::Straight;
        check.Cutting = SimulateCutting(check.Program.Moves, *check.Stock, rapids.value_or(controllers),
                                        modes.Millimetres ? FindingTolerance : InchFindingTolerance);
    }
    check.Summary = Summarise(check.Program, check.Cutting, rapidRate);
    return check;
}

} // namespace tapergcode
