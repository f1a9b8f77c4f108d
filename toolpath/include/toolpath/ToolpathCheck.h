#pragma once

#include "generator/ProgramInputs.h"
#include "toolpath/CuttingSimulation.h"
#include "toolpath/ProgramReader.h"
#include "toolpath/StockAndPart.h"

#include <optional>
#include <string>
#include <string_view>

namespace tapergcode {

class TaperCatalogue;

// The rapid rate the run time is estimated with unless the operator sets
// another: a modest one for the small lathes this tool is for.
inline constexpr double DefaultRapidRate = 5000; // mm/min

// The figures an operator weighs before running a program.
struct ProgramSummary {
    std::vector<CyclePasses> Passes; // from the program's pass comments
    std::size_t CuttingPasses = 0;   // counted from the path itself
    CutDepth LargestCut;
    CutDepth LargestFacingCut;
    double FeedLength = 0;  // mm
    double RapidLength = 0; // mm
    // Minutes; empty when a feed per revolution has no spindle speed to go
    // with (no S word, or constant surface speed), or a feed move has no F.
    std::optional<double> RunMinutes;
};

// Everything the view and the check show for one program text.
struct ToolpathCheck {
    ReadProgramResult Program;
    std::optional<StockAndPart> Stock; // empty when the inputs give no part
    std::optional<std::string> StockError;
    CuttingResult Cutting; // empty without a part
    ProgramSummary Summary;

    // Whether the program would drive the tool through the bar or into the part.
    bool HasHazard() const;
};

// Reads the program text, works out the bar and the part from the inputs the
// program was (or should have been) written for, and runs the simulation;
// rapids move as the inputs' controller moves them unless `rapids` says.
[[nodiscard]] ToolpathCheck CheckProgramText(std::string_view text, const ProgramInputs& inputs,
                                             const TaperCatalogue& tapers, double rapidRate = DefaultRapidRate,
                                             std::optional<RapidPath> rapids = std::nullopt);

} // namespace tapergcode
