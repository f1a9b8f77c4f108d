#pragma once

#include "generator/ProgramInputs.h"
#include "toolpath/NoseEnvelope.h"
#include "toolpath/ToolMove.h"

#include <optional>
#include <string>
#include <vector>

namespace tapergcode {

class TaperCatalogue;

// The bar before the program runs and the part it must leave, in millimetres
// with X on diameter.
struct StockAndPart {
    double BarX = 0;    // the bar's diameter
    double BarEndZ = 0; // its free end
    double ChuckZ = 0;  // where the drawn bar ends, some way past the taper's large end
    // The finished outline from the axis at the end face out to the bar at
    // the shoulder: end face, cylinder, taper, shoulder.
    std::vector<ToolPoint> Outline;
    // For a finishing cut alone, the part as the earlier cut left it (the
    // outline without the gauge fit's deeper cut): the stock the program
    // starts from instead of the bar. Empty for a whole program.
    std::vector<ToolPoint> StartOutline;
    bool BarThinnerThanPart = false;
};

// The tool's nose as the inputs give it, in millimetres.
[[nodiscard]] ToolNose NoseOfInputs(const ProgramInputs& inputs);

struct StockAndPartResult {
    std::optional<StockAndPart> Stock;
    std::optional<std::string> Error; // the generation's own error, when the inputs give no part
};

// From the same inputs and catalogue entry a generation reads.
[[nodiscard]] StockAndPartResult DescribeStockAndPart(const ProgramInputs& inputs, const TaperCatalogue& tapers);

} // namespace tapergcode
