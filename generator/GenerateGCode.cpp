#include "generator/GenerateGCode.h"

#include "generator/MachiningPlan.h"
#include "generator/PlanWriter.h"

namespace tapergcode {

GenerationResult GenerateGCode(const ProgramInputs& inputs, const TaperCatalogue& tapers)
{
    MachiningPlan plan = PlanMachining(inputs, tapers);
    GenerationResult result;
    result.Lines = WritePlan(plan, inputs);
    result.Error = std::move(plan.Error);
    result.ErrorInput = std::move(plan.ErrorInput);
    result.Warnings = std::move(plan.Warnings);
    return result;
}

} // namespace tapergcode
