#include "generator/FinishedShape.h"

#include "catalogue/TaperCatalogue.h"
#include "generator/GenerationError.h"
#include "generator/ProgramLineWriter.h"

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
    FinishedShapeResult result;
    try {
        // The parameters are read exactly as for a generation; the lines this
        // writes (the thin-bar warning) are not wanted here.
        ProgramLineWriter scratch(false, true, "1");
        CutParameters p = ReadCutParameters(inputs, tapers, scratch);
        FinishedShape shape;
        shape.Modes = ReadProgramModes(inputs);
        shape.BarX = p.StartpointX;
        shape.BarEndZ = p.StartpointZ;
        if (!inputs.Faced) {
            p.StartpointZ = FacedEndZ(p);
        }
        shape.FrontZ = p.StartpointZ;
        if (inputs.Cylinder) {
            const CylinderShape cylinder = ShapeCylinder(p);
            shape.HasCylinder = true;
            shape.CylinderX = p.CylinderX;
            ApplyCylinder(cylinder, p);
        }
        shape.TaperSmallZ = p.StartpointZ;
        shape.TaperSmallX = p.SmallDiameter;
        shape.TaperLargeZ = TaperLargeEndZ(p);
        shape.TaperLargeX = p.LargeDiameter;
        result.Shape = shape;
    } catch (const GenerationError& error) {
        result.Error = error.what();
    } catch (const TaperIndexError& error) {
        result.Error = error.what();
    }
    return result;
}

} // namespace tapergcode
