#pragma once

#include "generator/CutParameters.h"
#include "generator/ProgramInputs.h"

#include <optional>
#include <string>

namespace tapergcode {

// A taper's rate corrected from a part measured at two places: the machine
// cut the catalogue's rate plus an error (deflection, wear, the slides'
// own alignment) and will cut the same error again, so the finishing cut
// is programmed at the catalogue's rate less that error. It turns about
// the gauge line, where the size stays as the gauge stand-off sets it.
struct AngleCorrection {
    // X (the program's X mode) per unit along Z, all positive.
    double CatalogueSlope = 0;
    double MeasuredSlope = 0;
    double ProgrammedSlope = 0;
    double PivotZ = 0; // the gauge line, about which the cut turns
    // Added to the finishing cut's X at its small end and at its large end.
    double SmallEndShiftX = 0;
    double LargeEndShiftX = 0;

    // The cut's X at Z moves by this much.
    double ShiftAt(double z, bool internal) const;
};

// Reads the four Measured inputs. None when all are empty. Throws
// GenerationError naming the input for: some given and some not, a number
// that is none, measurements closer along Z than a tenth of the taper's
// length, diameters that do not grow toward the large end, or a rate off
// the catalogue's by more than a tenth of it (a slip of the measuring, not
// an error a machine makes). `p` is the taper as cut (after a cylinder),
// `fullLength` the catalogue's length, `pivotZ` the gauge line's Z.
[[nodiscard]] std::optional<AngleCorrection> ReadAngleCorrection(const ProgramInputs& inputs, const CutParameters& p,
                                                                 double fullLength, double pivotZ, bool internal);

// "Angle corrected: measured 1:19.7416, catalogue 1:19.9243, finishing cut
// 1:20.1118 on diameter, turned about Z-79.0000": said in the program, the
// window and on standard error.
std::string AngleCorrectionText(const AngleCorrection& correction, bool diameterMode);

} // namespace tapergcode
