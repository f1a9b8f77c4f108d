#include "generator/GenerateGCode.h"

#include "catalogue/TaperCatalogue.h"
#include "generator/CutParameters.h"
#include "generator/CylinderCycle.h"
#include "generator/FacingCycle.h"
#include "generator/GenerationError.h"
#include "generator/Preamble.h"
#include "generator/ProgramLineWriter.h"
#include "generator/TaperCycle.h"

namespace tapergcode {

namespace {

void WriteProgram(const ProgramInputs& inputs, const TaperCatalogue& tapers, ProgramLineWriter& writer,
                  std::vector<std::string>& warnings)
{
    if (writer.Dialect().TapeMarks) {
        writer.AddProgramStart(inputs.Machine.ProgramNumber, tapers.At(inputs.TaperSize).Name);
    }
    CutParameters p = ReadCutParameters(inputs, tapers, writer);
    const ProgramModes modes = ReadProgramModes(inputs);
    if (p.LargeDiameter > p.StartpointX) {
        warnings.push_back(BarTooThinWarning());
    }

    WriteInformationComments(p, inputs, writer);
    WriteTextBlock("Header", inputs.HeaderLines, writer);
    WriteModalBlock(modes, writer);
    if (inputs.Waypoint) {
        WriteWaypointMove(p, writer);
    }
    WriteApproachAndFeed(p, writer);
    if (!inputs.Faced) {
        p.StartpointZ = WriteFacingCycle(p, writer);
    }
    if (inputs.Cylinder) {
        ApplyCylinder(WriteCylinderCycle(p, writer), p);
    }
    WriteTaperCycle(p, modes, writer, warnings);
    WriteTextBlock("Footer", inputs.FooterLines, writer);
    writer.AddProgramEnd();
}

} // namespace

GenerationResult GenerateGCode(const ProgramInputs& inputs, const TaperCatalogue& tapers)
{
    GenerationResult result;
    ProgramLineWriter writer(inputs.NumberLines, inputs.HideComments, inputs.LineNumberIncrement, inputs.Machine);
    try {
        WriteProgram(inputs, tapers, writer, result.Warnings);
    } catch (const GenerationError& error) {
        result.Error = error.what();
        if (error.Input) {
            result.ErrorInput = error.Input;
        }
    } catch (const TaperIndexError& error) {
        result.Error = error.what();
        result.ErrorInput = TaperInput;
    }
    result.Lines = writer.TakeLines();
    return result;
}

} // namespace tapergcode
