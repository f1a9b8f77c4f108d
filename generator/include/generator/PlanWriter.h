#pragma once

#include "generator/MachiningPlan.h"
#include "generator/ProgramInputs.h"

#include <string>
#include <vector>

namespace tapergcode {

// Writes a plan as the program's lines for the inputs' controller, with
// their block numbers and comments as the inputs say: "%" and the program's
// number and title where the controller wants them, every step of every
// operation, and the closing "%" unless the plan stopped early.
[[nodiscard]] std::vector<std::string> WritePlan(const MachiningPlan& plan, const ProgramInputs& inputs);

} // namespace tapergcode
