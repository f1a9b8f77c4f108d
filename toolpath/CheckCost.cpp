#include "toolpath/CheckCost.h"

#include "generator/CuttingToolPlan.h"

namespace tapergcode {

double ExpectedCheckCost(std::size_t bytes, const ProgramInputs& inputs)
{
    const double cost = static_cast<double>(bytes);
    return ReadNoseRadius(inputs) > 0 ? cost * RoundNoseCheckCost : cost;
}

} // namespace tapergcode
