#pragma once

#include "generator/MachiningPlan.h"
#include "generator/ProgramInputs.h"
#include "generator/ProgramLineWriter.h"

#include <string>
#include <vector>

namespace tapergcode {

// Writes a plan as the program's lines for the inputs' controller, with
// their block numbers and comments as the inputs say: "%" and the program's
// number and title where the controller wants them, every step of every
// operation, and the closing "%" unless the plan stopped early.
[[nodiscard]] std::vector<std::string> WritePlan(const MachiningPlan& plan, const ProgramInputs& inputs);

// Plans the program and writes each line to `sink` as it is planned: the
// whole program never stands in memory. Returns the plan without its
// operations (the part, the warnings, the error).
[[nodiscard]] MachiningPlan WritePlanAsPlanned(const ProgramInputs& inputs, const TaperCatalogue& tapers,
                                               const ProgramLineWriter::LineSink& sink);

} // namespace tapergcode
