#include "generator/FinishedShape.h"

#include "catalogue/TaperCatalogue.h"
#include "generator/GenerationError.h"
#include "generator/MachiningPlan.h"

namespace tapergcode {

CylinderShape ShapeCylinder(const CutParameters& p)
{
    CylinderShape shape;
    shape.ShoulderZ = p.StartpointZ - p.CylinderZ;
    shape.TaperLength = p.Length - p.CylinderZ;
    shape.TaperSmallDiameter =
        p.LargeDiameter - CheckedDivide((p.LargeDiameter - p.SmallDiameter) * shape.TaperLength, p.Length, TaperInput);
    return shape;
}

FinishedShapeResult DescribeFinishedShape(const ProgramInputs& inputs, const TaperCatalogue& tapers)
{
    MachiningPlan plan = PlanMachining(inputs, tapers, PlanDetail::ShapeOnly);
    return {plan.Part, std::move(plan.Error)};
}

} // namespace tapergcode
